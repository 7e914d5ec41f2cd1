/*
 * Builds the day list by pairing the configured days with the states held by the role store, then
 * renders each pair into a row. A show redraws first and scrolls after a short delay. A claim
 * travels out as a view event, and the row gets its final look when a later store update calls
 * updateOpenServerView again. Reward icons are kept per slot widget across redraws, so they are
 * updated rather than rebuilt.
 */
#include "modules/openServerGift/panel/OpenServerGiftPanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/openServerGift/event/OpenServerGiftEvent.h"
#include "modules/openServerGift/view/OpenServerGiftView.h"

namespace game {

using engine::Value;
using framework::setShown;

void OpenServerGiftPanel::finalize() {
    // The icons are finalized while the panel still exists, before the base class takes it down.
    for (auto& [holder, icon] : _icons) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void OpenServerGiftPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    if (auto* list = getList()) initListView(list);
    _canReceiveDays = allDay();
}

void OpenServerGiftPanel::onClosePanelHandler() {
    static_cast<OpenServerGiftView&>(getView()).hideModuleHandler();
}

engine::ListView* OpenServerGiftPanel::getList() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::ListView>("ListView");
}

int64_t OpenServerGiftPanel::getCanReceiveDays() {
    GC_PANEL_GUARD(0);
    return _canReceiveDays;
}

// Reads the day count from the store's record on each call and gives 0 without a store;
// _canReceiveDays is the copy taken at the last redraw or jump.
int64_t OpenServerGiftPanel::allDay() {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    return role ? role->getOpenServerData()["allDay"].asInt() : 0;
}

void OpenServerGiftPanel::onShowHandler(const Value& /*data*/) {
    updateOpenServerView();
    if (engine::Node* root = getPanelRoot()) {
        // The jump is put off until after the redraw above because it works from the list's item
        // count.
        root->runAction(engine::Sequence::create(
            engine::DelayTime::create(JUMP_DELAY),
            engine::CallFunc::create(take<&OpenServerGiftPanel::jumpToCurrentDay>())));
    }
}

void OpenServerGiftPanel::jumpToCurrentDay() {
    GC_PANEL_GUARD();
    _canReceiveDays = allDay();
    engine::ListView* list = getList();
    if (!list || list->getItemCount() == 0) return;
    const auto last = static_cast<int64_t>(list->getItemCount()) - 1;
    // The day count starts at 1 and rows at 0. A count of 0, or one beyond the list, is held to
    // the first or last row.
    const int64_t row = std::clamp<int64_t>(_canReceiveDays - 1, 0, last);
    // With 7 rows and day 3, row is 2 and last is 6, so the list jumps to 33.3 percent. A single
    // row would divide by zero and therefore uses 0.
    list->jumpToPercentVertical(last > 0 ? static_cast<double>(row) * 100.0 / static_cast<double>(last) : 0);
}

void OpenServerGiftPanel::updateOpenServerView() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    Game* game = gameOf(getView().getState());
    engine::ListView* list = getList();
    // Until the store's record holds "canGet" the list is left as it was.
    if (!role || !game || !list || !role->getOpenServerData().has("canGet")) return;
    // onClaimTouch leaves the touched button visible; it is hidden here, and renderRow shows it
    // again if its row is still claimable.
    setShown(_claimedButton, false);
    _claimedButton = nullptr;
    _canReceiveDays = allDay();
    Value rows = Value::list();
    const Value states = role->getOpenServerList();
    int64_t day = 0;
    for (const ConfigRow& row : game->services().configData().getConfigDataBySortId("DayLandConfig")) {
        Value shown = row.toValue();
        // States are matched to days by position in the sorted configuration, not by an id. The
        // state must be read before day is raised: the first row takes state 0 and then becomes
        // day 1.
        shown.set("state", states.at(static_cast<std::size_t>(day))["state"]);
        shown.set("day", ++day);
        rows.push(shown);
    }
    // Every day at once, so that the jump to the current day finds its row.
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                              take<&OpenServerGiftPanel::renderRow>(), false, true);
}

// Fills one row from the list's arguments: the row widget at 1 and its record at 2. The same
// widget may come back on a later redraw, so each part is either set anew or hidden.
void OpenServerGiftPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value record = args.at(2);
    const int64_t day = record["day"].asInt();
    const int64_t state = record["state"].asInt();
    setText(row, "text_1", framework::formatPrintf(getTextWord(DAY_TITLE_TEXT), {Value(day)}).value_or(""));
    engine::Widget* claim = child(row, "getBtn");
    setShown(claim, state == CLAIMABLE);
    if (claim) {
        // The day is stored on the button at each render and read back in onClaimTouch, while the
        // "wired" mark keeps a second render from adding a second listener, which would send the
        // claim twice.
        claim->setProperty("dayNum", day);
        if (!claim->hasProperty("wired")) {
            claim->setProperty("wired", true);
            addTouchEventListener(claim, take<&OpenServerGiftPanel::onClaimTouch>());
        }
    }
    // Any state other than claimable or claimed reads as not reached.
    setText(row, "stateLab", state == CLAIMABLE ? "" : getTextWord(state == CLAIMED ? CLAIMED_TEXT : NOT_REACHED_TEXT));
    // rewardId is JSON text holding a list of ids. With two ids, Panel_1 and Panel_2 are filled
    // and the other two slots have their icon and name hidden.
    const Value ids = engine::parseJson(record["rewardId"].asText());
    for (int k = 1; k <= SLOTS; ++k) {
        engine::Widget* slot = child(row, "Panel_" + std::to_string(k));
        if (!slot) continue;
        const Value reward = static_cast<std::size_t>(k) <= ids.size()
                                 ? game->services().configData().getRewardConfigById(ids.at(static_cast<std::size_t>(k - 1)))
                                 : Value();
        auto found = _icons.find(slot);
        if (reward.isNull()) {
            if (found != _icons.end()) found->second->setVisible(false);
            setShown(child(slot, "nameLab"), false);
            continue;
        }
        const Value shown = Value::map({{"power", reward["power"]}, {"typeid", reward["typeid"]}, {"num", reward["num"]}});
        if (found != _icons.end()) {
            found->second->updateData(shown);
            found->second->setVisible(true);
        } else {
            component::UIIconOptions options;
            options.panel = this;
            auto icon = engine::make<component::UIIcon>(game->uiServices(), slot, shown, options);
            icon->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
            _icons[slot] = icon;
        }
        if (auto* name = child<engine::Text>(slot, "nameLab")) {
            name->setVisible(true);
            name->setString(reward["name"].asText());
            // A reward without its own quality is coloured by its "color" field, and a quality
            // with no known colour falls back to white.
            const int quality = reward.has("quality") ? reward["quality"].asInt32() : reward["color"].asInt32();
            name->setTextColor(engine::Color4B(
                framework::ColorUtils::getColorByQuality(quality).value_or(framework::ColorUtils::wordWhiteColor), 255));
        }
    }
}

// Sends the day stored on the button and changes the label without waiting for the reply. The
// button is remembered so that the next redraw can hide it.
void OpenServerGiftPanel::onClaimTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    if (!button) return;
    dispatchEvent(OpenServerGiftEvent::SHOW_ALLVIEW_EVENT_REQ, Value::map({{"dayNum", button->getProperty("dayNum")}}));
    if (auto* row = dynamic_cast<engine::Widget*>(button->getParent()))
        setText(row, "stateLab", getTextWord(CLAIMED_TEXT));
    _claimedButton = button;
}

}  // namespace game
