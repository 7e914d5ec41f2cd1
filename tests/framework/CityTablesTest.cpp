// The city's design tables as shipped: the rows given for them, and the rules
// the authored level and research rows keep (a row for every level, an empty
// cost only on the top level, prestige one above the level, costs that fit in
// 32 bits), which the building and production code relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "game/const/TextWords.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

// Reads the shipped tables through a manager built afresh for each test. The two helpers serve the
// level checks: level() finds the row and pairs() builds the cost it is compared with.
class CityTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};

    // The level row of a building type, from the table that holds its levels.
    ConfigRow level(int type, int lv) {
        // Types 1 to 7 keep their levels in one table and the types from 8 up in the other, so
        // level(8, 0) reads BuildFunctionConfig. The test that walks all types repeats this split,
        // and the two have to change together. An absent level gives an empty row, which callers
        // test before reading it.
        const char* table = type <= 7 ? "BuildResourceConfig" : "BuildFunctionConfig";
        return config.getInfoFindByTwoKey(table, "type", type, "lv", lv);
    }

    static Value pairs(std::initializer_list<std::pair<int, int>> list) {
        // The order of the arguments is kept, and the result is compared as a whole list, so the
        // pairs must be passed in the order of the cell: 202, 204, 203.
        Value v = Value::list({});
        for (auto [id, amount] : list) v.push(Value::list({id, amount}));
        return v;
    }
};

Value soldierNeed(int iron, int stones, int wood, int food) {
    // The cell holds its cost as JSON text, so the list is turned into text before the comparison.
    // Wood, 203, comes after stones, 204, although its id is lower: soldierNeed(180, 90, 90, 7)
    // pairs 202 with 180, 204 with 90, 203 with 90 and 205 with 7, in that order.
    return Value(Value::list({Value::list({202, iron}), Value::list({204, stones}),
                              Value::list({203, wood}), Value::list({205, food})})
                     .toJson());
}

TEST_F(CityTablesTest, PlotsAndInCityBuildingsAreTheGivenRows) {
    GivenTable blank{"BuildBlankConfig", {"ID", "type", "openlv", "canbulid"}, {}};
    blank.rows.push_back({1, 1, 3, "[2]"});
    // The opening level climbs by ten per plot, from 10 for plot 2 to 60 for plot 7.
    for (int id = 2; id <= 7; ++id) blank.rows.push_back({id, 2, 10 * (id - 1), "[6]"});
    for (int id = 8; id <= 12; ++id) blank.rows.push_back({id, 3, 0, "[4,5,3]"});
    // The opening level climbs by two per plot, from 2 for plot 13 to 60 for plot 42. Plots 8 to
    // 12 before them have 0.
    for (int id = 13; id <= 42; ++id) blank.rows.push_back({id, 3, 2 * (id - 12), "[4,5,3]"});
    testsupport::expectGivenRows(config, blank);

    // An empty Value stands for a cell without a value, which is not the same as 0: openfn is
    // empty on rows 1 to 14 and 1 on rows 15 to 19. A moduleName of one space is real cell text
    // and has to be kept. Types 7 and 9 each appear on two rows, so only the ID identifies a row
    // here.
    const Value none;
    testsupport::expectGivenRows(
        config,
        {"BuildOpenConfig",
         {"ID", "type", "name", "moduleName", "opentype", "condition", "initlevel", "openfn"},
         {{1, 1, "官邸", " ", 1, 0, 1, none},
          {2, 9, "兵营", "BarrackModule", 1, 0, 1, none},
          {3, 9, "兵营", "BarrackModule", 3, 22, 0, none},
          {4, 10, "校场", "BarrackModule", 3, 13, 0, none},
          {5, 12, "大军基地", " ", 1, 0, 0, none},
          {6, 13, "将军府", "HeroHallModule", 1, 0, 0, none},
          {7, 14, "军械坊", "PartsModule", 1, 21, 0, none},
          {8, 15, "军师府", "ConsigliereModule", 1, 24, 0, none},
          {9, 7, "仓库", "WarehouseModule", 3, 4, 0, none},
          {10, 7, "仓库", "WarehouseModule", 3, 15, 0, none},
          {11, 11, "工匠坊", "BarrackModule", 3, 7, 0, none},
          {12, 8, "太学院", "ScienceMuseumModule", 1, 0, 0, none},
          {13, 16, "演武场", "ArenaModule", 1, 14, 0, none},
          {14, 17, "军团大厅", "LegionSceneModule", 1, 12, 1, none},
          {15, 18, "军制所", " ", 2, 0, 0, 1},
          {16, 19, "皇帝雕像", " ", 1, 0, 0, 1},
          {17, 20, "军工所", " ", 1, 0, 0, 1},
          {18, 21, "船坞", "ShipyardModule", 1, 0, 0, 1},
          {19, 22, "船", "BoatModule", 1, 0, 0, 1}}});
}

