/*
 * Draws the player's sign-up state, the legion's signed-up members and the sign-up button's
 * cool-down from the store. The refresh sets the buttons by phase and sign-up, then starts a
 * one-second tick if a cool-down is running; the tick owns the button's enabled state until the
 * time is up. Signing up goes through the line-up panel, while cancelling sends its request from
 * here. Closing the panel brings the lobby's state view back.
 */
#include "modules/warlords/panel/WarlordsSignPanel.h"

#include "component/UITip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/warlords/panel/WarlordsLegionJoinPanel.h"
#include "modules/warlords/panel/WarlordsTeamPanel.h"
#include "modules/warlords/view/WarlordsView.h"

namespace game {

using engine::Value;
using framework::TimeUtils;

namespace {

constexpr int64_t SIGN_UP = 1;

// Cool-down left for the current activity; 0 without a store, which leaves the button usable.
int64_t coolLeft(const framework::BasicPanel& panel) {
    auto* store = panel.proxy<BattleActivityProxy>();
    return store ? store->getRemainTime(BattleActivityProxy::enrollCoolKey(store->onGetWorloardsActId())) : 0;
}

void shown(framework::BasicPanel& panel, const char* path, bool on) {
    if (engine::Widget* w = panel.child(path)) w->setVisible(on);
}

// Sets both flags together, so the button looks grey exactly when this helper has made it
// untouchable.
void enable(framework::BasicPanel& panel, bool on) {
    if (auto* button = panel.child<engine::Button>("btnSign")) {
        button->setEnabled(on);
        button->setBright(on);
    }
}

void stopTimer(framework::BasicView& view, const engine::Callback& tick, const engine::Ref* owner) {
    if (Services* services = view.services()) services->timerManager().remove(tick, owner);
}

}  // namespace

void WarlordsSignPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
}

void WarlordsSignPanel::registerEvents() {
    auto wire = [this](const char* path, const engine::Callback& handler) {
        if (auto* w = child(path)) addTouchEventListener(w, handler);
    };
    wire("btnSign", take<&WarlordsSignPanel::onSignTouch>());
    wire("btnLook", take<&WarlordsSignPanel::onLookTouch>());
    wire("btnCancle", take<&WarlordsSignPanel::onCancelTouch>());
    wire("btnJoinlegion", take<&WarlordsSignPanel::onJoinLegionTouch>());
    wire("btnInfo", take<&WarlordsSignPanel::onInfoTouch>());
}

void WarlordsSignPanel::onShowHandler(const Value& /*data*/) { refresh(); }

void WarlordsSignPanel::onHideHandler() { stopTimer(getView(), _tick, this); }

// The timer is stopped before hiding, and the lobby's state view comes back last, once this panel
// is out of its place.
void WarlordsSignPanel::onClosePanelHandler() {
    stopTimer(getView(), _tick, this);
    hide();
    static_cast<WarlordsView&>(getView()).backToLobby();
}

void WarlordsSignPanel::stopCoolDown() {
    GC_PANEL_GUARD();
    stopTimer(getView(), _tick, this);
}

