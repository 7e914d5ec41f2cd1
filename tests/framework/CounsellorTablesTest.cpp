// The counsellor tables as shipped: the upgrade steps and advance costs as
// the design gives them, each grade of a chain leading to its step, and the
// rule of the types and skills, with a portrait and a reward icon for every
// type.
#include <gtest/gtest.h>

#include <string>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "engine/io/FileUtils.h"
#include "game/manager/AtlasIndex.h"
#include "support/TestPaths.h"

using engine::Value;
using testsupport::GivenTable;

namespace {

class CounsellorTablesTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so each one starts with its own manager.
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(CounsellorTablesTest, EveryChainClimbsThreeStepsAtTheGivenCosts) {
    // Compared as exact text, so the order of the triples and the spacing count. The index is step
    // - 1, for the three steps between four grades.
    const char* lower[] = {"[[401,4024,250],[401,4012,100]]",
                           "[[401,4024,500],[401,4012,150],[401,4013,5]]",
                           "[[401,4024,750],[401,4025,1],[401,4013,10]]"};
    const char* upper[] = {"[[401,4024,1500],[401,4012,300],[401,4013,30]]",
                           "[[401,4024,3000],[401,4025,2],[401,4012,400],[401,4013,30]]",
                           "[[401,4024,4500],[401,4025,5],[401,4012,500],[401,4013,30]]"};
    // For chain 521 alone: the upper costs with item 4026 added, one, one and two pieces.
    const char* bagged[] = {"[[401,4024,1500],[401,4012,300],[401,4013,30],[401,4026,1]]",
                            "[[401,4024,3000],[401,4025,2],[401,4012,400],[401,4013,30],[401,4026,1]]",
                            "[[401,4024,4500],[401,4025,5],[401,4012,500],[401,4013,30],[401,4026,2]]"};
    // 18 chains of three steps make 54 rows, so a row that belongs to no chain would show up here.
    EXPECT_EQ(config.getConfigData("CounsellorLvConfig").size(), 54u);
    int chains = 0;
    // Chains start at 401 to 429 (eight) and 501 to 537 (ten). Steps of 4 from 401 land exactly on
    // 501, and the gap between is skipped.
    for (int base = 401; base < 541; base += 4) {
        if (base > 432 && base < 501) continue;
        ++chains;
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(base + step - 1);
            const game::ConfigRow type = config.getConfigById("CounsellorConfig", Value(base + step - 1));
            ASSERT_TRUE(type);
            EXPECT_EQ(type.getInt("level"), step);
            EXPECT_EQ(type.getInt("quality"), base / 100);
            EXPECT_EQ(type.getInt("icon"), base) << "one portrait for every grade";
            // The last grade leads nowhere. Leaving here also keeps step - 1 within the
            // three-entry cost arrays.
            if (step == 4) {
                EXPECT_EQ(type.getInt("levelupID"), 0);
                EXPECT_EQ(type.getInt("islevelup"), 0);
                continue;
            }
            EXPECT_EQ(type.getInt("islevelup"), 1);
            const game::ConfigRow up = config.getConfigById("CounsellorLvConfig", type["levelupID"]);
            ASSERT_TRUE(up);
            // For base 401 and step 2, type 402 names a step row that must lead from 402 to 403.
            EXPECT_EQ(up.getInt("oriID"), base + step - 1);
            EXPECT_EQ(up.getInt("targetID"), base + step);
            const char* need = base == 521 ? bagged[step - 1] : base < 500 ? lower[step - 1] : upper[step - 1];
            EXPECT_EQ(up.getText("itemneed"), need);
            EXPECT_EQ(up.getInt("goldlevelup"), base == 521 ? 0 : 1);
        }
    }
    // Guards the loop bounds: a wrong skip range would otherwise just check fewer chains.
    EXPECT_EQ(chains, 18);
}

TEST_F(CounsellorTablesTest, AdvanceCostsAndTheGivenRowsAreShipped) {
    testsupport::expectGivenRows(config, GivenTable{"CounsellorAdcostConfig",
                                                    {"ID", "quality", "need"},
                                                    {{1, 1, "[[401,4023,1]]"},
                                                     {2, 2, "[[401,4023,2]]"},
                                                     {3, 3, "[[401,4023,5]]"},
                                                     {4, 4, "[[401,4023,10]]"}}});
    testsupport::expectGivenRows(
        config, GivenTable{"CounsellorSkillConfig",
                           {"ID", "name", "info"},
                           {{1, "火计", "战斗开始时对敌方前排造成伤害"},
                            {2, "鼓舞", "提升我方全体攻击"},
                            {3, "铁壁", "降低我方受到的伤害"}},
                           false});
    testsupport::expectGivenRows(
        config, GivenTable{"CounsellorConfig", {"ID", "name", "quality"}, {{501, "诸葛亮", 5}}, false});
}

TEST_F(CounsellorTablesTest, TypesFollowTheirQualityAndGradeAndShowTheirPortraits) {
    engine::FileUtils files;
    files.setSearchPaths(
        {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    game::AtlasIndex atlases(files);
    // Indexed by quality; slot 0 is left out of the final comparison.
    int perQuality[6] = {};
    for (game::ConfigRow row : config.getConfigData("CounsellorConfig")) {
        const int64_t id = row.key().asInt(), q = row.getInt("quality"), g = row.getInt("level");
        SCOPED_TRACE(id);
        ++perQuality[q];
        EXPECT_EQ(row.getInt("sort"), id);
        // Quality 5 at grade 2 must give a command of 10 * 5 * 2 = 100, and 1000 for its first
        // attribute below.
        EXPECT_EQ(row.getInt("command"), 10 * q * g);
        const Value property = row.getJson("property");
        // Asserted, not just expected, because the next check indexes into the list.
        ASSERT_EQ(property.size(), 2u);
        EXPECT_EQ(property[0][1].asInt(), 100 * q * g);
        EXPECT_EQ(row.get("propertyinfo").size(), 6u) << "two attributes and the command";
        const int64_t skill = row.getInt("skillID");
        // Qualities 1 and 2 carry no skill. From 3 up the skill's level is one below the grade, so
        // a first grade points to a skill row of level 0.
        if (q <= 2) {
            EXPECT_EQ(skill, 0);
        } else {
            const game::ConfigRow s = config.getConfigById("CounsellorSkillConfig", Value(skill));
            ASSERT_TRUE(s);
            EXPECT_EQ(s.getInt("skillLevel"), g - 1);
        }
        EXPECT_FALSE(row.getJson("resolve").empty());
        // The file is named by the icon, not the ID, so the grades of a chain share one picture:
        // type 503 needs 501.png in both folders.
        for (const char* folder : {"consigliereImg", "counsellorIcon"}) {
            const std::string image = std::string("images/") + folder + "/" + std::to_string(row.getInt("icon")) + ".png";
            EXPECT_TRUE(atlases.find(image)) << image;
        }
    }
    // 32 and 40 are the eight and ten chains of the first test times four grades.
    EXPECT_EQ(std::vector<int>(perQuality + 1, perQuality + 6), (std::vector<int>{6, 6, 8, 32, 40}));
}

}  // namespace
