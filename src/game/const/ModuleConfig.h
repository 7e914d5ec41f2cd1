/*
 * Supplies the fixed names and tables from which the shell finds proxies and modules, places them,
 * limits who may open them, and decides how the network channel treats a request. The tables are
 * joined by plain text and numbers: a module name is the key in ModuleLoadMap, LegionModuleList
 * and SceneModuleMap, and isExtras is the key of a group in GlobalConfig::Subcontract. Nothing
 * checks those joins at compile time, so a renamed module has to be changed in each table that
 * mentions it. The search functions scan from the front and report a miss as null or false, and
 * nothing here holds run-time state.
 */
#pragma once
// The module configuration that ties the shell together: the state names,
// the proxies and where their classes live, the module names, levels, the
// layers a module's root goes to, how a module comes on screen, the
// full-screen background variants, the screen modules of the Scene state with
// their sub-package keys, the requests whose answer is awaited, and the
// modules that are preloaded before their first show and released after
// staying hidden.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Ordered for the level rule: opening a module closes the shown modules of the
// same or a higher level, except free-level and super-level ones. Free lies
// above normal, so opening a free-level screen leaves normal ones open.
struct ModuleLevel {
    static constexpr int UI_Z_ORDER_0 = 0;
    // The numbers themselves drive the closing rule, so renumbering changes which screens close.
    // Opening a level 1 module closes shown ones of levels 1 and 2; opening level 2 closes level 2
    // and leaves level 1; opening level 3 reaches only levels 3 and 4, which are exempt, so
    // nothing closes.
    static constexpr int LOW_LEVEL = 1;
    static constexpr int NORMAL_LEVEL = 2;
    static constexpr int FREE_LEVEL = 3;
    static constexpr int SUPER_LEVEL = 4;
};

// Layer names of the state's screen layers, and drawing orders some modules
// and panels set on themselves.
struct ModuleLayer {
    // Layers are identified by this text, so a constant must equal the name its layer was given.
    // The values follow no single pattern: the first has no digit and the pop layer no "ui"
    // prefix, so use the constants and do not build a name.
    static constexpr std::string_view UI_1_LAYER = "uiLayer";
    static constexpr std::string_view UI_2_LAYER = "ui2Layer";
    static constexpr std::string_view UI_3_LAYER = "ui3Layer";
    static constexpr std::string_view UI_TOP_LAYER = "uiTopLayer";
    static constexpr std::string_view UI_POP_LAYER = "popLayer";

    // What counts is the relative order. The wide steps from 12 to 1000 and 2000 let further
    // orders be slipped in between without renumbering.
    static constexpr int UI_Z_ORDER_1 = 1;
    static constexpr int UI_Z_ORDER_5 = 5;
    static constexpr int UI_Z_ORDER_12 = 12;
    static constexpr int UI_Z_ORDER_SEC_TOP = 1000;
    static constexpr int UI_Z_ORDER_TOP = 2000;
};

// NONE comes first and therefore is 0, so a value-initialised field means no show type. The enum
// is scoped, so turning it into a number needs a cast.
enum class ModuleShowType { NONE, LEFT, RIGHT, Animation };

// The values run from NONE at 0 to BATTLE at 8 by position. Adding a variant at the end keeps the
// existing numbers; inserting one in the middle shifts all that follow, which matters wherever a
// value is kept as a number.
enum class ModulePanelBgType {
    NONE,
    BACK,
    WHITE,
    BACKR,
    BACKR_WHITER,
    BACKR_WHITER2,
    LOTTERY,
    BLACKFULL,
    BATTLE
};

// A module released by time: seconds it may stay hidden, and the atlas pages
// with their frame lists preloaded before its first show and freed on release.
struct ModuleLoadEntry {
    // The key of ModuleLoadMap::find, which compares it as a whole; it must equal the module's
    // name exactly.
    std::string_view moduleName;
    int time;
    // Pages and frame lists pair up by index: textures[0] is described by plists[0]. A module with
    // a second page needs both arrays widened together, and other entries then get an empty name
    // in the new slot, which the loading code would have to skip.
    std::array<std::string_view, 1> textures;
    std::array<std::string_view, 1> plists;
};

