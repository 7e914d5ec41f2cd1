/*
 * Fills a GameSetup with what the game creates by name or on demand: the factories of its modules,
 * the download view, the guide manager and the openers of the dialogs. Nothing is built while it
 * runs; each entry is a function that makes a new object when it is called. The module factories
 * come from one template and differ only in the class they make, so that code holding a name can
 * get a module without knowing its type. GameMain keeps a reference to one setup and passes it to
 * each Game it builds, so the entries have to work again after a reload.
 */
#include "modules/GameModuleRegistry.h"

#include "component/shop/ShopDialogOpeners.h"
#include "game/Game.h"
#include "game/manager/guide/GuideManager.h"
#include "modules/activity/ActivityModule.h"
#include "modules/activityCenter/ActivityCenterModule.h"
#include "modules/activityRank/ActivityRankModule.h"
#include "modules/arena/ArenaModule.h"
#include "modules/arenaMail/ArenaMailModule.h"
#include "modules/arenaShop/ArenaShopModule.h"
#include "modules/bag/BagModule.h"
#include "modules/barrack/BarrackModule.h"
#include "modules/battle/BattleModule.h"
#include "modules/chargeShare/ChargeShareModule.h"
#include "modules/chat/ChatModule.h"
#include "modules/checkTeam/CheckTeamModule.h"
#include "modules/consigliere/ConsigliereModule.h"
#include "modules/consigliereImg/ConsigliereImgModule.h"
#include "modules/consigliereRecruit/ConsigliereRecruitModule.h"
#include "modules/createRole/CreateRoleModule.h"
#include "modules/dayTurntable/DayTurntableModule.h"
#include "modules/drama/DramaModule.h"
#include "modules/dungeon/DungeonModule.h"
#include "modules/dungeonX/DungeonXModule.h"
#include "modules/emperorAward/EmperorAwardModule.h"
#include "modules/equip/EquipModule.h"
#include "modules/equipImg/EquipImgModule.h"
#include "modules/equipSoul/EquipSoulModule.h"
#include "modules/especialGoodsUse/EspecialGoodsUseModule.h"
#include "modules/fightingCap/FightingCapModule.h"
#include "modules/gain/GainModule.h"
#include "modules/guide/GuideModule.h"
#include "modules/hero/HeroModule.h"
#include "modules/heroGet/HeroGetModule.h"
#include "modules/heroHall/HeroHallModule.h"
#include "modules/heroPokedex/HeroPokedexModule.h"
#include "modules/heroTrain/HeroTrainModule.h"
#include "modules/instance/InstanceModule.h"
#include "modules/legion/LegionModule.h"
#include "modules/legionAdvice/LegionAdviceModule.h"
#include "modules/friend/FriendModule.h"
#include "modules/generalAndSoldier/GeneralAndSoldierModule.h"
#include "modules/mail/MailModule.h"
#include "modules/rank/RankModule.h"
#include "modules/legionApply/LegionApplyModule.h"
#include "modules/legionCombatCenter/LegionCombatCenterModule.h"
#include "modules/legionHall/LegionHallModule.h"
#include "modules/legionHelp/LegionHelpModule.h"
#include "modules/legionScene/LegionSceneModule.h"
#include "modules/legionScienceTech/LegionScienceTechModule.h"
#include "modules/legionShop/LegionShopModule.h"
#include "modules/legionWelfare/LegionWelfareModule.h"
#include "modules/loader/LoaderModule.h"
#include "modules/limitExp/LimitExpModule.h"
#include "modules/littleHelper/LittleHelperModule.h"
#include "modules/lotteryEquip/LotteryEquipModule.h"
#include "modules/loader/UIDownloading.h"
#include "modules/login/LoginModule.h"
#include "modules/mainScene/MainSceneModule.h"
#include "modules/map/MapModule.h"
#include "modules/mainScene/view/CityDialogOpeners.h"
#include "modules/openServerGift/OpenServerGiftModule.h"
#include "modules/parts/PartsModule.h"
#include "modules/partsGod/PartsGodModule.h"
#include "modules/partsStrengthen/PartsStrengthenModule.h"
#include "modules/partsWarehouse/PartsWarehouseModule.h"
#include "modules/personInfo/PersonInfoModule.h"
#include "modules/popularSupport/PopularSupportModule.h"
#include "modules/pullBarActivity/PullBarActivityModule.h"
#include "modules/recharge/RechargeModule.h"
#include "modules/redPacket/RedPacketModule.h"
#include "modules/region/RegionModule.h"
#include "modules/roleInfo/RoleInfoModule.h"
#include "modules/scienceMuseum/ScienceMuseumModule.h"
#include "modules/setting/SettingModule.h"
#include "modules/shop/ShopModule.h"
#include "modules/station/StationModule.h"
#include "modules/task/TaskModule.h"
#include "modules/team/TeamModule.h"
#include "modules/tigerMachine/TigerMachineModule.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/treasure/TreasureModule.h"
#include "modules/unlock/UnlockModule.h"
#include "modules/vipBox/VipBoxModule.h"
#include "modules/vipRebate/VipRebateModule.h"
#include "modules/warlords/WarlordsModule.h"
#include "modules/warlordsField/WarlordsFieldModule.h"
#include "modules/warlordsRank/WarlordsRankModule.h"
#include "modules/warehouse/WarehouseModule.h"
#include "modules/worldBoss/WorldBossModule.h"

