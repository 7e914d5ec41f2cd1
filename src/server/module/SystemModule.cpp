/*
 * Runs the timer pass and sends what it produced. The pass starts from command 30000, from a
 * SendTimer message, or in the middle of sendBuildTimer, while a SystemTimer brings a notification
 * that was already made. These paths all end in dueInfo, which hands the finished buildings to the
 * build module.
 */
#include "server/module/SystemModule.h"

#include "server/define/ActorDefine.h"
#include "server/define/ProtocolModuleDefine.h"
#include "server/define/TimerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/RewardProxy.h"
#include "server/proxy/SystemProxy.h"

namespace server {

namespace M = ProtocolModuleDefine;
using engine::Value;

SystemModule::SystemModule(GameProxy& gameProxy, GameServer& gameServer)
    : BasicModule(gameProxy, gameServer) {
    SERVER_HANDLER(30000);
}

void SystemModule::OnTriggerNet30000Event(const Value& /*request*/) {
    timerPass();
}

void SystemModule::timerPass() {
    // The trigger time is renewed first, so rules that run in this pass do not measure from the
    // moment of an earlier command.
    gameProxy().setTriggerTime();
    std::vector<TimerEntry> finished;
    PlayerReward reward;
    Value notify = gameProxy().get<SystemProxy>().getTimerNotify(finished, reward);
    notify.set("type", 0);
    sendNetMsg(M::NET_M3, M::NET_M3_C30000, notify);
    sendNetMsg(M::NET_M2, M::NET_M2_C20007, gameProxy().get<RewardProxy>().getRewardClientInfo(reward));
    dueInfo(finished);
}

void SystemModule::onReceiveOtherMsg(const GameMsg& message) {
    if (const auto* build = std::get_if<BuildTimer>(&message)) {
        sendBuildTimer(build->cn, build->cmd, build->obj, build->powerlist);
    } else if (const auto* system = std::get_if<SystemTimer>(&message)) {
        send30000(system->m30000, system->infoList);
    } else if (std::holds_alternative<SendTimer>(message)) {
        timerPass();
    }
}

void SystemModule::sendBuildTimer(int cn, int64_t cmd, Value obj, const std::vector<int>& powerlist) {
    // The spent attributes go out before the pass, and the reply follows last.
    sendNetMsg(M::NET_M2, M::NET_M2_C20002, sendDifferent(powerlist));
    timerPass();
    // The record in `obj` was taken before the pass and may be out of date by now. It is read
    // again by its own type and index; a reply without a record goes out unchanged.
    const Value building = obj["buildingInfo"];
    if (!building.isNull()) {
        obj.set("buildingInfo", gameProxy().get<ResFunBuildProxy>().getBuildingInfo(
                                    building["buildingType"].asInt32(), building["index"].asInt32()));
    }
    sendNetMsg(cn, cmd, obj);
}

void SystemModule::send30000(Value m30000, const std::vector<TimerEntry>& infoList) {
    m30000.set("type", 0);
    sendNetMsg(M::NET_M3, M::NET_M3_C30000, m30000);
    dueInfo(infoList);
}

void SystemModule::dueInfo(const std::vector<TimerEntry>& infoList) {
    if (infoList.empty()) return;
    BuildInfo info;
    for (const TimerEntry& entry : infoList) {
        // Entries of other kinds name no plot and are skipped. An entry with smalltype 4 and
        // othertype 2 becomes the pair (4, 2), read as building type and index. If every entry is
        // skipped, the message is empty and the build module sends nothing.
        if (entry.bigtype == TimerDefine::BUILD_CREATE || entry.bigtype == TimerDefine::BUILDING_LEVEL_UP) {
            info.infos.emplace_back(entry.smalltype, entry.othertype);
        }
    }
    sendModuleMsg(ActorDefine::BUILD_MODULE_ID, info);
}

}  // namespace server
