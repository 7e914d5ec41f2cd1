#include "game/proxy/GameProxyRegistry.h"

#include "game/proxy/SystemProxy.h"

namespace game {

void registerGameProxies(GameSetup& setup) {
    // Each proxy class adds one line here.
    setup.proxies["System"] = [] { return engine::make<SystemProxy>(); };
}

const std::vector<std::string_view>& proxiesWithoutClass() {
    static const std::vector<std::string_view> keys = {
        "Battle", "Role", "Chat", "Dungeon", "Rank", "Lottery", "Soldier", "Item",
        "Building", "Equip", "Parts", "Friend", "Task", "Skill", "Setting", "Legion", "Share",
        "Mail", "Activity", "Consigliere", "DungeonX", "Technology", "Vip", "ItemBuff", "Arena",
        "RedPoint", "LimitExp", "VIPBox", "VipRebate", "EmperorAward", "LegionHelp",
        "GeneralAndSoldier", "World", "BattleActivity", "BanditDungeon", "TeamDetail",
        "PopularSupport", "Hero",
    };
    return keys;
}

}  // namespace game
