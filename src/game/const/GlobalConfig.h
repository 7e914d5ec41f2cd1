/*
 * Holds compile-time constants and small lookup tables as static members, so readers need no
 * instance and nothing here changes during a run. Tables whose keys have gaps or are text are
 * arrays of Keyed pairs, searched with find; the sub-package groups carry their key inside the
 * record and are searched with findSubcontract. Both searches scan from the front and hand back a
 * pointer into the table itself, or null when the key is absent, so a caller tests the result
 * before reading through it. The group keys are also the isExtras numbers of SceneModuleMap in
 * ModuleConfig.h, and the two tables must agree.
 */
#pragma once
// Fixed tuning values the client reads directly: the start-up switch, the
// module transition, layout heights, level caps and prices, and the placement,
// scale and timing of the decorative effects of the city, the world map, the
// campaign regions and the role bar. Points are design pixels; times are
// seconds unless named ms. Ranges {a, b} are what a value is drawn from.
//
// Whether the start-up preload has completed is state, not tuning: it belongs
// to the preload's owner.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace game {

struct GlobalConfig {
    // One row of a lookup table. It stays a plain aggregate so that tables can be written as
    // nested braces and evaluated at compile time; the key type needs no more than ==.
    template <class K, class V>
    struct Keyed {
        K key;
        V value;
    };
    // K is deduced from both arguments, so the key must have exactly the table's key type: for
    // buildingInfoPos pass a std::string_view, because a bare literal such as "1-1" deduces a
    // character array and does not compile. If a key appears twice, the first row wins and the
    // later one is never reached. The result lives as long as the table passed in, so do not pass
    // a temporary array.
    template <class K, class V, std::size_t N>
    static constexpr const V* find(const std::array<Keyed<K, V>, N>& table, const K& key) {
        // Iterates by reference because the address of the element's value is returned; with a
        // copy, the pointer would dangle as soon as the loop step ended.
        for (const auto& e : table) {
            if (e.key == key) return &e.value;
        }
        // Reached for an unknown key: find(worldMapEffects, 3) gives the "rgb-muchang" row, while
        // 6 matches none of the keys 1 to 5 and ends here.
        return nullptr;
    }
    using Range = std::array<double, 2>;

    // Sub-package groups: the modules whose resources one sub-package holds
    // and the key its version is stored under. Whether a group has been
    // downloaded in this run is state, kept by the Game.
    struct SubcontractGroup {
        // The keys have gaps (1, 2, 3, 11, 15, 16), so a key is no index into Subcontract. Zero
        // must stay unused, as SceneModuleMap writes it for modules of the main package.
        int key;
        // The first empty name ends the list.
        std::array<std::string_view, 10> modules;
        // The module that stands for the group, which need not be among those listed: group 16
        // lists HeroPokedexModule but gives HeroModule here, so lists("HeroModule") is false for
        // it.
        std::string_view moduleName;
        // Compares whole names, case included. Group 2 fills three of its ten slots, so a search
        // for "MailModule" there makes three comparisons and stops at the fourth, empty slot.
        constexpr bool lists(std::string_view module) const {
            for (std::string_view m : modules) {
                // Tested before the comparison, so an empty argument yields false instead of
                // matching an unused slot. It also means a name placed after an empty slot is
                // never found.
                if (m.empty()) return false;
                if (m == module) return true;
            }
            // Reached when all ten slots are filled and none matches, as can happen with group 1;
            // the other groups leave through the empty slot.
            return false;
        }
    };
    // To move a module into a group, add its name here and set the same key on its SceneModuleMap
    // row; no compile-time check ties the two. Group 1 already uses all ten slots, so an eleventh
    // module needs a larger modules array. The outer count must follow the rows: too small does
    // not compile, too large leaves trailing groups with key 0 and no names.
    static constexpr std::array<SubcontractGroup, 6> Subcontract{{
        {1,
         {"LegionWelfareModule", "LegionSceneModule", "LegionScienceTechModule",
          "LegionApplyModule", "LegionModule", "LegionHallModule", "LegionShopModule",
          "LegionAdviceModule", "LegionCombatCenterModule", "DungeonXModule"},
         "LegionModule"},
        {2, {"PartsModule", "PartsWarehouseModule", "PartsStrengthenModule"}, "PartsModule"},
        {3,
         {"ConsigliereModule", "ConsigliereImgModule", "ConsigliereRecruitModule"},
         "ConsigliereModule"},
        {11, {"ActivityCenterModule", "ActivityModule"}, "ActivityCenterModule"},
        {15, {"MailModule"}, "MailModule"},
        {16, {"HeroPokedexModule"}, "HeroModule"},
    }};
    // Returns null for 0 and for gaps such as 4. As with find, the loop takes references because
    // the address of the group is returned; that group is static and outlives any caller.
    static constexpr const SubcontractGroup* findSubcontract(int key) {
        for (const auto& group : Subcontract) {
            if (group.key == key) return &group;
        }
        return nullptr;
    }

