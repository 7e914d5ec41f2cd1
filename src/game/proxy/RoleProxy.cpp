/*
 * Keeps the player's attributes and identity, and spreads changes to the rest of the game. Login
 * data replaces the whole attribute map and the fields copied from the actor record; later pushes
 * go through applyDiffs, which updates single attributes and then triggers the dependent work.
 * That work, on buildings, soldiers, countdowns and badges, is held back until the loop over the
 * push has ended, so it reads final values. Level gains are the exception and are handled inside
 * the loop. Most lookups answer a default when a proxy, row or attribute is missing.
 */
#include "game/proxy/RoleProxy.h"

#include <algorithm>
#include <set>

#include "component/ComponentUtils.h"
#include "component/UIGetProp.h"
#include "component/UiServices.h"
#include "framework/module/GameInterface.h"
#include "framework/utils/StringUtils.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/SDKManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/BuildingAccess.h"
#include "game/manager/access/LotteryAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

RoleProxy::RoleProxy() : BasicProxy("RoleProxy") {
    proxyName = std::string(NAME);
    // The order matters: getResDataAndConf builds each percent key from a pair's position in this
    // list.
    _powerDef = {{P::POWER_tael, P::POWER_tael_Capacity},
                 {P::POWER_iron, P::POWER_iron_Capacity},
                 {P::POWER_stones, P::POWER_stones_Capacity},
                 {P::POWER_wood, P::POWER_wood_Capacity},
                 {P::POWER_food, P::POWER_food_Capacity}};
    GC_NET_HANDLER(20002);
    GC_NET_HANDLER(20007);
    GC_NET_HANDLER(20008);
    GC_NET_HANDLER(20009);
    GC_NET_HANDLER(20010);
    GC_NET_HANDLER(20011);
    GC_NET_HANDLER(20012);
    GC_NET_HANDLER(20013);
    GC_NET_HANDLER(20014);
    GC_NET_HANDLER(20015);
    GC_NET_HANDLER(20016);
    GC_NET_HANDLER(20017);
    GC_NET_HANDLER(20018);
    GC_NET_HANDLER(20201);
    GC_NET_HANDLER(20500);
    GC_NET_HANDLER(20501);
    GC_NET_HANDLER(20502);
    GC_NET_HANDLER(20700);
    GC_NET_HANDLER(140008);
}

RoleProxy::~RoleProxy() = default;

void RoleProxy::resetAttr() {
    // The countdowns stay: the next role data replaces them.
    _isInitInfo = false;
    // Detached from the scene before the reference is dropped, because the parent node would
    // otherwise keep showing it.
    if (_uiGetProp) _uiGetProp->removeFromParent();
    _uiGetProp = nullptr;
    if (_node) _node->removeFromParent();
    _node = nullptr;
    _attrInfoMap.clear();
    _prestigeState.reset();
    _openServerData = Value();
    _openServerList = Value::list();
}

void RoleProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    _isInitInfo = true;
    _m20000 = roleData;
    const Value actor = roleData["actorInfo"];
    // Must come before the legion attribute is written further down, since this call clears the
    // whole map.
    setRoleAttrInfos(actor["attrInfos"]);
    _actorInfo = actor;

    // Fields guarded by has() keep their earlier value when the server leaves them out; the two
    // crusade fields are overwritten in any case.
    if (actor.has("fameState")) _prestigeState = actor["fameState"].asInt();
    if (actor.has("engryprice")) _energyNeedMoney = actor["engryprice"].asInt();
    _crusadeEnergyNeedMoney = actor["crusadeEnergyPrice"].asInt();
    if (actor.has("boomRefTime")) setBoomRemainTime(actor["boomRefTime"].asInt());
    if (actor.has("energyRefTime")) setEnergyRemainTime(actor["energyRefTime"].asInt());
    setCrusadeEnergyRemainTime(actor["crusadeEnergyTime"].asInt());

    if (actor.has("tanbaoFrees")) {
        // The first two entries are handed to the lottery proxy, which owns them; nothing is kept
        // here.
        if (auto* lottery = proxy<LotteryAccess>()) {
            const Value frees = actor["tanbaoFrees"];
            lottery->setIsFreeTanbao(frees[0].asInt(), frees[1].asInt());
        }
    }

    _name = actor["name"].asText();
    _worldTileX = actor["worldTileX"].asInt();
    _worldTileY = actor["worldTileY"].asInt();
    _legionLeaderX = actor["legionLeaderX"].asInt();
    _legionLeaderY = actor["legionLeaderY"].asInt();
    _playerId = actor["playerId"];
    // An absent id is stored as no value rather than 0, so getHeadId answers 1 and getSexByHeadId
    // skips the config lookup.
    _iconId = actor.has("iconId") ? std::optional<int64_t>(actor["iconId"].asInt()) : std::nullopt;
    _pendantId =
        actor.has("pendantId") ? std::optional<int64_t>(actor["pendantId"].asInt()) : std::nullopt;
    _newGift = actor["newGift"].asInt();
    _fightCount = actor["fightCount"].asInt();
    _backCount = actor["backCount"].asInt();
    _legionName = actor["legionName"].asText();
    _legionLevel = actor["legionLevel"].asInt();
    _legionId = actor["legionId"];

    // The legion attribute holds the id's low half read as a signed number.
    const auto legion = framework::StringUtils::fined64ToAtom(_legionId.asText());
    // Written after the attribute list, so it overrides any legion id that list carried. hasLegion
    // reads this attribute, not _legionId.
    setRoleAttrValue(P::POWER_LegionId, static_cast<int32_t>(legion.low));

    // The notifications wait until the actor fields are stored, because listeners may read them
    // back through the getters.
    sendNotification(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, Value::map());
    sendNotification(AppEvent::PROXY_GET_ROLE_INFO, roleData);
    // Comes before the last notification, so its listeners already find the new gift record.
    if (roleData.has("legionrewardinfo")) initOpenServerData(roleData["legionrewardinfo"]);
    sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, Value::list());
}

