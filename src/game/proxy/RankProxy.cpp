/*
 * Caches leaderboards by type and limits how often they are requested. Login data and network
 * answers pass through the same handler, which stores the boards, stamps the time and notifies
 * listeners. The getters read only this cache and never send a request.
 */
#include "game/proxy/RankProxy.h"

#include "framework/module/GameInterface.h"
#include "framework/utils/StringUtils.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

RankProxy::RankProxy() : BasicProxy("RankProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(210000);
}

int64_t RankProxy::now() const {
    framework::GameInterface* game = getGame();
    return game ? game->services().clock().wallSeconds() : 0;
}

void RankProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Wrapped in the shape of a network answer, so login also stamps the time and holds back the
    // first request.
    onTriggerNet210000Resp(Value::map({{"rs", 0}, {"rankListInfo", roleData["rankinfos"]}}));
}

void RankProxy::resetAttr() {
    BasicProxy::resetAttr();
    _rows.clear();
    _own.clear();
    _lastAnswer = 0;
}

void RankProxy::onTriggerNet210000Req(const Value&) {
    // The comparison is strict: exactly 300 seconds after the last answer nothing is sent, at 301
    // it is.
    if (now() - _lastAnswer > REFRESH_SECONDS) syncNetReq(MODULE, 210000, Value::map());
}

void RankProxy::onTriggerNet210000Resp(const Value& reply) {
    for (const Value& board : reply["rankListInfo"].items()) {
        const int64_t type = board["typeId"].asInt();
        // A board without a row list replaces the old rows with an empty list.
        _rows[type] = board["powerRankInfo"].isList() ? board["powerRankInfo"] : Value::list();
        _own[type] = board["myRank"];
    }
    _lastAnswer = now();
    sendNotification(AppEvent::PROXY_RANK_INFO_UPDATE, Value::map());
}

Value RankProxy::getRankList(int64_t type) const {
    const auto it = _rows.find(type);
    return it == _rows.end() ? Value::list() : it->second;
}

Value RankProxy::getPlayerData(int64_t type) const {
    const auto it = _own.find(type);
    return it == _own.end() ? Value() : it->second;
}

std::string RankProxy::showValue(int64_t type, int64_t value) {
    if (type == 1 || type == 8) return framework::StringUtils::formatNumberByK3(Value(value));
    if (type >= 5 && type <= 7) {
        std::string text = std::to_string(value / 100);
        const int64_t cents = (value < 0 ? -value : value) % 100;
        // A trailing zero is dropped and a single digit padded: 1250 gives "12.5%", 1205 gives
        // "12.05%", 1200 gives "12%".
        if (cents != 0) text += cents % 10 == 0 ? "." + std::to_string(cents / 10)
                                                : (cents < 10 ? ".0" : ".") + std::to_string(cents);
        return text + "%";
    }
    return std::to_string(value);
}

}  // namespace game