// Release by time is opt-in: a module without a row here has no hidden-time limit and no atlas
// pages in this table.
struct ModuleLoadMap {
    // The one module listed may stay hidden for 100 seconds. The paths must match the file names
    // letter for letter, and the page and its frame list differ only in their extension.
    static constexpr std::array<ModuleLoadEntry, 1> entries{{
        {"LotteryEquipModule",
         100,
         {"ui/lotteryEquip_ui_resouce_big_0.webp"},
         {"ui/lotteryEquip_ui_resouce_big_0.plist"}},
    }};

    // The module's entry, or null when it has none.
    static constexpr const ModuleLoadEntry* find(std::string_view moduleName) {
        // The reference matters, because the address of the row is returned; a copied row would be
        // gone when the loop step ends. The row is static, so the caller may keep the pointer and
        // must not free it.
        for (const auto& e : entries) {
            if (e.moduleName == moduleName) return &e;
        }
        // The usual outcome, since only LotteryEquipModule has a row; callers must expect null.
        return nullptr;
    }
};

// The screens a module jump opens only for a member of a legion; the legion
// list and the application screen stay open to everyone.
struct LegionModuleList {
    // Separate from the sub-package grouping, though the two look alike. DungeonXModule and
    // LegionApplyModule ship in the legion sub-package, group 1, yet are not restricted here;
    // LegionHelpModule is restricted but belongs to the main package. Adding a legion screen
    // therefore means deciding both questions.
    static constexpr std::array<std::string_view, 9> entries{
        "LegionModule",
        "LegionSceneModule",    "LegionHallModule",        "LegionScienceTechModule",
        "LegionShopModule",     "LegionWelfareModule",     "LegionAdviceModule",
        "LegionCombatCenterModule", "LegionHelpModule",
    };

    // An exact, case-sensitive match on the full class name: "LegionHallModule" gives true,
    // "LegionHall" and the empty name give false. Since false lets everyone in, a misspelled entry
    // in the list opens that screen to players without a legion.
    static constexpr bool contains(std::string_view moduleName) {
        // Copying each name is fine here, unlike in ModuleLoadMap::find: a string_view is just a
        // pointer and a length, and no address leaves the function.
        for (auto name : entries) {
            if (name == moduleName) return true;
        }
        return false;
    }
};

// Names of the game states; only Login, Scene, UpdateState and Test have a state object.
struct GameStates {
    static constexpr std::string_view Login = "Login";
    static constexpr std::string_view Scene = "Scene";
    // The same text as GameProxys::Battle. States and proxies are separate name spaces, so the
    // string alone does not tell which one is meant.
    static constexpr std::string_view Battle = "Battle";
    static constexpr std::string_view BattleSelect = "BattleSelect";
    static constexpr std::string_view UpdateState = "UpdateState";
    static constexpr std::string_view Test = "Test";
};

