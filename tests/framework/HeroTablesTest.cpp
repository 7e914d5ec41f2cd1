// The hero tables as shipped: the rows the design gives, the rules the other
// rows follow, and the links between the tables that the hero screens and the
// fight values follow (type -> show row, talents, star rows, strategics,
// formation levels).
#include <gtest/gtest.h>

#include <set>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "framework/utils/StringUtils.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

class HeroTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};

    // Hero ids are grouped by colour, and each bound is the last id of its group: 15 gives 3 and
    // 16 gives 4. Ids above 21 all give 5, so callers must sort out the cards from 101 on before
    // asking.
    static int colourOf(int64_t heroId) {
        return heroId <= 7 ? 1 : heroId <= 11 ? 2 : heroId <= 15 ? 3 : heroId <= 21 ? 4 : 5;
    }
};

TEST_F(HeroTablesTest, HeroTypesKeepTheGivenRowsAndEveryTypeHasAShowRow) {
    GivenTable given{
        "HeroConfig",
        {"ID",          "hpMax",   "hpMaxgrow",   "atk",       "atkgrow",     "hitRate",
         "hitRategrow", "criRate", "criRategrow", "dodgeRate", "dodRategrow", "defRate",
         "defRategrow", "lead",    "brave",       "sta",       "command",     "lvmax",
         "starmax",     "talent",  "Strategics",  "color",     "type",        "eatedExp"},
        {{1,  4050, 843, 640, 129, 204, 19, 194,   19,      124, 12, 124,
          12, 64,   65,  72,  3,   35,  1,  "[1]", "[101]", 1,   0,  0},
         {3,  4110, 847, 630, 127, 174, 17, 174,   17,      144, 14, 144,
          14, 72,   67,  70,  4,   35,  1,  "[3]", "[101]", 1,   0,  0},
         {6,  4200, 853, 630, 127, 174, 17, 174,   17,      174, 17, 174,
          17, 73,   70,  70,  5,   35,  1,  "[6]", "[101]", 1,   0,  0}},
        false};
    testsupport::expectGivenRows(config, given);

    // Indexed by id - 101, so card 108 is worth 15000. The values do not rise throughout: the last
    // two cards give 800 and 1200.
    const int cardExp[] = {50, 100, 200, 500, 1000, 3000, 6000, 15000, 800, 1200};
    // Indexed by colour - 1. A null entry means that the show row must lack the column altogether,
    // which is the case for colours 1 and 2.
    const char* frames[] = {nullptr, nullptr, "Item_blue", "Item_purple", "Item_orange"};
    std::set<std::string> names;
    for (ConfigRow hero : config.getConfigData("HeroConfig")) {
        const int64_t id = hero.key().asInt();
        SCOPED_TRACE(id);
        const bool card = id >= 101 && id <= 110;
        // This stops the test on an unknown id before it can index cardExp or frames out of range;
        // card 110 reaches the last of the ten values.
        ASSERT_TRUE(card || (id >= 1 && id <= 27));
        EXPECT_EQ(hero.getInt("type"), card ? 1 : 0);
        // The insertion reports false for a name already seen, so two types with the same name
        // fail here.
        EXPECT_TRUE(names.insert(hero.getText("name")).second);
        EXPECT_EQ(hero.getInt("dodgeRate"), hero.getInt("defRate"));

        ConfigRow show = config.getConfigById("HeroShowConfig", Value(id));
        ASSERT_TRUE(show);
        EXPECT_EQ(show.getText("name"), hero.getText("name"));
        // The cell is a list of lines, each a list of pieces. Position 1 of a piece must be 18 and
        // position 2 the colour text; position 0 is left unchecked.
        const Value lines = show["getinfo"];
        ASSERT_EQ(lines.size(), card ? 1u : 2u);
        for (const Value& line : lines.items()) {
            for (const Value& piece : line.items()) {
                EXPECT_EQ(piece[1].asInt(), 18);
                EXPECT_EQ(piece[2].asText(), "#eed6aa");
            }
        }
        if (card) {
            EXPECT_EQ(hero.getInt("eatedExp"), cardExp[id - 101]);
            EXPECT_FALSE(show.has("color"));
            EXPECT_FALSE(show.has("effectframe"));
            // Cards have no colour, talent or strategics to follow, so the rest of the loop is for
            // heroes only.
            continue;
        }
        const int colour = colourOf(id);
        EXPECT_EQ(hero.getInt("color"), colour);
        EXPECT_EQ(show.getInt("color"), colour);
        EXPECT_EQ(show.has("effectframe"), frames[colour - 1] != nullptr);
        if (frames[colour - 1]) {
            EXPECT_EQ(show.getText("effectframe"), frames[colour - 1]);
        }
        EXPECT_EQ(hero.getInt("eatedExp"), 0);
        EXPECT_LE(hero.getInt("starmax"), 5);
        // A hero has exactly one talent, numbered like the hero itself: hero 6 expects [6]. The
        // loop below then makes sure that this number leads to a talent row.
        EXPECT_EQ(hero.getText("talent"), "[" + std::to_string(id) + "]");
        for (const Value& talent : hero.getJson("talent").items())
            EXPECT_TRUE(config.getConfigById("HeroGiftConfig", talent)) << talent.toJson();
        for (const Value& strategics : hero.getJson("Strategics").items())
            EXPECT_TRUE(config.getConfigById("StrategicsConfig", strategics))
                << strategics.toJson();
    }
    // The 27 heroes and 10 cards make 37. As each of them has a show row under its own id, the
    // same size for the show table rules out show rows without a type.
    EXPECT_EQ(config.getConfigData("HeroConfig").size(), 37u);
    EXPECT_EQ(config.getConfigData("HeroShowConfig").size(), 37u);
    // The old placeholder types are gone.
    EXPECT_FALSE(config.getConfigById("HeroConfig", Value(2001)));
    EXPECT_FALSE(config.getConfigById("HeroShowConfig", Value(2002)));
}

