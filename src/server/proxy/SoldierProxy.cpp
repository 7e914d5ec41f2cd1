/*
 * Keeps one Soldier per type id in a map that the server's lists and the game rules both change.
 * Counts go through addSoldierNum and reduceSoldierNum, while attack, hp and powerList come in
 * through takeServerValues. Lookups of a type that is not held give null or 0 and do not insert an
 * entry.
 */
#include "server/proxy/SoldierProxy.h"

#include <cstdlib>

namespace server {

using engine::Value;

SoldierProxy::SoldierProxy(GameProxy& gameProxy, const Value& soldierList) : BasicProxy(gameProxy) {
    for (const Value& entry : soldierList.items()) {
        // The count goes in first because createSoldier also sets the type id, which
        // takeServerValues would leave unset on a new entry. A type listed twice gets the sum of
        // both counts and the later entry's attack and hp.
        addSoldierNum(entry["typeid"].asInt32(), entry["num"].asInt());
        takeServerValues(entry);
    }
}

void SoldierProxy::updateSoldiers(const Value& soldierList) {
    for (const Value& entry : soldierList.items()) {
        const int typeId = entry["typeid"].asInt32();
        // This test must come before takeServerValues, whose operator[] inserts a missing type and
        // would make it look held.
        if (!_soldiers.count(typeId)) createSoldier(typeId, entry["num"].asInt());
        takeServerValues(entry);
    }
}

void SoldierProxy::takeServerValues(const Value& entry) {
    Soldier& soldier = _soldiers[entry["typeid"].asInt32()];
    soldier.attack = entry["attack"].asInt();
    soldier.hp = entry["hp"].asInt();
    soldier.powerList = entry["powerList"].isList() ? entry["powerList"] : Value::list();
}

void SoldierProxy::addSoldierNum(int typeId, int64_t amount) {
    auto it = _soldiers.find(typeId);
    if (it == _soldiers.end()) {
        createSoldier(typeId, amount);
    } else {
        it->second.num += amount;
    }
}

int SoldierProxy::reduceSoldierNum(int typeId, int64_t amount) {
    auto it = _soldiers.find(typeId);
    if (it == _soldiers.end()) return 0;
    const int64_t taken = std::llabs(amount);
    // From 5 held, an amount of 3 or -3 leaves 2 and an amount of 8 leaves 0. The entry stays at
    // 0, so the type still counts as held.
    it->second.num = it->second.num < taken ? 0 : it->second.num - taken;
    return typeId;
}

Soldier& SoldierProxy::createSoldier(int typeId, int64_t num) {
    Soldier& soldier = _soldiers[typeId];
    soldier.typeId = typeId;
    soldier.num = num;
    return soldier;
}

const Soldier* SoldierProxy::getSoldierByTypeId(int typeId) const {
    auto it = _soldiers.find(typeId);
    return it == _soldiers.end() ? nullptr : &it->second;
}

int64_t SoldierProxy::getSoldierNum(int typeId) const {
    const Soldier* soldier = getSoldierByTypeId(typeId);
    return soldier ? soldier->num : 0;
}

Value SoldierProxy::getSoldierInfo(int typeId) const {
    const Soldier* soldier = getSoldierByTypeId(typeId);
    if (!soldier) return Value();
    return Value::map({{"powerList", soldier->powerList},
                       {"num", soldier->num},
                       {"typeid", soldier->typeId},
                       {"attack", soldier->attack},
                       {"hp", soldier->hp}});
}

}  // namespace server
