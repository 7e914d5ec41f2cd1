#include "game/proxy/GameProxyRegistry.h"

namespace game {

void registerGameProxies(GameSetup& /*setup*/) {
    // Each proxy class adds one line here:
    //   setup.proxies["Role"] = [] { return engine::make<RoleProxy>(); };
}

const std::vector<std::string_view>& proxiesWithoutClass() {
    static const std::vector<std::string_view> keys = {
        "Battle", "Role", "Chat", "Dungeon", "Rank", "Lottery", "System", "Soldier", "Item",
        "Building", "Equip", "Parts", "Friend", "Task", "Skill", "Setting", "Legion", "Share",
        "Mail", "Activity", "Consigliere", "DungeonX", "Technology", "Vip", "ItemBuff", "Arena",
        "RedPoint", "LimitExp", "VIPBox", "VipRebate", "EmperorAward", "LegionHelp",
        "GeneralAndSoldier", "World", "BattleActivity", "BanditDungeon", "TeamDetail",
        "PopularSupport", "Hero",
    };
    return keys;
}

}  // namespace game