TEST_F(HeroTablesTest, TalentsAreTwoLinesWithTheirIdAsIcon) {
    const auto& gifts = config.getConfigData("HeroGiftConfig");
    EXPECT_EQ(gifts.size(), 27u);
    for (int id = 1; id <= 27; ++id) {
        ConfigRow gift = gifts.find(Value(id));
        ASSERT_TRUE(gift) << id;
        const std::string info = gift.getText("info");
        // One newline means two lines of text; a trailing newline would count as well and fail a
        // text that already has two lines.
        EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 1) << id;
        EXPECT_EQ(gift.getInt("icon"), id);
    }
}

TEST_F(HeroTablesTest, LevelsAreAsGivenAndTheNeedsAndOffersFollowTheColourRule) {
    // Each row holds five needs and then five offers. Level 1 needs 50, 75, 125, 200 and 260 and
    // offers 100, 800, 3000, 10000 and 25000, one number per colour in each half.
    const int given[11][10] = {{50, 75, 125, 200, 260, 100, 800, 3000, 10000, 25000},
                               {75, 112, 187, 300, 390, 150, 875, 3125, 10200, 25260},
                               {100, 150, 250, 400, 520, 225, 987, 3312, 10500, 25650},
                               {125, 187, 312, 500, 650, 325, 1137, 3562, 10900, 26170},
                               {150, 225, 375, 600, 780, 450, 1324, 3874, 11400, 26820},
                               {175, 262, 437, 700, 910, 600, 1549, 4249, 12000, 27600},
                               {200, 300, 500, 800, 1040, 775, 1811, 4686, 12700, 28510},
                               {225, 337, 562, 900, 1170, 975, 2111, 5186, 13500, 29550},
                               {250, 375, 625, 1000, 1300, 1200, 2448, 5748, 14400, 30720},
                               {690, 1035, 1725, 2760, 3588, 1450, 2823, 6373, 15400, 32020},
                               {862, 1293, 2156, 3450, 4485, 2140, 3858, 8098, 18160, 35608}};
    const char* needs[] = {"wexpneed", "gexpneed", "bexpneed", "pexpneed", "oexpneed"};
    const char* offers[] = {"wexpoffer", "gexpoffer", "bexpoffer", "pexpoffer", "oexpoffer"};
    GivenTable first{"HeroLevelConfig", {"ID", "lv"}, {}, false};
    // The needs must be added before the offers, because cells are matched to columns by position
    // alone.
    for (const char* n : needs) first.columns.push_back(n);
    for (const char* o : offers) first.columns.push_back(o);
    for (int level = 1; level <= 11; ++level) {
        std::vector<Value> row{level, level};
        for (int v : given[level - 1]) row.push_back(v);
        first.rows.push_back(row);
    }
    testsupport::expectGivenRows(config, first);

    // Tenths of the base value, so that 862.5 stays whole.
    const int64_t factorTenths[] = {10, 15, 25, 40, 52};
    const auto& levels = config.getConfigData("HeroLevelConfig");
    int64_t topLevel = 0;
    // The table must have exactly as many levels as the highest lvmax of any type, so raising one
    // hero's limit also calls for new level rows.
    for (ConfigRow hero : config.getConfigData("HeroConfig"))
        topLevel = std::max(topLevel, hero.getInt("lvmax"));
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(topLevel));
    // The loop ends one level early because each pass also reads the next row. The last level
    // therefore has its offers checked but not its needs.
    for (int level = 1; level < static_cast<int>(levels.size()); ++level) {
        SCOPED_TRACE(level);
        ConfigRow row = levels.find(Value(level));
        ConfigRow next = levels.find(Value(level + 1));
        ASSERT_TRUE(row);
        ASSERT_TRUE(next);
        EXPECT_EQ(row.getInt("lv"), level);
        // Twice the base: 25 (level + 1) up to level 9, 172.5 (level - 6) from 10.
        const int64_t base2 = level <= 9 ? 50 * (level + 1) : 345 * (level - 6);
        for (int c = 0; c < 5; ++c) {
            // Dividing by 20 undoes both the doubling and the tenths, and it comes last so that
            // only the final result is cut. Level 10 has 1380: times 10 gives 690, times 15 gives
            // 1035. Level 11 in the first colour comes to 862.5 and is stored as 862.
            EXPECT_EQ(row.getInt(needs[c]), base2 * factorTenths[c] / 20) << needs[c];
            // Offers add up along the levels: the first colour offers 100 at level 1 and needs 50,
            // so level 2 offers 150. Changing one need shifts the offers of all later levels.
            EXPECT_EQ(next.getInt(offers[c]), row.getInt(offers[c]) + row.getInt(needs[c]))
                << offers[c];
        }
    }
}