// Proxy names: a proxy's name is its key, its class the key followed by "Proxy".
struct GameProxys {
    static constexpr std::string_view Battle = "Battle";
    static constexpr std::string_view Role = "Role";
    static constexpr std::string_view Chat = "Chat";
    static constexpr std::string_view Dungeon = "Dungeon";
    static constexpr std::string_view Rank = "Rank";
    static constexpr std::string_view Lottery = "Lottery";
    static constexpr std::string_view System = "System";
    static constexpr std::string_view Soldier = "Soldier";
    static constexpr std::string_view Item = "Item";
    static constexpr std::string_view Building = "Building";
    static constexpr std::string_view Equip = "Equip";
    static constexpr std::string_view Parts = "Parts";
    static constexpr std::string_view Friend = "Friend";
    static constexpr std::string_view Task = "Task";
    static constexpr std::string_view Skill = "Skill";
    static constexpr std::string_view Setting = "Setting";
    // Present in all but without a row in GameProxyMap, so code that goes from a key to its path
    // must cope with finding none.
    static constexpr std::string_view OpenServer = "OpenServer";
    static constexpr std::string_view Legion = "Legion";
    static constexpr std::string_view Share = "Share";
    static constexpr std::string_view Mail = "Mail";
    static constexpr std::string_view Activity = "Activity";
    static constexpr std::string_view Consigliere = "Consigliere";
    static constexpr std::string_view DungeonX = "DungeonX";
    static constexpr std::string_view Technology = "Technology";
    static constexpr std::string_view Vip = "Vip";
    static constexpr std::string_view ItemBuff = "ItemBuff";
    static constexpr std::string_view Arena = "Arena";
    static constexpr std::string_view RedPoint = "RedPoint";
    static constexpr std::string_view LimitExp = "LimitExp";
    // Keys are case-sensitive and the spelling is not uniform: "VIPBox" here, but "Vip" and
    // "VipRebate" beside it, and the module is VipBoxModule. Deriving one name from the other
    // would miss.
    static constexpr std::string_view VIPBox = "VIPBox";
    static constexpr std::string_view VipRebate = "VipRebate";
    static constexpr std::string_view EmperorAward = "EmperorAward";
    static constexpr std::string_view LegionHelp = "LegionHelp";
    static constexpr std::string_view GeneralAndSoldier = "GeneralAndSoldier";
    static constexpr std::string_view World = "World";
    static constexpr std::string_view BattleActivity = "BattleActivity";
    static constexpr std::string_view BanditDungeon = "BanditDungeon";
    static constexpr std::string_view TeamDetail = "TeamDetail";
    static constexpr std::string_view PopularSupport = "PopularSupport";
    static constexpr std::string_view Hero = "Hero";

    // Repeats the names as literals and does not refer to the constants above. A new proxy needs
    // its constant, an entry here with the count raised, and a row in GameProxyMap; leaving one
    // out still compiles.
    static constexpr std::array<std::string_view, 40> all{{
        "Battle", "Role", "Chat", "Dungeon", "Rank", "Lottery", "System", "Soldier", "Item",
        "Building", "Equip", "Parts", "Friend", "Task", "Skill", "Setting", "OpenServer",
        "Legion", "Share", "Mail", "Activity", "Consigliere", "DungeonX", "Technology", "Vip",
        "ItemBuff", "Arena", "RedPoint", "LimitExp", "VIPBox", "VipRebate", "EmperorAward",
        "LegionHelp", "GeneralAndSoldier", "World", "BattleActivity", "BanditDungeon",
        "TeamDetail", "PopularSupport", "Hero",
    }};
};

// Proxy key -> code path of its class; every key but "OpenServer", which has no class.
struct GameProxyEntry {
    // One of the GameProxys names, and what a row must be matched by.
    std::string_view key;
    // Follows one pattern throughout: "game.proxy." then the key then "Proxy", so "Mail" gives
    // "game.proxy.MailProxy". The case of the key is carried over, as in "game.proxy.VIPBoxProxy".
    std::string_view path;
};

