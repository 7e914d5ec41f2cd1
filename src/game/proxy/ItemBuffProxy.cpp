/*
 * Keeps the running item buffs and a countdown for each, under one shared key made of type and
 * powerId. Role data and the 90003 message bring buffs in; when a countdown runs out, the server
 * is asked through 90002, and its answer removes the buff or restarts the countdown. Changes after
 * the start go through updateItemBuffInfo(), which keeps map and countdown in step. Listeners are
 * told once per handled message.
 */
#include "game/proxy/ItemBuffProxy.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"

namespace game {

using engine::Value;

namespace {

constexpr int ITEM_MODULE = 9;
constexpr int64_t BUFF_CMD = 90002;
// Reply code of 90002 that is handled like a success, because it still brings a remaining time.
constexpr int64_t RS_NOT_ENDED = -2;

// A missing remainTime should count as ended as well, since it reads as 0.
bool ended(const Value& buff) { return buff["remainTime"].asInt() <= 0; }

}  // namespace

ItemBuffProxy::ItemBuffProxy() : BasicProxy("ItemBuffProxy ") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(90002);
    GC_NET_HANDLER(90003);
}

void ItemBuffProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // The countdowns are gone: a buff the new data leaves out must not stay behind as ended.
    _itemBuffMap.clear();
    for (const Value& buff : roleData["itemBuffInfo"].items()) {
        auto key = getKey(buff["itemId"], buff["type"], buff["powerId"]);
        if (!key) continue;
        if (ended(buff)) {
            // If the list names the same key twice, a later ended entry takes out the earlier one.
            _itemBuffMap.erase(*key);
            continue;
        }
        _itemBuffMap[*key] = buff;
        updateItemBuffTime(buff["type"], buff["powerId"], key, buff["remainTime"].asInt());
    }
}

void ItemBuffProxy::resetAttr() {
    BasicProxy::resetAttr();
    _itemBuffMap.clear();
}

// The item id does not enter the key, so two items giving the same type and powerId share one
// buff. Type 3 and powerId 41 give the prefix followed by "3_41"; without either of them there is
// no key.
std::optional<std::string> ItemBuffProxy::getKey(const Value&, const Value& type,
                                                 const Value& powerId) {
    if (type.isNull() || powerId.isNull()) return std::nullopt;
    return KEY_PREFIX + std::to_string(type.asInt()) + "_" + std::to_string(powerId.asInt());
}

Value ItemBuffProxy::getBuffsByItem(const Value& record) const {
    Value found = Value::list();
    for (const auto& [key, buff] : _itemBuffMap) {
        if (buff["type"] == record["type"] && buff["powerId"] == record["powerId"]) found.push(buff);
    }
    return found;
}

// named picks the buffs by type and powerId. Under REPLACE, value is the new record, or null to
// erase; otherwise it is the remaining seconds.
void ItemBuffProxy::updateItemBuffInfo(int mode, const Value& named, const Value& value) {
    Value buffs = getBuffsByItem(named);
    // Only a full record can create a buff. Seconds or null for a buff not held end here without
    // effect.
    if (buffs.empty() && value.isMap()) {
        auto key = getKey(value["itemId"], value["type"], value["powerId"]);
        if (!key) return;
        _itemBuffMap[*key] = value;
        buffs.push(value);
    }
    // Walks the collected list and not the map, so erasing inside the loop cannot upset the
    // iteration.
    for (const Value& buff : buffs.items()) {
        auto key = getKey(buff["itemId"], buff["type"], buff["powerId"]);
        if (!key) continue;
        if (mode == REPLACE) {
            if (value.isNull()) {
                _itemBuffMap.erase(*key);
            } else {
                _itemBuffMap[*key] = value;
            }
        } else {
            _itemBuffMap[*key].set("remainTime", value);
        }
        // Reduces the three forms of value to seconds: null is 0, a record gives its remainTime, a
        // number is taken as it is.
        const int64_t seconds = value.isNull() ? 0 : value.isMap() ? value["remainTime"].asInt() : value.asInt();
        updateItemBuffTime(buff["type"], buff["powerId"], key, seconds);
    }
}

void ItemBuffProxy::updateItemBuffTime(const Value& type, const Value& powerId,
                                       const std::optional<std::string>& key, int64_t seconds) {
    if (!key) return;
    // The type and powerId given here are what remainTimeCompleteCall() gets back and sends to the
    // server.
    pushRemainTime(*key, std::max<int64_t>(seconds, 0), BUFF_CMD,
                   Value::map({{"type", type}, {"powerId", powerId}}),
                   engine::Callback::of<&ItemBuffProxy::remainTimeCompleteCall>(this));
}

// A spent countdown does not remove the buff by itself; it stays in the map until the 90002 reply
// decides.
void ItemBuffProxy::remainTimeCompleteCall(const Value& list) {
    for (const Value& data : list.items()) {
        onTriggerNet90002Req(Value::map({{"type", data["type"]}, {"powerId", data["powerId"]}}));
    }
}

void ItemBuffProxy::onTriggerNet90002Req(const Value& record) { syncNetReq(ITEM_MODULE, BUFF_CMD, record); }

void ItemBuffProxy::removeBuff(const Value& named) { updateItemBuffInfo(REPLACE, named, Value()); }

void ItemBuffProxy::onTriggerNet90002Resp(const Value& data) {
    const int64_t rs = framework::replyCode(data);
    // Any other code leaves buff and countdown as they are, and nobody is notified. Code -2 with
    // 12 seconds left goes on and starts a countdown of 12.
    if (rs != 0 && rs != RS_NOT_ENDED) return;
    const int64_t remain = data["remainTime"].asInt();
    if (remain <= 0) {
        removeBuff(data);
    } else {
        // "Not ended yet" with time left restarts the countdown too: a spent one
        // would be handed over every 3 s until the connection is dropped.
        updateItemBuffInfo(REMAIN_TIME, data, remain);
    }
    sendNotification(AppEvent::ITEM_BUFF_UPDATE, Value::map());
}

void ItemBuffProxy::onTriggerNet90003Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    for (const Value& buff : data["itemBuffInfo"].items()) {
        // An ended buff is passed as null and so erased; a running one replaces its record or is
        // added. Buffs the message does not list stay.
        updateItemBuffInfo(REPLACE, buff, ended(buff) ? Value() : buff);
    }
    sendNotification(AppEvent::ITEM_BUFF_UPDATE, Value::map());
}

std::optional<std::string> ItemBuffProxy::getTimeKeyByMore(const Value& itemId, const Value& type,
                                                           const Value& powerId) const {
    auto key = getKey(itemId, type, powerId);
    // A key is given out only for a buff that is held, so callers can take an empty result as "not
    // active".
    if (!key || !_itemBuffMap.count(*key)) return std::nullopt;
    return key;
}

int64_t ItemBuffProxy::getBuffRemainTimeByMore(const Value& itemId, const Value& type,
                                               const Value& powerId) const {
    auto key = getTimeKeyByMore(itemId, type, powerId);
    // Read from the countdown, since the record's remainTime stays at the value last received and
    // does not tick.
    return key ? getRemainTime(*key) : 0;
}

}  // namespace game
