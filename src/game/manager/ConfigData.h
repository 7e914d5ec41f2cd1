/*
 * Expands one macro list twice, so the named constants and the lookup array are both built from
 * the same pairs. The first pass turns each pair into a string constant in namespace ConfigData;
 * the second collects the same pairs into ALL, for code that has to walk the tables or go from a
 * constant's name to its file. Everything is fixed at compile time and nothing is loaded here. The
 * helper macros are undefined once used, so an includer sees just the constants, Entry and ALL.
 */
#pragma once
// The names of the design tables, one constant per table. Each equals its
// table's file name; FightValueConfig's file is "FightvalueConfig". Tables not
// named here (FilterwordConfig, ChoiceRewardConfig, ...) are asked for by name.
#include <array>
#include <string_view>

namespace game {

// Takes the name of another macro as X and applies it to each pair, so the list itself produces
// nothing until it is expanded below. The first argument must be a valid C++ identifier used once,
// because it becomes a constant. The second must match the file's spelling exactly, since
// tablesOnSearchPath puts it into the path: "ItemConfig" is read from excelConfig/ItemConfig.json.
// Each line except the last needs its trailing backslash, so a pair appended at the end needs one
// added to the line before it. A // comment inside the list would swallow the pairs after it,
// because the lines are joined first.
#define GC_CONFIG_DATA_TABLES(X)                              \
    X(ChapterConfig, "ChapterConfig")                         \
    X(ItemConfig, "ItemConfig")                               \
    X(ZhenfaConfig, "ZhenfaConfig")                           \
    X(ModelGroConfig, "ModelGroConfig")                       \
    X(ArmProductConfig, "ArmProductConfig")                   \
    X(ResourceConfig, "ResourceConfig")                       \
    X(BuildOpenConfig, "BuildOpenConfig")                     \
    X(BuildFunctionConfig, "BuildFunctionConfig")             \
    X(BuildResourceConfig, "BuildResourceConfig")             \
    X(FightShowConfig, "FightShowConfig")                     \
    X(BuildSheetConfig, "BuildSheetConfig")                   \
    X(BuildBlankConfig, "BuildBlankConfig")                   \
    X(ArmKindsConfig, "ArmKindsConfig")                       \
    X(ArmRemouldConfig, "ArmRemouldConfig")                   \
    X(BuffConfig, "BuffConfig")                               \
    X(WarriorProConfig, "WarriorProConfig")                   \
    X(WarriorsConfig, "WarriorsConfig")                       \
    X(SuitsConfig, "SuitsConfig")                             \
    X(ChatFaceConfig, "ChatFaceConfig")                       \
    X(ScienceLvConfig, "ScienceLvConfig")                     \
    X(FillListConfig, "FillListConfig")                       \
    X(ErrorCodeConfig, "ErrorCodeConfig")                     \
    X(OrdnanceConfig, "OrdnanceConfig")                       \
    X(OrdnancePartConfig, "OrdnancePartConfig")               \
    X(OrdnancePieceConfig, "OrdnancePieceConfig")             \
    X(OrdnanceRemConfig, "OrdnanceRemConfig")                 \
    X(OrdnanceStrConfig, "OrdnanceStrConfig")                 \
    X(AdvanceRemouldConfig, "AdvanceRemouldConfig")           \
    X(MainMissionConfig, "MainMissionConfig")                 \
    X(DayMissionConfig, "DayMissionConfig")                   \
    X(DayActiveConfig, "DayActiveConfig")                     \
    X(SkillConfig, "SkillConfig")                             \
    X(SkillLevelConfig, "SkillLevelConfig")                   \
    X(PrestigeGiveConfig, "PrestigeGiveConfig")               \
    X(MilitaryRankConfig, "MilitaryRankConfig")               \
    X(BoomLevelConfig, "BoomLevelConfig")                     \
    X(PrestigeLvConfig, "PrestigeLvConfig")                   \
    X(CommandLvConfig, "CommandLvConfig")                     \
    X(CommanderConfig, "CommanderConfig")                     \
    X(ActiveRewardConfig, "ActiveRewardConfig")               \
    X(FixRewardConfig, "FixRewardConfig")                     \
    X(CounsellorConfig, "CounsellorConfig")                   \
    X(CounsellorSkillConfig, "CounsellorSkillConfig")         \
    X(CounsellorLvConfig, "CounsellorLvConfig")               \
    X(CounsellorAdcostConfig, "CounsellorAdcostConfig")       \
    X(ResourcePointConfig, "ResourcePointConfig")             \
    X(ShopConfig, "ShopConfig")                               \
    X(MuseumConfig, "MuseumConfig")                           \
    X(HeadPortraitConfig, "HeadPortraitConfig")               \
    X(PendantConfig, "PendantConfig")                         \
    X(FightValueConfig, "FightvalueConfig")                   \
    X(VipDataConfig, "VipDataConfig")                         \
    X(BuffMessageConfig, "BuffMessageConfig")                 \
    X(HelperConfig, "HelperConfig")                           \
    X(ArenaRewardConfig, "ArenaRewardConfig")                 \
    X(FlyGoodsConfig, "FlyGoodsConfig")                       \
    X(NoFlyModuleConfig, "NoFlyModuleConfig")                 \
    X(ArenaShopConfig, "ArenaShopConfig")                     \
    X(DayLandConfig, "DayLandConfig")                         \
    X(LegionScienceConfig, "LegionScienceConfig")             \
    X(LegionLevelConfig, "LegionLevelConfig")                 \
    X(LegionShareConfig, "LegionShareConfig")                 \
    X(ResContributeConfig, "ResContributeConfig")             \
    X(GoldContibuteConfig, "GoldContibuteConfig")             \
    X(WelfareRewardConfig, "WelfareRewardConfig")             \
    X(LegActMissionConfig, "LegActMissionConfig")             \
    X(LegionActiveConfig, "LegionActiveConfig")               \
    X(LegionFixShopConfig, "LegionFixShopConfig")             \
    X(LegionRandShopConfig, "LegionRandShopConfig")           \
    X(AdventureEventConfig, "AdventureEventConfig")           \
    X(AdventureConfig, "AdventureConfig")                     \
    X(FunctionOpenConfig, "FunctionOpenConfig")               \
    X(ChargeGoodsConfig, "ChargeGoodsConfig")                 \
    X(ItemMadeConfig, "ItemMadeConfig")                       \
    X(PreLoadConfig, "PreLoadConfig")                         \
    X(LevelLoadConfig, "LevelLoadConfig")                     \
    X(ChargeConfig, "ChargeConfig")                           \
    X(LaBaRewardConfig, "LaBaRewardConfig")                   \
    X(LaBaShowRewardConfig, "LaBaShowRewardConfig")           \
    X(LegionCapterConfig, "LegionCapterConfig")               \
    X(LegionEventConfig, "LegionEventConfig")                 \
    X(RedBagConfig, "RedBagConfig")                           \
    X(OrdnanceForgingConfig, "OrdnanceForgingConfig")         \
    X(OrdnanceRewardConfig, "OrdnanceRewardConfig")           \
    X(ORankingRewardConfig, "ORankingRewardConfig")           \
    X(CoronaConfig, "CoronaConfig")                           \
    X(CurrentRewardConfig, "CurrentRewardConfig")             \
    X(CRankingRewardConfig, "CRankingRewardConfig")           \
    X(CurrentRankingConfig, "CurrentRankingConfig")           \
    X(ItemshowConfig, "ItemshowConfig")                       \
    X(GeneralsConfig, "GeneralsConfig")                       \
    X(ControlshowConfig, "ControlshowConfig")                 \
    X(ItemflyConfig, "ItemflyConfig")                         \
    X(GeneralsSoulConfig, "GeneralsSoulConfig")               \
    X(GeneralsExpConfig, "GeneralsExpConfig")                 \
    X(MonsterConfig, "MonsterConfig")                         \
    X(BossMonsterConfig, "BossMonsterConfig")                 \
    X(MonsterGroupConfig, "MonsterGroupConfig")               \
    X(InspireConfig, "InspireConfig")                         \
    X(PanditMonsterConfig, "PanditMonsterConfig")             \
    X(PopularsupportConfig, "PopularsupportConfig")           \
    X(HeroConfig, "HeroConfig")                               \
    X(HeroLevelConfig, "HeroLevelConfig")                     \
    X(HeroStarConfig, "HeroStarConfig")                       \
    X(StrategicsConfig, "StrategicsConfig")                   \
    X(StrategicsLvConfig, "StrategicsLvConfig")               \
    X(ActiveMissionConfig, "ActiveMissionConfig")             \
    X(ActiveMissionRewardConfig, "ActiveMissionRewardConfig") \
    X(ActiveExpConfig, "ActiveExpConfig")                     \
    X(FormationsConfig, "FormationsConfig")                   \
    X(FormationLvConfig, "FormationLvConfig")                 \
    X(NewFunctionOpenConfig, "NewFunctionOpenConfig")         \
    X(HeroShowConfig, "HeroShowConfig")                       \
    X(HeroGiftConfig, "HeroGiftConfig")                       \
    X(TroopsStartConfig, "TroopsStartConfig")

namespace ConfigData {
// The semicolon belongs to the macro because the list puts nothing between its pairs.
// X(FightValueConfig, "FightvalueConfig") becomes a constant FightValueConfig holding
// "FightvalueConfig". Being inline, each constant is one object however many sources include this
// header, and its view points at a string literal, so it can be kept for the whole run.
#define GC_CONFIG_DATA_NAME(key, file) inline constexpr std::string_view key = file;
// This pass has to stand inside the namespace, which keeps short names such as ItemConfig from
// meeting other names in game. A key listed twice stops the build here as a redefinition.
GC_CONFIG_DATA_TABLES(GC_CONFIG_DATA_NAME)
#undef GC_CONFIG_DATA_NAME

struct Entry {
    // The constant's identifier as text, for example "FightValueConfig".
    std::string_view key;
    // The file name, which is what ConfigDataManager takes as a table name; for the same entry it
    // is "FightvalueConfig". Pass this one to a lookup, not the key, as the two may differ in
    // case.
    std::string_view table;
};
// The # turns the identifier into a string literal, so the key's text follows a rename by itself.
// Entry is spelled out because std::array deduces its element type from the elements, and a bare
// braced pair has no type to deduce from. The comma after the last entry is allowed in a braced
// list.
#define GC_CONFIG_DATA_ENTRY(key, file) Entry{#key, file},
// Element type and length are both deduced, so adding a pair to the list grows the array with no
// count to update. Entries keep the order of the list, which is by no means alphabetical, so
// finding one by key means walking the array.
inline constexpr std::array ALL = {GC_CONFIG_DATA_TABLES(GC_CONFIG_DATA_ENTRY)};
#undef GC_CONFIG_DATA_ENTRY
}  // namespace ConfigData

#undef GC_CONFIG_DATA_TABLES

}  // namespace game