TEST_F(HeroTablesTest, EveryHeroHasAStarRowPerStarOpeningItsStrategicsInOrder) {
    struct Given {
        int heroId, star, hpMax, atk, hitRate, criRate, dodgeRate, defRate, command, lvneed;
        const char* itemneed;
        const char* heroneed;
        int tegicsopen;
    };
    const Given given[] = {
        {1, 1, 3350, 666, 205, 195, 125, 125, 3, 20, "[[401,4045,18]]", "[]", 101},
        {8, 1, 5560, 1021, 245, 255, 295, 295, 6, 20, "[[401,4045,25]]", "[]", 201}};
    for (const Given& g : given) {
        SCOPED_TRACE(g.heroId);
        ConfigRow row = config.getInfoFindByTwoKey("HeroStarConfig", "heroID", Value(g.heroId),
                                                   "star", Value(g.star));
        ASSERT_TRUE(row);
        // Pairing each value with its column name lets a failure say which column is wrong.
        const std::pair<const char*, int> numbers[] = {
            {"hpMax", g.hpMax},          {"atk", g.atk},
            {"hitRate", g.hitRate},      {"criRate", g.criRate},
            {"dodgeRate", g.dodgeRate},  {"defRate", g.defRate},
            {"command", g.command},      {"lvneed", g.lvneed},
            {"tegicsopen", g.tegicsopen}};
        for (auto [column, value] : numbers) EXPECT_EQ(row.getInt(column), value) << column;
        EXPECT_EQ(row.getText("itemneed"), g.itemneed);
        EXPECT_EQ(row.getText("heroneed"), g.heroneed);
        // What remouldback returns is the same text as the items the star cost.
        EXPECT_EQ(row.getText("remouldback"), g.itemneed);
    }

    // Counts the star rows the heroes call for, so that the size check at the end finds rows that
    // belong to no hero or star.
    std::size_t steps = 0;
    for (ConfigRow hero : config.getConfigData("HeroConfig")) {
        if (hero.getInt("type") == 1) continue;
        const int64_t id = hero.key().asInt();
        SCOPED_TRACE(id);
        const Value strategics = hero.getJson("Strategics");
        const int64_t starmax = hero.getInt("starmax");
        ASSERT_GE(starmax, 1);
        // Stars are numbered from 1 to starmax. A hero with starmax 1 has a row for star 1 and
        // none for 0 or 2.
        EXPECT_FALSE(
            config.getInfoFindByTwoKey("HeroStarConfig", "heroID", Value(id), "star", Value(0)));
        EXPECT_FALSE(config.getInfoFindByTwoKey("HeroStarConfig", "heroID", Value(id), "star",
                                                Value(starmax + 1)));
        for (int64_t star = 1; star <= starmax; ++star, ++steps) {
            ConfigRow row = config.getInfoFindByTwoKey("HeroStarConfig", "heroID", Value(id),
                                                       "star", Value(star));
            ASSERT_TRUE(row) << star;
            EXPECT_LE(row.getInt("lvneed"), hero.getInt("lvmax"));
            // The star opens the next strategics of the hero's list.
            ASSERT_LT(static_cast<std::size_t>(star - 1), strategics.size());
            EXPECT_EQ(row.getInt("tegicsopen"), strategics[static_cast<int>(star - 1)].asInt());
            const Value duplicate = row.getJson("heroneed");
            // An empty list means that the star asks for no duplicate hero. Otherwise it is a
            // single flat list of four cells, unlike itemneed with its nested lists, and the
            // second cell must be an existing hero type.
            if (duplicate.size() > 0) {
                ASSERT_EQ(duplicate.size(), 4u);
                EXPECT_EQ(duplicate[0].asInt(), 409);
                EXPECT_TRUE(config.getConfigById("HeroConfig", duplicate[1]));
            }
        }
    }
    EXPECT_EQ(config.getConfigData("HeroStarConfig").size(), steps);
}

