/*
 * Sends battle start requests and decides what becomes of each start reply. startBattleReq adds
 * saveTraffic and sends the record itself or, for a legion battle, goes through the legion
 * dungeon. onTriggerNet50000Resp then opens the battle, holds it or drops it, depending on the two
 * world-boss flags. Those flags and the held reply are shared with getWorldBossBattle and
 * dropWorldBossBattle.
 */
#include "game/proxy/BattleProxy.h"

#include <string>

#include "framework/module/GameInterface.h"
#include "game/const/GameConfig.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/DungeonXAccess.h"
#include "modules/battle/core/BattleRecord.h"

namespace game {

using engine::Value;

namespace {

constexpr int UNREADABLE_REPLY_TEXT = 102;
// The legion dungeon keeps its own switch, "isAutoBytype" and the battle type.
constexpr std::string_view AUTO_BY_TYPE_KEY = "isAutoBytype";

}  // namespace

BattleProxy::BattleProxy() : BasicProxy("BattleProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(50000);
    GC_NET_HANDLER(50001);
}

// The caps are BattleRecord's own limits, so a limit changed there changes the decoding with it.
void BattleProxy::registerNetEvents() {
    using battleCore::BattleRecord;
    if (framework::GameInterface* game = getGame())
        game->services().protoRegistry().capRepeated("M5.M50000.S2C",
                                                     {{"puppets", BattleRecord::MAX_PUPPETS},
                                                      {"rounds", BattleRecord::MAX_ROUNDS},
                                                      {"targets", BattleRecord::MAX_TARGETS},
                                                      {"bloods", BattleRecord::MAX_BLOODS},
                                                      {"buffs", BattleRecord::MAX_BUFFS}});
}

void BattleProxy::resetAttr() {
    BasicProxy::resetAttr();
    _curBattleId = 0;
    _isAaccelerate = true;
}

// A key that was never stored counts as no.
bool BattleProxy::storedYes(const std::string& key) const {
    return getLocalData(key) == std::optional<std::string>("yes");
}

void BattleProxy::startBattleReq(const Value& request) {
    // Cloned because saveTraffic, and for the arena an empty infos list, are written into it. A
    // request that is not a map becomes an empty record of type 0.
    Value record = request.isMap() ? request.clone() : Value::map();
    const int64_t type = record["type"].asInt();
    if (getGame()) {
        const GameConfig& config = getGame()->services().gameConfig();
        // A stored "yes" only switches the flag on. Without one, a choice made through
        // setIsAutoBattle still holds.
        if (type == BattleType::level || type == BattleType::legion) {
            if (storedYes(config.isAutoBattle)) _notWatchBattleState = true;
        } else if (type == BattleType::explore) {
            if (storedYes(config.isAutoExperience)) _notWatchBattleState = true;
        }
    }
    // Arena battles send 0 whatever the flag says.
    record.set("saveTraffic", _notWatchBattleState && type != BattleType::arena ? 1 : 0);
    if (type == BattleType::legion) {
        sendLegionFight(record);
        return;
    }
    if (type == BattleType::arena) record.set("infos", Value::list());
    syncNetReq(AppEvent::NET_M5, AppEvent::NET_M5_C50000, record);
}

void BattleProxy::sendLegionFight(const Value& request) {
    // The key is the prefix with the battle type's number appended. The result replaces the
    // saveTraffic that startBattleReq worked out, which is not passed on.
    const bool notWatch =
        storedYes(std::string(AUTO_BY_TYPE_KEY) + std::to_string(BattleType::legion));
    if (auto* dungeon = proxy<DungeonXAccess>())
        dungeon->onTriggerNet270002Req(Value::map({{"infos", request["infos"]},
                                                   {"id", request["id"]},
                                                   {"saveTraffic", notWatch ? 1 : 0}}));
}

void BattleProxy::onTriggerNet50000Resp(const Value& battleData) {
    // Comes before the rc check, so a refused start clears the choice as well.
    _notWatchBattleState = false;
    if (battleData["rc"].asInt() < 0) return;
    const Value battle = battleData["battle"];
    if (!battle.isMap()) {
        showSysMessage(std::string(TextWords::getTextWord(UNREADABLE_REPLY_TEXT).value_or("")));
        return;
    }
    // Id and type are stored before the world-boss checks, so a held or dropped battle also
    // becomes the current one.
    _curBattleId = battle["id"].asInt();
    _curBattleType = battle["type"].asInt();
    // The drop flag is spent on one reply; the next world-boss battle is handled normally.
    if (_curBattleType == BattleType::world_boss && _dropWorldBossBattle) {
        _dropWorldBossBattle = false;
        return;
    }
    if (_curBattleType == BattleType::world_boss && _hasWorldBossBattle) {
        _worldBattleData = battleData;
        return;
    }
    openBattle(battleData);
}

void BattleProxy::getWorldBossBattle() {
    if (!_worldBattleData.isNull()) openBattle(_worldBattleData);
    _worldBattleData = Value();
    _hasWorldBossBattle = false;
}

void BattleProxy::dropWorldBossBattle() {
    // Must be worked out before the two lines below clear its inputs. A reply already held has
    // arrived, so there is nothing left to drop; only an armed hold without one sets the flag.
    _dropWorldBossBattle = _hasWorldBossBattle && _worldBattleData.isNull();
    _worldBattleData = Value();
    _hasWorldBossBattle = false;
}

void BattleProxy::openBattle(const Value& battleData) {
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                 Value::map({{"moduleName", ModuleName::BattleModule},
                             {"extraMsg", Value::map({{"battleData", battleData}})}}));
}

void BattleProxy::onTriggerNet50001Req(const Value& record) {
    syncNetReq(AppEvent::NET_M5, AppEvent::NET_M5_C50001, Value::map({{"id", record["id"]}}));
}

void BattleProxy::onTriggerNet50001Resp(const Value& data) {
    sendNotification(AppEvent::PROXY_BATTLE_END, data);
}

}  // namespace game
