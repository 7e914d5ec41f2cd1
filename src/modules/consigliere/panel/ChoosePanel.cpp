/*
 * Lets the player tick single copies of counsellors and hands the ticked ones on as an event.
 * Showing the panel gives each copy its own entry number, and the list rows carry that number on
 * their tick boxes. A tap on a box looks the number up in the ticked set, which is the real record
 * of the choice; the box only mirrors it. The confirm button sends that set, so the numbers must
 * stay unchanged from one showing to the next.
 */
#include "modules/consigliere/panel/ChoosePanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/consigliere/event/ConsigliereEvent.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace game {

using engine::Value;

void ChoosePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("Panel_1/listView");
    if (auto* confirm = child<engine::Button>("Panel_1/confirmBtn")) {
        confirm->setTitleText(getTextWord(CONFIRM_TEXT));
        addTouchEventListener(confirm, take<&ChoosePanel::chooseCallBack>());
    }
}

void ChoosePanel::onShowHandler(const Value& candidates) {
    auto* store = proxy<ConsigliereProxy>();
    Game* game = gameOf(getView().getState());
    if (!store || !game || !_listView) return;
    // The limit is read once per showing, and checkBoxCall compares against this copy.
    _most = store->getMaxChooseNum();
    // Entry numbers restart at 1 with each showing, so old entries and ticks must go first or they
    // would point at other counsellors.
    _entries.clear();
    _ticked.clear();
    Value entries = Value::list();
    int64_t number = 0;
    for (const Value& candidate : candidates.items()) {
        for (int64_t copy = 0; copy < candidate["count"].asInt(); ++copy) {
            // Two copies of type A followed by one of type B become entries 1 and 2 for A and
            // entry 3 for B. A count of 0 yields no entry.
            _entries[++number] = candidate["typeId"].asInt();
            entries.push(Value::map({{"entry", number}, {"typeId", candidate["typeId"]}}));
        }
    }
    component::ComponentUtils::renderListView(game->uiServices(), _listView, ItemProxy::sortList(entries), Value(),
                                              take<&ChoosePanel::renderRow>(), false, true);
}

// Draws one list row: argument 1 is the row widget and argument 2 the entries for its cells.
void ChoosePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!row || !game || !store) return;
    const Value pair = args.at(2);
    for (std::size_t c = 0; c < 2; ++c) {
        engine::Node* cell = child(row, "cell_" + std::to_string(c + 1));
        if (!cell) continue;
        // A last row holding a single entry hides its second cell. Visibility is set both ways
        // because a row widget may have been drawn before with another number of entries.
        cell->setVisible(c < pair.size());
        if (c >= pair.size()) continue;
        const Value entry = pair.at(c);
        const Value type = store->getDataById(entry["typeId"].asInt());
        if (auto* picture = child<engine::ImageView>(cell, "iconImg"))
            game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(type["icon"].asInt()));
        setText(cell, "nameLab", type["name"].asText());
        consigliere::drawStars(child(cell, "starPanel"), type["quality"].asInt());
        if (auto* box = child<engine::CheckBox>(cell, "checkBox")) {
            box->setSelected(false);
            // The number is renewed on every draw, so the listener added once below finds the
            // entry now in this cell.
            box->setProperty("entry", entry["entry"]);
            // The flag stays on the box and keeps a redraw from adding a second listener, which
            // would tick and untick in one tap.
            if (!box->getProperty("wired").asBool()) {
                box->setProperty("wired", true);
                addTouchEventListener(box, take<&ChoosePanel::checkBoxCall>());
            }
        }
    }
}

void ChoosePanel::checkBoxCall(const Value& touch) {
    GC_PANEL_GUARD();
    auto* box = dynamic_cast<engine::CheckBox*>(touch["sender"].asObject());
    if (!box) return;
    const int64_t entry = box->getProperty("entry").asInt();
    // erase returns 1 when the entry was ticked, so that tap unticks it and ends here. This comes
    // before the limit check so that a full choice can still be reduced.
    if (_ticked.erase(entry)) {
        box->setSelected(false);
        return;
    }
    // With a limit of 2, the first two ticks pass at sizes 0 and 1, and a third is refused at size
    // 2 with a message naming the limit.
    if (static_cast<int64_t>(_ticked.size()) >= _most) {
        showSysMessage(framework::formatPrintf(getTextWord(TOO_MANY_TEXT), {Value(_most)}).value_or(""));
        return;
    }
    _ticked[entry] = _entries[entry];
    box->setSelected(true);
}

void ChoosePanel::chooseCallBack() {
    GC_PANEL_GUARD();
    // Keyed by entry number as text, so two copies of one type stay two items. With nothing ticked
    // the event carries an empty map.
    Value chosen = Value::map();
    for (const auto& [entry, typeId] : _ticked) chosen.set(std::to_string(entry), typeId);
    dispatchEvent(ConsigliereEvent::CHOOSE_OVER_CALL, chosen);
}

int64_t ChoosePanel::getMost() {
    GC_PANEL_GUARD(0);
    return _most;
}

}  // namespace game
