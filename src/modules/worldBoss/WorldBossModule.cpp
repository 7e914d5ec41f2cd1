/*
 * Ties the world boss view to the battle activity store and to the server's scene tracking.
 * initModule creates the view and subscribes a handler for each store event; the handlers keep no
 * state and pass their argument straight to the view. Opening reports the entry, stores the
 * activity record and then shows the boss, while hiding reports the leave. The activity id is the
 * only data the module itself holds.
 */
#include "modules/worldBoss/WorldBossModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/SystemProxy.h"
#include "modules/worldBoss/view/WorldBossView.h"

namespace game {

using engine::Callback;
using engine::Value;

WorldBossModule::WorldBossModule(const std::string& stateName) : BasicModule(stateName, "WorldBossModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

WorldBossView* WorldBossModule::getWorldBossView() const { return static_cast<WorldBossView*>(getView()); }

void WorldBossModule::initModule() {
    BasicModule::initModule();
    // The view is set before the subscriptions because every handler below calls it without a null
    // check.
    setView(framework::BasicView::create<WorldBossView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::BattleActivity);
    // The lambda captures the store name by reference, so it must not be kept beyond this method.
    auto on = [&](std::string_view event, const Callback& handler) {
        addProxyEventListener(store, std::string(event), handler);
    };
    on(AppEvent::PROXY_WORLDBOSS_SHOW_VIEW, Callback::of<&WorldBossModule::onShowView>(this));
    on(AppEvent::PROXY_WORLDBOSS_UPDATE_BOSSINFO, Callback::of<&WorldBossModule::onUpdateBossInfo>(this));
    on(AppEvent::PROXY_WORLDBOSS_SHOW_MYATTACK, Callback::of<&WorldBossModule::onShowMyAttack>(this));
    on(AppEvent::PROXY_WORLDBOSS_UPDATE_AUTOBATTLE, Callback::of<&WorldBossModule::onUpdateAutoBattle>(this));
    on(AppEvent::PROXY_WORLDBOSS_UPDATE_RANKVIEW, Callback::of<&WorldBossModule::onUpdateRankView>(this));
    on(AppEvent::PROXY_WORLDBOSS_SET_TEAM, Callback::of<&WorldBossModule::onSetTeam>(this));
    on(AppEvent::PROXY_WORLDBOSS_BOSS_DIED, Callback::of<&WorldBossModule::onBossDied>(this));
    on(AppEvent::PROXY_WORLDBOSS_CANCEL_COLDDOWN, Callback::of<&WorldBossModule::onCancelColdDown>(this));
    on(AppEvent::PROXY_WORLDBOSS_ACTIVITY_END, Callback::of<&WorldBossModule::onActivityEnd>(this));
    on(AppEvent::PROXY_WORLDBOSS_UPDATE_INSPIREVIEW, Callback::of<&WorldBossModule::onUpdateInspireView>(this));
}

void WorldBossModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Works on the soldiers before the view is shown, so the line-ups are ready by the time a
    // panel can ask for them.
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    sendScene(SCENE_ENTER);
    // The record has to be saved before showWorldBoss, since panels read the current activity from
    // the view. The id is set before it too, so getActivityId already answers for the new activity
    // while the view is being shown.
    getWorldBossView()->saveCurActivityData(data);
    _activityId = data["activityId"].asInt();
    getWorldBossView()->showWorldBoss();
}

void WorldBossModule::onHideSelfHandler() {
    // The leave notice goes out before the base class hides the module.
    sendScene(SCENE_LEAVE);
    BasicModule::onHideSelfHandler();
}

void WorldBossModule::sendScene(int type) {
    // Entering sends type 0 and leaving type 1, both with scene 1. Without the system store
    // nothing is sent.
    if (auto* system = proxy<SystemProxy>())
        system->onTriggerNet30105Req(Value::map({{"type", type}, {"scene", BOSS_SCENE}}));
}

void WorldBossModule::onShowView(const Value& failed) { getWorldBossView()->showView(failed); }
void WorldBossModule::onUpdateBossInfo(const Value& push) { getWorldBossView()->updateBossInfo(push); }
void WorldBossModule::onShowMyAttack(const Value& reply) { getWorldBossView()->showMyAttack(reply); }
void WorldBossModule::onUpdateAutoBattle(const Value& reply) { getWorldBossView()->updateAutoBattleState(reply); }
void WorldBossModule::onUpdateRankView(const Value& reply) { getWorldBossView()->updateRankView(reply); }
void WorldBossModule::onSetTeam(const Value& icon) { getWorldBossView()->setTeamIcon(icon); }
void WorldBossModule::onBossDied(const Value& push) { getWorldBossView()->bossDied(push); }
void WorldBossModule::onCancelColdDown() { getWorldBossView()->cancelColdDown(); }
void WorldBossModule::onActivityEnd() { getWorldBossView()->activityEnd(); }
void WorldBossModule::onUpdateInspireView() { getWorldBossView()->updateInspireView(); }

}  // namespace game
