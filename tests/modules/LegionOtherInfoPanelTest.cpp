// Another legion's detail from the all-legions tab: the row's own fields at
// once and a 220101 for its id; a good answer, for whichever legion, fills
// the leader, join type, head, conditions and declaration, a refused one
// leaves what was drawn.
#include "modules/legion/panel/LegionOtherInfoPanel.h"

#include <gtest/gtest.h>

#include "LegionWindowFixture.h"
#include "modules/legion/panel/LegionAllListPanel.h"
#include "modules/legion/panel/LegionPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionOtherInfoPanel;

struct LegionOtherInfoPanelTest : LegionWindowFixture {
    LegionOtherInfoPanel& detail() { return panel<LegionOtherInfoPanel>(); }
    std::string field(const std::string& path) { return text(detail().getPanelRoot(), path); }
    void detailReply(const Value& info, int64_t rs = 0) {
        reply(220101, Value::map({{"rs", rs}, {"detailInfo", info}}));
    }
    static Value info(const Value& cond1, const Value& cond2, const std::string& notice = "") {
        Value record = Value::map({{"id", legionPlayerId(3)}, {"leaderName", "张辽"}, {"joinType", 1},
                                   {"iconId", 2}, {"pendantId", 1}, {"notice", notice}});
        if (!cond1.isNull()) record.set("joinCond1", cond1);
        if (!cond2.isNull()) record.set("joinCond2", cond2);
        return record;
    }
};

TEST_F(LegionOtherInfoPanelTest, ARowOpensTheDetailWhichTheAnswerFills) {
    openWindow();
    view().getLegionPanel()->getTabs()->setTabSelectByName(game::LegionAllListPanel::NAME);
    step(0.5);
    reply(220100, Value::map({{"rs", 0},
                              {"shortInfos", Value::list({Value::map({{"id", legionPlayerId(3)}, {"rank", 2},
                                                                      {"name", "虎豹骑"}, {"level", 9}, {"curNum", 5},
                                                                      {"maxNum", 25}, {"capacity", 9000}})})}}));
    forgetSent();
    tapOn(rows(panel<game::LegionAllListPanel>(), "legionListView")[0]);
    ASSERT_TRUE(detail().isVisible());
    EXPECT_EQ(sent(220101), std::vector<std::string>{R"({"id":)" + legionPlayerId(3).toJson() + "}"});
    EXPECT_EQ(field("nameTxt"), "虎豹骑");
    EXPECT_EQ(field("rankTxt"), "2");
    EXPECT_EQ(field("levelTxt"), "9级");
    EXPECT_EQ(field("numTxt"), "5/25");
    EXPECT_EQ(field("leaderTxt"), "") << "empty until the first answer";

    detailReply(info(10, 0, "只收勇士"), 4);
    EXPECT_EQ(field("leaderTxt"), "") << "a refused answer fills nothing";
    struct Case {
        Value cond1, cond2;
        std::string conditions;
    };
    const Case cases[] = {
        {Value(), Value(), word(3108)},
        {0, 0, word(3108)},
        {Value(10), Value(), word(3108)},
        {10, 12345, "等级10以上 战力12.3K以上"},
        {10, 0, "等级10以上"},
        {0, 1500000, "战力1.50M以上"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions);
        detailReply(info(c.cond1, c.cond2));
        EXPECT_EQ(field("condTxt"), c.conditions);
    }
    EXPECT_EQ(field("leaderTxt"), "张辽");
    EXPECT_EQ(field("joinTxt"), word(3111));
    EXPECT_EQ(field("noticeTxt"), word(3007));
    Value other = info(0, 0, "只收勇士");
    other.set("id", legionPlayerId(8));
    detailReply(other);
    EXPECT_EQ(field("noticeTxt"), "只收勇士") << "an answer for another legion is drawn all the same";
    EXPECT_NE(detail().getChildByName("headImg")->getChildren().size(), 0u);
    step(1);
    stage.render("LegionOtherInfoPanel");
}

}  // namespace
}  // namespace entrytest
