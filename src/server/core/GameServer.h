#pragma once
// The local game-server simulation's frame. Once launched with the full role
// data and a full timer notification, it answers the module-10 building
// commands (and a module-3 timer notification) from its model before the
// request leaves, delivering the replies through the channel as if the server
// had sent them; then it weighs the server's answer against its own:
// - an answer agreeing with the local reply is not delivered again;
// - a disagreement is logged and, for a building command, asks the server for
//   the buildings again (module 10, command 100000, not simulated); a server
//   refusal (a non-zero code) that differs from the local code is delivered
//   with its result-code text after that request, so the player sees it;
// - server messages keep the model in step (attributes, items, soldiers,
//   buildings; the timer store while the paid auto-upgrade runs).
// While the paid auto-upgrade runs (its end after the server time) nothing is
// simulated and every server answer is delivered.
//
// A module-10 send, or one of a command the channel waits for, stays
// unsettled until a server message of its command comes; a command's sends
// settle in order. An unsettled module-10 send is sent once more after
// 15000 ms, except the purchases and the shop commands (100007, 100008,
// 100010, 100011), which would be charged twice; a waited one shows the
// loading overlay after its wait while the connection is up. Nothing is
// stored: launching rebuilds the model.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Value.h"
#include "framework/module/GameServerInterface.h"

namespace game {
class Services;
}

namespace server {

class BasicModule;
class GameProxy;

class GameServer : public framework::GameServerInterface {
public:
    static constexpr int64_t RESEND_DELAY_MS = 15000;

    explicit GameServer(game::Services& services);
    ~GameServer() override;

    void launch(const engine::Value& m20000, const engine::Value& m30000) override;
    void init(const engine::Value& m20000, const engine::Value& m30000);
    void setNetChannel(framework::NetChannelInterface* channel) override { _netChannel = channel; }
    void setTransceiver(framework::NetSender* transceiver) override { _transceiver = transceiver; }
    void onSendNetMsg(const engine::Value& message) override;
    void onRespNetMsg(const engine::Value& message) override { onRespNetMsg(message, false); }
    // `fromClient`: a local reply of a rule module.
    void onRespNetMsg(const engine::Value& message, bool fromClient);
    void onTrigger30000() override;
    engine::Value getCanAutoLevelBuild() override;
    void finalize() override;

    BasicModule* getModule(int moduleId) const;
    // The model registry; null before launch.
    GameProxy* getGameProxy() const { return _gameProxy.get(); }

private:
    bool isAutoLeveling() const;
    void onLocalReply(int mId, int64_t cmdId, engine::Value data);
    void onServerMessage(int mId, int64_t cmdId, engine::Value data);
    // Delivers a record without its result-code text, or with it.
    void publish(int mId, int64_t cmdId, const engine::Value& data);
    void publishWithCode(int mId, int64_t cmdId, const engine::Value& data);
    engine::Value filteredTimers(const engine::Value& m30000, bool autoLeveling) const;
    void settleSend(int64_t cmdId);
    bool isUnsettled(int64_t cmdId, uint64_t sendId) const;

    game::Services& _services;
    std::map<int, std::unique_ptr<BasicModule>> _moduleMap;
    std::unique_ptr<GameProxy> _gameProxy;
    framework::NetSender* _transceiver = nullptr;
    framework::NetChannelInterface* _netChannel = nullptr;
    // Commands whose local reply went out, awaiting the server's answer.
    std::set<int64_t> _sendNetMap;
    std::map<int64_t, int64_t> _clientNetRsMap;
    // The unsettled sends of each command, oldest first.
    std::map<int64_t, std::deque<uint64_t>> _sendProtoMap;
    uint64_t _lastSendId = 0;
};

}  // namespace server
