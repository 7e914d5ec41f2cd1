/*
 * Everything here derives from one set of ticked qualities. getSelection reads the matching
 * records from the store, checkBox writes their type ids back to the store after each tick, and
 * showResolveView works out what their free copies return. The two results travel apart: the
 * returns go out in the SHOW_OTHER_VIEW event for display, while the type ids wait in the store
 * until the confirmation sends them.
 */
#include "modules/consigliere/panel/ConsigliereResolvePanel.h"

#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "framework/module/BasicView.h"
#include "game/manager/Services.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/event/ConsigliereEvent.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace game {

using engine::Value;

namespace {

// Quality 2 gives "Panel_1/checkBox2"; its caption is the same path with "Lab" added.
std::string boxPath(int quality) { return "Panel_1/checkBox" + std::to_string(quality); }

}  // namespace

void ConsigliereResolvePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (int quality = 1; quality <= QUALITIES; ++quality) {
        setText(boxPath(quality) + "Lab", getTextWord(QUALITY_TEXTS[quality - 1]));
        if (auto* box = child<engine::CheckBox>(boxPath(quality))) {
            // The quality is kept on the widget so that one handler can serve all four boxes and
            // tell them apart.
            box->setProperty("quality", quality);
            addTouchEventListener(box, take<&ConsigliereResolvePanel::checkBox>());
        }
    }
    setText("Panel_1/descLab", getTextWord(DESCRIPTION_TEXT));
    if (auto* confirm = child<engine::Button>("Panel_1/confirmBtn")) {
        confirm->setTitleText(getTextWord(CONFIRM_TEXT));
        addTouchEventListener(confirm, take<&ConsigliereResolvePanel::showResolveView>());
    }
    if (auto* cancel = child<engine::Button>("Panel_1/cancelBtn")) {
        cancel->setTitleText(getTextWord(CANCEL_TEXT));
        addTouchEventListener(cancel, engine::Callback::bind(this, [this] { hide(); }, "resolve cancel"));
    }
}

void ConsigliereResolvePanel::onShowHandler(const Value& /*data*/) {
    // The set and the boxes are cleared together, because checkBox decides between insert and
    // erase from the box's own state.
    _ticked.clear();
    for (int quality = 1; quality <= QUALITIES; ++quality) {
        if (auto* box = child<engine::CheckBox>(boxPath(quality))) box->setSelected(false);
    }
}

Value ConsigliereResolvePanel::getSelection() {
    GC_PANEL_GUARD(Value::list());
    Value selection = Value::list();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return selection;
    // The set iterates in ascending order, so the records come out grouped by quality from low to
    // high.
    for (int64_t quality : _ticked) {
        // Exactly the box's quality: list 4 also holds quality 5.
        for (const Value& record : store->getQuiltyById(quality).items()) {
            if (record["quilty"].asInt() == quality) selection.push(record);
        }
    }
    return selection;
}

void ConsigliereResolvePanel::checkBox(const Value& touch) {
    GC_PANEL_GUARD();
    auto* box = dynamic_cast<engine::CheckBox*>(touch["sender"].asObject());
    auto* store = proxy<ConsigliereProxy>();
    if (!box || !store) return;
    const int64_t quality = box->getProperty("quality").asInt();
    // The box is flipped first, and the branch below reads its new state: now ticked inserts, now
    // unticked erases.
    box->setSelected(!box->isSelected());
    if (box->isSelected()) {
        _ticked.insert(quality);
    } else {
        _ticked.erase(quality);
    }
    // The store's list is rebuilt from nothing on every tick; without the reset, an unticked
    // quality's types would stay in it.
    store->Reset();
    for (const Value& record : getSelection().items()) store->addData(record["typeId"].asInt());
}

void ConsigliereResolvePanel::showResolveView() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    Services* services = getView().services();
    if (!store || !services) return;
    std::vector<std::pair<int64_t, int64_t>> copies;
    // Only copies not posted count towards the returns: 5 held with 2 in fightnum gives 3.
    for (const Value& record : getSelection().items())
        copies.emplace_back(record["typeId"].asInt(), record["num"].asInt() - record["fightnum"].asInt());
    const Value returns = consigliere::resolveReturns(*store, services->configData(), copies);
    int64_t total = 0;
    for (const Value& entry : returns.items()) total += entry["num"].asInt();
    // With nothing ticked, or no return from the free copies, the total is 0; the early return
    // then skips hide(), so the panel stays open with its ticks.
    if (total <= 0) {
        showSysMessage(getTextWord(NOTHING_TEXT));
        return;
    }
    // Type 0 marks a resolve by quality; the confirmation keeps it and sends it back with the
    // request.
    dispatchEvent(ConsigliereEvent::SHOW_OTHER_VIEW, Value::map({{"type", 0}, {"data", returns}}));
    hide();
}

}  // namespace game