TEST_F(CityTablesTest, SheetsWorkshopAndSciencesAreTheGivenRows) {
    GivenTable sheet{"BuildSheetConfig", {"ID", "type", "power", "prosheet", "prospeeditem", "typesheet"}, {}};
    const Value none;
    // Fills all 18 rows with the plain form first. Type 3 gets typesheet 1, type 9 gets 2 and type
    // 15 gets 0.
    for (int type = 1; type <= 18; ++type) {
        int typesheet = type <= 7 ? 1 : type <= 11 ? 2 : 0;
        sheet.rows.push_back({type, type, "[]", none, "[]", typesheet});
    }
    const char* troopItems = "[3144,3145,3146,3141,3147,3142,3143]";
    // The rows vector counts from 0, so rows[7] is building 8. These four assignments replace rows
    // made by the loop and therefore have to follow it.
    sheet.rows[7] = {8, 8, "[77]", "ScienceLv", "[3154,3155,3151,3152,3153]", 2};
    sheet.rows[8] = {9, 9, "[82]", "ArmProduct", troopItems, 2};
    sheet.rows[9] = {10, 10, "[83]", "ArmRemould", troopItems, 2};
    sheet.rows[10] = {11, 11, "[]", "ItemMade", "[]", 2};
    testsupport::expectGivenRows(config, sheet);
    // Types 19 to 22 do have level rows, but no sheet, so a reader of this table has to cope with
    // an empty row for them.
    for (int type = 19; type <= 22; ++type)
        EXPECT_FALSE(config.getInfoFindByOneKey("BuildSheetConfig", "type", type)) << type;

    GivenTable made{"ItemMadeConfig",
                    {"ID", "name", "icon", "Lvneed", "commanderLv", "need", "itemneed", "timeneed"},
                    {}};
    // Naming std::tuple on the first entry fixes the element type for the others. Only the id,
    // name and icon vary, and the six rows share one requirement, cost and time.
    for (auto [id, name, icon] : {std::tuple{3031, "铁矿开采[4H]", 10531}, {3041, "石料开采[4H]", 10532},
                                  {3051, "木材开采[4H]", 10533}, {3061, "粮食开采[4H]", 10534},
                                  {3071, "银币开采[4H]", 10535}, {3111, "急行军[30M]", 10604}})
        made.rows.push_back({id, name, icon, "[11,1]", 0, "[[201,10000]]", "[[4012,1]]", 28800});
    testsupport::expectGivenRows(config, made);

    // The position in this list decides the science: entry 0 is scienceType 1. Moving a line would
    // give its name and text to another science.
    const char* sciences[][2] = {
        {"铁矿精炼", "每级增加铁矿产量5%"}, {"步兵盔甲", "每级增加步兵生命5%"},
        {"步兵武器", "每级增加步兵攻击5%"}, {"石料打磨", "每级增加石料产量5%"},
        {"骑兵盔甲", "每级增加骑兵生命5%"}, {"骑兵武器", "每级增加骑兵攻击5%"},
        {"木材切割", "每级增加木材产量5%"}, {"枪兵盔甲", "每级增加枪兵生命5%"},
        {"枪兵武器", "每级增加枪兵攻击5%"}, {"粮食耕作", "每级增加粮食产量5%"},
        {"弓兵盔甲", "每级增加弓兵生命5%"}, {"弓兵武器", "每级增加弓兵攻击5%"},
        {"建造工艺", "每级增加建筑升级速度5%"}, {"银币铸造", "每级增加银币产量5%"},
        {"存储技术", "每级所有资源容量、仓库保护量增加5%"}, {"战斗经验", "每级增加战斗经验5%"},
        {"毅力强化", "每级增加行军速度5%"}};
    GivenTable museum{"MuseumConfig", {"ID", "scienceType", "name", "desc", "icon", "reqSCenterLv"}, {}};
    // All numbers of a row come from s. Science 5 takes sciences[4], icon 10005 and a reqSCenterLv
    // of 5.
    for (int s = 1; s <= 17; ++s)
        museum.rows.push_back({s, s, sciences[s - 1][0], sciences[s - 1][1], 10000 + s, s});
    testsupport::expectGivenRows(config, museum);
}