// Rows keep the order of GameProxys::all with OpenServer left out, so positions differ from there
// on: "Legion" is at index 17 in all and at 16 here. Match rows by key and do not pair the two
// arrays by index.
struct GameProxyMap {
    static constexpr std::array<GameProxyEntry, 39> entries{{
        {"Battle", "game.proxy.BattleProxy"},
        {"Role", "game.proxy.RoleProxy"},
        {"Chat", "game.proxy.ChatProxy"},
        {"Dungeon", "game.proxy.DungeonProxy"},
        {"Rank", "game.proxy.RankProxy"},
        {"Lottery", "game.proxy.LotteryProxy"},
        {"System", "game.proxy.SystemProxy"},
        {"Soldier", "game.proxy.SoldierProxy"},
        {"Item", "game.proxy.ItemProxy"},
        {"Building", "game.proxy.BuildingProxy"},
        {"Equip", "game.proxy.EquipProxy"},
        {"Parts", "game.proxy.PartsProxy"},
        {"Friend", "game.proxy.FriendProxy"},
        {"Task", "game.proxy.TaskProxy"},
        {"Skill", "game.proxy.SkillProxy"},
        {"Setting", "game.proxy.SettingProxy"},
        {"Legion", "game.proxy.LegionProxy"},
        {"Share", "game.proxy.ShareProxy"},
        {"Mail", "game.proxy.MailProxy"},
        {"Activity", "game.proxy.ActivityProxy"},
        {"Consigliere", "game.proxy.ConsigliereProxy"},
        {"DungeonX", "game.proxy.DungeonXProxy"},
        {"Technology", "game.proxy.TechnologyProxy"},
        {"Vip", "game.proxy.VipProxy"},
        {"ItemBuff", "game.proxy.ItemBuffProxy"},
        {"Arena", "game.proxy.ArenaProxy"},
        {"RedPoint", "game.proxy.RedPointProxy"},
        {"LimitExp", "game.proxy.LimitExpProxy"},
        {"VIPBox", "game.proxy.VIPBoxProxy"},
        {"VipRebate", "game.proxy.VipRebateProxy"},
        {"EmperorAward", "game.proxy.EmperorAwardProxy"},
        {"LegionHelp", "game.proxy.LegionHelpProxy"},
        {"GeneralAndSoldier", "game.proxy.GeneralAndSoldierProxy"},
        {"World", "game.proxy.WorldProxy"},
        {"BattleActivity", "game.proxy.BattleActivityProxy"},
        {"BanditDungeon", "game.proxy.BanditDungeonProxy"},
        {"TeamDetail", "game.proxy.TeamDetailProxy"},
        {"PopularSupport", "game.proxy.PopularSupportProxy"},
        {"Hero", "game.proxy.HeroProxy"},
    }};
};

