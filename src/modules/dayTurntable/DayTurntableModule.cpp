/*
 * Connects the turntable's view to the activity store and keeps the ranking fresh. Requests go out
 * through ActivityAccess, and the store's events come back to small handlers that pass them to the
 * view. The ranking timer lives from opening to hiding, so onOpenModule and onHideModule have to
 * stay a pair.
 */
#include "modules/dayTurntable/DayTurntableModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "modules/dayTurntable/view/DayTurntableView.h"

namespace game {

using engine::Callback;
using engine::Value;

DayTurntableModule::DayTurntableModule(const std::string& stateName)
    : BasicModule(stateName, "DayTurntableModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

DayTurntableView* DayTurntableModule::getDayTurntableView() const {
    return static_cast<DayTurntableView*>(getView());
}

void DayTurntableModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<DayTurntableView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Activity);
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_ZPVIEW),
                          Callback::of<&DayTurntableModule::onDrawResult>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_RESET_TTDATA),
                          Callback::of<&DayTurntableModule::onDailyReset>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_ACTIVITY_PARTSGOD_UPDATERANKDATA),
                          Callback::of<&DayTurntableModule::onRankData>(this));
}

void DayTurntableModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Asked at once, so that the ranking does not wait for the timer's first 300000 ms to pass.
    sendRankReq();
    if (Services* s = services())
        s->timerManager().add(RANK_INTERVAL_MS, Callback::of<&DayTurntableModule::sendRankReq>(this), this);
}

void DayTurntableModule::onHideModule() {
    // Names the same method and owner as the add in onOpenModule, which is how the timer is found;
    // change both together.
    if (Services* s = services())
        s->timerManager().remove(Callback::of<&DayTurntableModule::sendRankReq>(this), this);
}

void DayTurntableModule::sendRankReq() {
    auto* activities = proxy<ActivityAccess>();
    if (!activities) return;
    // The activity is read anew for each request, so a timer tick asks about whichever one is
    // current at that moment.
    activities->onTriggerNet230019Req(Value::map({{"activityid", activities->getCurActivityData()["activityId"]}}));
}

void DayTurntableModule::onDrawResult(const Value& rewards) { getDayTurntableView()->onDrawResult(rewards); }

void DayTurntableModule::onDailyReset() { getDayTurntableView()->onDailyReset(); }

void DayTurntableModule::onRankData() { getDayTurntableView()->onRankData(); }

}  // namespace game
