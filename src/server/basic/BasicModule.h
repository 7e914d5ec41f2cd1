#pragma once
// The base of the simulation's rule modules. A module answers command c with
// its member OnTriggerNet<c>Event, registered in its constructor with
// SERVER_HANDLER(c), so a table entry cannot name another command than its
// handler. A dispatch takes the trigger time, runs the handler (whose local
// replies reach the listeners as it sends them) and then reports every player
// attribute that changed as module 2, command 20002, after the handler's own
// replies. Modules hand work to each other through module messages.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Value.h"
#include "server/msg/GameMsg.h"

namespace server {

class GameProxy;
class GameServer;

#define SERVER_HANDLER(cmd) \
    addHandler(cmd, [this](const engine::Value& request) { OnTriggerNet##cmd##Event(request); })

class BasicModule {
public:
    BasicModule(GameProxy& gameProxy, GameServer& gameServer)
        : _gameProxy(gameProxy), _gameServer(gameServer) {}
    virtual ~BasicModule() = default;
    BasicModule(const BasicModule&) = delete;
    BasicModule& operator=(const BasicModule&) = delete;

    // False, doing nothing, when the module has no handler for the command.
    bool onTriggerNetEvent(int64_t cmdId, const engine::Value& request);
    virtual void onReceiveOtherMsg(const GameMsg& /*message*/) {}

    // Sends module 2, command 20002 with every attribute whose value differs
    // from the snapshot's (or that the snapshot lacks); nothing when none does.
    void checkPlayerPowerValues(const std::map<int, int64_t>& snapshot);
    // {diffs: [{typeid, value, showValue 0}]} of the model's current values, in list order.
    engine::Value sendDifferent(const std::vector<int>& ids) const;
    // Delivers a local reply through the frame.
    void sendNetMsg(int mId, int64_t cmdId, const engine::Value& data);
    // Hands a message to the module of that id; dropped when there is none.
    void sendModuleMsg(int moduleId, const GameMsg& message);

protected:
    void addHandler(int64_t cmdId, std::function<void(const engine::Value&)> handler);
    GameProxy& gameProxy() const { return _gameProxy; }

private:
    GameProxy& _gameProxy;
    GameServer& _gameServer;
    std::map<int64_t, std::function<void(const engine::Value&)>> _handlers;
};

}  // namespace server
