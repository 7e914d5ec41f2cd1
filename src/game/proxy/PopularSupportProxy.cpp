/*
 * Holds the offered cards, the count of refreshes made and the place of the last claimed card.
 * Login data fills the first two, reply handlers elsewhere change all three through the update
 * methods, and getRefreshTimes combines the count with config rows for display.
 */
#include "game/proxy/PopularSupportProxy.h"

#include <algorithm>
#include <vector>

#include "framework/module/GameInterface.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

void PopularSupportProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    const Value cards = roleData["supportReward"];
    // A missing or malformed entry becomes an empty list, so readers can index and loop without
    // checking the type.
    _supportReward = cards.isList() ? cards : Value::list();
    _refreshTimes = roleData["actorInfo"]["supportRefresh"].asInt();
}

void PopularSupportProxy::resetCountSyncData() {
    _refreshTimes = 0;
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    const int64_t points = role->getRoleAttrValue(PlayerPowerDefine::POWER_support);
    const int64_t cap = role->getRoleAttrValue(PlayerPowerDefine::POWER_supportLimit);
    // The larger value wins, so points above the cap survive: 30 of 50 becomes 50, while 70 of 50
    // stays 70.
    role->setRoleAttrValue(PlayerPowerDefine::POWER_support, std::max(points, cap));
}

void PopularSupportProxy::resetAttr() {
    BasicProxy::resetAttr();
    _supportReward = Value::list();
    _refreshTimes = 0;
    _index = 0;
}

PopularSupportProxy::RefreshTimes PopularSupportProxy::getRefreshTimes() const {
    RefreshTimes out;
    framework::GameInterface* game = getGame();
    auto* role = proxy<RoleProxy>();
    if (!game || !role) return out;
    ConfigDataManager& tables = game->services().configData();
    const ConfigRow row = tables.getConfigById(
        "PopularsupportConfig", Value(role->getRoleAttrValue(PlayerPowerDefine::POWER_militaryRank)));
    if (!row) return out;
    // With freetime 3 and five refreshes made this gives -2; callers must expect negative values.
    out.left = row.getInt("freetime") - _refreshTimes;
    out.price = row.getInt("price");
    const Value resources = row.getJson("resource");
    std::vector<Value> args;
    for (std::size_t i = 0; i < 2; ++i) {
        const Value triple = resources.at(i);
        // The format arguments run amount, name, amount, name, and the text's placeholders must
        // follow that order.
        args.push_back(triple.at(2));
        args.push_back(tables.getConfigByPowerAndID(triple.at(0).asInt(), triple.at(1))["name"]);
    }
    out.description =
        framework::formatPrintf(TextWords::getTextWord(DESCRIPTION_TEXT).value_or(""), args).value_or("");
    return out;
}

void PopularSupportProxy::updateSupportReward(const Value& cards) {
    if (cards.isList()) _supportReward = cards;
}

void PopularSupportProxy::updateSupportGetReward(const Value& card, const Value& id) {
    for (std::size_t i = 0; i < _supportReward.size(); ++i) {
        // An id that matches no card leaves both the list and the remembered place as they were.
        if (_supportReward.at(i)["id"] != id) continue;
        _supportReward.setAt(i, card);
        _index = static_cast<int64_t>(i) + 1;
        return;
    }
}

}  // namespace game
