#pragma once
// The proxy of the connection-level messages (module 1) and the system
// messages (module 3). It turns the gateway and login replies, the heartbeat
// push, the login-elsewhere push and the purchase notice into proxy events
// that carry the message's record unchanged, sends the gateway request and
// the battle screens' scene report, and keeps the client cache: small
// encoded records of module 3 that the server stores for the player and
// hands back with every role data.
//
// The heartbeat push sets the heartbeat mark of the run-time settings before
// any listener of its event runs, so the connection watchdog never sees a
// push it has not counted. The daily reset (30103) has no handler here: the
// Game hands it to every proxy.
//
// The cache is filled from each role data, changed by uploads and emptied at
// logout; the bookmark entry of each role data goes on to FriendProxy, and
// one that does not decode leaves the bookmarks as they were.
//
// It would also drive a local game-server simulation: given one (addTimer),
// it counts the timers of the last timer notification down once a second on
// the device clock, tells the simulation as soon as one runs out and then
// waits for the next notification before counting again; the first full
// notification from the server after a role data launches the simulation
// with the role proxy's copy of that role data. A timer's seconds are its `remainTime`, or its
// `lestime` when the notification carries no `remainTime`.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/GameServerInterface.h"
#include "game/manager/access/SystemAccess.h"

namespace game {

class SystemProxy : public framework::BasicProxy, public SystemAccess {
public:
    SystemProxy();

    void onTriggerNet9999Req(const engine::Value& record) override;
    // {type: 0 the screen opened, 1 it closed itself; scene: GlobalConfig::Scene}.
    void onTriggerNet30105Req(const engine::Value& record);

    void onTriggerNet9999Resp(const engine::Value& record);
    void onTriggerNet10000Resp(const engine::Value& record);
    void onTriggerNet9998Resp(const engine::Value& record);
    void onTriggerNet8888Resp(const engine::Value& record);
    void onTriggerNet30102Resp(const engine::Value& record);

    void initSyncData(const engine::Value& roleData) override;
    void onClientCacheResp(const engine::Value& roleData);
    void resetAttr() override;

    // The stored entry {msgType, msg}; null when the type has none.
    engine::Value getCacheInfoByType(int64_t cacheType) const;
    // The stored entry's bytes (none when there is no entry) decoded as the
    // type's message of module 3; nothing when they do not decode.
    std::optional<engine::Value> getCacheProtoMsgByType(int64_t cacheType) const;
    // The message of module 3 a cache type holds; "" for a type without one.
    static std::string getMessageProtoName(int64_t cacheType);
    // Encodes the record as the type's message and uploads it; a record that
    // does not encode is logged and nothing is stored or sent.
    void updateProtoGeneratedMessage(int64_t cacheType, const engine::Value& record);
    // Stores the bytes as the type's entry and uploads the entry (30101).
    void updateCacheMsg(int64_t cacheType, const std::string& bytes);

    // Keeps the simulation and starts the once-a-second count of the timers.
    void addTimer(framework::GameServerInterface* gameServer);
    void onUpdate();
    // A timer notification (module 3, command 30000) as the listeners get it:
    // flagged fromClient (the simulation's), fromSysServer (the server's,
    // filtered by the simulation) or fromAllServer (the server's, whole).
    void onSysTimeResp(const engine::Value& notification);
    // The held timers by "kind_small_other", with their seconds left.
    const std::map<std::string, int64_t>& timerRemains() const { return _timeInfoMap; }

private:
    void dropUnlisted(const std::map<std::string, int64_t>& listed, bool buildingKinds,
                      bool everyKind);
    std::map<int64_t, engine::Value> _cacheInfoMap;
    engine::WeakRef<framework::GameServerInterface> _gameServer;
    std::map<std::string, int64_t> _timeInfoMap;
    int64_t _lastTickTime = 0;
    bool _hasTimeInfo = false;
    bool _isTriggering = false;
    // A role data has come since the last launch: the next full notification launches.
    bool _isLaunchPending = false;
    // The client sends no heartbeat request, so this stays 0.
    double _lastHeartbeatReq = 0;
};

}  // namespace game
