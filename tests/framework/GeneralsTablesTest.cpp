// The generals and equipment tables as shipped: the rows the design gives,
// the level curve of the generals, and the one rule the other equipment rows
// follow, so that a lookup by (level, quality) and by the next row id holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using testsupport::GivenTable;

namespace {

class GeneralsTablesTest : public testing::Test {
protected:
    // Google Test builds a new fixture for each test, so every test gets its own manager over the
    // shipped tables.
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(GeneralsTablesTest, GeneralsFollowTheirColourWithTheGivenAttributesAndSouls) {
    // One colour's block of general ids, with first and last both included, and the numbers its
    // generals share.
    struct Band { int color, first, last, potential, value, command, comgrow; };
    const Band bands[] = {{1, 1, 6, 19, 500, 5, 2},       {2, 7, 10, 38, 1000, 10, 3},
                          {3, 11, 14, 56, 1500, 15, 4},   {4, 15, 20, 75, 2000, 20, 5},
                          {5, 21, 26, 100, 2500, 25, 6}};
    // The three attribute ids differ from general to general; the amount paired with each of them
    // comes from the band.
    struct Given { int id; int attrs[3]; const char* souls; };
    const Given given[] = {
        {1, {4, 6, 11}, "[4,2,6]"},  {2, {4, 11, 7}, "[4,1,5]"},  {3, {4, 7, 6}, "[4,1,2]"},
        {4, {5, 6, 11}, "[3,2,6]"},  {5, {5, 11, 7}, "[3,1,5]"},  {6, {5, 7, 6}, "[3,1,2]"},
        {7, {4, 11, 7}, "[4,2,6]"},  {8, {4, 7, 6}, "[4,1,5]"},   {9, {5, 11, 7}, "[3,2,6]"},
        {10, {5, 7, 6}, "[3,1,5]"},  {11, {4, 6, 11}, "[4,1,5]"}, {12, {4, 11, 7}, "[4,1,2]"},
        {13, {5, 6, 11}, "[3,1,5]"}, {14, {5, 11, 7}, "[3,1,2]"}, {15, {4, 6, 11}, "[4,2,6]"},
        {16, {4, 11, 7}, "[4,1,5]"}, {17, {4, 7, 6}, "[4,1,2]"},  {18, {5, 6, 11}, "[3,2,6]"},
        {19, {5, 11, 7}, "[3,1,5]"}, {20, {5, 7, 6}, "[3,1,2]"},  {21, {4, 6, 11}, "[4,2,6]"},
        {22, {4, 11, 7}, "[4,1,5]"}, {23, {4, 7, 6}, "[4,1,2]"},  {24, {5, 6, 11}, "[3,2,6]"},
        {25, {5, 11, 7}, "[3,1,5]"}, {26, {5, 7, 6}, "[3,1,2]"}};
    // The table stays marked as complete, so a 27th general in the shipped table fails the size
    // check as surely as a missing one.
    GivenTable generals{"GeneralsConfig",
                        {"ID", "color", "potential", "property", "command", "comgrow", "soulID",
                         "painting", "halfpainting"},
                        {}};
    for (const Given& g : given) {
        // The result is dereferenced without a check against the end. That holds because the bands
        // cover 1 to 26 without a gap; a general added with id 27 needs a band first.
        const Band& band = *std::find_if(std::begin(bands), std::end(bands),
                                         [&](const Band& b) { return g.id >= b.first && g.id <= b.last; });
        // The property cell is compared as text, so brackets and commas must match exactly, with
        // no spaces. General 7 has attributes 4, 11 and 7 and falls in the band worth 1000, which
        // gives [[4,1000],[11,1000],[7,1000]].
        std::string property = "[";
        for (int a = 0; a < 3; ++a) {
            property += (a ? ",[" : "[") + std::to_string(g.attrs[a]) + "," +
                        std::to_string(band.value) + "]";
        }
        property += "]";
        // The id is repeated at the end because painting and halfpainting carry the general's own
        // id.
        generals.rows.push_back({g.id, band.color, band.potential, property, band.command,
                                 band.comgrow, g.souls, g.id, g.id});
    }
    testsupport::expectGivenRows(config, generals);
    // The set swallows repeated names, so 26 entries mean that no two generals share one.
    std::set<std::string> names;
    for (game::ConfigRow row : config.getConfigData("GeneralsConfig")) names.insert(row.getText("name"));
    EXPECT_EQ(names.size(), 26u);
}

TEST_F(GeneralsTablesTest, GeneralLevelsRunToSeventyNineByTheirBands) {
    // (level, expneed) at the ends of each band of the curve.
    const std::pair<int, int> marks[] = {{1, 10},     {2, 30},     {6, 110},    {7, 140},
                                         {11, 260},   {12, 310},   {15, 460},   {16, 530},
                                         {20, 810},   {21, 910},   {25, 1310},  {26, 1460},
                                         {30, 2060},  {31, 2310},  {35, 3310},  {36, 3710},
                                         {41, 5710},  {42, 6260},  {46, 8460},  {47, 9160},
                                         {51, 11960}, {52, 12810}, {56, 16210}, {57, 17210},
                                         {79, 39210}};
    const auto& table = config.getConfigData("GeneralsExpConfig");
    EXPECT_EQ(table.size(), 79u);
    EXPECT_FALSE(table.find(Value(80)));
    // Neighbouring marks show where the step changes, such as 110 at level 6 and 140 at level 7.
    // Levels between the marks have no expneed check; the loop below covers only their numbering.
    for (auto [level, expneed] : marks) {
        game::ConfigRow row = table.find(Value(level));
        ASSERT_TRUE(row) << level;
        EXPECT_EQ(row.getInt("expneed"), expneed) << level;
    }
    for (game::ConfigRow row : table) {
        EXPECT_EQ(row.getInt("level"), row.key().asInt());
        EXPECT_EQ(row.getInt("potentialpoint"), row.key().asInt());
    }
}

TEST_F(GeneralsTablesTest, SoulsAndSuitsAreShippedAsGiven) {
    GivenTable souls{"GeneralsSoulConfig",
                     {"ID", "name", "propertype", "pointneed", "parameter", "icon"},
                     {{1, "生命", 11, 1, 5, 1},
                      {2, "攻击", 12, 1, 5, 2},
                      {3, "命中", 4, 1, 5, 3},
                      {4, "闪避", 5, 1, 5, 4},
                      {5, "暴击", 6, 1, 5, 5},
                      {6, "抗暴", 7, 1, 5, 6}}};
    testsupport::expectGivenRows(config, souls);
    // The six attribute ids are the propertype values of the six souls above, each with 3000. All
    // suits in both tables expect this same text.
    const char* six = "[[11,3000],[12,3000],[4,3000],[5,3000],[6,3000],[7,3000]]";
    GivenTable suits{"SuitsConfig",
                     {"ID", "partneed", "property", "info"},
                     {{1, "[41,42,43,44,45,46]", six, "全效果加成30%"},
                      {2, "[51,52,53,54,55,56]", six, "全效果加成30%"},
                      {3, "[61,62,63,64,65,66]", six, "全效果加成30%"}}};
    testsupport::expectGivenRows(config, suits);
    GivenTable named{"GeneralsSuitsConfig",
                     {"ID", "property", "buffID"},
                     {{1, six, "[[101,102]]"}, {2, six, "[[101,102]]"}, {3, six, "[[101,102]]"}}};
    testsupport::expectGivenRows(config, named);
}

TEST_F(GeneralsTablesTest, QualityOneLevelsAreAsGivenAndEveryQualityRunsToATopLevel) {
    const int exp[] = {150, 350, 620, 980, 1430, 1980, 2640, 3410, 4300, 5320, 6480, 7780, 9230};
    const int expneed[] = {200, 270, 360, 450, 550, 660, 770, 890, 1020, 1160, 1300, 1450, 1610};
    // Marked as incomplete because the table also holds the rows of the other qualities.
    GivenTable first{"WarriorProConfig",
                     {"ID", "quality", "lv", "atkRate", "hitRate", "critRate", "hpRate",
                      "dodgeRate", "defRate", "exp", "expneed"},
                     {},
                     false};
    for (int lv = 1; lv <= 13; ++lv) {
        // All six rates share one value that grows by 10 a level, from 100 at level 1 to 220 at
        // level 13.
        int rate = 100 + 10 * (lv - 1);
        // For quality 1 the row id equals the level, so these are rows 1 to 13.
        first.rows.push_back({lv, 1, lv, rate, rate, rate, rate, rate, rate, exp[lv - 1],
                              expneed[lv - 1]});
    }
    testsupport::expectGivenRows(config, first);

    // The upgrade panel reads the next level as the next row id: a quality's
    // rows are consecutive, level by level, and end on expneed 0.
    const auto& table = config.getConfigData("WarriorProConfig");
    for (int quality = 1; quality <= 5; ++quality) {
        SCOPED_TRACE(quality);
        // The walk starts from a lookup by level and quality, since the id of a quality's first
        // row depends on how long the earlier qualities run.
        game::ConfigRow row = config.getInfoFindByTwoKey("WarriorProConfig", "lv", Value(1),
                                                         "quality", Value(quality));
        ASSERT_TRUE(row);
        int level = 1;
        while (row.getInt("expneed") != 0) {
            game::ConfigRow next = table.find(Value(row.key().asInt() + 1));
            // A chain that runs off the table without reaching expneed 0 ends the test here
            // instead of reading an empty row.
            ASSERT_TRUE(next);
            EXPECT_EQ(next.getInt("quality"), quality);
            // The expected level is raised before the comparison: from level 1 the next row must
            // say 2. A gap or a repeated level fails even when the ids are consecutive.
            EXPECT_EQ(next.getInt("lv"), ++level);
            EXPECT_GT(next.getInt("atkRate"), row.getInt("atkRate"));
            row = next;
        }
        // Each quality has to go beyond the 13 levels listed for quality 1, so a table cut off
        // after those rows fails.
        EXPECT_GT(level, 13);
    }
}

TEST_F(GeneralsTablesTest, EquipmentTypesRaiseTheirSlotsAttributeAndHaveALevelRow) {
    // An id is made of the suit and the part: 16 is part 6 of suit 1, and 21 is part 1 of suit 2.
    GivenTable given{"WarriorsConfig",
                     {"ID", "quality", "upproperty", "partId"},
                     {{11, 1, 12, 1}, {12, 1, 11, 2}, {13, 1, 4, 3}, {14, 1, 5, 4}, {15, 1, 6, 5},
                      {16, 1, 7, 6}, {21, 2, 12, 1}},
                     false};
    testsupport::expectGivenRows(config, given);
    // Every suit part exists; the old placeholders are gone.
    for (int suit = 4; suit <= 6; ++suit) {
        for (int part = 1; part <= 6; ++part) {
            EXPECT_TRUE(config.getConfigById("WarriorsConfig", Value(suit * 10 + part)))
                << suit * 10 + part;
        }
    }
    EXPECT_FALSE(config.getConfigById("WarriorsConfig", Value(1001)));
    // Indexed by partId - 1, so part 1 raises 12 and part 3 raises 4. The order matches the given
    // rows 11 to 16.
    const int slotAttribute[] = {12, 11, 4, 5, 6, 7};
    for (game::ConfigRow row : config.getConfigData("WarriorsConfig")) {
        SCOPED_TRACE(row.key().toJson());
        int up = row.getInt("upproperty");
        // A row either raises an attribute or is worth experience when eaten, not both. Rows with
        // upproperty 0 leave the loop body early, before partId is used as an index, so they need
        // no slot.
        if (up == 0) {
            EXPECT_GT(row.getInt("eatedExp"), 0);
            continue;
        }
        EXPECT_EQ(row.getInt("eatedExp"), 0);
        EXPECT_EQ(up, slotAttribute[row.getInt("partId") - 1]);
        // Without a level 1 row for its quality, a piece of equipment would have no start for the
        // chain of levels walked in the test above.
        EXPECT_TRUE(config.getInfoFindByTwoKey("WarriorProConfig", "lv", Value(1), "quality",
                                               Value(row.getInt("quality"))));
    }
}

}  // namespace
