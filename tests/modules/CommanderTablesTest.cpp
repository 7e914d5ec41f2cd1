// The relations the readers of the role tables rely on.
#include <gtest/gtest.h>

#include <limits>

#include "framework/ShippedTables.h"

namespace {

using engine::Value;
using game::ConfigRow;

// Gives each test its own config manager over the shipped tables, so the tests read the real data
// without a running game.
class CommanderTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(CommanderTablesTest, VipRowsAreKeyedByLevelPlusOne) {
    const game::ConfigTable& vip = config.getConfigData("VipDataConfig");
    ASSERT_EQ(vip.size(), 13u);
    // A reader who has a VIP level must add one before a lookup by key: level 0 is under key 1 and
    // level 12 under key 13.
    for (ConfigRow row : vip) {
        EXPECT_EQ(row.key().asInt(), row.getInt("level") + 1);
        // Searching by the level column must lead to the same row, which would fail if an earlier
        // row carried the same level.
        EXPECT_EQ(config.getInfoFindByOneKey("VipDataConfig", "level", row.getInt("level")), row);
        EXPECT_EQ(row.getJson("value")[0], Value(103));
    }
    EXPECT_EQ(config.getConfigById("VipDataConfig", 13).getJson("value")[1], Value(1000000));
}

TEST_F(CommanderTablesTest, CommanderLevelsRiseInCommandAndFitThirtyTwoBits) {
    const game::ConfigTable& levels = config.getConfigData("CommanderConfig");
    ASSERT_EQ(levels.size(), 80u);
    // Starting from 0 also demands a positive command at level 1, and each later level must be
    // strictly above the one before.
    int64_t lastCommand = 0;
    for (int64_t level = 1; level <= 80; ++level) {
        ConfigRow row = config.getConfigById("CommanderConfig", level);
        ASSERT_TRUE(row) << level;
        // The column is spelt "leve" in the table, and the lookup has to use that spelling. Key
        // and column must agree, so either way of reading gives the same row.
        EXPECT_EQ(config.getInfoFindByOneKey("CommanderConfig", "leve", level), row);
        EXPECT_GT(row.getInt("command"), lastCommand) << level;
        // Experience is read as 64 bits but must fit a signed 32-bit integer. The largest sampled
        // value, 1262093333 at level 79, is below the limit of 2147483647.
        EXPECT_LE(row.getInt("exp"), std::numeric_limits<int32_t>::max()) << level;
        // Zero experience marks the last level. A zero at a lower level would make it look like
        // the end of the table, and a value at 80 would promise a level that has no row.
        EXPECT_EQ(row.getInt("exp") == 0, level == 80) << level;
        lastCommand = row.getInt("command");
    }
    // A few sampled levels with their exact values, since the relations above would still hold if
    // the numbers shifted.
    struct Telling {
        int64_t level, exp, command;
    };
    for (Telling t :
         {Telling{1, 80, 5}, Telling{5, 600, 10}, Telling{10, 2300, 21}, Telling{40, 6806800, 192},
          Telling{79, 1262093333, 678}, Telling{80, 0, 693}}) {
        ConfigRow row = config.getConfigById("CommanderConfig", t.level);
        EXPECT_EQ(row.getInt("exp"), t.exp) << t.level;
        EXPECT_EQ(row.getInt("command"), t.command) << t.level;
    }
    // Level 9 to 11 with the experience going from 500 to 100.
    const int64_t gain = config.getConfigById("CommanderConfig", 9).getInt("exp") +
                         config.getConfigById("CommanderConfig", 10).getInt("exp") + 100 - 500;
    // The 500 already earned at level 9 is taken off and the 100 held at level 11 is added. With
    // 2300 at level 10 this fixes level 9 at 1000: 1000 + 2300 + 100 - 500 = 2900.
    EXPECT_EQ(gain, 2900);
}

TEST_F(CommanderTablesTest, HeadsAndPendantsAreKeyedByIdWithTheirOwnIcon) {
    for (const char* name : {"HeadPortraitConfig", "PendantConfig"}) {
        const game::ConfigTable& table = config.getConfigData(name);
        EXPECT_EQ(table.size(), std::string(name) == "PendantConfig" ? 12u : 10u) << name;
        for (ConfigRow row : table) {
            EXPECT_EQ(row.key(), row["id"]) << name;
            EXPECT_EQ(row["icon"], row["id"]) << name;
            // Rows of type 1 need nothing and hold an empty list as text. The other types share
            // one and the same need.
            EXPECT_EQ(row.getText("useneed"), row.getInt("type") == 1 ? "[]" : "[114,5]") << name;
        }
    }
    EXPECT_EQ(config.getInfoFindByOneKey("HeadPortraitConfig", "id", 201).getInt("gender"), 2);
    // An unknown id gives a row that tests as false, so callers can check the result before
    // reading it.
    EXPECT_FALSE(config.getInfoFindByOneKey("HeadPortraitConfig", "id", 999));
}

TEST_F(CommanderTablesTest, UnlockEntriesAndPresentationTables) {
    const game::ConfigTable& unlocks = config.getConfigData("NewFunctionOpenConfig");
    ASSERT_EQ(unlocks.size(), 43u);
    for (ConfigRow row : unlocks) {
        EXPECT_EQ(row.getJson("nextid"), Value::list({0}));
        EXPECT_NE(row.getText("info").find('\n'), std::string::npos) << "two lines";
    }
    // Two rows can share the same need and type, so a reader has to handle a list here, and an
    // empty one for need 7 below.
    EXPECT_EQ(config.getInfosFilterByTwoKey("NewFunctionOpenConfig", "need", 8, "type", 1).size(),
              2u);
    EXPECT_TRUE(
        config.getInfosFilterByTwoKey("NewFunctionOpenConfig", "need", 7, "type", 1).empty());
    EXPECT_EQ(config.getConfigById("NewFunctionOpenConfig", 43).getInt("need"), 58);
    EXPECT_EQ(config.getConfigById("NewFunctionOpenConfig", 17)["icon"], Value("Icon_heart"));

    // The expected size of a module table with the modules of its first and last rows.
    struct Listed {
        const char* table;
        std::size_t rows;
        const char* first;
        const char* last;
    };
    for (Listed l : {Listed{"NoFlyModuleConfig", 20, "TreasureModule", "PartsModule"},
                     Listed{"ItemshowConfig", 15, "PullBarActivityModule", "HeroTrainModule"},
                     Listed{"ItemflyConfig", 20, "PullBarActivityModule", "PartsModule"}}) {
        const game::ConfigTable& table = config.getConfigData(l.table);
        EXPECT_EQ(table.size(), l.rows) << l.table;
        EXPECT_EQ(config.getConfigById(l.table, 1)["module"], Value(l.first)) << l.table;
        // Looking up the row count as a key works because the key of the last row equals the size,
        // as it does when keys run from 1 without gaps.
        EXPECT_EQ(config.getConfigById(l.table, static_cast<int64_t>(l.rows))["module"],
                  Value(l.last))
            << l.table;
    }
    const game::ConfigTable& goods = config.getConfigData("FlyGoodsConfig");
    // The given item rows come first: 101 to 126, 201 to 211 and 221 to 225.
    std::vector<int64_t> given;
    // The three ranges hold 26, 11 and 5 items, which makes the 42 ids. Their borders fall at
    // positions 25 and 26 and at 36 and 37, which are the ones checked below.
    for (int64_t id = 1; id <= 42; ++id) {
        EXPECT_EQ(config.getConfigById("FlyGoodsConfig", id)["powertype"], Value(401)) << id;
        given.push_back(config.getConfigById("FlyGoodsConfig", id)["typeID"].asInt());
    }
    EXPECT_EQ(given.front(), 101);
    EXPECT_EQ(given[25], 126);
    EXPECT_EQ(given[26], 201);
    EXPECT_EQ(given[36], 211);
    EXPECT_EQ(given[37], 221);
    EXPECT_EQ(given.back(), 225);
    // Nine rows follow the 42 item rows, among them the six of power type 407 looked up next. The
    // type 201 occurs under 401 as well as 407, so a search by typeID alone could return the wrong
    // row.
    EXPECT_EQ(goods.size(), 51u);
    for (int64_t resource = 201; resource <= 206; ++resource)
        EXPECT_TRUE(
            config.getInfoFindByTwoKey("FlyGoodsConfig", "powertype", 407, "typeID", resource))
            << resource;
    EXPECT_EQ(config.getConfigData("DayLandConfig").size(), 28u);
    // The rewards are stored as text that looks like a list, so a reader has to parse them before
    // using the ids.
    EXPECT_EQ(config.getConfigById("DayLandConfig", 28)["rewardId"], Value("[214,220,230,262]"));
}

}  // namespace