// Module names: each value is the module's class name.
struct ModuleName {
    // Using these constants turns a misspelled module name into a compile error. The tables in
    // this file spell the names out again as literals, so changing a value here does not carry
    // over to them.
    static constexpr std::string_view ActivityCenterModule = "ActivityCenterModule";
    static constexpr std::string_view ActivityModule = "ActivityModule";
    static constexpr std::string_view ArenaMailModule = "ArenaMailModule";
    static constexpr std::string_view ArenaModule = "ArenaModule";
    static constexpr std::string_view ArenaShopModule = "ArenaShopModule";
    static constexpr std::string_view BagModule = "BagModule";
    static constexpr std::string_view BarrackModule = "BarrackModule";
    static constexpr std::string_view BattleModule = "BattleModule";
    static constexpr std::string_view ChargeShareModule = "ChargeShareModule";
    static constexpr std::string_view ChatModule = "ChatModule";
    static constexpr std::string_view CheckTeamModule = "CheckTeamModule";
    static constexpr std::string_view ConsigliereImgModule = "ConsigliereImgModule";
    static constexpr std::string_view ConsigliereModule = "ConsigliereModule";
    static constexpr std::string_view ConsigliereRecruitModule = "ConsigliereRecruitModule";
    static constexpr std::string_view CreateRoleModule = "CreateRoleModule";
    static constexpr std::string_view DayTurntableModule = "DayTurntableModule";
    static constexpr std::string_view DungeonModule = "DungeonModule";
    static constexpr std::string_view DungeonXModule = "DungeonXModule";
    static constexpr std::string_view EmperorAwardModule = "EmperorAwardModule";
    static constexpr std::string_view EquipImgModule = "EquipImgModule";
    static constexpr std::string_view EquipModule = "EquipModule";
    static constexpr std::string_view EquipSoulModule = "EquipSoulModule";
    static constexpr std::string_view EspecialGoodsUseModule = "EspecialGoodsUseModule";
    static constexpr std::string_view FightingCapModule = "FightingCapModule";
    static constexpr std::string_view FriendModule = "FriendModule";
    static constexpr std::string_view GainModule = "GainModule";
    static constexpr std::string_view GeneralAndSoldierModule = "GeneralAndSoldierModule";
    static constexpr std::string_view GuideModule = "GuideModule";
    static constexpr std::string_view HeroGetModule = "HeroGetModule";
    static constexpr std::string_view HeroHallModule = "HeroHallModule";
    // Belongs to the main package, although sub-package group 16 names it as its moduleName; the
    // module that group actually holds is HeroPokedexModule.
    static constexpr std::string_view HeroModule = "HeroModule";
    static constexpr std::string_view HeroPokedexModule = "HeroPokedexModule";
    static constexpr std::string_view HeroTrainModule = "HeroTrainModule";
    static constexpr std::string_view InstanceModule = "InstanceModule";
    static constexpr std::string_view LegionAdviceModule = "LegionAdviceModule";
    static constexpr std::string_view LegionApplyModule = "LegionApplyModule";
    static constexpr std::string_view LegionCombatCenterModule = "LegionCombatCenterModule";
    static constexpr std::string_view LegionHallModule = "LegionHallModule";
    static constexpr std::string_view LegionHelpModule = "LegionHelpModule";
    static constexpr std::string_view LegionModule = "LegionModule";
    static constexpr std::string_view LegionSceneModule = "LegionSceneModule";
    static constexpr std::string_view LegionScienceTechModule = "LegionScienceTechModule";
    static constexpr std::string_view LegionShopModule = "LegionShopModule";
    static constexpr std::string_view LegionWelfareModule = "LegionWelfareModule";
    static constexpr std::string_view LimitExpModule = "LimitExpModule";
    static constexpr std::string_view LittleHelperModule = "LittleHelperModule";
    static constexpr std::string_view LoaderModule = "LoaderModule";
    // The only name in this struct without a row in SceneModuleMap, so a search of that table for
    // it finds nothing. In the other direction, ActivityRankModule and DramaModule have rows there
    // but no constant here.
    static constexpr std::string_view LoginModule = "LoginModule";
    // Also the key of the single ModuleLoadMap row. If the two texts drift apart, find returns
    // null and the module loses its preloaded pages and timed release.
    static constexpr std::string_view LotteryEquipModule = "LotteryEquipModule";
    static constexpr std::string_view MailModule = "MailModule";
    // With RoleInfoModule and ToolbarModule, one of the three names that
    // EventConfig::getPreLoadModuleId compares as literals. If a name changes in one place only,
    // that function returns nullopt and the preloading has no step to report.
    static constexpr std::string_view MainSceneModule = "MainSceneModule";
    static constexpr std::string_view MapModule = "MapModule";
    static constexpr std::string_view OpenServerGiftModule = "OpenServerGiftModule";
    static constexpr std::string_view PartsGodModule = "PartsGodModule";
    static constexpr std::string_view PartsModule = "PartsModule";
    static constexpr std::string_view PartsStrengthenModule = "PartsStrengthenModule";
    static constexpr std::string_view PartsWarehouseModule = "PartsWarehouseModule";
    static constexpr std::string_view PersonInfoModule = "PersonInfoModule";
    static constexpr std::string_view PopularSupportModule = "PopularSupportModule";
    static constexpr std::string_view PullBarActivityModule = "PullBarActivityModule";
    static constexpr std::string_view RankModule = "RankModule";
    static constexpr std::string_view RechargeModule = "RechargeModule";
    static constexpr std::string_view RedPacketModule = "RedPacketModule";
    static constexpr std::string_view RegionModule = "RegionModule";
    static constexpr std::string_view RoleInfoModule = "RoleInfoModule";
    static constexpr std::string_view ScienceMuseumModule = "ScienceMuseumModule";
    static constexpr std::string_view SettingModule = "SettingModule";
    static constexpr std::string_view ShopModule = "ShopModule";
    static constexpr std::string_view StationModule = "StationModule";
    static constexpr std::string_view TaskModule = "TaskModule";
    static constexpr std::string_view TeamModule = "TeamModule";
    static constexpr std::string_view TigerMachineModule = "TigerMachineModule";
    static constexpr std::string_view ToolbarModule = "ToolbarModule";
    static constexpr std::string_view TreasureModule = "TreasureModule";
    static constexpr std::string_view UnlockModule = "UnlockModule";
    static constexpr std::string_view VipBoxModule = "VipBoxModule";
    static constexpr std::string_view VipRebateModule = "VipRebateModule";
    static constexpr std::string_view WarehouseModule = "WarehouseModule";
    static constexpr std::string_view WarlordsFieldModule = "WarlordsFieldModule";
    static constexpr std::string_view WarlordsModule = "WarlordsModule";
    static constexpr std::string_view WarlordsRankModule = "WarlordsRankModule";
    static constexpr std::string_view WorldBossModule = "WorldBossModule";
};