    // Start and transitions.
    static constexpr bool isOpenTestState = false;
    static constexpr std::string_view moduleJumpAnimationName = "rgb-guochangyun";
    static constexpr int moduleJumpAnimationDelay = 580;  // ms

    // Layout heights.
    static constexpr double downHeight = 25;
    static constexpr double topHeight = 886;
    static constexpr double tabsMaxHeight = 814;
    static constexpr double topTabsHeight = 0;
    static constexpr double tabsAdaptive = 60;
    static constexpr double topAdaptive = 60;
    static constexpr double tabsHeight = 165;

    // Caps, prices and limits.
    static constexpr int playerMaxLv = 80;
    static constexpr int commandMaxLv = 80;
    static constexpr int prestigeMaxLv = 80;
    static constexpr int boomMaxLv = 80;
    static constexpr int skillResetPrice = 58;
    static constexpr int autoBuildPrice = 238;
    static constexpr int autoBuildTime = 4;
    static constexpr int dailyTaskRefreshPrice = 5;
    static constexpr int dailyTaskResetPrice = 25;
    static constexpr int partWarehouseMaxCount = 107;
    static constexpr int pieceWarehouseMaxCount = 75;
    static constexpr int LegionWelfareMaxLV = 30;
    static constexpr double ResIconScale = 0.6;

    // Team and campaign panels.
    static constexpr double UITeamDetailScale = 1;
    static constexpr double UITeamDetailSoldierScale = 0.8;
    static constexpr engine::Vec2 UISoldierAnchorPoint{0.5, 0.42};
    static constexpr engine::Vec2 RegionBoxPos{60, -20};
    static constexpr engine::Vec2 RegionKnifePos{58, 70};
    static constexpr double RegionBoxScale = 0.75;
    static constexpr double RegionKnifeScale = 1;
    static constexpr engine::Color3B hitBuildColor{178, 178, 178};

    // World map.
    struct LevelScale {
        // Both ends belong to the band: level 29 falls in 1 to 29 and scales by 0.35, level 30
        // starts the next and scales by 0.45. Bands must not overlap or leave a gap; levels above
        // 60 have no row.
        int fromLevel;
        int toLevel;
        double scale;
    };
    struct PlacedEffect {
        std::string_view effectName;
        engine::Vec2 pos;
    };
    static constexpr double worldMapScale = 0.9;
    static constexpr double worldMapBuildScale = 0.65;
    static constexpr std::array<LevelScale, 2> worldMapResScaleConf{
        {{1, 29, 0.35}, {30, 60, 0.45}}};
    static constexpr engine::Vec2 WorldResTitlePos{0, 100};
    static constexpr engine::Vec2 WorldPlayerTitlePos{0, 70};
    // By resource type 1 to 5.
    static constexpr std::array<Keyed<int, PlacedEffect>, 5> worldMapEffects{{
        {1, {"rgb-yinkuang", {0, 0}}},
        {2, {"rgb-tiekuang", {0, 0}}},
        {3, {"rgb-muchang", {0, 0}}},
        {4, {"rgb-shikuang", {0, 0}}},
        {5, {"rgb-daotian", {0, 0}}},
    }};

    // City map.
    static constexpr bool mainSceneTouchBegan = true;
    static constexpr bool mainSceneTouchEnd = false;
    static constexpr engine::Vec2 centerPos{270, 380};
    static constexpr double fromScale = 2;
    static constexpr double toScale = 0.5;
    static constexpr double delay = 0.5;

    // City panel.
    static constexpr std::array<int, 5> mainSceneBuildLocked{12, 15, 18, 19, 20};
    // A list and not a range: 19 is missing between 18 and 20, so test membership and do not
    // compare against the ends.
    static constexpr std::array<int, 9> hideLevelList{11, 12, 13, 14, 15, 16, 17, 18, 20};
    static constexpr bool mainSceneInit = false;
    static constexpr bool mainSceneisShowLevel = true;
    static constexpr engine::Vec2 mainSceneResTitlePos{-50, 0};
    static constexpr bool isTrueWaterPos = true;

    // Building labels, by building key (type "-" index).
    static constexpr std::string_view keyTitle = "title";
    static constexpr std::string_view keyIcon = "icon";
    static constexpr std::string_view keyIconScale = "iconScale";
    static constexpr double defIconScale = 1;
    static constexpr double defTitleScale = 1;
    // A title position is required, while icon and iconScale may be absent. Absent is not the same
    // as zero: "12-5" gives neither, whereas an icon of {0, 0} would be a real position.
    struct BuildingInfo {
        std::optional<double> iconScale;
        engine::Vec2 title;
        std::optional<engine::Vec2> icon;
    };
    static constexpr std::array<Keyed<std::string_view, BuildingInfo>, 2> buildingInfoPos{{
        {"1-1", {1.2, {0, -100}, engine::Vec2{130, 100}}},
        {"12-5", {std::nullopt, {0, -70}, std::nullopt}},
    }};