TEST_F(CityTablesTest, SoldierTablesAreTheGivenRows) {
    // The cost fields stand in the order soldierNeed takes them, and barracks becomes the second
    // number of the Lvneed cell.
    struct Product {
        int sort, id;
        const char* name;
        int barracks, iron, stones, wood, food, time;
    };
    const Product products[] = {
        {1, 101, "步兵", 1, 180, 90, 90, 7, 3},
        {2, 201, "骑兵", 3, 180, 150, 150, 15, 8},
        {3, 301, "枪兵", 7, 240, 210, 240, 40, 20},
        {4, 401, "弓兵", 10, 360, 320, 360, 80, 40},
        {5, 102, "朴刀兵", 13, 2800, 1400, 1400, 590, 240},
        {6, 202, "游骑兵", 16, 2800, 5600, 2800, 1400, 480},
        {7, 302, "陷阵兵", 19, 5200, 5200, 10000, 3000, 860},
        {8, 402, "长弓兵", 22, 12000, 12000, 12000, 6200, 1300},
        {9, 103, "重刀兵", 25, 31000, 16000, 16000, 12000, 1800},
        {10, 203, "重骑兵", 28, 26000, 51000, 26000, 21000, 2360},
        {11, 303, "重精兵", 31, 40000, 40000, 80000, 33000, 2980},
        {12, 403, "重弓兵", 34, 81000, 81000, 81000, 51000, 3660},
        {13, 104, "巨刀兵", 37, 180000, 89000, 89000, 74000, 4400},
        {14, 204, "骠刀骑", 40, 130000, 250000, 130000, 110000, 5200},
        {15, 304, "铁甲兵", 43, 180000, 180000, 360000, 150000, 6060},
        {16, 404, "劲弩兵", 46, 320000, 320000, 320000, 200000, 6980},
        {17, 105, "神刀兵", 49, 1400000, 720000, 720000, 600000, 8900},
        {18, 205, "冲锋骑", 52, 1100000, 2200000, 1100000, 900000, 10200},
        {19, 305, "锦帆军", 55, 1400000, 1400000, 2900000, 1200000, 11560},
        {20, 405, "神机营", 58, 2400000, 2400000, 2400000, 1500000, 12980},
        {21, 108, "磐石卫士", 61, 5500000, 2700000, 2700000, 2300000, 19470},
        {22, 208, "血煞骑", 64, 3200000, 6500000, 3200000, 2700000, 23360},
        {23, 308, "先登死士", 67, 3800000, 3800000, 7700000, 3200000, 28560},
        {24, 408, "紫电劲弩", 70, 6000000, 6000000, 6000000, 3800000, 32450}};
    // A remould turns soldier from into soldier id, and tankneed asks for one of the former. The
    // name and the barracks level are left out because they are taken from the product of the same
    // id.
    struct Remould {
        int sort, id, from, iron, stones, wood, food, time;
    };
    // Tier 1 has no row, since no lower soldier leads to it, which leaves 20 rows against 24
    // products. Tier 8 follows straight on tier 5, as 108 comes from 105.
    const Remould remoulds[] = {
        {1, 102, 101, 2620, 1310, 1310, 583, 237},
        {2, 202, 201, 2620, 5240, 2620, 1371, 450},
        {3, 302, 301, 4840, 4840, 9290, 2912, 800},
        {4, 402, 401, 11050, 11050, 11050, 5960, 1180},
        {5, 103, 102, 28200, 14600, 14600, 11410, 1560},
        {6, 203, 202, 23200, 45400, 23200, 19600, 1880},
        {7, 303, 302, 34800, 34800, 70000, 30000, 2120},
        {8, 403, 402, 69000, 69000, 69000, 44800, 2360},
        {9, 104, 103, 149000, 73000, 73000, 62000, 2600},
        {10, 204, 203, 104000, 199000, 104000, 89000, 2840},
        {11, 304, 303, 140000, 140000, 280000, 117000, 3080},
        {12, 404, 403, 239000, 239000, 239000, 149000, 3320},
        {13, 105, 104, 1220000, 631000, 631000, 526000, 4500},
        {14, 205, 204, 970000, 1950000, 970000, 790000, 5000},
        {15, 305, 304, 1220000, 1220000, 2540000, 1050000, 5500},
        {16, 405, 404, 2080000, 2080000, 2080000, 1300000, 6000},
        {17, 108, 105, 4100000, 1980000, 1980000, 1700000, 10570},
        {18, 208, 205, 2100000, 4300000, 2100000, 1800000, 13160},
        {19, 308, 305, 2400000, 2400000, 4800000, 2000000, 17000},
        {20, 408, 405, 3600000, 3600000, 3600000, 2300000, 19470}};

    // Tier 8 needs a player level and two items, one of them its line's own.
    std::map<int, const Product*> byId;
    // The level rises by line: 108 gives 74, 208 gives 75, 308 gives 76 and 408 gives 77. Other
    // tiers give 0.
    auto levelOf = [](int id) { return id % 100 == 8 ? 73 + id / 100 : 0; };
    // Item 4012 is shared by the four lines, and the second is 4027 plus the line, so 108 asks for
    // 4028 and 408 for 4031. The lower tiers hold the text of an empty list, not a blank cell.
    auto itemsOf = [](int id) {
        return Value(id % 100 == 8 ? "[[401,4012,1],[401," + std::to_string(4027 + id / 100) + ",1]]"
                                   : "[]");
    };
    GivenTable product{"ArmProductConfig",
                       {"ID", "name", "Lvneed", "commanderLv", "need", "itemneed", "sort", "timeneed"},
                       {}};
    for (const Product& p : products) {
        // The map keeps pointers into the products array, which lives until the end of the test
        // and so outlasts their use in the remould loop.
        byId[p.id] = &p;
        product.rows.push_back({p.id, p.name, "[9," + std::to_string(p.barracks) + "]", levelOf(p.id),
                                soldierNeed(p.iron, p.stones, p.wood, p.food), itemsOf(p.id), p.sort,
                                p.time});
    }
    testsupport::expectGivenRows(config, product);

    GivenTable remould{"ArmRemouldConfig",
                       {"ID", "name", "Lvneed", "commanderLv", "need", "itemneed", "tankneed", "sort",
                        "timeneed"},
                       {}};
    for (const Remould& r : remoulds) {
        // The at() call throws when a remould has no product of the same id, so a mistyped id ends
        // the test instead of comparing made-up values.
        const Product& p = *byId.at(r.id);
        remould.rows.push_back({r.id, p.name, "[9," + std::to_string(p.barracks) + "]", levelOf(r.id),
                                soldierNeed(r.iron, r.stones, r.wood, r.food), itemsOf(r.id),
                                "[[" + std::to_string(r.from) + ",1]]", r.sort, r.time});
    }
    testsupport::expectGivenRows(config, remould);
    // A written-out cell checks the formula in itemsOf against plain text, with 4027 + 4 giving
    // 4031.
    EXPECT_EQ(config.getConfigById("ArmProductConfig", 408)["itemneed"], Value("[[401,4012,1],[401,4031,1]]"));
}

