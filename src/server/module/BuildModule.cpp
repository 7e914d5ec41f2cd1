/*
 * Answers the building commands. A handler reads its fields from the request, lets
 * ResFunBuildProxy change the model, and replies with the code that call returned. Work that needs
 * a timer pass or a timer notification is posted to the system module as a BuildTimer, SystemTimer
 * or SendTimer message. That module posts back a BuildInfo with the plots concerned, and
 * onReceiveOtherMsg turns it into the push of building records. The module keeps no state of its
 * own, so what one command leaves for the next is in the proxies.
 */
#include "server/module/BuildModule.h"

#include "server/define/ActorDefine.h"
#include "server/define/ErrorCodeDefine.h"
#include "server/define/ProtocolModuleDefine.h"
#include "server/define/ResFunBuildDefine.h"
#include "server/define/TimerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/RewardProxy.h"
#include "server/proxy/SystemProxy.h"

namespace server {

namespace M = ProtocolModuleDefine;
using engine::Value;

namespace {
// Narrows the field to 32 bits, which suits types, indexes and flags. The unit count `num` of
// command 100006 is read without this helper because units are carried as int64_t.
int field(const Value& request, const char* name) {
    return request[name].asInt32();
}
}  // namespace

BuildModule::BuildModule(GameProxy& gameProxy, GameServer& gameServer)
    : BasicModule(gameProxy, gameServer) {
    SERVER_HANDLER(100001);
    SERVER_HANDLER(100003);
    SERVER_HANDLER(100004);
    SERVER_HANDLER(100005);
    SERVER_HANDLER(100006);
    SERVER_HANDLER(100009);
    SERVER_HANDLER(100010);
    SERVER_HANDLER(100011);
    SERVER_HANDLER(100012);
}

void BuildModule::OnTriggerNet100001Event(const Value& request) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int type = field(request, "buildingType");
    const int index = field(request, "index");
    const bool autoRequest = field(request, "isAutoLv") == 1;
    std::vector<int> spent;
    const int rs = buildings.buildingLevelUp(type, index, field(request, "type"), spent, false);
    // Only a player's own request is turned into an offer. A positive answer replaces the 100001
    // reply with a 100009 message carrying the same number twice: an answer of 50 is sent as rs 50
    // and gold 50. With an answer of 0 or below, the ordinary reply below goes out with the
    // refusal code still in `rs`.
    if (rs == ErrorCodeDefine::M100001_6 && !autoRequest) {
        const int64_t answer = buildings.askBuyBuildSize();
        if (answer > 0) {
            sendNetMsg(M::NET_M10, M::NET_M10_C100009, Value::map({{"rs", answer}, {"gold", answer}}));
            return;
        }
    }
    const Value reply = Value::map({{"rs", rs}, {"buildingInfo", buildings.getBuildingInfo(type, index)}});
    // An automatic request goes through the system module even when it was refused, so it still
    // gets a timer pass before its reply. A refused manual request changes no timers and is
    // answered directly.
    if (rs == 0 || autoRequest) {
        sendTimer(M::NET_M10, M::NET_M10_C100001, reply, spent);
    } else {
        sendNetMsg(M::NET_M10, M::NET_M10_C100001, reply);
    }
}

void BuildModule::OnTriggerNet100003Event(const Value& request) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int type = field(request, "buildingType");
    const int index = field(request, "index");
    PlayerReward reward;
    const int rs = buildings.cancelLevelCreate(type, index, field(request, "order"), reward);
    const Value reply = Value::map({{"rs", rs}, {"buildingInfo", buildings.getBuildingInfo(type, index)}});
    // A refused cancel sends its code and the building record, with no reward push and no timer
    // notification.
    if (rs != 0) {
        sendNetMsg(M::NET_M10, M::NET_M10_C100003, reply);
        return;
    }
    // `reward` was filled by cancelLevelCreate. The client gets it first, then the reply, and the
    // timer notification is requested last.
    sendNetMsg(M::NET_M2, M::NET_M2_C20007, gameProxy().get<RewardProxy>().getRewardClientInfo(reward));
    sendNetMsg(M::NET_M10, M::NET_M10_C100003, reply);
    sendSystemTimer();
}

