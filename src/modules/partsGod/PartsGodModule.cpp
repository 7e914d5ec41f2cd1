/*
 * Links the forging view with the activity store: a forge request arrives as a view event and goes
 * on to the store, and the store's replies come back as proxy events and are handed to the view.
 * initModule has to make the view first, since the listeners and the later open use it.
 */
#include "modules/partsGod/PartsGodModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "modules/partsGod/event/PartsGodEvent.h"
#include "modules/partsGod/view/PartsGodView.h"

namespace game {

using engine::Callback;
using engine::Value;

PartsGodModule::PartsGodModule(const std::string& stateName)
    : BasicModule(stateName, "PartsGodModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

PartsGodView* PartsGodModule::getPartsGodView() const { return static_cast<PartsGodView*>(getView()); }

void PartsGodModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<PartsGodView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(PartsGodEvent::PARTS_CREATE_REQ,
                                Callback::of<&PartsGodModule::onPartsCreateReq>(this));
    const std::string store(GameProxys::Activity);
    addProxyEventListener(store, std::string(AppEvent::PROXY_ACTIVITY_PARTSGOD_GETREWARD),
                          Callback::of<&PartsGodModule::onGetReward>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_ACTIVITY_PARTSGOD_SETFREE),
                          Callback::of<&PartsGodModule::onSetFree>(this));
}

void PartsGodModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The id is kept before sendRankReq runs, because that method reads it from the member at each
    // call, also when the timer calls it.
    _activityId = data["activityId"];
    getPartsGodView()->setActivityId(_activityId);
    sendRankReq();
    if (Services* s = services())
        s->timerManager().add(RANK_INTERVAL_MS, Callback::of<&PartsGodModule::sendRankReq>(this), this);
}

void PartsGodModule::onHideModule() {
    // Callback and owner are the same pair that onOpenModule gave to add; change them in both
    // places together.
    if (Services* s = services())
        s->timerManager().remove(Callback::of<&PartsGodModule::sendRankReq>(this), this);
}

void PartsGodModule::onPartsCreateReq(const Value& record) {
    if (auto* activities = proxy<ActivityAccess>()) activities->onTriggerNet230017Req(record);
}

void PartsGodModule::onGetReward(const Value& reply) { getPartsGodView()->onGetRewardResp(reply); }

void PartsGodModule::onSetFree() { getPartsGodView()->onSetFree(); }

void PartsGodModule::sendRankReq() {
    // This request spells its key "activityid", while the open data and the forge request use
    // "activityId".
    if (auto* activities = proxy<ActivityAccess>())
        activities->onTriggerNet230019Req(Value::map({{"activityid", _activityId}}));
}

}  // namespace game