int64_t RoleProxy::getRoleAttrValue(int attributeId) const {
    // A lookup by find rather than by index, so asking for an unknown id adds no entry.
    auto it = _attrInfoMap.find(attributeId);
    return it == _attrInfoMap.end() ? 0 : it->second;
}

void RoleProxy::showSysMessage(std::string_view text) {
    // The base class must be named: an unqualified call would find this same method, as the string
    // converts back to a view, and recurse without end.
    BasicProxy::showSysMessage(std::string(text));
}

// Callers that need listeners to know must notify themselves, as applyDiffs does once after its
// loop.
void RoleProxy::setRoleAttrValue(int attributeId, int64_t value) {
    _attrInfoMap[attributeId] = value;
}

void RoleProxy::setRoleAttrInfos(const Value& attrInfos) {
    _attrInfoMap.clear();
    for (const Value& pair : attrInfos.items()) {
        // If an id occurs twice, the later pair wins.
        _attrInfoMap[pair["typeid"].asInt32()] = pair["value"].asInt();
    }
    // The empty list names no attribute, unlike the notification from applyDiffs, which carries
    // the changed ids.
    sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, Value::list());
}

// What typeId refers to depends on the kind: an item type, an attribute id, a soldier or a
// fragment. The command level ignores it. An unknown kind or an absent proxy gives 0, which
// callers cannot tell from owning nothing.
int64_t RoleProxy::getRolePowerValue(int64_t power, int64_t typeId) const {
    switch (power) {
        case GamePowerConfig::Item:
            if (auto* items = proxy<ItemProxy>()) return items->getItemNumByType(typeId);
            return 0;
        case GamePowerConfig::Resource: return getRoleAttrValue(static_cast<int>(typeId));
        case GamePowerConfig::Soldier:
            if (auto* soldiers = proxy<SoldierAccess>())
                return soldiers->getSoldierCountById(typeId);
            return 0;
        case GamePowerConfig::Command:
            if (auto* buildings = proxy<BuildingAccess>()) return buildings->getCommandLv();
            return 0;
        case GamePowerConfig::OrdnanceFragment:
            if (auto* parts = proxy<PartsAccess>()) return parts->getPieceNumByID(typeId);
            return 0;
        default: return 0;
    }
}

void RoleProxy::onTriggerNet20002Resp(const Value& data) { applyDiffs(data["diffs"]); }

void RoleProxy::applyDiffs(const Value& diffs) {
    bool changed = false;
    bool soldiersStale = false;
    std::vector<int> changedIds;
    // A push may name one attribute many times: its regeneration is asked for
    // once, from its last value.
    std::set<int> regenerating;
    for (const Value& pair : diffs.items()) {
        const int id = pair["typeid"].asInt32();
        const int64_t value = pair["value"].asInt();
        // Compared with the value stored by now, including earlier pairs of this push. From 10,
        // the pairs 12, 12 and 15 apply twice, while the id is listed once.
        if (value == getRoleAttrValue(id)) continue;
        changed = true;
        if (std::find(changedIds.begin(), changedIds.end(), id) == changedIds.end())
            changedIds.push_back(id);
        // These attributes mark the soldiers' fighting strength as outdated; the flag makes the
        // recalculation run once, however many of them change.
        if (id == P::POWER_command || id == P::POWER_level || (id >= 1 && id <= 29)) {
            soldiersStale = true;
        }
        // Shown from the value still stored to the new one.
        if (component::UiServices* ui = uiServices()) {
            ui->utils.roleInfoDifEffect({*ui, getGame()->effectQueueManager(), *getCurState()},
                                        *this, pair);
        }
        setRoleAttrValue(id, value);
        // Called after the store, so code reached from here already reads the new level.
        if (id == P::POWER_level) onLevelUp(value);
        if (id == P::POWER_boom || id == P::POWER_energy) regenerating.insert(id);
        // The legion level is also held in its own field, which getLegionLevel reads; both must
        // change together.
        if (id == P::POWER_legionLevel) _legionLevel = value;
    }
    // Runs after the loop, when the map holds the last value of each id.
    for (int id : regenerating) updateRoleRemainTime(id, getRoleAttrValue(id));
    if (changed) {
        // Buildings are brought up to date before the notification, so its listeners do not see
        // building data from before the change.
        if (auto* buildings = proxy<BuildingAccess>()) buildings->updateRoleInfo(changedIds);
        Value list = Value::list();
        for (int id : changedIds) list.push(id);
        sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, list);
    }
    if (soldiersStale) {
        if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
    }
    // Sent even when no pair changed a value, and the task badge is rechecked as well.
    sendNotification(AppEvent::POWER_VALUE_UPDATE, Value::map());
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkTaskRedPoint();
}

