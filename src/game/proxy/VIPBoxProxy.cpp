/*
 * Counts VIP chest purchases per activity and box type and works out how many are left. Login
 * fills the list, and the purchase reply and the daily reset change its counts in place before
 * notifying the view. The screen must call updateCurActivityData before it asks for times, since
 * getTimes looks entries up by the activity id stored there.
 */
#include "game/proxy/VIPBoxProxy.h"

#include <algorithm>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/TimeUtils.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/proxy/VipProxy.h"

namespace game {

using engine::Value;

VIPBoxProxy::VIPBoxProxy() : BasicProxy("VIPBoxProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(230014);
}

void VIPBoxProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    const Value list = roleData["vipBoxTimesInfo"];
    // Anything but a list becomes an empty one, so the loops over it have nothing to visit.
    _vipBoxTimesInfo = list.isList() ? list : Value::list();
}

void VIPBoxProxy::resetCountSyncData() {
    for (std::size_t i = 0; i < _vipBoxTimesInfo.size(); ++i)
        _vipBoxTimesInfo.at(i).set("boxTimes", 0);
    updateView();
}

void VIPBoxProxy::onTriggerNet230014Req(const Value& record) {
    syncNetReq(MODULE, 230014, record);
}

void VIPBoxProxy::onTriggerNet230014Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    updateTimes(reply["vipBoxInfo"]);
    updateView();
}

void VIPBoxProxy::updateTimes(const Value& info) {
    for (std::size_t i = 0; i < _vipBoxTimesInfo.size(); ++i) {
        Value entry = _vipBoxTimesInfo.at(i);
        // Both keys must match, because the same box type can be listed under several activities.
        // The entry is a handle into the list, so setting it changes the stored count.
        if (entry["activityId"] == info["activityId"] && entry["boxType"] == info["boxType"])
            entry.set("boxTimes", info["boxTimes"]);
    }
}

void VIPBoxProxy::updateCurActivityData() {
    auto* activities = proxy<ActivityAccess>();
    _curActivityData = activities ? activities->getCurActivityData() : Value();
    // Kept beside the record as the key for getTimes; a later change of current activity is not
    // seen until this runs again.
    _activityId = _curActivityData["activityId"];
}

std::string VIPBoxProxy::getLimitTimeStr() const {
    return framework::TimeUtils::setTimestampToString(_curActivityData["startTime"].asInt()) +
           " - " + framework::TimeUtils::setTimestampToString(_curActivityData["endTime"].asInt());
}

int64_t VIPBoxProxy::getVipLevel() const {
    auto* vip = proxy<VipProxy>();
    return vip ? vip->getVipLevel() : 0;
}

// Takes the first entry of the current activity and type, then subtracts its count from the limit
// in the type's config row.
int64_t VIPBoxProxy::getTimes(int64_t boxType) const {
    Value bought;
    for (const Value& entry : _vipBoxTimesInfo.items()) {
        if (entry["activityId"] == _activityId && entry["boxType"].asInt() == boxType) {
            bought = entry;
            break;
        }
    }
    if (bought.isNull() || !getGame()) return 0;
    const ConfigRow limits =
        getGame()->services().configData().getInfoFindByOneKey("VipBoxLimitConfig", "type", boxType);
    // The limit's column depends on the level: VIP 3 reads "vip3times". With a limit of 5, 2
    // bought leaves 3, and 7 bought leaves 0. A missing row or column counts as a limit of 0.
    const std::string column = "vip" + std::to_string(getVipLevel()) + "times";
    const int64_t limit = limits && limits.has(column) ? limits.getInt(column) : 0;
    // A count past the limit (the VIP level fell, or the server counted more)
    // leaves nothing to buy rather than a negative number.
    return std::max<int64_t>(limit - bought["boxTimes"].asInt(), 0);
}

void VIPBoxProxy::updateView() {
    sendNotification(AppEvent::PROXY_UPDATE_VIPBOXVIEW, Value::map());
}

}  // namespace game