namespace game {

namespace {

// Makes the factory for one module class. M must be constructible from the state text, and a
// pointer to it must convert to a RefPtr of BasicModule; a class that does not fit fails to
// compile at its line in registerGameModules.
template <class M>
GameSetup::ModuleFactory factoryOf() {
    // Captures nothing, so a factory holds no link to a particular Game and can be called any
    // number of times, each call giving a separate module. The state text comes from the caller at
    // that moment and goes unchanged to the constructor.
    return [](const std::string& state) {
        // The conversion to the base type gives the factories one common return type, which lets
        // them share a single table.
        return engine::RefPtr<framework::BasicModule>(engine::make<M>(state));
    };
}

}  // namespace

// Call this on the setup before a Game that needs these modules looks them up. To add a module,
// include its header and add one line with its key and its class.
void registerGameModules(GameSetup& setup) {
    // Each key is the exact name of the class beside it, case included. The compiler cannot check
    // this pairing: all the factories have the same type, so a key with the wrong class beside it
    // would still compile and create the wrong module. The keys are also all different, and since
    // no factory runs here, the order of these lines has no meaning.
    setup.modules["ArenaMailModule"] = factoryOf<ArenaMailModule>();
    setup.modules["ArenaModule"] = factoryOf<ArenaModule>();
    setup.modules["ArenaShopModule"] = factoryOf<ArenaShopModule>();
    setup.modules["BagModule"] = factoryOf<BagModule>();
    setup.modules["BarrackModule"] = factoryOf<BarrackModule>();
    setup.modules["BattleModule"] = factoryOf<BattleModule>();
    setup.modules["ChargeShareModule"] = factoryOf<ChargeShareModule>();
    setup.modules["CheckTeamModule"] = factoryOf<CheckTeamModule>();
    setup.modules["CreateRoleModule"] = factoryOf<CreateRoleModule>();
    setup.modules["DayTurntableModule"] = factoryOf<DayTurntableModule>();
    setup.modules["DramaModule"] = factoryOf<DramaModule>();
    setup.modules["DungeonModule"] = factoryOf<DungeonModule>();
    setup.modules["DungeonXModule"] = factoryOf<DungeonXModule>();
    setup.modules["EmperorAwardModule"] = factoryOf<EmperorAwardModule>();
    // The key with "Img" and the one without it stand for separate classes, here as with
    // ConsigliereModule below, so neither can take the place of the other.
    setup.modules["EquipImgModule"] = factoryOf<EquipImgModule>();
    setup.modules["ConsigliereModule"] = factoryOf<ConsigliereModule>();
    setup.modules["ConsigliereImgModule"] = factoryOf<ConsigliereImgModule>();
    setup.modules["ConsigliereRecruitModule"] = factoryOf<ConsigliereRecruitModule>();
    setup.modules["EquipModule"] = factoryOf<EquipModule>();
    setup.modules["EquipSoulModule"] = factoryOf<EquipSoulModule>();
    setup.modules["EspecialGoodsUseModule"] = factoryOf<EspecialGoodsUseModule>();
    setup.modules["FightingCapModule"] = factoryOf<FightingCapModule>();
    setup.modules["GainModule"] = factoryOf<GainModule>();
    setup.modules["GeneralAndSoldierModule"] = factoryOf<GeneralAndSoldierModule>();
    setup.modules["GuideModule"] = factoryOf<GuideModule>();
    setup.modules["HeroGetModule"] = factoryOf<HeroGetModule>();
    setup.modules["OpenServerGiftModule"] = factoryOf<OpenServerGiftModule>();
    setup.modules["PopularSupportModule"] = factoryOf<PopularSupportModule>();
    setup.modules["PullBarActivityModule"] = factoryOf<PullBarActivityModule>();
    setup.modules["RedPacketModule"] = factoryOf<RedPacketModule>();
    setup.modules["TigerMachineModule"] = factoryOf<TigerMachineModule>();
    setup.modules["UnlockModule"] = factoryOf<UnlockModule>();
    setup.modules["HeroHallModule"] = factoryOf<HeroHallModule>();
    setup.modules["HeroModule"] = factoryOf<HeroModule>();
    setup.modules["HeroPokedexModule"] = factoryOf<HeroPokedexModule>();
    setup.modules["HeroTrainModule"] = factoryOf<HeroTrainModule>();
    setup.modules["ChatModule"] = factoryOf<ChatModule>();
    setup.modules["InstanceModule"] = factoryOf<InstanceModule>();
    // A shared beginning of the names ties nothing together in the table: LegionModule is one
    // entry among the others, and registering it does not bring in the rest of the Legion entries.
    setup.modules["LegionAdviceModule"] = factoryOf<LegionAdviceModule>();
    setup.modules["LegionApplyModule"] = factoryOf<LegionApplyModule>();
    setup.modules["LegionCombatCenterModule"] = factoryOf<LegionCombatCenterModule>();
    setup.modules["LegionHallModule"] = factoryOf<LegionHallModule>();
    setup.modules["LegionHelpModule"] = factoryOf<LegionHelpModule>();
    setup.modules["LegionModule"] = factoryOf<LegionModule>();
    setup.modules["LegionSceneModule"] = factoryOf<LegionSceneModule>();
    setup.modules["LegionScienceTechModule"] = factoryOf<LegionScienceTechModule>();
    setup.modules["LegionShopModule"] = factoryOf<LegionShopModule>();
    setup.modules["LegionWelfareModule"] = factoryOf<LegionWelfareModule>();
    setup.modules["MailModule"] = factoryOf<MailModule>();
    setup.modules["FriendModule"] = factoryOf<FriendModule>();
    setup.modules["RankModule"] = factoryOf<RankModule>();
    // LoaderModule is registered like the others, while UIDownloading, from the same folder, goes
    // into its own slot further down because it is built from a state object and not from a state
    // text.
    setup.modules["LoaderModule"] = factoryOf<LoaderModule>();
    setup.modules["LimitExpModule"] = factoryOf<LimitExpModule>();
    setup.modules["LittleHelperModule"] = factoryOf<LittleHelperModule>();
    setup.modules["LoginModule"] = factoryOf<LoginModule>();
    setup.modules["LotteryEquipModule"] = factoryOf<LotteryEquipModule>();
    setup.modules["MainSceneModule"] = factoryOf<MainSceneModule>();
    setup.modules["MapModule"] = factoryOf<MapModule>();
    setup.modules["PartsModule"] = factoryOf<PartsModule>();
    setup.modules["PartsGodModule"] = factoryOf<PartsGodModule>();
    setup.modules["PartsStrengthenModule"] = factoryOf<PartsStrengthenModule>();
    setup.modules["PartsWarehouseModule"] = factoryOf<PartsWarehouseModule>();
    setup.modules["PersonInfoModule"] = factoryOf<PersonInfoModule>();
    setup.modules["RechargeModule"] = factoryOf<RechargeModule>();
    setup.modules["RegionModule"] = factoryOf<RegionModule>();
    setup.modules["RoleInfoModule"] = factoryOf<RoleInfoModule>();
    setup.modules["ScienceMuseumModule"] = factoryOf<ScienceMuseumModule>();
    setup.modules["SettingModule"] = factoryOf<SettingModule>();
    setup.modules["ShopModule"] = factoryOf<ShopModule>();
    setup.modules["StationModule"] = factoryOf<StationModule>();
    setup.modules["TaskModule"] = factoryOf<TaskModule>();
    setup.modules["TeamModule"] = factoryOf<TeamModule>();
    setup.modules["ToolbarModule"] = factoryOf<ToolbarModule>();
    setup.modules["TreasureModule"] = factoryOf<TreasureModule>();
    setup.modules["VipBoxModule"] = factoryOf<VipBoxModule>();
    setup.modules["ActivityCenterModule"] = factoryOf<ActivityCenterModule>();
    setup.modules["ActivityModule"] = factoryOf<ActivityModule>();
    setup.modules["ActivityRankModule"] = factoryOf<ActivityRankModule>();
    setup.modules["VipRebateModule"] = factoryOf<VipRebateModule>();
    setup.modules["WarlordsFieldModule"] = factoryOf<WarlordsFieldModule>();
    setup.modules["WarlordsModule"] = factoryOf<WarlordsModule>();
    setup.modules["WarlordsRankModule"] = factoryOf<WarlordsRankModule>();
    setup.modules["WarehouseModule"] = factoryOf<WarehouseModule>();
    setup.modules["WorldBossModule"] = factoryOf<WorldBossModule>();
    // Each call makes a new view, which the caller owns through the unique_ptr. The state is
    // passed on by reference, so it has to be there for as long as the view uses it.
    setup.downloader = [](GameBaseState& state) { return std::make_unique<UIDownloading>(state); };
    // The game is a parameter and not a capture, so after a reload the manager is built for the
    // new Game and not for the one that was dropped.
    setup.guides = [](Game& game) {
        // The message centre and the jump manager are taken from the game at the time of the call,
        // so the game must have both ready before it asks for its guide manager.
        return std::make_unique<GuideManager>(game, game.getMsgCenter(), game.moduleJumpManager());
    };
    // Both calls fill the same table of dialogs, the city's openers first and the shop's after
    // them, so a name used in one has to be checked against the other before it is added.
    fillCityDialogs(setup.cityDialogs);
    fillShopDialogs(setup.cityDialogs);
}

}  // namespace game
