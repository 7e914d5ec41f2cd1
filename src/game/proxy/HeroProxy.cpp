/*
 * Stores the hero records and formation levels, answers lookups over them and carries the traffic
 * of module 30. Role data rebuilds both maps; later changes arrive through updateHeroInfo() and
 * the formation handlers, which tell the troops and the screens. The request methods only send,
 * except that the one for 300000 also keeps a copy that its reply handler needs. Most lookups walk
 * the whole hero map, since it is keyed by heroDbId and not by position or type.
 */
#include "game/proxy/HeroProxy.h"

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int HERO_MODULE = 30;

// Every access to _formations goes through this key, so the number 7 from a request and from a
// push both land on "7".
std::string formationKey(int64_t formationId) { return std::to_string(formationId); }

}  // namespace

HeroProxy::HeroProxy() : BasicProxy("HeroProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(300000);
    GC_NET_HANDLER(300001);
    GC_NET_HANDLER(300002);
    GC_NET_HANDLER(300003);
    GC_NET_HANDLER(300004);
    // 300004 has no request method here: it is the formation push.
    GC_NET_HANDLER(300005);
}

void HeroProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Fresh maps drop whatever the new role data no longer lists. Code still holding the map from
    // getAllHeroData() keeps the old one.
    _heroes = Value::map();
    _formations = Value::map();
    for (const Value& hero : roleData["heroInfo"].items())
        _heroes.set(hero["heroDbId"].asText(), hero);
    for (const Value& formation : roleData["formationInfo"].items())
        _formations.set(formationKey(formation["formationId"].asInt()), formation["formationLv"].asInt());
}

Value HeroProxy::getAllHeroInfo() const {
    Value list = Value::list();
    for (const auto& [id, hero] : _heroes.entries()) list.push(hero);
    return list;
}

Value HeroProxy::getInfoById(const Value& heroDbId) const { return _heroes[heroDbId.asText()]; }

// Slots count from 1. Slot 0 would return some unplaced hero, because position 0 means "not
// placed". Null when the slot is empty.
Value HeroProxy::getHeroInfoWithPos(int slot) const {
    for (const auto& [id, hero] : _heroes.entries()) {
        if (hero["heroPosition"].asInt() == slot) return hero;
    }
    return Value();
}

Value HeroProxy::getUnAddHero() const {
    Value list = Value::list();
    for (const auto& [id, hero] : _heroes.entries()) {
        // A hero of an unknown type passes as no card, so it stays in the list and the failed
        // lookup is logged.
        if (hero["heroPosition"].asInt() == 0 && !isExpCar(hero["heroId"].asInt())) list.push(hero);
    }
    return list;
}

std::array<bool, HeroProxy::POSITIONS> HeroProxy::getUnlockPos() const {
    // Starts all false, so every position reads as closed while the troops' proxy is not
    // available.
    std::array<bool, POSITIONS> open{};
    if (const auto* soldiers = proxy<SoldierAccess>()) {
        for (int slot = 1; slot <= POSITIONS; ++slot) open[slot - 1] = soldiers->isTroopsOpen(slot).open;
    }
    return open;
}

int64_t HeroProxy::getCanAddCount() const {
    const std::array<bool, POSITIONS> open = getUnlockPos();
    int64_t count = 0;
    for (int slot = 1; slot <= POSITIONS; ++slot) {
        // With positions 1 to 3 open and a hero on 1 only, the count is 2.
        if (open[slot - 1] && getHeroInfoWithPos(slot).isNull()) ++count;
    }
    return count;
}

bool HeroProxy::isExpCar(int64_t heroId) const {
    const ConfigRow row = typeRow(heroId);
    if (!row) {
        framework::logger::error("无法读表的数据，id===%d", heroId);
        return false;
    }
    return row.getInt("type") == 1;
}

bool HeroProxy::heroIsMaxLv(const Value& heroDbId) const {
    const Value hero = getInfoById(heroDbId);
    if (hero.isNull()) return false;
    return hero["heroLv"].asInt() >= typeRow(hero["heroId"].asInt()).getInt("lvmax");
}

int64_t HeroProxy::getHeroNumByType(int64_t typeId, int64_t star, const Value& leaveOut) const {
    const std::string left = leaveOut["heroDbId"].asText();
    int64_t count = 0;
    for (const auto& [id, hero] : _heroes.entries()) {
        // The star must match exactly. With three heroes of the type at star 2, one of them passed
        // as leaveOut, the result is 2.
        if (id != left && hero["heroId"].asInt() == typeId && hero["heroStar"].asInt() == star) ++count;
    }
    return count;
}

