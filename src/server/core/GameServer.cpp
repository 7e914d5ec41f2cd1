/*
 * Stands between client and real server and answers some commands locally first. onSendNetMsg runs
 * the matching module, whose reply goes out through onLocalReply, and then sends the bytes. When
 * the server's own answer arrives, onServerMessage compares the two, decides what listeners still
 * need to see and brings the local model up to date. While auto levelling is on, the modules are
 * bypassed and the server's data is taken over. _sendNetMap remembers which commands were answered
 * locally, _sendProtoMap which sends still await an answer.
 */
#include "server/core/GameServer.h"

#include "engine/core/Callback.h"
#include "framework/log/Logger.h"
#include "framework/module/NetChannelInterface.h"
#include "framework/module/NetSender.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "server/basic/BasicModule.h"
#include "server/define/ActorDefine.h"
#include "server/define/ProtocolModuleDefine.h"
#include "server/define/TimerDefine.h"
#include "server/module/BuildModule.h"
#include "server/module/RoleModule.h"
#include "server/module/SystemModule.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/TimerdbProxy.h"

namespace server {

namespace logger = framework::logger;
namespace M = ProtocolModuleDefine;
using engine::Value;

namespace {

// Sent twice they would buy twice.
bool neverResent(int64_t cmdId) {
    return cmdId == M::NET_M10_C100007 || cmdId == M::NET_M10_C100008 || cmdId == M::NET_M10_C100010 ||
           cmdId == M::NET_M10_C100011;
}

// Keeps a missing code apart from code 0, which matters when local and server results are
// compared.
std::optional<int64_t> resultCode(const Value& data) {
    if (!data.has("rs")) return std::nullopt;
    return data["rs"].asInt();
}

}  // namespace

// There is no model until launch, which is why several methods test _gameProxy.
GameServer::GameServer(game::Services& services) : GameServerInterface("GameServer"), _services(services) {}

GameServer::~GameServer() = default;

void GameServer::launch(const Value& m20000, const Value& m30000) {
    init(m20000, m30000);
}

void GameServer::init(const Value& m20000, const Value& m30000) {
    // The modules hold references to the old model, so they go before it is replaced. _lastSendId
    // is not reset: a timer left from before a relaunch then finds no send with its number.
    _moduleMap.clear();
    _sendNetMap.clear();
    _clientNetRsMap.clear();
    _sendProtoMap.clear();
    _gameProxy = std::make_unique<GameProxy>(_services, m20000, m30000);
    _moduleMap[ActorDefine::ROLE_MODULE_ID] = std::make_unique<RoleModule>(*_gameProxy, *this);
    _moduleMap[ActorDefine::BUILD_MODULE_ID] = std::make_unique<BuildModule>(*_gameProxy, *this);
    _moduleMap[ActorDefine::SYSTEM_MODULE_ID] = std::make_unique<SystemModule>(*_gameProxy, *this);
}

BasicModule* GameServer::getModule(int moduleId) const {
    auto it = _moduleMap.find(moduleId);
    return it == _moduleMap.end() ? nullptr : it->second.get();
}

bool GameServer::isAutoLeveling() const {
    if (!_gameProxy) return false;
    return _gameProxy->get<ResFunBuildProxy>().isAutoLeveling(_gameProxy->serverTime());
}

// The module answers before the bytes leave, so its reply is on record when the server's arrives.
// Building commands outside auto levelling and commands in the waiting map are tracked by send
// number; the rest are sent and forgotten.
void GameServer::onSendNetMsg(const Value& message) {
    const int mId = message["mId"].asInt32();
    const int64_t cmdId = message["cmdId"].asInt();
    // Read once before the handler runs, so that the choice to simulate and the choice to track
    // rest on the same state.
    const bool autoLeveling = isAutoLeveling();
    if (BasicModule* module = getModule(mId); module && !autoLeveling) {
        const double start = _services.clock().processorTime();
        module->onTriggerNetEvent(cmdId, message["obj"]);
        logger::debug("============onSendNetMsg=================%f %d",
                      _services.clock().processorTime() - start, cmdId);
    }
    const std::string bytes = message["data"].asText();
    if (_transceiver) _transceiver->send(bytes);
    const bool building = mId == M::NET_M10 && !autoLeveling;
    const game::NetWaitingEntry* wait = game::NetWaitingMap::find(cmdId);
    if (!building && !wait) return;
    const uint64_t sendId = ++_lastSendId;
    _sendProtoMap[cmdId].push_back(sendId);
    game::TimerManager& timers = _services.timerManager();
    // One repeat at most, and none if the send has been settled by then. The bytes are captured by
    // value because the message is gone when the timer fires.
    if (building && !neverResent(cmdId)) {
        timers.addOnce(RESEND_DELAY_MS, engine::Callback::bind(this, [this, cmdId, sendId, bytes] {
                           if (isUnsettled(cmdId, sendId) && _transceiver) _transceiver->send(bytes);
                       }), this);
    }
    if (wait) {
        timers.addOnce(int64_t(wait->waitTime) * 1000, engine::Callback::bind(this, [this, cmdId, sendId] {
                           if (!isUnsettled(cmdId, sendId) || !_netChannel) return;
                           // A send still open after its waiting time shows the loading sign while
                           // connected; without a connection the sign is taken away.
                           if (_services.gameConfig().isConnected) {
                               _netChannel->showLoading();
                           } else {
                               _netChannel->hideLoading();
                           }
                       }), this);
    }
}

bool GameServer::isUnsettled(int64_t cmdId, uint64_t sendId) const {
    auto it = _sendProtoMap.find(cmdId);
    if (it == _sendProtoMap.end()) return false;
    for (uint64_t id : it->second) {
        if (id == sendId) return true;
    }
    return false;
}

// Answers are matched to sends by order, oldest first. With sends 7 and 8 of one command open, the
// first answer settles 7 and silences its timers, while 8 stays open and the loading sign remains
// until 8 is settled too.
void GameServer::settleSend(int64_t cmdId) {
    auto it = _sendProtoMap.find(cmdId);
    if (it == _sendProtoMap.end() || it->second.empty()) return;
    it->second.pop_front();
    if (it->second.empty() && game::NetWaitingMap::find(cmdId) && _netChannel) _netChannel->hideLoading();
}

void GameServer::onRespNetMsg(const Value& message, bool fromClient) {
    const int mId = message["mId"].asInt32();
    const int64_t cmdId = message["cmdId"].asInt();
    logger::info("=====no==error==s--->c(%d %d)==clientProxy:%s==", mId, cmdId, fromClient ? "true" : "false");
    if (fromClient) {
        onLocalReply(mId, cmdId, message["data"]);
    } else {
        onServerMessage(mId, cmdId, message["data"]);
    }
}

void GameServer::publish(int mId, int64_t cmdId, const Value& data) {
    if (_netChannel) _netChannel->deliver(mId, cmdId, data);
}

void GameServer::publishWithCode(int mId, int64_t cmdId, const Value& data) {
    if (!_netChannel) return;
    // The code handler runs before the listeners receive the data.
    _netChannel->errorCodeHandler(cmdId, data);
    _netChannel->deliver(mId, cmdId, data);
}

void GameServer::onLocalReply(int mId, int64_t cmdId, Value data) {
    if (isAutoLeveling()) {
        // During auto levelling the server's answer counts, so the local one is discarded and its
        // mark removed; the server's message then takes the path for commands without a local
        // answer.
        _sendNetMap.erase(cmdId);
        return;
    }
    _sendNetMap.insert(cmdId);
    if (auto rs = resultCode(data)) {
        _clientNetRsMap[cmdId] = *rs;
    } else {
        // Clears a code left by an earlier reply, which would otherwise be compared with the next
        // server answer.
        _clientNetRsMap.erase(cmdId);
    }
    data.set("fromClient", true);
    publishWithCode(mId, cmdId, data);
}

// Leaves out the timers for creating and upgrading buildings and copies the others into a new map.
// Fields of the push other than type and timeInfos are lost on the way.
Value GameServer::filteredTimers(const Value& m30000, bool autoLeveling) const {
    Value timeInfos = Value::list();
    for (const Value& entry : m30000["timeInfos"].items()) {
        const int64_t kind = entry["bigtype"].asInt();
        if (kind == TimerDefine::BUILD_CREATE || kind == TimerDefine::BUILDING_LEVEL_UP) continue;
        timeInfos.push(entry);
    }
    return Value::map({{"fromSysServer", true},
                       {"isAutoLeveling", autoLeveling},
                       {"type", m30000["type"]},
                       {"timeInfos", timeInfos}});
}

// Works in two stages: the first decides what to publish, depending on whether the command was
// already answered locally; the second writes the data into the model, whether or not it was
// published.
void GameServer::onServerMessage(int mId, int64_t cmdId, Value data) {
    if (mId == M::NET_M10 || game::NetWaitingMap::find(cmdId)) settleSend(cmdId);
    const std::optional<int64_t> serverRs = resultCode(data);
    const int64_t rs = serverRs.value_or(0);
    if (_sendNetMap.count(cmdId)) {
        auto local = _clientNetRsMap.find(cmdId);
        // A server answer without a code also counts as a disagreement when the local reply had
        // one. If the local reply had none, there is nothing to compare.
        const bool disagree = local != _clientNetRsMap.end() && serverRs != local->second;
        if (disagree) {
            logger::error("=======客户端的操作逻辑rs与服务器不一致！cmd:%d====:%s===:%d===", cmdId,
                          serverRs ? std::to_string(*serverRs) : std::string("nil"), local->second);
            // After a disagreement on a building command the full building list is requested. That
            // request itself is excluded, or a mismatch on it could ask again without end.
            if (mId == M::NET_M10 && cmdId != M::NET_M10_C100000 && _netChannel) {
                _netChannel->onSend(Value::map(
                    {{"moduleId", M::NET_M10}, {"cmdId", M::NET_M10_C100000}, {"obj", Value::map()}}));
            }
        }
        const bool autoLeveling = isAutoLeveling();
        if (serverRs && *serverRs != 0 && !autoLeveling) {
            // The server refused what the client did locally: the player must see it.
            if (disagree) publishWithCode(mId, cmdId, data);
        } else {
            logger::info("===server=net=not=send===%d==========", cmdId);
            if (autoLeveling) publishWithCode(mId, cmdId, data);
            // Timers, attributes and rewards are passed on even after a local answer, as they
            // carry the server's own figures; the timers go without the building entries.
            if (cmdId == M::NET_M3_C30000) publish(mId, cmdId, filteredTimers(data, autoLeveling));
            if (cmdId == M::NET_M10_C100000 && rs == 1) {
                _gameProxy->get<ResFunBuildProxy>().updateAllBuilding(data["buildingInfos"]);
                publishWithCode(mId, cmdId, data);
            }
            if (cmdId == M::NET_M2_C20007 || cmdId == M::NET_M2_C20002) publish(mId, cmdId, data);
        }
        // The mark serves for one server message; the next without a new local reply takes the
        // other branch.
        _sendNetMap.erase(cmdId);
    } else {
        // The flag reaches listeners just in the unfiltered push, since filteredTimers builds its
        // own map.
        if (cmdId == M::NET_M3_C30000) data.set("fromAllServer", true);
        const bool autoLeveling = isAutoLeveling();
        if (_gameProxy && cmdId == M::NET_M10_C100000 && rs == 2) {
            _gameProxy->get<ResFunBuildProxy>().updateBuildings(data["buildingInfos"]);
            publish(mId, cmdId, data);
        }
        // Outside auto levelling the simulation keeps the building state, so building timers are
        // filtered out and a plain building list, with code 0 or none, is not published.
        if (cmdId == M::NET_M3_C30000 && _gameProxy && !autoLeveling) {
            publish(mId, cmdId, filteredTimers(data, false));
        } else if (cmdId == M::NET_M10_C100000 && _gameProxy && !autoLeveling && rs == 0) {
            logger::error("===服务器发送的普通建筑信息，不更新===============");
        } else {
            publishWithCode(mId, cmdId, data);
        }
    }
    if (!_gameProxy) return;
    // Asked again here, since the building updates above may have changed the state it is read
    // from.
    const bool autoLeveling = isAutoLeveling();
    auto& buildings = _gameProxy->get<ResFunBuildProxy>();
    // Code 1 marks a full list, which is applied in either mode. Other lists and the
    // single-building answers are applied during auto levelling, when the modules do not run and
    // the model would fall behind.
    if (mId == M::NET_M10 && rs >= 0) {
        if (cmdId == M::NET_M10_C100000) {
            if (rs == 1) {
                buildings.updateAllBuilding(data["buildingInfos"]);
            } else if (autoLeveling) {
                buildings.updateBuildings(data["buildingInfos"]);
            }
        } else if (autoLeveling && (cmdId == M::NET_M10_C100001 || cmdId == M::NET_M10_C100003 ||
                                    cmdId == M::NET_M10_C100005 || cmdId == M::NET_M10_C100006)) {
            buildings.updateBuildings(Value::list({data["buildingInfo"]}));
        }
    }
    if (cmdId == M::NET_M3_C30000 && autoLeveling) {
        _gameProxy->get<TimerdbProxy>().updateTimer(data["timeInfos"]);
    }
    if (cmdId == M::NET_M2_C20002) {
        auto& player = _gameProxy->get<PlayerProxy>();
        for (const Value& diff : data["diffs"].items()) {
            // The value is stored as the new total, not added to the old one.
            player.setPowerValue(diff["typeid"].asInt32(), diff["value"].asInt());
        }
    }
    if (cmdId == M::NET_M2_C20007) {
        // An empty list means no news, so the model is left as it is.
        if (!data["itemList"].empty()) _gameProxy->get<ItemProxy>().updateItems(data["itemList"]);
        if (!data["soldierList"].empty()) _gameProxy->get<SoldierProxy>().updateSoldiers(data["soldierList"]);
    }
}

void GameServer::onTrigger30000() {
    if (!_gameProxy || isAutoLeveling()) return;
    if (auto* system = dynamic_cast<SystemModule*>(getModule(ActorDefine::SYSTEM_MODULE_ID))) {
        // Calls the handler directly, so the trigger time and the attribute comparison of
        // onTriggerNetEvent do not apply.
        system->OnTriggerNet30000Event(Value());
    }
}

Value GameServer::getCanAutoLevelBuild() {
    Value list = Value::list();
    if (!_gameProxy) return list;
    std::vector<TimerEntry> entries;
    // The trigger time is taken first, as in a normal dispatch, so that the entries are worked out
    // from the present moment.
    _gameProxy->setTriggerTime();
    _gameProxy->get<ResFunBuildProxy>().buildAutoLevelUp(entries, true);
    for (const TimerEntry& entry : entries) list.push(entry.toValue());
    return list;
}

// With the open sends cleared, timers that fire later find theirs settled and do nothing.
void GameServer::finalize() {
    _moduleMap.clear();
    _sendNetMap.clear();
    _clientNetRsMap.clear();
    _sendProtoMap.clear();
}

}  // namespace server