void BuildModule::OnTriggerNet100004Event(const Value& request) {
    const int type = field(request, "buildingType");
    const int index = field(request, "index");
    PlayerReward reward;
    const int result = gameProxy().get<ResFunBuildProxy>().buildSpeed(
        type, index, field(request, "order"), field(request, "useType"), reward);
    // Codes 0 and 1 both count as success here, and the client sees 0 for either. Any other code
    // is passed on unchanged and skips the pushes.
    const bool done = result == 0 || result == 1;
    if (done) {
        sendNetMsg(M::NET_M2, M::NET_M2_C20007, gameProxy().get<RewardProxy>().getRewardClientInfo(reward));
        // The list starts with an entry for this very plot, so dueInfo in the system module asks
        // for its record again. The entry's type and index become the [type, index] pair of the
        // BuildInfo message.
        std::vector<TimerEntry> list{{TimerDefine::BUILD_CREATE, type, index, 0}};
        Value notify = gameProxy().get<SystemProxy>().getTimerNotify(list, reward);
        sendModuleMsg(ActorDefine::SYSTEM_MODULE_ID, SystemTimer{notify, list});
    }
    sendNetMsg(M::NET_M10, M::NET_M10_C100004, Value::map({{"rs", done ? 0 : result}}));
}

void BuildModule::OnTriggerNet100005Event(const Value& request) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int type = field(request, "buildingType");
    const int index = field(request, "index");
    const int rs = buildings.dropBuilding(type, index);
    Value reply = Value::map({{"rs", rs}, {"index", index}, {"buildingType", type}});
    // A dropped building leaves an empty plot of type 0, so the record is looked up with type 0
    // and the old index. Looking it up by the old type would no longer match the plot. A refusal
    // carries no record.
    if (rs == 0) reply.set("buildingInfo", buildings.getBuildingInfo(0, index));
    sendNetMsg(M::NET_M10, M::NET_M10_C100005, reply);
}

void BuildModule::OnTriggerNet100006Event(const Value& request) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int type = field(request, "buildingType");
    const int index = field(request, "index");
    PlayerReward reward;
    // `reward` also collects the items and soldiers the order uses up, because the production
    // rules enter those in it as well.
    const int rs = buildings.builderProduction(type, index, field(request, "typeid"),
                                               request["num"].asInt(), reward);
    if (rs != 0) {
        sendNetMsg(M::NET_M10, M::NET_M10_C100006, Value::map({{"rs", rs}}));
        return;
    }
    // The empty list hands over no attribute ids for the 20002 push. The record given here is
    // provisional, since the system module reads it again after its timer pass.
    sendTimer(M::NET_M10, M::NET_M10_C100006,
              Value::map({{"rs", 0}, {"buildingInfo", buildings.getBuildingInfo(type, index)}}), {});
    sendNetMsg(M::NET_M2, M::NET_M2_C20007, gameProxy().get<RewardProxy>().getRewardClientInfo(reward));
}

void BuildModule::OnTriggerNet100009Event(const Value& /*request*/) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int64_t rs = buildings.askBuyBuildSize();
    // `rs` is the model's answer to the question, while `gold` is the price read separately, so
    // the price is sent even when the answer is a refusal.
    sendNetMsg(M::NET_M10, M::NET_M10_C100009, Value::map({{"rs", rs}, {"gold", buildings.buyBuildSizePrice()}}));
}

int BuildModule::autoLevelType() {
    // This is more than a read: isAutoLeveling switches an open auto-upgrade state to off once its
    // end time has passed.
    return gameProxy().get<ResFunBuildProxy>().isAutoLeveling(gameProxy().serverTime()) ? 1 : 2;
}