TEST_F(CityTablesTest, LevelRowsGivenForTheCommandCentreAndTheAcademy) {
    struct Given {
        int type, lv, commandlv, amount, gold, time;  // gold -1: not given
    };
    // A level costs the same amount of each of the three resources, so one number is enough: type
    // 8 at level 2 needs 304 of 202, 204 and 203.
    for (const Given& g : {Given{1, 0, 0, 3, 1, 1}, {1, 1, 0, 20, -1, 160}, {1, 2, 0, 86, -1, 330},
                           {1, 3, 0, 268, -1, 360}, {8, 0, 1, 11, 1, 1}, {8, 1, 2, 70, 1, 20},
                           {8, 2, 3, 304, 1, 70}, {8, 3, 4, 938, 1, 230}, {8, 4, 5, 2310, 1, 305}}) {
        SCOPED_TRACE(testing::Message() << "type " << g.type << " lv " << g.lv);
        ConfigRow row = level(g.type, g.lv);
        ASSERT_TRUE(row);
        EXPECT_EQ(row.getInt("commandlv"), g.commandlv);
        EXPECT_EQ(row.getJson("need"), pairs({{202, g.amount}, {204, g.amount}, {203, g.amount}}));
        if (g.gold >= 0) {
            EXPECT_EQ(row.getInt("gold"), g.gold);
        }
        EXPECT_EQ(row.getInt("time"), g.time);
        // The column is present with the value 0 for type 8, which the later has() check on types
        // 8 to 10 counts as having it.
        if (g.type == 8) {
            EXPECT_EQ(row["producteffect"], Value(0));
        }
    }
    EXPECT_EQ(level(1, 0)["effect"], Value("[]"));
    // Collecting the pairs in a map makes the check independent of their order in the cell. An id
    // listed twice would keep only its last amount.
    std::map<int64_t, int64_t> effect;
    for (const Value& pair : level(1, 1).getJson("effect").items())
        effect[pair[0].asInt()] = pair[1].asInt();
    EXPECT_EQ(effect, (std::map<int64_t, int64_t>{{51, 5000}, {52, 5000}, {53, 5000}, {54, 5000}, {55, 5000},
                                                  {57, 300}, {58, 300}, {59, 300}, {60, 300}, {61, 300}}));

    // Indexed by level, with 13 times for levels 0 to 12. The loop bound has to follow the length
    // of this array.
    const int times[] = {5, 360, 1040, 1730, 2600, 3660, 4910, 6370, 8030, 9900, 12000, 14300, 16800};
    for (int lv = 0; lv <= 12; ++lv) {
        ConfigRow row = config.getInfoFindByTwoKey("ScienceLvConfig", "level", lv, "scienceType", 1);
        ASSERT_TRUE(row) << lv;
        EXPECT_EQ(row.getInt("time"), times[lv]) << lv;
        // Science 1 shows the plain lv + 1. Later sciences have a higher floor, which the test
        // over all sciences covers.
        EXPECT_EQ(row.getInt("reqSCenterLv"), lv + 1) << lv;
    }
    // Reads the raw cell, so the expected values are texts. Each entry has three parts with the
    // amount last, unlike the two-part entries of the building costs.
    auto need = [&](int lv) {
        return config.getInfoFindByTwoKey("ScienceLvConfig", "level", lv, "scienceType", 1)["need"];
    };
    EXPECT_EQ(need(0), Value("[[407,201,600],[407,204,800],[407,203,800]]"));
    EXPECT_EQ(need(1), Value("[[407,201,2400],[407,204,3700],[407,203,3700]]"));
    EXPECT_EQ(need(2), Value("[[407,201,6800],[407,204,10800],[407,203,10800]]"));
    EXPECT_EQ(need(12), Value("[[407,201,458000],[407,204,1080000],[407,203,1080000]]"));
}

