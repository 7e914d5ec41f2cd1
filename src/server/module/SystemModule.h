#pragma once
// The rule module of module 3: the timer pass answers the timer notification
// (command 30000) locally, sending the notification of what still runs, the
// reward push of what finished, and (through the build module) the records of
// the buildings that finished or started. It also does the build module's
// follow-up work that its module messages ask for.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "server/basic/BasicModule.h"

namespace server {

class SystemModule : public BasicModule {
public:
    SystemModule(GameProxy& gameProxy, GameServer& gameServer);

    void OnTriggerNet30000Event(const engine::Value& request);
    void onReceiveOtherMsg(const GameMsg& message) override;
    // The spent attributes (20002), a timer pass, then `obj` with a fresh building record.
    void sendBuildTimer(int cn, int64_t cmd, engine::Value obj, const std::vector<int>& powerlist);
    void send30000(engine::Value m30000, const std::vector<TimerEntry>& infoList);
    // Has the build module send the records of the level-ups and orders listed.
    void dueInfo(const std::vector<TimerEntry>& infoList);

private:
    void timerPass();
};

}  // namespace server