void BuildModule::OnTriggerNet100010Event(const Value& /*request*/) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int64_t rs = buildings.buyBuildSize();
    Value reply = Value::map({{"rs", rs}});
    if (rs == 0) {
        reply.set("buildingInfos", Value::list());
        // Resumes a paused auto-upgrade as part of a successful purchase. The result is ignored,
        // because a player with no auto-upgrade time is simply refused. It must come before
        // autoLevelType below, or `type` would describe the state before the resume.
        buildings.changeAutoBuildState(TimerDefine::BUILDAUTOLEVEL_OPEN);
    }
    reply.set("type", autoLevelType());
    sendNetMsg(M::NET_M10, M::NET_M10_C100010, reply);
    if (rs == 0) sendModuleMsg(ActorDefine::SYSTEM_MODULE_ID, SendTimer{});
}

void BuildModule::OnTriggerNet100011Event(const Value& /*request*/) {
    const int rs = gameProxy().get<ResFunBuildProxy>().buyAutoLevel();
    // The type is worked out after the purchase, so a successful one is reported with the new end
    // time taken into account.
    sendNetMsg(M::NET_M10, M::NET_M10_C100011, Value::map({{"rs", rs}, {"type", autoLevelType()}}));
    if (rs == 0) sendModuleMsg(ActorDefine::SYSTEM_MODULE_ID, SendTimer{});
}

void BuildModule::OnTriggerNet100012Event(const Value& request) {
    const int wanted = field(request, "type");
    const int rs = gameProxy().get<ResFunBuildProxy>().changeAutoBuildState(wanted);
    // `type` echoes the requested state even when the change is refused, so `rs` has to be read
    // with it. Commands 100010 and 100011 report the actual state instead.
    sendNetMsg(M::NET_M10, M::NET_M10_C100012, Value::map({{"rs", rs}, {"type", wanted}}));
    if (rs == 0) sendModuleMsg(ActorDefine::SYSTEM_MODULE_ID, SendTimer{});
}

void BuildModule::sendTimer(int mId, int64_t cmdId, const Value& reply, const std::vector<int>& spent) {
    std::vector<TimerEntry> dropped;
    PlayerReward reward;
    Value notify = gameProxy().get<SystemProxy>().getTimerNotify(dropped, reward);
    sendModuleMsg(ActorDefine::SYSTEM_MODULE_ID, BuildTimer{notify, mId, cmdId, reply, spent});
}

void BuildModule::sendSystemTimer() {
    // The finished list travels with the notification, so the system module can have the records
    // of those buildings sent again.
    std::vector<TimerEntry> finished;
    PlayerReward reward;
    Value notify = gameProxy().get<SystemProxy>().getTimerNotify(finished, reward);
    sendModuleMsg(ActorDefine::SYSTEM_MODULE_ID, SystemTimer{notify, finished});
}

void BuildModule::onReceiveOtherMsg(const GameMsg& message) {
    // Only the BuildInfo alternative is meant for this module; the others are ignored.
    const auto* info = std::get_if<BuildInfo>(&message);
    if (!info) return;
    namespace D = ResFunBuildDefine;
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    Value records = Value::list();
    std::vector<std::pair<int, int>> opened;
    for (const auto& [type, index] : info->infos) {
        // A finished command building can open further plots. They are gathered in `opened` and
        // their records are added after the loop, behind the records that were asked for.
        if (type == D::BUILDE_TYPE_COMMOND) buildings.initResFunBuild(opened);
        Value record = buildings.getBuildingInfo(type, index);
        // A plot the model has no record for is left out, so the push never holds null entries.
        if (!record.isNull()) records.push(record);
        // A barracks entry also brings in the records of the drill grounds: one barracks and two
        // drill grounds give three records.
        if (type == D::BUILDE_TYPE_TANK) {
            for (const Value& drill : buildings.getBuildingInfoByType(D::BUILDE_TYPE_RREFIT).items()) {
                records.push(drill);
            }
        }
    }
    for (const auto& [type, index] : opened) {
        Value record = buildings.getBuildingInfo(type, index);
        if (!record.isNull()) records.push(record);
    }
    // Reached with nothing to send when the BuildInfo was empty or none of its plots had a record;
    // no push is made then.
    if (records.empty()) return;
    sendNetMsg(M::NET_M10, M::NET_M10_C100000, Value::map({{"rs", 0}, {"buildingInfos", records}}));
}

}  // namespace server
