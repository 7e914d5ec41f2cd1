// The battle's design tables as shipped: the formation places, the buff
// icons and the skills' show rows, the given ones exactly, the authored ones
// by their rule.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;

namespace {

// GoogleTest builds a new fixture object for each test, so each one reads the shipped tables
// through its own manager.
class BattleTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(BattleTablesTest, EveryFormationPlaceOccursOnce) {
    const game::ConfigTable& table = config.getConfigData("ZhenfaConfig");
    EXPECT_EQ(table.size(), 122u);
    EXPECT_EQ(table.sequenceLength(), 122u);
    std::set<std::tuple<int64_t, int64_t, int64_t>> triples;
    // The emplace reports false for a triple already seen, so a repeated place fails and prints
    // its row key. The lookups below find a row by these same three columns and would be ambiguous
    // if a triple occurred twice.
    for (const game::ConfigRow& row : table)
        EXPECT_TRUE(triples.emplace(row.getInt("type"), row.getInt("eye"), row.getInt("camp")).second)
            << row.key().toJson();
    // The fields run type, camp, eye, while the lookup and the failure text run type, eye, camp.
    // The entry {7, 1, 5, -8, 55} is type 7, camp 1, eye 5, placed at x -8 and y 55.
    const struct {
        int type, camp, eye, x, y;
    } given[] = {{1, 1, 1, 50, 44},   {1, 2, 7, 50, 68},  {7, 1, 2, 106, 52}, {7, 1, 5, -8, 55},
                 {7, 2, 2, -3, 51},   {8, 1, 3, 60, 43},  {9, 2, 1, 77, -12}, {12, 1, 2, 63, -12},
                 {13, 2, 1, 115, 10}, {14, 2, 1, 40, 37}, {6, 2, 6, 28, 89}};
    for (const auto& g : given) {
        const game::ConfigRow row =
            config.getInfoFindByThreeKey("ZhenfaConfig", "type", g.type, "eye", g.eye, "camp", g.camp);
        ASSERT_TRUE(row) << g.type << "/" << g.eye << "/" << g.camp;
        EXPECT_EQ(row.getInt("x"), g.x);
        EXPECT_EQ(row.getInt("y"), g.y);
    }
    // Type 7 fills all seven eyes for both camps, which makes 14 of the 122 rows.
    for (int camp : {1, 2})
        for (int eye = 1; eye <= 7; ++eye)
            EXPECT_TRUE(config.getInfoFindByThreeKey("ZhenfaConfig", "type", 7, "eye", eye, "camp", camp));
    // Type 13 has eye 1 for camp 2, at 115 and 10 above, but not for camp 1, so the search has to
    // give an empty row.
    EXPECT_FALSE(config.getInfoFindByThreeKey("ZhenfaConfig", "type", 13, "eye", 1, "camp", 1));
}

TEST_F(BattleTablesTest, BuffIconsAreShippedAsGiven) {
    // Grouped by showID to keep the list short. The loop below turns each group into one row per
    // buff, so 1071 in the second group becomes the row {1071, 1}.
    const std::vector<std::pair<int, std::vector<int>>> icons = {
        {0, {1081, 1082, 1101, 1102, 1141, 1142}},
        {1, {1031, 1071}},
        {2, {1041, 1042}},
        {3, {1011, 1012, 1013, 1014, 1015, 1091, 1092, 1093, 1094, 1095, 1131, 1132, 1133, 1134, 1135}},
        {4, {1021, 1022, 1061, 1062}},
        {5, {1051, 1052, 1053, 1054, 1055, 1121, 1161}}};
    testsupport::GivenTable table{"BuffConfig", {"ID", "showID"}, {}};
    for (const auto& [showID, ids] : icons)
        for (int id : ids) table.rows.push_back({id, showID});
    testsupport::expectGivenRows(config, table);
}

TEST_F(BattleTablesTest, TheArcherSkillsAreShippedAsGiven) {
    const Value timings = Value::list({25, 30, 35, 40, 45, 50});
    for (int id = 401; id <= 405; ++id) {
        const game::ConfigRow row = config.getConfigById("FightShowConfig", id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row["readyaction"], Value::list({Value::list({"formationtab", "7", 184})}));
        EXPECT_EQ(row["preattackaction"], Value::list({Value::list({"effect", "xuli_blue", 0, 0, 0})}));
        EXPECT_EQ(row["attackaction"],
                  Value::list({Value::list({"effect", "gong01_atk", 50, 40, 0}),
                               Value::list({"sound", "battlle_gongatk"})}));
        EXPECT_EQ(row["hurtaction"],
                  Value::list({Value::list({"characterColor", 300, 500, 255, 40, 40, 150}),
                               Value::list({"effect", "gong01_hit", 75, -38, 0}),
                               Value::list({"sound", "battlle_gonghit"})}));
        // Ids 401 to 405 fall outside the stronger grades of the next test, which expects the same
        // absence for them.
        EXPECT_FALSE(row.has("atkaction"));
        // Only 401 differs, with "1600" where the other four have "400". The list has nine
        // elements, the length the next test asks of every model.
        EXPECT_EQ(row["bullet"], Value::list({"bullet", "images", "default", id == 401 ? "1600" : "400",
                                              6, timings, 2, 1.5, 0.5}));
    }
}

TEST_F(BattleTablesTest, EveryModelHasASkillInTheEntryGrammar) {
    const std::set<std::string> kinds = {"effect", "characterColor", "sound", "backgroundColor",
                                         "formationtab"};
    // The modelID is used directly as the key of FightShowConfig, so a model group without a skill
    // row of the same number fails here.
    for (const game::ConfigRow& group : config.getConfigDataBySortId("ModelGroConfig")) {
        const int64_t model = group.getInt("modelID");
        const game::ConfigRow skill = config.getConfigById("FightShowConfig", model);
        ASSERT_TRUE(skill) << model;
        for (const char* column : {"readyaction", "preattackaction", "attackaction", "hurtaction", "atkaction"}) {
            for (const Value& entry : skill[column].items())
                EXPECT_TRUE(kinds.count(entry[0].asText())) << model << " " << column;
        }
        // The stronger grades carry area effects with a known area type.
        const bool strong = model % 100 > 5 || model > 500;
        // Model 405 leaves 5 and is not strong, 406 leaves 6 and is, and 501 is strong only
        // through the second condition. The comparison works both ways, so a weak model that has
        // the column fails too.
        EXPECT_EQ(skill.has("atkaction"), strong) << model;
        for (const Value& entry : skill["atkaction"].items()) {
            // Index 5 is the sixth element, one more than the five that the archers' plain effect
            // entries have.
            EXPECT_GE(entry[5].asInt(), 1) << model;
            EXPECT_LE(entry[5].asInt(), 4) << model;
        }
        EXPECT_EQ(skill["bullet"].size(), 9u) << model;
    }
}

}  // namespace