TEST_F(HeroTablesTest, StrategicsAreWholeAndTheirLevelsNumberedInOrderWithCommandScaledTexts) {
    GivenTable strategics{"StrategicsConfig",
                          {"ID", "lvmax", "name", "open"},
                          {{101, 3, "白色2阶兵法", "武将到达1星"},
                           {201, 3, "绿色2阶兵法", "武将到达1星"},
                           {202, 5, "绿色3阶兵法", "武将达到2星"},
                           {301, 3, "蓝色2阶兵法", "武将到达1星"},
                           {302, 5, "蓝色3阶兵法", "武将达到2星"},
                           {303, 8, "蓝色4阶兵法", "武将到达3星"},
                           {401, 3, "紫色2阶兵法", "武将到达1星"},
                           {402, 5, "紫色3阶兵法", "武将达到2星"},
                           {403, 8, "紫色4阶兵法", "武将到达3星"},
                           {404, 10, "紫色5阶兵法", "武将达到4星"},
                           {405, 15, "紫色6阶兵法", "武将到达5星"}}};
    testsupport::expectGivenRows(config, strategics);
    // The ids run on from one strategics to the next. Strategics 101 has three levels in rows 1 to
    // 3, 201 takes rows 4 to 6, and 202 starts at 7 and ends with its fifth level at 11.
    GivenTable levels{"StrategicsLvConfig",
                      {"ID", "StrategicsID", "lv", "property", "lvupneed", "ArmGrada"},
                      {{1, 101, 1, "[[1,47],[3,2]]", "[[401,4045,5],[401,4046,1]]", 2},
                       {2, 101, 2, "[[1,95],[3,3]]", "[[401,4045,11],[401,4046,4]]", 2},
                       {3, 101, 3, "[[1,142],[3,5]]", "[[401,4045,16],[401,4046,7]]", 2},
                       {4, 201, 1, "[[1,70],[3,5]]", "[[401,4045,8],[401,4046,1]]", 2},
                       {7, 202, 1, "[[1,64],[3,13]]", "[[401,4045,8],[401,4046,1]]", 3},
                       {11, 202, 5, "[[1,321],[3,64]]", "[[401,4045,41],[401,4046,22]]", 3}},
                      false};
    testsupport::expectGivenRows(config, levels);
    EXPECT_EQ(config.getConfigById("StrategicsLvConfig", Value(1)).getText("info"),
              "提升2阶及以上兵种血量#47#,攻击#2#");

    const auto& table = config.getConfigData("StrategicsLvConfig");
    // This is the sum of the eleven lvmax values above: 3+3+5+3+5+8+3+5+8+10+15 = 68. A changed
    // lvmax changes this number too.
    EXPECT_EQ(table.size(), 68u);
    int64_t id = 0;
    for (ConfigRow kind : config.getConfigData("StrategicsConfig")) {
        for (int64_t lv = 1; lv <= kind.getInt("lvmax"); ++lv) {
            SCOPED_TRACE(std::to_string(kind.key().asInt()) + " lv " + std::to_string(lv));
            ConfigRow row = config.getInfoFindByTwoKey("StrategicsLvConfig", "StrategicsID",
                                                       kind.key(), "lv", Value(lv));
            ASSERT_TRUE(row);
            // The counter is not reset between strategics, so the level rows must follow the order
            // in which the strategics table is walked, without gaps. A level inserted in the
            // middle renumbers all rows after it.
            EXPECT_EQ(row.key().asInt(), ++id);
            const Value property = row.getJson("property");
            ASSERT_EQ(property.size(), 2u);
            // Attribute 1 comes first and 3 second. The text checks below rely on that order,
            // taking the first value for 血量 and the second for 攻击.
            EXPECT_EQ(property[0][0].asInt(), 1);
            EXPECT_EQ(property[1][0].asInt(), 3);
            // The text's numbers are the property values, so a command of 10
            // shows ten times each value.
            const std::string shown =
                framework::StringUtils::getSymmetricStr(row.getText("info"), 10);
            EXPECT_NE(shown.find("血量" + std::to_string(property[0][1].asInt() * 10)),
                      std::string::npos)
                << shown;
            EXPECT_NE(shown.find("攻击" + std::to_string(property[1][1].asInt() * 10)),
                      std::string::npos)
                << shown;
            const Value cost = row.getJson("lvupneed");
            EXPECT_GE(cost.size(), 1u);
            EXPECT_LE(cost.size(), 4u);
        }
    }
}