// Every amount of a cost list is a positive number a 32-bit field holds.
void expectCosts(const Value& list, std::size_t amountAt, const std::string& where) {
    // The index amountAt is 1 for building costs such as [202,20] and 2 for science costs such as
    // [407,201,600]. An empty list passes without a single check, so whether a cost may be empty
    // has to be tested by the caller.
    for (const Value& entry : list.items()) {
        // Read as 64 bits, so that an amount above the 32-bit limit is seen at its full size by
        // the comparison below.
        int64_t amount = entry[amountAt].asInt();
        EXPECT_GT(amount, 0) << where;
        EXPECT_LE(amount, std::numeric_limits<int32_t>::max()) << where;
    }
}

TEST_F(CityTablesTest, TheCommandCentreGoesByOneNameInEveryText) {
    // This row is the reference, pinned to a literal once, and the other places are compared with
    // it. Renaming the building means changing the level rows, the BuildOpenConfig row, the text
    // word and the three error texts together.
    const std::string name = level(1, 1).getText("name");
    EXPECT_EQ(name, "官邸");
    EXPECT_EQ(config.getConfigById("BuildOpenConfig", 1).getText("name"), name);
    EXPECT_EQ(game::TextWords::getTextWord(812), name) << "the command icons' name";
    for (const char* code : {"100001-5", "100006-24", "280001-5"}) {
        const std::string info =
            config.getInfoFindByOneKey("ErrorCodeConfig", "code", Value(code)).getText("info");
        // Searching backwards from position 0 can only match at the start, so the text has to
        // begin with the name and not merely contain it.
        EXPECT_EQ(info.rfind(name, 0), 0u) << code << ": " << info;
    }
}

