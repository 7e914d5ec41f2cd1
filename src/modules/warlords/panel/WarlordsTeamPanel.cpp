/*
 * Hosts the troop set-up component in sign-up mode and turns its result into the sign-up request.
 * The component calls back for the cool-down, and onSignHandle receives the chosen line-up, which
 * is held until the player confirms.
 */
#include "modules/warlords/panel/WarlordsTeamPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

using engine::Value;

UITeamMiPanel* WarlordsTeamPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

void WarlordsTeamPanel::finalize() {
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void WarlordsTeamPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
}

// The first show builds the component; later ones reuse it and pass it an empty list again.
void WarlordsTeamPanel::onShowHandler(const Value& /*data*/) {
    if (_setUp) {
        _setUp->onUpdateData(Value::list(), UITeamMiPanel::SIGN_UP);
    } else if (Game* game = gameOf(getView().getState())) {
        _setUp = engine::make<UITeamMiPanel>(game->uiServices(), *this, Value::list(), UITeamMiPanel::SIGN_UP,
                                             take<&WarlordsTeamPanel::onIsInColdTime>(), topAdaptivePanel());
    }
}

// Answers the component's question at the moment it asks; without a store the answer is false.
Value WarlordsTeamPanel::onIsInColdTime() {
    GC_PANEL_GUARD(Value(false));
    auto* store = proxy<BattleActivityProxy>();
    return Value(store && store->getRemainTime(BattleActivityProxy::enrollCoolKey(store->onGetWorloardsActId())) > 0);
}

void WarlordsTeamPanel::onSignHandle(const Value& members, const Value& summary) {
    GC_PANEL_GUARD();
    // Kept in fields because the confirm callback takes no arguments; a later call replaces both.
    _pendingMembers = members;
    _pendingSummary = summary;
    showMessageBox(CONFIRM_TEXT, take<&WarlordsTeamPanel::onSignConfirmed>());
}

void WarlordsTeamPanel::onSignConfirmed() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    if (!store) return;
    // Type 0 signs up. The summary is saved and the panel hidden right after sending, without
    // waiting for the reply.
    store->onTriggerNet330003Req(
        Value::map({{"type", 0}, {"activityId", store->onGetWorloardsActId()}, {"fightInfos", _pendingMembers}}));
    store->onSaveData(_pendingSummary);
    hide();
}

}  // namespace game
