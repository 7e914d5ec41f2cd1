/*
 * Keeps the player's running timers and the client data cached on the server, and passes login,
 * charge and heartbeat replies on as notifications. addTimer starts a tick in which onUpdate
 * counts the timers down by wall-clock time; when some run out, it calls the game server once and
 * then waits. onSysTimeResp takes in the resulting time list, ends the wait and merges or replaces
 * the timers depending on where the list came from. After initSyncData, the first complete list
 * also launches the game server. The cache side turns stored bytes into records and back through
 * the proto registry.
 */
#include "game/proxy/SystemProxy.h"

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "game/const/ClientCacheType.h"
#include "game/const/ModuleConfig.h"
#include "game/const/SystemTimerConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/FriendAccess.h"
#include "game/proxy/RoleProxy.h"

namespace game {

namespace {

// A countdown that never ends on its own: the proxy ticks while it holds a simulation.
constexpr int64_t TICK_COUNTDOWN_SECONDS = 2000000000;

// Joins the three type numbers into one key, so 3, 0 and 12 give "3_0_12". kindOf reads the first
// number back, so the order and the separator must stay the same in both.
std::string timerKey(const engine::Value& entry) {
    return std::to_string(entry["bigtype"].asInt()) + "_" +
           std::to_string(entry["smalltype"].asInt()) + "_" +
           std::to_string(entry["othertype"].asInt());
}

int64_t kindOf(const std::string& key) { return std::stoll(key.substr(0, key.find('_'))); }

bool isBuildingKind(int64_t kind) {
    return kind == SystemTimerConfig::BUILDING_CREATE ||
           kind == SystemTimerConfig::BUILDING_LEVEL_UP;
}

}  // namespace

SystemProxy::SystemProxy() : BasicProxy("SystemProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(9999);
    GC_NET_HANDLER(10000);
    GC_NET_HANDLER(9998);
    GC_NET_HANDLER(8888);
    GC_NET_HANDLER(30102);
}

void SystemProxy::onTriggerNet9999Req(const engine::Value& record) {
    syncNetReq(AppEvent::NET_M1, AppEvent::NET_M1_C9999, record);
}

void SystemProxy::onTriggerNet30105Req(const engine::Value& record) {
    syncNetReq(AppEvent::NET_M3, AppEvent::NET_M3_C30105, record);
}

void SystemProxy::onTriggerNet9999Resp(const engine::Value& record) {
    sendNotification(std::string(AppEvent::PROXY_SYSTEM_LOGINGATE), record);
}

void SystemProxy::onTriggerNet10000Resp(const engine::Value& record) {
    sendNotification(std::string(AppEvent::PROXY_SYSTEM_LOGIN), record);
}

void SystemProxy::onTriggerNet9998Resp(const engine::Value& record) {
    sendNotification(std::string(AppEvent::PROXY_SYSTEM_OTHERLOGIN), record);
}

void SystemProxy::onTriggerNet30102Resp(const engine::Value& record) {
    sendNotification(std::string(AppEvent::PROXY_SYSTEM_CHARGESUCESS), record);
}

void SystemProxy::onTriggerNet8888Resp(const engine::Value& record) {
    if (framework::GameInterface* game = getGame()) {
        Services& services = game->services();
        // The wall clock records when the last heartbeat arrived, while the delay comes from the
        // processor clock. That difference is in seconds, so 0.08 is logged as 80 ms.
        services.gameConfig().lastHeartbeatTime = services.clock().wallSeconds();
        // Its figure changes with every heartbeat; a flood of them must still fold.
        framework::logger::folded(engine::LogLevel::Error, "=======网络延迟：%f ms===============",
                                  (services.clock().processorTime() - _lastHeartbeatReq) * 1000);
    }
    sendNotification(std::string(AppEvent::PROXY_SYSTEM_HEARTBEAT), record);
}

void SystemProxy::initSyncData(const engine::Value& roleData) {
    BasicProxy::initSyncData(roleData);
    onClientCacheResp(roleData);
    // Lets the next complete time list launch the game server, once per synchronisation.
    _isLaunchPending = true;
}

void SystemProxy::onClientCacheResp(const engine::Value& roleData) {
    _cacheInfoMap.clear();
    for (const engine::Value& entry : roleData["cacheInfos"].items()) {
        _cacheInfoMap[entry["msgType"].asInt()] = entry;
    }
    // Decoding reads from _cacheInfoMap, so the map has to be filled first. If it fails, the
    // friends data is left alone and the cached entries remain.
    const std::optional<engine::Value> bookmarks =
        getCacheProtoMsgByType(ClientCacheType::WORLD_COLLECTION);
    if (!bookmarks) {
        framework::logger::error("==========世界收藏数据解析失败！！===========");
        return;
    }
    if (auto* friends = proxy<FriendAccess>()) friends->initWorldCollectionInfos(*bookmarks);
}

void SystemProxy::resetAttr() {
    BasicProxy::resetAttr();
    _cacheInfoMap.clear();
    _timeInfoMap.clear();
    // The tick itself keeps running after a reset. With this flag down it merely moves
    // _lastTickTime along until a new time list arrives.
    _hasTimeInfo = false;
    _isTriggering = false;
    _isLaunchPending = false;
}

void SystemProxy::addTimer(framework::GameServerInterface* gameServer) {
    framework::GameInterface* game = getGame();
    if (!game) return;
    Services& services = game->services();
    // Set before the tick starts, so the first tick measures from now and not from an old or unset
    // time.
    _lastTickTime = services.clock().wallSeconds();
    _gameServer = gameServer;
    services.countDownManager().add(TICK_COUNTDOWN_SECONDS,
                                    engine::Callback::bind(
                                        this, [this] { onUpdate(); }, "SystemProxy::onUpdate"),
                                    this);
}

void SystemProxy::onUpdate() {
    framework::GameInterface* game = getGame();
    if (!game) return;
    const int64_t now = game->services().clock().wallSeconds();
    // Measured by the clock instead of assuming one second per tick, so late ticks catch up: after
    // 5 seconds a timer at 12 drops to 7, and one at 3 runs out.
    const int64_t passed = now - _lastTickTime;
    // Moved on even when the next line returns, otherwise the waiting time would be charged to the
    // timers of the next list in one go.
    _lastTickTime = now;
    // While an answer is outstanding the countdowns stand still; onSysTimeResp clears the flag.
    if (!_hasTimeInfo || _isTriggering) return;
    bool ranOut = false;
    for (auto it = _timeInfoMap.begin(); it != _timeInfoMap.end();) {
        it->second -= passed;
        if (it->second <= 0) {
            it = _timeInfoMap.erase(it);
            ranOut = true;
        } else {
            ++it;
        }
    }
    if (!ranOut) return;
    // Raised before the call, so an answer that comes back within it can clear the flag without
    // being overwritten. However many timers ran out in this tick, there is one call.
    _isTriggering = true;
    if (framework::GameServerInterface* gameServer = _gameServer.get())
        gameServer->onTrigger30000();
}

// Removes timers missing from the list, limited to building timers or to the other kinds as
// buildingKinds says. With everyKind set, that split is ignored.
void SystemProxy::dropUnlisted(const std::map<std::string, int64_t>& listed, bool buildingKinds,
                               bool everyKind) {
    for (auto it = _timeInfoMap.begin(); it != _timeInfoMap.end();) {
        const bool ofKind = everyKind || isBuildingKind(kindOf(it->first)) == buildingKinds;
        if (ofKind && !listed.count(it->first)) {
            it = _timeInfoMap.erase(it);
        } else {
            ++it;
        }
    }
}

void SystemProxy::onSysTimeResp(const engine::Value& notification) {
    _isTriggering = false;
    _hasTimeInfo = true;
    std::map<std::string, int64_t> listed;
    for (const engine::Value& entry : notification["timeInfos"].items()) {
        // A reset entry stays out of listed, so it counts as missing and its old timer goes
        // wherever the list is authoritative for its kind.
        if (entry["isReset"].asInt() == 1) continue;
        const std::string key = timerKey(entry);
        listed[key] =
            entry.has("remainTime") ? entry["remainTime"].asInt() : entry["lestime"].asInt();
        if (entry["bigtype"].asInt() == SystemTimerConfig::BUILDING_AUTO_UPGRATE &&
            entry["smalltype"].asInt() == 0 && entry["othertype"].asInt() == 0) {
            sendNotification(std::string(AppEvent::TIME_AUTO_UPGRATE), entry);
        }
    }
    framework::GameServerInterface* gameServer = _gameServer.get();
    // A list from all servers is complete and replaces the timers as a whole; the other sources
    // are merged in below.
    if (notification["fromAllServer"].asBool()) {
        bool buildingVanished = false;
        for (const auto& [key, seconds] : _timeInfoMap) {
            // Compared with the old timers before they are overwritten. A building timer that
            // disappeared makes the game server run its trigger again.
            if (isBuildingKind(kindOf(key)) && !listed.count(key)) buildingVanished = true;
        }
        _timeInfoMap = listed;
        if (buildingVanished && gameServer) gameServer->onTrigger30000();
        auto* role = proxy<RoleProxy>();
        if (gameServer && role && _isLaunchPending) {
            gameServer->launch(role->getM20000(), notification);
            // Cleared only after an actual launch, so if the game server or the role data isn't
            // there yet, a later complete list tries again.
            _isLaunchPending = false;
        }
        return;
    }
    for (const auto& [key, seconds] : listed) _timeInfoMap[key] = seconds;
    // The client's list is complete for building timers, the system server's for the other kinds,
    // or for every kind while auto-levelling. Timers outside a source's share survive its list.
    if (notification["fromClient"].asBool()) dropUnlisted(listed, true, false);
    if (notification["fromSysServer"].asBool()) {
        dropUnlisted(listed, false, notification["isAutoLeveling"].asBool());
    }
}

engine::Value SystemProxy::getCacheInfoByType(int64_t cacheType) const {
    auto it = _cacheInfoMap.find(cacheType);
    return it == _cacheInfoMap.end() ? engine::Value() : it->second;
}

// Gives nothing when there is no game, the type has no known message or the bytes don't decode, so
// callers must test the result before using it.
std::optional<engine::Value> SystemProxy::getCacheProtoMsgByType(int64_t cacheType) const {
    framework::GameInterface* game = getGame();
    const std::string name = getMessageProtoName(cacheType);
    if (!game || name.empty()) return std::nullopt;
    engine::ProtoDecoded decoded = game->services().protoRegistry().decode(
        "M3." + name, getCacheInfoByType(cacheType)["msg"].asText());
    if (!decoded.ok) return std::nullopt;
    return decoded.value;
}

// An empty name means the type has no message; decoding and encoding both stop on it.
std::string SystemProxy::getMessageProtoName(int64_t cacheType) {
    return cacheType == ClientCacheType::WORLD_COLLECTION ? "WorldCollectionInfos" : "";
}

void SystemProxy::updateProtoGeneratedMessage(int64_t cacheType, const engine::Value& record) {
    framework::GameInterface* game = getGame();
    const std::string name = getMessageProtoName(cacheType);
    if (!game || name.empty()) return;
    engine::ProtoEncoded encoded = game->services().protoRegistry().encode("M3." + name, record);
    // A failed encoding stops here, so neither the cache nor the server receives the broken
    // record.
    if (!encoded.ok) {
        framework::logger::error("M3.%s: %s", name, encoded.error);
        return;
    }
    updateCacheMsg(cacheType, encoded.bytes);
}

void SystemProxy::updateCacheMsg(int64_t cacheType, const std::string& bytes) {
    // A new record rather than the stored one changed in place: that one may
    // be shared with the role data other proxies keep.
    const engine::Value entry = engine::Value::map({{"msgType", cacheType}, {"msg", bytes}});
    // The local copy changes at once, without waiting for a reply, so a read straight after the
    // update gets the new bytes.
    _cacheInfoMap[cacheType] = entry;
    sendServerMessage(AppEvent::NET_M3, AppEvent::NET_M3_C30101,
                      engine::Value::map({{"cacheInfo", entry}}));
}

}  // namespace game