TEST_F(CityTablesTest, EveryBuildingTypeHasARowPerLevelAndAnEmptyCostOnlyOnTop) {
    for (int type = 1; type <= 22; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const char* table = type <= 7 ? "BuildResourceConfig" : "BuildFunctionConfig";
        std::size_t rows = config.getInfosFilterByOneKey(table, "type", type).size();
        ASSERT_GT(rows, 0u);
        // Levels count from 0, so 81 rows make 80 the top. As the loop then asks for each level up
        // to it, a duplicate row cannot hide a gap: the count would stay the same but one lookup
        // would come back empty.
        const int top = static_cast<int>(rows) - 1;
        // Types 18 to 22 have a single row, level 0, which is thus their top and has an empty
        // cost.
        EXPECT_EQ(top, type <= 17 ? 80 : 0);
        for (int lv = 0; lv <= top; ++lv) {
            ConfigRow row = level(type, lv);
            ASSERT_TRUE(row) << "no level " << lv;
            Value need = row.getJson("need");
            ASSERT_TRUE(need.isList()) << lv;
            // Checks both directions at once: a lower level with an empty cost fails, and so does
            // a top level with a cost.
            EXPECT_EQ(need.size() == 0, lv == top) << lv;
            expectCosts(need, 1, "level " + std::to_string(lv));
            EXPECT_GT(row.getInt("time"), 0) << lv;
            EXPECT_LE(row.getInt("time"), std::numeric_limits<int32_t>::max()) << lv;
            // The command centre has 0 on all its levels, since it does not depend on itself. The
            // others have one more than the row's level, so type 8 at level 3 has 4.
            EXPECT_EQ(row.getInt("commandlv"), type == 1 ? 0 : lv + 1) << lv;
            EXPECT_EQ(row.has("producteffect"), type >= 8 && type <= 10) << lv;
        }
    }
}

