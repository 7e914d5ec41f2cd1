/*
 * Fills a table that maps each proxy key to a small function creating that proxy, so the code that
 * owns the table can build proxies by name without knowing their classes. Registering constructs
 * nothing: a proxy comes into being only when its factory is called. Every proxy header is
 * included here because creating an object needs its complete class, while the registry's own
 * header stays free of them. A second function returns the list of keys that have no class, which
 * is empty.
 */
#include "game/proxy/GameProxyRegistry.h"

#include "game/proxy/ActivityProxy.h"
#include "game/proxy/ArenaProxy.h"
#include "game/proxy/BanditDungeonProxy.h"
#include "game/proxy/BattleActivityProxy.h"
#include "game/proxy/BattleProxy.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/ChatProxy.h"
#include "game/proxy/ConsigliereProxy.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/DungeonXProxy.h"
#include "game/proxy/EmperorAwardProxy.h"
#include "game/proxy/EquipProxy.h"
#include "game/proxy/FriendProxy.h"
#include "game/proxy/GeneralAndSoldierProxy.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/ItemBuffProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LegionHelpProxy.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/LimitExpProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "game/proxy/MailProxy.h"
#include "game/proxy/PartsProxy.h"
#include "game/proxy/PopularSupportProxy.h"
#include "game/proxy/RankProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SettingProxy.h"
#include "game/proxy/ShareProxy.h"
#include "game/proxy/SkillProxy.h"
#include "game/proxy/SoldierProxy.h"
#include "game/proxy/SystemProxy.h"
#include "game/proxy/TaskProxy.h"
#include "game/proxy/TeamDetailProxy.h"
#include "game/proxy/TechnologyProxy.h"
#include "game/proxy/VIPBoxProxy.h"
#include "game/proxy/VipProxy.h"
#include "game/proxy/VipRebateProxy.h"
#include "game/proxy/WorldProxy.h"

namespace game {

// The caller owns the table and passes it in to be filled; entries under other keys are left
// alone. Writing through the index operator means a key used twice keeps only the later factory,
// with no error, so each key must appear once.
void registerGameProxies(framework::ProxyFactories& proxies) {
    // Each proxy class adds one line here.
    proxies["Role"] = [] { return engine::make<RoleProxy>(); };
    // The lambdas capture nothing, so they hold no reference to this function's scope and can be
    // called long after it returns. Each call makes a new object.
    proxies["Item"] = [] { return engine::make<ItemProxy>(); };
    proxies["ItemBuff"] = [] { return engine::make<ItemBuffProxy>(); };
    proxies["RedPoint"] = [] { return engine::make<RedPointProxy>(); };
    proxies["Setting"] = [] { return engine::make<SettingProxy>(); };
    proxies["Skill"] = [] { return engine::make<SkillProxy>(); };
    proxies["Vip"] = [] { return engine::make<VipProxy>(); };
    proxies["VipRebate"] = [] { return engine::make<VipRebateProxy>(); };
    // Keys are matched by their exact text, capitals included: this one is written differently
    // from Vip and VipRebate above and has to stay equal to the key used for lookup.
    proxies["VIPBox"] = [] { return engine::make<VIPBoxProxy>(); };
    proxies["EmperorAward"] = [] { return engine::make<EmperorAwardProxy>(); };
    proxies["Activity"] = [] { return engine::make<ActivityProxy>(); };
    proxies["System"] = [] { return engine::make<SystemProxy>(); };
    proxies["Building"] = [] { return engine::make<BuildingProxy>(); };
    proxies["Technology"] = [] { return engine::make<TechnologyProxy>(); };
    proxies["World"] = [] { return engine::make<WorldProxy>(); };
    proxies["Soldier"] = [] { return engine::make<SoldierProxy>(); };
    proxies["Battle"] = [] { return engine::make<BattleProxy>(); };
    proxies["BanditDungeon"] = [] { return engine::make<BanditDungeonProxy>(); };
    // As an example, calling the factory stored under Friend runs the FriendProxy constructor,
    // which is when its network handlers are registered, not while this table is being filled.
    proxies["Friend"] = [] { return engine::make<FriendProxy>(); };
    proxies["Equip"] = [] { return engine::make<EquipProxy>(); };
    proxies["Lottery"] = [] { return engine::make<LotteryProxy>(); };
    proxies["GeneralAndSoldier"] = [] { return engine::make<GeneralAndSoldierProxy>(); };
    proxies["Consigliere"] = [] { return engine::make<ConsigliereProxy>(); };
    proxies["Parts"] = [] { return engine::make<PartsProxy>(); };
    proxies["Hero"] = [] { return engine::make<HeroProxy>(); };
    proxies["Legion"] = [] { return engine::make<LegionProxy>(); };
    proxies["LegionHelp"] = [] { return engine::make<LegionHelpProxy>(); };
    proxies["Chat"] = [] { return engine::make<ChatProxy>(); };
    proxies["Task"] = [] { return engine::make<TaskProxy>(); };
    proxies["Mail"] = [] { return engine::make<MailProxy>(); };
    proxies["Rank"] = [] { return engine::make<RankProxy>(); };
    proxies["Arena"] = [] { return engine::make<ArenaProxy>(); };
    proxies["Dungeon"] = [] { return engine::make<DungeonProxy>(); };
    proxies["PopularSupport"] = [] { return engine::make<PopularSupportProxy>(); };
    proxies["TeamDetail"] = [] { return engine::make<TeamDetailProxy>(); };
    proxies["DungeonX"] = [] { return engine::make<DungeonXProxy>(); };
    proxies["LimitExp"] = [] { return engine::make<LimitExpProxy>(); };
    proxies["BattleActivity"] = [] { return engine::make<BattleActivityProxy>(); };
    proxies["Share"] = [] { return engine::make<ShareProxy>(); };
}

const std::vector<std::string_view>& proxiesWithoutClass() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The elements are views that own no text; any key added here should be a string
    // literal or another constant that lives as long.
    static const std::vector<std::string_view> keys = {};
    return keys;
}

}  // namespace game
