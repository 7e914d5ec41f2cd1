/*
 * Holds the rebate activities' records and claim flags and notifies the view when they change.
 * Login fills the records, pushes replace the two amounts, and a claim reply edits the current
 * record in place. currentRecord finds that record by the id from setCurData, so the id must be
 * set before the tiers or the cumulative claim are read.
 */
#include "game/proxy/VipRebateProxy.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/TimeUtils.h"
#include "game/events/AppEvent.h"

namespace game {

using engine::Value;

VipRebateProxy::VipRebateProxy() : BasicProxy("VipRebateProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(230020);
    GC_NET_HANDLER(230021);
}

void VipRebateProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Role data without this key leaves the records and amounts as they were.
    if (!roleData.has("vipgoInfoData")) return;
    _vipRebateInfos = roleData["vipgoInfoData"];
    for (const Value& record : _vipRebateInfos.items()) {
        _num = record["num"].asInt();
        _allnum = record["allnum"].asInt();
    }
}

void VipRebateProxy::resetCountSyncData() {
    _num = 0;
    for (const Value& record : _vipRebateInfos.items()) {
        // A handle to the record's own tier list, so the flags set through it change the stored
        // record.
        Value daily = record["vipgoinfo"];
        for (std::size_t i = 0; i < daily.size(); ++i) daily.at(i).set("isGet", 0);
    }
    updateView();
}

void VipRebateProxy::resetAttr() { _vipRebateInfos = Value::list(); }

void VipRebateProxy::onTriggerNet230020Resp(const Value& push) {
    _num = push["num"].asInt();
    _allnum = push["allnum"].asInt();
    updateView();
}

void VipRebateProxy::onTriggerNet230021Req(const Value& record) {
    syncNetReq(MODULE, 230021, record);
}

void VipRebateProxy::onTriggerNet230021Resp(const Value& reply) {
    // The reply is laid on the activity selected when it arrives, so _curId must still name the
    // one that was claimed.
    Value record = currentRecord();
    if (framework::replyCode(reply) == 0 && record.isMap()) {
        bool matched = false;
        if (reply.has("info")) {
            const Value info = reply["info"];
            Value daily = record["vipgoinfo"];
            for (std::size_t i = 0; i < daily.size(); ++i) {
                // Tiers are matched by effctid, not by position.
                if (daily.at(i)["effctid"] != info["effctid"]) continue;
                daily.at(i).set("isGet", info["isGet"]);
                matched = true;
            }
        }
        // The cumulative flag is taken only when no daily tier matched, so a reply that carries
        // both fields for a daily claim leaves it alone.
        if (reply.has("allnumGet") && !matched) record.set("allnumGet", reply["allnumGet"]);
    }
    // Sent after a refused claim too, so the screen redraws from unchanged data.
    updateView();
}

void VipRebateProxy::set230002Data(const Value& /*activity*/) {}

Value VipRebateProxy::currentRecord() const {
    for (const Value& record : _vipRebateInfos.items()) {
        if (record["activityid"] == _curId) return record;
    }
    return Value();
}

Value VipRebateProxy::getDarlyList() const {
    const Value record = currentRecord();
    // Callers always get a list: a missing record or a tier field of another kind gives a new
    // empty one.
    return record.isMap() && record["vipgoinfo"].isList() ? record["vipgoinfo"] : Value::list();
}

Value VipRebateProxy::isAllnumGet() const { return currentRecord()["allnumGet"]; }

std::string VipRebateProxy::getLimitTimeStr(const Value& activity) {
    return framework::TimeUtils::setTimestampToString(activity["startTime"].asInt()) + " - " +
           framework::TimeUtils::setTimestampToString(activity["endTime"].asInt());
}

void VipRebateProxy::updateView() {
    sendNotification(AppEvent::PROXY_UPDATE_VIPREBATEVIEW, Value::map());
}

}  // namespace game