    // Ambient effects at marker nodes of the city layout.
    struct AmbientEffect {
        std::string_view effectName;
        // Text even where it looks like a number: "16" names a marker and is neither a coordinate
        // nor an index.
        std::string_view pos;         // the marker's name
        std::optional<double> scale;  // none given: the effect's own
    };
    // An effect name may fill several rows, so it does not identify one; the marker does, since no
    // marker is used twice in this table or in MainSceneWaterPos.
    static constexpr std::array<AmbientEffect, 10> MainSceneEffectPos{{
        {"rpg-a-horizontal-plane", "16", 2.0},
        {"rpg-marinesxi", "21", 1.2},
        {"rpg-marinesxi", "23", 1.2},
        {"rpg-marinesxi", "24", 1.2},
        {"rpg-marinesxi", "26", 1.2},
        {"rpg-marinesxi", "27", 1.2},
        {"rpg-marinesxi", "28", 1.2},
        {"rpg-marinesxi", "29", 1.2},
        {"rpg-marinesxi", "31", 1.2},
        {"rpg-marinesxi", "32", 1.2},
    }};
    static constexpr std::array<AmbientEffect, 9> MainSceneWaterPos{{
        {"rgb-city-flow", "1", std::nullopt},
        {"rgb-city-flow", "3", std::nullopt},
        {"rgb-city-flow", "5", std::nullopt},
        {"rgb-city-flow", "6", std::nullopt},
        {"rgb-city-tivers", "11", std::nullopt},
        {"rgb-city-tivers", "12", std::nullopt},
        {"rgb-city-tivers", "13", std::nullopt},
        {"rgb-city-tivers", "14", std::nullopt},
        {"rgb-fall", "34", std::nullopt},
    }};
    // Per building key: one or two effects (an empty second name: none) at
    // the markers "pos1" and "pos2", scale 1.
    static constexpr std::array<Keyed<std::string_view, std::array<std::string_view, 2>>, 8>
        MainSceneBuildEffectPos{{
            {"13-6", {"rpg-generals", ""}},
            {"20-17", {"rpg-gear", "rpg-tap"}},
            {"11-11", {"rpg-gears", "rpg-light"}},
            {"17-14", {"rpg-the-fire", ""}},
            {"8-12", {"rpg-the-ball", "rpg-water-wheel"}},
            {"15-8", {"rpg-gossip", ""}},
            {"14-7", {"rpg-lava", "rpg-the-flags"}},
            {"10-4", {"rpg-the-flagss", ""}},
        }};

    // Walking soldiers 1 and 2.
    struct SoldierWalk {
        int count;
        double moveDelay;
        std::string_view pos;
        double standDelay;
        double standScale;
        std::array<std::string_view, 2> effectName;
    };
    // The two rows differ only in moveDelay, 6 against 12.4 seconds, and in the marker; a change
    // to the shared look must be made in both.
    static constexpr std::array<Keyed<int, SoldierWalk>, 2> MainSceneSoldierEff{{
        {1, {1, 6, "movPos1", 0.4, 1.2, {"rpg-the-soldiers", "rpg-the-marines"}}},
        {2, {1, 12.4, "movPos2", 0.4, 1.2, {"rpg-the-soldiers", "rpg-the-marines"}}},
    }};

    // Birds.
    static constexpr double birdScale = 2;
    static constexpr int birdWaitDelay = 3000;  // ms
    static constexpr std::string_view birdEffect1 = "rpg-the-eagle";
    static constexpr std::string_view birdEffect2 = "rpg-the-eagles";
    static constexpr std::string_view birdAudio = "yx_bird";
    static constexpr int birdMaxCount = 1;
    static constexpr Range birdBeginRandomY{0, 480};
    static constexpr Range birdEndPosX{2200, 3000};
    static constexpr Range birdEndPosY{1200, 2300};
    // Two to two and a half minutes. This wait and birdWaitDelay are in milliseconds while
    // birdFlyDelay is in seconds, so they cannot be added without converting.
    static constexpr Range birdBeginRandomWait{120000, 150000};  // ms
    static constexpr Range birdFlyDelay{20, 25};
    static constexpr Range birdFlyCount1{1, 10};
    static constexpr Range birdFlyCount2{40, 200};
    static constexpr engine::Vec2 bezierPos1{200, 0};
    static constexpr engine::Vec2 bezierPos2{200, 0};