// Drawing orders of panels.
struct PanelLayer {
    // Names overlap with ModuleLayer, where UI_Z_ORDER_1 is 1 as well, but the sets are declared
    // separately: 2, 9, 10 and 11 exist only here, 5 and 12 only there. Always qualify the name.
    static constexpr int UI_Z_ORDER_1 = 1;
    static constexpr int UI_Z_ORDER_2 = 2;
    static constexpr int UI_Z_ORDER_9 = 9;
    static constexpr int UI_Z_ORDER_10 = 10;
    static constexpr int UI_Z_ORDER_11 = 11;
};

// A screen module of the Scene state: its code path "modules.<folder>.<Class>"
// and the key of the sub-package group that lists it (0: the main package).
struct SceneModuleEntry {
    // The key of the row, equal to the class name that ends url.
    std::string_view moduleName;
    // The folder is the module name without "Module" and with a small first letter:
    // "LegionHelpModule" gives "legionHelp" and so "modules.legionHelp.LegionHelpModule". The rows
    // keep to this, but the path is stored in full, so a module in another folder needs no special
    // case.
    std::string_view url;
    // A number and not a flag, whatever the name suggests. Nonzero says that the module ships in a
    // sub-package, and the value says in which: 16 leads GlobalConfig::findSubcontract to the
    // group holding HeroPokedexModule, while 0 makes it return null. Comparing it with 1 would
    // recognise the legion group alone.
    int isExtras;
};