TEST_F(HeroTablesTest, FormationsHaveTheirTiersAndALevelRowPerLevel) {
    GivenTable formations{"FormationsConfig", {"ID", "lvmax", "info"}, {}};
    // The counter n runs on across the tiers from 0 to 19, while i restarts in each. Formation 101
    // has n = 0 and opens at level 12 with lvmax 10; formation 504 has n = 19 and opens at level
    // 50 with lvmax 30.
    for (int tier = 1, n = 0; tier <= 5; ++tier) {
        for (int i = 1; i <= 4; ++i, ++n) {
            formations.rows.push_back(
                {tier * 100 + i, 5 + 5 * tier, "兵营达到" + std::to_string(12 + 2 * n) + "级"});
        }
    }
    testsupport::expectGivenRows(config, formations);
    EXPECT_EQ(config.getConfigById("FormationsConfig", Value(101)).getText("name"), "鱼鳞阵");

    GivenTable first{"FormationLvConfig",
                     {"ID", "FormationID", "lv", "ArmKinds", "ArmGrada", "property", "lvupneed"},
                     {},
                     false};
    // Formation 101 has lvmax 10, so its levels fill rows 1 to 10. Level 3 expects
    // [[1,120],[3,6]], and the cost stays the same at each of these levels.
    for (int k = 1; k <= 10; ++k) {
        first.rows.push_back(
            {k, 101, k, 2, "[1]",
             "[[1," + std::to_string(40 * k) + "],[3," + std::to_string(2 * k) + "]]",
             "[[401,4048,15]]"});
    }
    for (int k = 1; k <= 2; ++k) {
        first.rows.push_back(
            {10 + k, 102, k, 1, "[1]",
             "[[1," + std::to_string(6 * k) + "],[3," + std::to_string(19 * k) + "]]",
             "[[401,4048,16]]"});
    }
    testsupport::expectGivenRows(config, first);
    EXPECT_EQ(config.getConfigById("FormationLvConfig", Value(1)).getText("info"),
              "提升1阶步兵血量40,攻击2");

    std::set<std::string> names;
    int64_t id = 0;
    for (ConfigRow formation : config.getConfigData("FormationsConfig")) {
        EXPECT_TRUE(names.insert(formation.getText("name")).second) << formation.getText("name");
        for (int64_t lv = 1; lv <= formation.getInt("lvmax"); ++lv) {
            SCOPED_TRACE(std::to_string(formation.key().asInt()) + " lv " + std::to_string(lv));
            ConfigRow row = config.getInfoFindByTwoKey("FormationLvConfig", "FormationID",
                                                       formation.key(), "lv", Value(lv));
            ASSERT_TRUE(row);
            // As with the strategics, the ids count on through all formations in table order, so
            // changing one lvmax moves the rows of every later formation.
            EXPECT_EQ(row.key().asInt(), ++id);
            EXPECT_GE(row.getInt("ArmKinds"), 1);
            EXPECT_LE(row.getInt("ArmKinds"), 4);
            EXPECT_EQ(row.getJson("ArmGrada").size(), 1u);
            const Value cost = row.getJson("lvupneed");
            // The size is asserted before the cell is read: a level costs one kind of item, and
            // for every formation that item is 4048.
            ASSERT_EQ(cost.size(), 1u);
            EXPECT_EQ(cost[0][1].asInt(), 4048);
        }
    }
    // Four formations in each tier, with 10, 15, 20, 25 and 30 levels, make 4 * 100 = 400 rows.
    // Together with the counter ending at 400, this leaves no room for a level row without a
    // formation.
    EXPECT_EQ(config.getConfigData("FormationLvConfig").size(), 400u);
    EXPECT_EQ(id, 400);
}

}  // namespace
