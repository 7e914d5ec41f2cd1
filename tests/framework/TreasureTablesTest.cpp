// The treasure hunts' and the little helper's tables as shipped: every row
// the design gives, cell by cell, and the tickets they name are items.
#include <gtest/gtest.h>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "game/manager/ConfigData.h"

using engine::Value;
using testsupport::GivenTable;

namespace {

// gtest builds a new fixture for each test, so each test loads its own config manager from the
// shipped tables.
class TreasureTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(TreasureTablesTest, TheHuntsHoldTheGivenRowsAndTheirTicketsAreItems) {
    testsupport::expectGivenRows(config,
                                 GivenTable{"TreasureGetConfig",
                                            {"ID", "consume", "goldprice", "type"},
                                            {{1, "[4014,1]", 15, 1}, {2, "[4042,1]", 45, 2}}});
    testsupport::expectGivenRows(
        config, GivenTable{"HeroGetConfig",
                           {"ID", "openneed", "goldprice", "getneed", "freemax", "freetime",
                            "ruleID", "savetime"},
                           {{1, "[401,4043,1]", 28,
                             "[[401,4043,0],[401,4043,2],[401,4043,4],[401,4043,8],[401,4043,16]]",
                             1, 4, 10, 60}}});
    // The consume cell holds JSON text, and its element 0 is used as the ItemConfig key: 4014 for
    // kind 1, 4042 for kind 2.
    for (int64_t kind : {1, 2}) {
        const Value ticket =
            config.getConfigById("TreasureGetConfig", Value(kind)).getJson("consume");
        EXPECT_TRUE(config.getConfigById("ItemConfig", ticket[0])) << kind;
    }
    // In openneed the item ID is element 1, so [401,4043,1] looks up 4043; element 0 would look up
    // 401 instead.
    const Value hero = config.getConfigById("HeroGetConfig", Value(1)).getJson("openneed");
    EXPECT_TRUE(config.getConfigById("ItemConfig", hero[1]));
}

TEST_F(TreasureTablesTest, TheHelperHasSixTopicsInEachOfFourCategories) {
    // The order matters: the name of a row is found by ID alone, and each run of six names makes
    // one category.
    const char* names[] = {"官邸",     "兵营",     "大量资源", "太学院",   "等级礼包", "登陆礼包",
                           "武将上阵", "高级武将", "高级兵种", "增加带兵", "NB技能",   "高级科技",
                           "找点刺激", "顶级武将", "世界聊天", "互加好友", "设置头像", "查看排行",
                           "征战关卡", "掠夺玩家", "采集资源", "战功任务", "我的军团", "资源加速"};
    GivenTable given{"HelperConfig", {"ID", "type", "sort", "name", "guideID"}, {}};
    // Integer division gives the category and the remainder the place in it. ID 7 gives type 6 / 6
    // + 1 = 2, sort 6 % 6 + 1 = 1 and guideID 207; ID 24 gives type 4, sort 6 and guideID 224.
    for (int64_t id = 1; id <= 24; ++id)
        given.rows.push_back({id, (id - 1) / 6 + 1, (id - 1) % 6 + 1, names[id - 1], 200 + id});
    testsupport::expectGivenRows(config, given);
}

}  // namespace
