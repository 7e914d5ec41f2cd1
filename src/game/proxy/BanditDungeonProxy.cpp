/*
 * Stores bandit camps by tile and runs a countdown for each resting camp. Records from the role
 * data, replies and pushes all pass through updateBanditDungeon, which files the camp and hands
 * its rest time to armRest. When a countdown ends, its callback sends a 340000 query, whose answer
 * stores the camp, arms the rest again or drops it. The set of resting ids shadows the countdowns,
 * so that a refusal without an id can still be matched to camps.
 */
#include "game/proxy/BanditDungeonProxy.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/const/ErrorCodeDefine.h"
#include "game/events/AppEvent.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t REST_CMD = 340000;
constexpr int64_t ATTACK_CMD = 340001;

std::string restKey(int64_t campId) { return BanditDungeonProxy::REST_PREFIX + std::to_string(campId); }

}  // namespace

BanditDungeonProxy::BanditDungeonProxy() : BasicProxy("BanditDungeonProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(340000);
    GC_NET_HANDLER(340001);
    GC_NET_HANDLER(340002);
}

void BanditDungeonProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    _restingIds.clear();
    for (const Value& camp : roleData["banditDungeonInfos"].items()) updateBanditDungeon(camp);
}

void BanditDungeonProxy::resetAttr() {
    BasicProxy::resetAttr();
    _camps.clear();
    _restingIds.clear();
}

Value BanditDungeonProxy::getBanditDungeon(int64_t x, int64_t y) const {
    auto it = _camps.find({x, y});
    return it == _camps.end() ? Value() : it->second;
}

std::optional<std::pair<int64_t, int64_t>> BanditDungeonProxy::getOneBanditPosition() const {
    if (_camps.empty()) return std::nullopt;
    // The map is ordered by x, then y: with camps at (5, 2) and (3, 9) the answer is (3, 9).
    return _camps.begin()->first;
}

int64_t BanditDungeonProxy::getRemainRestTime(int64_t campId) const {
    return getRemainTime(restKey(campId));
}

void BanditDungeonProxy::updateBanditDungeon(const Value& camp) {
    if (!camp.isMap()) return;
    const int64_t id = camp["id"].asInt();
    // The old entry of this id goes first, or a moved camp would stand on two tiles: camp 7 going
    // from (3, 4) to (5, 6) loses (3, 4). One match is enough, as an id has at most one tile.
    for (auto it = _camps.begin(); it != _camps.end(); ++it) {
        if (it->second["id"].asInt() == id) {
            _camps.erase(it);
            break;
        }
    }
    _camps[{camp["x"].asInt(), camp["y"].asInt()}] = camp;
    const int64_t rest = camp["remainRestTime"].asInt();
    if (rest >= 0) armRest(id, rest);
}

// Sets the countdown and the id set together; dropEndedRests looks only at ids in the set.
void BanditDungeonProxy::armRest(int64_t campId, int64_t seconds) {
    pushRemainTime(restKey(campId), seconds, REST_CMD, Value::map({{"id", campId}}),
                   engine::Callback::of<&BanditDungeonProxy::onTriggerNet340000Req>(this));
    if (seconds > 0) {
        _restingIds.insert(campId);
    } else {
        _restingIds.erase(campId);
    }
}

void BanditDungeonProxy::onTriggerNet340000Req(const Value& list) {
    // Several rests can end together, and each camp gets its own request.
    for (const Value& data : list.items()) {
        syncNetReq(MODULE, REST_CMD, Value::map({{"id", data["id"]}}));
    }
}

void BanditDungeonProxy::onTriggerNet340001Req(const Value& record) {
    syncNetReq(MODULE, ATTACK_CMD, record);
}

void BanditDungeonProxy::onTriggerNet340000Resp(const Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    if (rs == 0) {
        updateBanditDungeon(reply["banditInfo"]);
    } else if (rs == ErrorCodeDefine::M340000_2) {
        // Only the countdown is renewed; the stored camp record stays unchanged.
        armRest(reply["id"].asInt(), reply["remainRestTime"].asInt());
    } else {
        dropEndedRests(reply);
    }
    sendNotification(AppEvent::PROXY_BANDIT_DUNGEON_UPDATE, Value::map());
}

// The reply names its camp only sometimes: without an id every rest that has
// ended was asked about and is dropped; a camp whose own answer still comes
// is stored or re-armed by it.
void BanditDungeonProxy::dropEndedRests(const Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    for (auto it = _restingIds.begin(); it != _restingIds.end();) {
        const int64_t id = *it;
        // Example without an id: camp 3 has 0 s left and camp 8 has 40 s, so only 3 is dropped.
        // With an id in the reply only that camp matches, whatever its time.
        const bool named = reply.has("id") ? reply["id"].asInt() == id : getRemainRestTime(id) == 0;
        if (!named || !findRemainTime(restKey(id))) {
            ++it;
            continue;
        }
        framework::logger::warn("bandit camp %d: rest query refused (rs %d), not asked again", id, rs);
        // Ending the countdown stops the repeated query.
        pushRemainTime(restKey(id), 0);
        // erase returns the next element, so the iterator is advanced by hand only in the skip
        // branch above.
        it = _restingIds.erase(it);
    }
}

void BanditDungeonProxy::onTriggerNet340001Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    updateBanditDungeon(reply["banditInfo"]);
    sendNotification(AppEvent::PROXY_BANDIT_DUNGEON_UPDATE, Value("battle"));
}

void BanditDungeonProxy::onTriggerNet340002Resp(const Value& push) {
    // All camps of the push are stored before the single event goes out.
    for (const Value& camp : push["infos"].items()) updateBanditDungeon(camp);
    sendNotification(AppEvent::PROXY_BANDIT_DUNGEON_UPDATE, Value::map());
}

}  // namespace game