// Can run repeatedly while the panel is open, so it begins from a clean state: timer stopped and
// both cool-down labels hidden.
void WarlordsSignPanel::refresh() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    if (!store) return;
    stopCoolDown();
    shown(*this, "btnSign/Label_10", false);
    shown(*this, "btnSign/time", false);
    const bool signedUp = store->onGetIsEnroll() == 1;
    if (store->onGetWorloardsStatus()["legionMelee"]["state"].asInt() == SIGN_UP) {
        // Undoes the disabling left by another phase or an earlier cool-down; the tick below
        // disables the button again if time is left.
        enable(*this, true);
        shown(*this, "btnSign", !signedUp);
        shown(*this, "btnLook", signedUp);
        shown(*this, "btnCancle", signedUp);
        // A signed-up player has no visible sign-up button, so no timer is run. Otherwise, with 30
        // left, the first tick at once shows the time and disables the button, before the timer
        // takes over.
        if (!signedUp && coolLeft(*this) > 0) {
            onCoolDownTick();
            _tick = take<&WarlordsSignPanel::onCoolDownTick>();
            if (Services* services = getView().services()) services->timerManager().add(TICK_MS, _tick, this);
        }
    } else {
        // Outside the sign-up phase the grey button shows even for a signed-up player, and looking
        // and cancelling are withdrawn.
        enable(*this, false);
        shown(*this, "btnSign", true);
        shown(*this, "btnLook", false);
        shown(*this, "btnCancle", false);
    }
    setText("Label_status", signedUp ? SIGNED : NOT_SIGNED);
    const Value& reply = store->getMyLegionInfosList();
    // A reply without a member list counts as an empty one, giving a count of 0 and an empty list.
    const Value members = reply["memberInfos"].isList() ? reply["memberInfos"] : Value::list();
    setText("Label_count", std::to_string(members.size()));
    setText("Label_Tatal", "/" + std::to_string(reply["allMemberNum"].asInt()));
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView");
    if (game && list)
        component::ComponentUtils::renderListView(game->uiServices(), list, members, Value(),
                                                  take<&WarlordsSignPanel::renderRow>());
}

// Takes the time from the store on each tick. While it is above 0 the button is disabled and the
// time shown; at 0 the labels go, the button is enabled and the timer is removed.
void WarlordsSignPanel::onCoolDownTick() {
    GC_PANEL_GUARD();
    const int64_t left = coolLeft(*this);
    shown(*this, "btnSign/Label_10", left > 0);
    shown(*this, "btnSign/time", left > 0);
    enable(*this, left <= 0);
    if (left <= 0) {
        stopCoolDown();
        return;
    }
    setText("btnSign/time", TimeUtils::getStandardFormatTimeString(static_cast<double>(left)));
}

// Argument 1 is the row widget, 2 the member's record and 3 the index, whose even values show the
// background.
void WarlordsSignPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    const int64_t index = args.at(3).asInt();
    if (!row) return;
    setText(row, "Label_time", TimeUtils::setTimestampToString5(record["enrollTime"].asInt()));
    setText(row, "Label_name", record["name"].asText());
    setText(row, "Label_level", std::to_string(record["level"].asInt()));
    setText(row, "Label_fight", framework::StringUtils::formatNumberByK(record["capacity"]));
    if (engine::Widget* bg = child(row, "bgImg")) bg->setVisible(index % 2 == 0);
}

// Sends nothing yet: the request follows once the line-up is confirmed in the team panel.
void WarlordsSignPanel::onSignTouch() {
    GC_PANEL_GUARD();
    static_cast<WarlordsView&>(getView()).getWarlordsTeamPanel()->show();
}

void WarlordsSignPanel::onLookTouch() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330004Req();
}

// Uses the same request as signing up, told apart by type 1 instead of 0 and by an empty line-up.
// No confirmation is asked.
void WarlordsSignPanel::onCancelTouch() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    if (!store) return;
    store->onTriggerNet330003Req(
        Value::map({{"type", 1}, {"activityId", store->onGetWorloardsActId()}, {"fightInfos", Value::list()}}));
}

void WarlordsSignPanel::onJoinLegionTouch() {
    GC_PANEL_GUARD();
    static_cast<WarlordsView&>(getView()).getWarlordsLegionJoinPanel()->show();
}

void WarlordsSignPanel::onInfoTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<std::string> texts;
    // The tips have consecutive text ids: 11 lines from 280141 run to 280151.
    for (int i = 0; i < TIP_LINES; ++i) texts.push_back(getTextWord(FIRST_TIP_TEXT + i));
    component::UITip::showPlainLines(game->uiServices(), getParent(), texts);
}

}  // namespace game