// A locked formation has no entry and reads as level 0.
int64_t HeroProxy::getFormationById(int64_t formationId) const {
    return _formations[formationKey(formationId)].asInt();
}

void HeroProxy::updateHeroInfo(const Value& heroes) {
    for (const Value& hero : heroes.items()) {
        const std::string id = hero["heroDbId"].asText();
        // A record without a positive heroId is the server's sign that the hero is gone, for
        // example eaten as feed; its heroDbId still tells which one to erase.
        if (hero["heroId"].asInt() <= 0) {
            _heroes.erase(id);
        } else {
            _heroes.set(id, hero);
        }
    }
    // Runs after the whole list is applied, so the troops' fight values and the listeners see the
    // finished map, not a half-updated one.
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
    sendNotification(AppEvent::PROXY_HERO_UPDATE_INFO, _heroes);
    updateRedPoint();
}

void HeroProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkEquiipRedPoint();
}

void HeroProxy::sendChosenMaterial(const Value& chosen) {
    sendNotification(AppEvent::PROXY_HEROLVUP_UPDATE_VIEW, chosen);
}

void HeroProxy::onTriggerNet300000Req(const Value& record) {
    // Cloned because it is read again only when the reply arrives; a caller changing its record
    // meanwhile would otherwise switch the message between placing and taking off.
    _putOnRequest = record.clone();
    syncNetReq(HERO_MODULE, 300000, record);
}
void HeroProxy::onTriggerNet300001Req(const Value& record) { syncNetReq(HERO_MODULE, 300001, record); }
void HeroProxy::onTriggerNet300002Req(const Value& record) { syncNetReq(HERO_MODULE, 300002, record); }
void HeroProxy::onTriggerNet300003Req(const Value& record) { syncNetReq(HERO_MODULE, 300003, record); }
void HeroProxy::onTriggerNet300005Req(const Value& record) { syncNetReq(HERO_MODULE, 300005, record); }

void HeroProxy::onTriggerNet300000Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The reply does not say which it was: the request does.
    showSysMessage(_putOnRequest["position"].asInt() == 0 ? "英雄卸下成功" : "英雄上阵成功");
    sendNotification(AppEvent::PROXY_HEROSZ_UPDATE_VIEW);
}

void HeroProxy::onTriggerNet300001Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage("操作成功！");
}

void HeroProxy::onTriggerNet300002Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    showSysMessage("阵法升级成功！");
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
    // A formation the map does not hold is locked; only the formation push
    // unlocks one, so an unknown id is left alone.
    const std::string key = formationKey(reply["Id"].asInt());
    // Only the id is read from the reply, so the level is counted up here: 3 becomes 4.
    if (_formations.has(key)) _formations.set(key, _formations[key].asInt() + 1);
    sendNotification(AppEvent::PROXY_HEROZF_UPDATE_VIEW);
}

void HeroProxy::onTriggerNet300003Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    showSysMessage("兵法升级成功!");
    sendNotification(AppEvent::PROXY_HEROBF_UPDATE_VIEW);
}

// Unlike the level-up reply, the push carries absolute levels and may add ids the map did not
// hold, which unlocks them. Formations it does not list keep their level.
void HeroProxy::onTriggerNet300004Resp(const Value& push) {
    for (const Value& formation : push["formationInfo"].items())
        _formations.set(formationKey(formation["formationId"].asInt()), formation["formationLv"].asInt());
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
    sendNotification(AppEvent::PROXY_HEROZF_UPDATE_VIEW);
}

void HeroProxy::onTriggerNet300005Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage("换位成功!");
    // Sent after a refusal too, with the reply code as its body, so the listener can tell the two
    // outcomes apart.
    sendNotification(AppEvent::PROXY_HERO_POS_CHANGE, framework::replyCode(reply));
}

// An id without a row gives a row that tests false, which isExpCar() uses to detect unknown types.
ConfigRow HeroProxy::typeRow(int64_t heroId) const {
    return getGame()->services().configData().getConfigById("HeroConfig", Value(heroId));
}

ConfigRow HeroProxy::levelRow(int64_t level) const {
    return getGame()->services().configData().getConfigById("HeroLevelConfig", Value(level));
}

}  // namespace game