void RoleProxy::onLevelUp(int64_t level) {
    auto* game = getGame();
    if (!game) return;
    GameConfig& config = game->services().gameConfig();
    // The config is taken by reference and filled before the SDK call, so the shared record
    // already shows the new level when the report goes out.
    config.actorid = _actorInfo["playerId"].asText();
    config.actorName = _actorInfo["name"].asText();
    config.level = static_cast<int>(level);
    game->sdkManager().sendExtendDataRoleLevelUp(Value(getRoleAttrValue(P::POWER_gold)));

    // A jump of several levels shows only what the final level opens.
    if (game->services()
            .configData()
            .getInfosFilterByTwoKey("NewFunctionOpenConfig", "need", level, "type",
                                    PLAYER_LEVEL_UNLOCK)
            .empty())
        return;
    // Queued rather than opened at once, so the unlock window takes its turn among the other
    // effects.
    game->effectQueueManager().addEffect(
        EffectQueueType::UNLOCK, engine::Callback::of<&RoleProxy::openUnlockModule>(this),
        Value::map({{"openType", PLAYER_LEVEL_UNLOCK}, {"openLevel", level}}));
}

void RoleProxy::openUnlockModule(const Value& unlock) {
    // The record is passed on unchanged as extraMsg, so the keys set in onLevelUp are the ones the
    // window receives.
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                 Value::map({{"moduleName", ModuleName::UnlockModule}, {"extraMsg", unlock}}));
}

Value RoleProxy::getPlayerId() const { return _playerId.isNull() ? Value(-1) : _playerId; }

// Answers 1 whenever the head id, the game, the config row or its gender column is missing.
int64_t RoleProxy::getSexByHeadId() const {
    if (!_iconId || !getGame()) return 1;
    ConfigRow row = getGame()->services().configData().getInfoFindByOneKey("HeadPortraitConfig",
                                                                           "id", *_iconId);
    return row && row.has("gender") ? row.getInt("gender") : 1;
}

// Follows the attribute map, so a pushed change of the legion id takes effect without new login
// data.
bool RoleProxy::hasLegion() const { return getRoleAttrValue(P::POWER_LegionId) > 0; }

// Changes only the local copy; the next role data overwrites it.
void RoleProxy::setLegionLeaderWorldTilePos(int64_t x, int64_t y) {
    _legionLeaderX = x;
    _legionLeaderY = y;
}

int64_t RoleProxy::getFreeTime() {
    if (!getGame()) return 0;
    // Looked up again at each call, so a new VIP level counts immediately.
    ConfigRow row = getGame()->services().configData().getInfoFindByOneKey(
        "VipDataConfig", "level", getRoleAttrValue(P::POWER_vipLevel));
    return row.getInt("freetimes");
}

std::pair<Value, std::vector<RoleProxy::ResourcePair>> RoleProxy::getResDataAndConf() const {
    Value summary = Value::map();
    for (std::size_t p = 0; p < _powerDef.size(); ++p) {
        const int64_t amount = getRoleAttrValue(_powerDef[p].amountId);
        const int64_t capacity = getRoleAttrValue(_powerDef[p].capacityId);
        summary.set(std::to_string(_powerDef[p].amountId), amount);
        summary.set(std::to_string(_powerDef[p].capacityId), capacity);
        // Testing capacity against amount first caps the percent at 100 and also avoids dividing
        // by zero when both are 0. 50 of 200 gives 25, 300 of 200 gives 100.
        const double percent = capacity <= amount ? 100.0
                                                  : static_cast<double>(amount) /
                                                        static_cast<double>(capacity) * 100.0;
        // The two numbers are joined as text, not added: an amount id of 7 in first place would
        // give the key "71".
        summary.set(std::to_string(_powerDef[p].amountId) + std::to_string(p + 1), percent);
    }
    return {summary, _powerDef};
}

}  // namespace game