// Has no search function of its own, so a reader scans entries by moduleName. Names are unique and
// sorted alphabetically; keeping them so makes a duplicate easy to spot.
struct SceneModuleMap {
    // Raise the count with each added row: too small does not compile, while too large silently
    // leaves trailing rows with empty names and key 0. A nonzero key must match a group in
    // GlobalConfig::Subcontract that lists the module. Key 1, for example, stands on ten rows, and
    // group 1 lists those same ten modules.
    static constexpr std::array<SceneModuleEntry, 83> entries{{
        {"ActivityCenterModule", "modules.activityCenter.ActivityCenterModule", 11},
        {"ActivityModule", "modules.activity.ActivityModule", 11},
        {"ActivityRankModule", "modules.activityRank.ActivityRankModule", 0},
        {"ArenaMailModule", "modules.arenaMail.ArenaMailModule", 0},
        {"ArenaModule", "modules.arena.ArenaModule", 0},
        {"ArenaShopModule", "modules.arenaShop.ArenaShopModule", 0},
        {"BagModule", "modules.bag.BagModule", 0},
        {"BarrackModule", "modules.barrack.BarrackModule", 0},
        {"BattleModule", "modules.battle.BattleModule", 0},
        {"ChargeShareModule", "modules.chargeShare.ChargeShareModule", 0},
        {"ChatModule", "modules.chat.ChatModule", 0},
        {"CheckTeamModule", "modules.checkTeam.CheckTeamModule", 0},
        {"ConsigliereImgModule", "modules.consigliereImg.ConsigliereImgModule", 3},
        {"ConsigliereModule", "modules.consigliere.ConsigliereModule", 3},
        {"ConsigliereRecruitModule", "modules.consigliereRecruit.ConsigliereRecruitModule", 3},
        {"CreateRoleModule", "modules.createRole.CreateRoleModule", 0},
        {"DayTurntableModule", "modules.dayTurntable.DayTurntableModule", 0},
        {"DramaModule", "modules.drama.DramaModule", 0},
        {"DungeonModule", "modules.dungeon.DungeonModule", 0},
        {"DungeonXModule", "modules.dungeonX.DungeonXModule", 1},
        {"EmperorAwardModule", "modules.emperorAward.EmperorAwardModule", 0},
        {"EquipImgModule", "modules.equipImg.EquipImgModule", 0},
        {"EquipModule", "modules.equip.EquipModule", 0},
        {"EquipSoulModule", "modules.equipSoul.EquipSoulModule", 0},
        {"EspecialGoodsUseModule", "modules.especialGoodsUse.EspecialGoodsUseModule", 0},
        {"FightingCapModule", "modules.fightingCap.FightingCapModule", 0},
        {"FriendModule", "modules.friend.FriendModule", 0},
        {"GainModule", "modules.gain.GainModule", 0},
        {"GeneralAndSoldierModule", "modules.generalAndSoldier.GeneralAndSoldierModule", 0},
        {"GuideModule", "modules.guide.GuideModule", 0},
        {"HeroGetModule", "modules.heroGet.HeroGetModule", 0},
        {"HeroHallModule", "modules.heroHall.HeroHallModule", 0},
        {"HeroModule", "modules.hero.HeroModule", 0},
        {"HeroPokedexModule", "modules.heroPokedex.HeroPokedexModule", 16},
        {"HeroTrainModule", "modules.heroTrain.HeroTrainModule", 0},
        {"InstanceModule", "modules.instance.InstanceModule", 0},
        {"LegionAdviceModule", "modules.legionAdvice.LegionAdviceModule", 1},
        {"LegionApplyModule", "modules.legionApply.LegionApplyModule", 1},
        {"LegionCombatCenterModule", "modules.legionCombatCenter.LegionCombatCenterModule", 1},
        {"LegionHallModule", "modules.legionHall.LegionHallModule", 1},
        {"LegionHelpModule", "modules.legionHelp.LegionHelpModule", 0},
        {"LegionModule", "modules.legion.LegionModule", 1},
        {"LegionSceneModule", "modules.legionScene.LegionSceneModule", 1},
        {"LegionScienceTechModule", "modules.legionScienceTech.LegionScienceTechModule", 1},
        {"LegionShopModule", "modules.legionShop.LegionShopModule", 1},
        {"LegionWelfareModule", "modules.legionWelfare.LegionWelfareModule", 1},
        {"LimitExpModule", "modules.limitExp.LimitExpModule", 0},
        {"LittleHelperModule", "modules.littleHelper.LittleHelperModule", 0},
        {"LoaderModule", "modules.loader.LoaderModule", 0},
        {"LotteryEquipModule", "modules.lotteryEquip.LotteryEquipModule", 0},
        {"MailModule", "modules.mail.MailModule", 15},
        {"MainSceneModule", "modules.mainScene.MainSceneModule", 0},
        {"MapModule", "modules.map.MapModule", 0},
        {"OpenServerGiftModule", "modules.openServerGift.OpenServerGiftModule", 0},
        {"PartsGodModule", "modules.partsGod.PartsGodModule", 0},
        {"PartsModule", "modules.parts.PartsModule", 2},
        {"PartsStrengthenModule", "modules.partsStrengthen.PartsStrengthenModule", 2},
        {"PartsWarehouseModule", "modules.partsWarehouse.PartsWarehouseModule", 2},
        {"PersonInfoModule", "modules.personInfo.PersonInfoModule", 0},
        {"PopularSupportModule", "modules.popularSupport.PopularSupportModule", 0},
        {"PullBarActivityModule", "modules.pullBarActivity.PullBarActivityModule", 0},
        {"RankModule", "modules.rank.RankModule", 0},
        {"RechargeModule", "modules.recharge.RechargeModule", 0},
        {"RedPacketModule", "modules.redPacket.RedPacketModule", 0},
        {"RegionModule", "modules.region.RegionModule", 0},
        {"RoleInfoModule", "modules.roleInfo.RoleInfoModule", 0},
        {"ScienceMuseumModule", "modules.scienceMuseum.ScienceMuseumModule", 0},
        {"SettingModule", "modules.setting.SettingModule", 0},
        {"ShopModule", "modules.shop.ShopModule", 0},
        {"StationModule", "modules.station.StationModule", 0},
        {"TaskModule", "modules.task.TaskModule", 0},
        {"TeamModule", "modules.team.TeamModule", 0},
        {"TigerMachineModule", "modules.tigerMachine.TigerMachineModule", 0},
        {"ToolbarModule", "modules.toolbar.ToolbarModule", 0},
        {"TreasureModule", "modules.treasure.TreasureModule", 0},
        {"UnlockModule", "modules.unlock.UnlockModule", 0},
        {"VipBoxModule", "modules.vipBox.VipBoxModule", 0},
        {"VipRebateModule", "modules.vipRebate.VipRebateModule", 0},
        {"WarehouseModule", "modules.warehouse.WarehouseModule", 0},
        {"WarlordsFieldModule", "modules.warlordsField.WarlordsFieldModule", 0},
        {"WarlordsModule", "modules.warlords.WarlordsModule", 0},
        {"WarlordsRankModule", "modules.warlordsRank.WarlordsRankModule", 0},
        {"WorldBossModule", "modules.worldBoss.WorldBossModule", 0},
    }};
};

