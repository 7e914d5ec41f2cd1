/*
 * Keeps the claims as one list of records, one per activity, and the unclaimed picks in a map by
 * tier. Claims are read and written through currentRecord, which looks for _activityId, so
 * updateCurActivityData has to run first whenever another activity is opened. A claim is written
 * into the stored record itself.
 */
#include "game/proxy/EmperorAwardProxy.h"

#include "framework/utils/TimeUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/VipProxy.h"

namespace game {

using engine::Value;

void EmperorAwardProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    const Value records = roleData["kindreward"];
    // Anything but a list, such as a missing field, becomes an empty list, so the loops and pushes
    // elsewhere need no test.
    _kindrewards = records.isList() ? records : Value::list();
    _chooseGetIDs.clear();
    for (const Value& record : _kindrewards.items()) {
        for (const Value& choice : record["choiceInfo"].items()) {
            // The map is keyed by the tier alone, so a later record with the same tier id replaces
            // the picks of an earlier one.
            if (choice["choiceIds"].size() > 0) _chooseGetIDs[choice["id"].asInt()] = choice["choiceIds"];
        }
    }
}

void EmperorAwardProxy::resetCountSyncData() {
    if (auto* role = proxy<RoleProxy>()) role->setRoleAttrValue(PlayerPowerDefine::POWER_today_charge, 0);
    _chooseGetIDs.clear();
    // The records are built anew with their activity ids kept, so currentRecord still finds each
    // activity, now with nothing claimed.
    Value fresh = Value::list();
    for (const Value& record : _kindrewards.items()) {
        fresh.push(Value::map(
            {{"activityId", record["activityId"]}, {"hasgetId", Value::list()}, {"choiceInfo", Value::list()}}));
    }
    _kindrewards = fresh;
}

void EmperorAwardProxy::resetAttr() {
    BasicProxy::resetAttr();
    _kindrewards = Value::list();
    _chooseGetIDs.clear();
}

void EmperorAwardProxy::updateCurActivityData() {
    auto* activities = proxy<ActivityAccess>();
    _curActivityData = activities ? activities->getCurActivityData() : Value();
    // Id and data are taken together, so the claims looked up belong to the activity whose times
    // are shown.
    _activityId = _curActivityData["activityId"].asInt();
}

std::string EmperorAwardProxy::getAwardTime() const {
    return framework::TimeUtils::setTimestampToString(_curActivityData["startTime"].asInt()) + " - " +
           framework::TimeUtils::setTimestampToString(_curActivityData["endTime"].asInt());
}

int64_t EmperorAwardProxy::getChargeValue() const {
    auto* role = proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_today_charge) : 0;
}

int64_t EmperorAwardProxy::getVipLevel() const {
    auto* vip = proxy<VipProxy>();
    return vip ? vip->getVipLevel() : 0;
}

Value EmperorAwardProxy::currentRecord() const {
    for (const Value& record : _kindrewards.items()) {
        if (record["activityId"].asInt() == _activityId) return record;
    }
    return Value();
}

Value EmperorAwardProxy::getHasgetIds() const {
    const Value record = currentRecord();
    return record["hasgetId"].isList() ? record["hasgetId"] : Value::list();
}

void EmperorAwardProxy::setHasgetIds(const Value& id, const Value& choiceIds) {
    Value record = currentRecord();
    if (!record.isMap()) {
        record = Value::map({{"activityId", _activityId}});
        // The new record joins the list first and is filled afterwards through the same handle.
        // The two lists must be set before they are read back below, so that the pushes land in
        // the record. A claim of tier 3 with picks 11 and 12 adds 3 to hasgetId and {id 3,
        // choiceIds [11, 12]} to choiceInfo.
        _kindrewards.push(record);
    }
    if (!record["hasgetId"].isList()) record.set("hasgetId", Value::list());
    if (!record["choiceInfo"].isList()) record.set("choiceInfo", Value::list());
    Value claimed = record["hasgetId"];
    claimed.push(id);
    Value choices = record["choiceInfo"];
    choices.push(Value::map({{"id", id}, {"choiceIds", choiceIds.isList() ? choiceIds : Value::list()}}));
}

Value EmperorAwardProxy::getChoiceIdsByid(const Value& id) const {
    for (const Value& choice : currentRecord()["choiceInfo"].items()) {
        if (choice["id"].asInt() == id.asInt()) return choice["choiceIds"];
    }
    return Value();
}

void EmperorAwardProxy::setChooseGetIDs(const Value& ids, int64_t id) {
    // Because an empty choice is passed over, picks made earlier for the tier stay in place.
    if (ids.isList() && ids.size() > 0) _chooseGetIDs[id] = ids;
}

Value EmperorAwardProxy::getChooseGetIDs(int64_t id) const {
    auto found = _chooseGetIDs.find(id);
    return found == _chooseGetIDs.end() ? Value() : found->second;
}

}  // namespace game