TEST_F(CityTablesTest, EverySciencesStepsRunFromZeroWithPrestigeOneAboveTheLevel) {
    for (ConfigRow science : config.getConfigData("MuseumConfig")) {
        const int64_t type = science.getInt("scienceType");
        SCOPED_TRACE(testing::Message() << "science " << type);
        std::set<int64_t> levels;
        // The steps are picked by science and may come in any order, because the level set below
        // does the sorting.
        for (ConfigRow step : config.getInfosFilterByOneKey("ScienceLvConfig", "scienceType", type)) {
            const int64_t lv = step.getInt("level");
            // A level already in the set fails here, so the size check below counts distinct
            // levels. Twenty of them ending at 19 are the run 0 to 19, as long as none is
            // negative.
            EXPECT_TRUE(levels.insert(lv).second) << lv;
            EXPECT_EQ(step.getInt("reqPrestigeLv"), lv + 1);
            // The science's own number is the floor. Science 5 needs 5 for levels 0 to 4, then 6
            // at level 5, while science 17 stays at 17 up to level 16.
            EXPECT_EQ(step.getInt("reqSCenterLv"), std::max(type, lv + 1));
            EXPECT_GT(step.getInt("time"), 0);
            expectCosts(step.getJson("need"), 2, "level " + std::to_string(lv));
        }
        ASSERT_EQ(levels.size(), 20u);
        EXPECT_EQ(*levels.rbegin(), 19);
        // The next-step search past the top finds nothing, its fallback the top step.
        EXPECT_FALSE(config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", type, "reqPrestigeLv", 21));
        EXPECT_TRUE(config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", type, "reqPrestigeLv", 20));
    }
}

TEST_F(CityTablesTest, SpeedUpItemsAndProductsHaveItemRows) {
    // Minutes one item saves, by the last digit of its id.
    const std::map<int, int64_t> minutes = {{1, 60}, {2, 480}, {3, 1440}, {4, 5}, {5, 15}, {6, 30}, {7, 180}};
    // These seven are on none of the sheets and are added by hand. The sheets bring 3141 to 3147,
    // listed for both type 9 and type 10 but kept once by the set, and 3151 to 3155, which makes 7
    // + 7 + 5 = 19.
    std::set<int64_t> speedUps = {3134, 3135, 3136, 3131, 3137, 3132, 3133};
    for (ConfigRow sheet : config.getConfigData("BuildSheetConfig"))
        for (const Value& id : sheet.getJson("prospeeditem").items()) speedUps.insert(id.asInt());
    EXPECT_EQ(speedUps.size(), 19u);
    for (int64_t id : speedUps) {
        ConfigRow item = config.getConfigById("ItemConfig", id);
        ASSERT_TRUE(item) << id;
        // Item 3154 ends in 4 and has to save 5 minutes, item 3143 ends in 3 and saves 1440. An id
        // ending in 0, 8 or 9 makes at() throw, so a new kind of item needs an entry in the map
        // first.
        EXPECT_EQ(item.getJson("effect")[0][0].asInt(), minutes.at(static_cast<int>(id % 10))) << id;
    }
    // The items that the tier 8 soldiers ask for: the shared 4012 and one for each line.
    std::set<int64_t> needed = {4012, 4028, 4029, 4030, 4031};
    // The key of a workshop row is also the id of the item it makes, so it needs an ItemConfig row
    // of its own.
    for (ConfigRow made : config.getConfigData("ItemMadeConfig")) needed.insert(made.key().asInt());
    for (int64_t id : needed) EXPECT_TRUE(config.getConfigById("ItemConfig", id)) << id;
}

TEST_F(CityTablesTest, TextsNameEachBuildingByItsTableName) {
    // The toasts and lock lines that name a building, with the building's type.
    struct Case {
        int text;
        int type;
    };
    for (const Case c : {Case{305, 8}, Case{317, 11}, Case{823, 1}, Case{830, 1},
                         Case{8009, 9}, Case{8011, 11}, Case{8310, 8}, Case{8311, 8},
                         Case{18109, 8}, Case{18110, 9}, Case{18111, 10}}) {
        SCOPED_TRACE(c.text);
        // Level 1 exists only for types 1 to 17, so a case for a later type would have to read
        // level 0.
        const std::string name = level(c.type, 1).getText("name");
        // An empty name would be found in any text, and the search below would then pass without
        // proving anything.
        ASSERT_FALSE(name.empty());
        // A missing text word becomes an empty string, which fails the search and prints instead
        // of being read as a value.
        const std::string text(game::TextWords::getTextWord(c.text).value_or(""));
        EXPECT_NE(text.find(name), std::string::npos) << text << " does not say " << name;
    }
    // The refusals that name the building short of a level.
    for (const auto& [code, type] : {std::pair{"100006-10", 9}, std::pair{"100006-13", 11},
                                     std::pair{"100006-20", 8}}) {
        const std::string info =
            config.getInfoFindByOneKey("ErrorCodeConfig", "code", Value(code)).getText("info");
        EXPECT_EQ(info.rfind(level(type, 1).getText("name"), 0), 0u) << code << ": " << info;
    }
}

}  // namespace