// The requests the server never answers (the client event reports). They
// queue and go out as every request does, but a queue of them is no sign of
// a server that stopped answering, so the channel's pile-up checks leave
// them out.
struct NetNoReplyMap {
    // List a command only if no answer ever comes. One that is normally answered would drop out of
    // the pile-up checks, and a server that had stopped answering it would go unnoticed there.
    static constexpr std::array<int64_t, 1> commands{{
        10002,  // a client event
    }};

    // Takes a command id and not an event step: has(10002) is true, while has(101), a step code
    // from EventConfig, is false. Unknown ids count as requests that expect an answer.
    static constexpr bool has(int64_t cmdId) {
        for (int64_t c : commands) {
            if (c == cmdId) return true;
        }
        return false;
    }
};

// The requests whose answer the channel awaits: after waitTime seconds
// without one it shows the loading overlay, and it sends them again. A resend
// repeats the same body, so only requests that are safe to repeat are listed
// (reads); a purchase, an item use or a creation sent twice would act twice.
struct NetWaitingEntry {
    // Same width as the ids in NetNoReplyMap. No id should stand in both tables: it would be
    // awaited and sent again although no answer can arrive.
    int64_t cmdId;
    // Whole seconds, so a wait shorter than one second cannot be expressed other than as 0.
    int waitTime;
};

// Waiting is opt-in, which keeps a new request from being repeated by default; before adding a
// row, make sure that handling the request twice on the server changes nothing.
struct NetWaitingMap {
    // Request 20000 gets one second: without an answer by then, the overlay appears.
    static constexpr std::array<NetWaitingEntry, 1> entries{{
        {20000, 1},  // the full role data
    }};

    // Null means that the request is not awaited, so it gets neither overlay nor resend:
    // find(20000) gives a row with waitTime 1, find(10002) gives null. If an id were listed twice,
    // the first row's wait would apply.
    static constexpr const NetWaitingEntry* find(int64_t cmdId) {
        // By reference for the same reason as in ModuleLoadMap::find: the caller receives the
        // address of the static row.
        for (const auto& e : entries) {
            if (e.cmdId == cmdId) return &e;
        }
        return nullptr;
    }
};

}  // namespace game
