/*
 * Runs a command through the handler table and tells the client which player attributes the
 * handler changed. Replies go through sendNetMsg to the GameServer, which treats them as local
 * answers.
 */
#include "server/basic/BasicModule.h"

#include "server/core/GameServer.h"
#include "server/define/ProtocolModuleDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/PlayerProxy.h"

namespace server {

using engine::Value;

bool BasicModule::onTriggerNetEvent(int64_t cmdId, const Value& request) {
    auto handler = _handlers.find(cmdId);
    if (handler == _handlers.end()) return false;
    // A copy, so that the handler's changes cannot reach it. It has to be taken before the handler
    // runs, or there would be nothing to compare.
    const std::map<int, int64_t> snapshot = _gameProxy.get<PlayerProxy>().getAllPowerValue();
    _gameProxy.setTriggerTime();
    handler->second(request);
    checkPlayerPowerValues(snapshot);
    return true;
}

// With a snapshot of 1:100, 2:50 and present values 1:80, 2:50, 3:7, the diffs list 1 and 3. An
// attribute that is gone from the model is not reported.
void BasicModule::checkPlayerPowerValues(const std::map<int, int64_t>& snapshot) {
    Value diffs = Value::list();
    for (const auto& [id, value] : _gameProxy.get<PlayerProxy>().getAllPowerValue()) {
        auto before = snapshot.find(id);
        if (before != snapshot.end() && before->second == value) continue;
        diffs.push(Value::map({{"typeid", id}, {"value", value}, {"showValue", 0}}));
    }
    if (diffs.empty()) return;
    sendNetMsg(ProtocolModuleDefine::NET_M2, ProtocolModuleDefine::NET_M2_C20002,
               Value::map({{"diffs", diffs}}));
}

// Builds the payload and returns it; sending is up to the caller.
Value BasicModule::sendDifferent(const std::vector<int>& ids) const {
    const auto& player = _gameProxy.get<PlayerProxy>();
    Value diffs = Value::list();
    for (int id : ids) {
        diffs.push(Value::map({{"typeid", id}, {"value", player.getPowerValue(id)}, {"showValue", 0}}));
    }
    return Value::map({{"diffs", diffs}});
}

void BasicModule::sendNetMsg(int mId, int64_t cmdId, const Value& data) {
    _gameServer.onRespNetMsg(Value::map({{"mId", mId}, {"cmdId", cmdId}, {"data", data}}), true);
}

void BasicModule::sendModuleMsg(int moduleId, const GameMsg& message) {
    if (BasicModule* module = _gameServer.getModule(moduleId)) module->onReceiveOtherMsg(message);
}

void BasicModule::addHandler(int64_t cmdId, std::function<void(const Value&)> handler) {
    // A second registration of the same command replaces the first.
    _handlers[cmdId] = std::move(handler);
}

}  // namespace server