    // Field-building effect.
    struct NamedEffect {
        std::string_view effectName;
        double scale;
    };
    static constexpr NamedEffect FieldBuildEffectConf{"rpg-the-particle", 1};
    static constexpr engine::Vec2 fieldEffPos{0, 20};
    static constexpr double fieldEffEndDelay = 3;
    static constexpr double fieldEffRotateAncle = 6;
    static constexpr double fieldEffRotateDelay = 0.3;
    static constexpr double fieldEffDelay = 1.6;
    static constexpr Range fieldEffSca{0, 1.5};
    // Three values, so this is not a Range and does not fit where a pair is expected.
    static constexpr std::array<double, 3> fieldEffMov{-50, 20, 50};
    // Equal ends pin the draw to 0.8; keeping the pair lets the time be spread later without
    // changing its type.
    static constexpr Range fieldEffMovDelay{0.8, 0.8};
    static constexpr double fieldEffMovRate = 1;
    // Both ranges list the lower end first. For type 22, movY runs from -5 to 0, while movT has
    // equal ends and is fixed at 1.5 seconds.
    struct BuildAction {
        double rate;
        Range movY;
        Range movT;
    };
    // By building type.
    static constexpr std::array<Keyed<int, BuildAction>, 1> buildAction{
        {{22, {1, {-5, 0}, {1.5, 1.5}}}}};

    // Frame animations preloaded when the scene is entered ("effect/frame/<name>.plist").
    static constexpr std::array<Keyed<int, std::string_view>, 29> ScenePreEffects{{
        {1, "rpg-levelup"},        {6, "rpg-Running-water"},
        {8, "rpg-drainage"},       {9, "rpg-a-horizontal-plane"},
        {11, "rpg-the-sun"},       {13, "rpg-generals"},
        {14, "rpg-gear"},          {15, "rpg-tap"},
        {16, "rpg-gears"},         {17, "rpg-light"},
        {18, "rpg-the-fire"},      {19, "rpg-the-ball"},
        {20, "rpg-water-wheel"},   {21, "rpg-gossip"},
        {22, "rpg-lava"},          {23, "rpg-the-flags"},
        {26, "rpg-smoke"},         {27, "rpg-the-flagss"},
        {28, "rpg-the-eagle"},     {29, "rpg-the-eagles"},
        {30, "rpg-marinesxil"},    {33, "rpg-green"},
        {34, "rpg-orange"},        {35, "rpg-blue"},
        {36, "rpg-purple"},        {37, "rpg-Acompass"},
        {38, "rpg-the-marines"},   {39, "rpg-the-soldiers"},
        {40, "rpg-The-waterfall"},
    }};

    // Scene codes sent with the system's scene request: 1 the world boss, 2 the legion melee.
    static constexpr std::array<Keyed<int, int>, 2> Scene{{{1, 1}, {2, 2}}};

    // Reward ticker of the treasure hunt.
    static constexpr double RichTxt_LineDelay = 3;
    static constexpr double RichTxt_FadeInDelay = 1;
    static constexpr double RichTxt_MoveDstY1 = 200;
    static constexpr double RichTxt_MoveToDelay = 6;
    static constexpr double RichTxt_FadeOutDelay = 1;
    static constexpr double RichTxt_MoveDstY2 = 400;
    // The RichTxt_X_ values are a set of their own: its move time is 6.5 against 6 above, and a
    // change to one set does not reach the other.
    static constexpr int RichTxt_X_FontSize = 24;
    static constexpr double RichTxt_X_LineDelay = 3;
    static constexpr double RichTxt_X_MoveToDelay = 6.5;
    static constexpr double RichTxt_X_MoveInitY = 275;
    // Colours are hex text here, unlike hitBuildColor, which is an engine colour value.
    static constexpr std::string_view RichTxt_X_NameColor = "#eebf00";
    static constexpr std::string_view RichTxt_X_InfoColor = "#ffffff";

    // Role bar sunshine.
    static constexpr double sunshineScale = 1.5;
    static constexpr bool sunshineIsShow = false;
    static constexpr bool isSunshineImgShow = false;
    static constexpr std::string_view sunshine2Url = "images/common/sunshine.png";
    static constexpr double sunshine2Scale0 = 1;
    static constexpr double sunshine2Scale1 = 1.1;
    static constexpr double sunshine2Delay = 25;
    // Independent of sunshineIsShow: as set, the first sunshine is switched off and this second
    // one on.
    static constexpr bool sunshine2IsShow = true;
    static constexpr double sunshine2MaxR = 2;
    static constexpr int sunshine2Fade0 = 200;
    static constexpr int sunshine2Fade1 = 255;
    static constexpr double sunshine2Delay2 = 5;
    static constexpr engine::Vec2 sunshine2Pos{890, 180};
    static constexpr engine::Vec2 ancPoint{1, 1};
};

}  // namespace game
