#pragma once
// The rule module of module 10, the building commands. It answers each
// request at once from the building model with a local reply shaped like the
// server's and sends the follow-up pushes the server would send (reward,
// attribute changes, timer notification, re-sent building records), in the
// server's order. It also turns the system module's report of finished
// level-ups and orders into the building push (command 100000).
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "server/basic/BasicModule.h"

namespace server {

class BuildModule : public BasicModule {
public:
    BuildModule(GameProxy& gameProxy, GameServer& gameServer);

    void OnTriggerNet100001Event(const engine::Value& request);
    void OnTriggerNet100003Event(const engine::Value& request);
    void OnTriggerNet100004Event(const engine::Value& request);
    void OnTriggerNet100005Event(const engine::Value& request);
    void OnTriggerNet100006Event(const engine::Value& request);
    void OnTriggerNet100009Event(const engine::Value& request);
    void OnTriggerNet100010Event(const engine::Value& request);
    void OnTriggerNet100011Event(const engine::Value& request);
    void OnTriggerNet100012Event(const engine::Value& request);
    void onReceiveOtherMsg(const GameMsg& message) override;

    // Settles what has ended (its report dropped), then has the system module
    // send `reply` after the spent attributes and a timer pass.
    void sendTimer(int mId, int64_t cmdId, const engine::Value& reply, const std::vector<int>& spent);
    // A timer notification and the buildings it finished, through the system module.
    void sendSystemTimer();

private:
    // 1 while the paid auto-upgrade runs, else 2.
    int autoLevelType();
};

}  // namespace server
