// The ranking popup over an activity screen: the own place, level and score
// (text 1701 while unranked, the record's score before the own entry's),
// the ranked rows striped every other one, the score's word written back,
// a ranking without an own entry leaving what was shown, the reward bands
// of a group by ID and reused until another group is asked for, and the
// close that runs the owner's callback and keeps the popup for later.
#include "component/UIRankPanel.h"

#include <gtest/gtest.h>

#include "ActivityHallFixture.h"
#include "engine/ui/ListView.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using component::UIRankPanel;
using engine::Value;

// Without an own entry the myRankInfo field is left out altogether, not set to null. That is the
// case in which the popup logs and keeps its old own line.
Value ranking(Value rows, Value mine = Value()) {
    Value record = Value::map({{"activityRankInfos", rows}});
    if (!mine.isNull()) record.set("myRankInfo", mine);
    return record;
}

Value ranked(int64_t rank, const std::string& name, int64_t score) {
    return Value::map({{"rank", rank}, {"name", name}, {"level", 12}, {"rankValue", score}});
}

// Opens the activity hall and lays one ranking popup over it. The popup is driven through
// updateData() and its handlers, and its labels are read back from the layout.
struct UIRankPanelTest : ActivityHallFixture {
    void openOver(Value record) {
        loginHall(Value::list({hall(1001, 3, 1)}));
        openHall();
        // The callback counts closes through `this`, so the popup must not outlive the fixture.
        popup = engine::make<UIRankPanel>(game->uiServices(), hallPanel().getParent(), hallPanel(),
                                          engine::Callback::lambda([this] { ++closes; }), record);
        step(0.2);
    }
    void TearDown() override {
        // A test that stops before openOver() has built the popup leaves it null, hence the check.
        if (popup) popup->finalize();
    }
    std::string label(const std::string& path) { return text(popup->getChildByName("mainPanel"), path); }
    // The step lets the list build its rows before they are read, and hidden items are left out.
    // The pointers are borrowed from the list, so use them before the next updateData().
    std::vector<engine::Widget*> items(engine::ListView* list) {
        step(0.2);
        std::vector<engine::Widget*> out;
        for (const auto& item : list->getItems())
            if (item->isVisible()) out.push_back(item.get());
        return out;
    }

    engine::RefPtr<UIRankPanel> popup;
    int closes = 0;
};

TEST_F(UIRankPanelTest, TheOwnLineAndTheRowsFollowTheRecord) {
    // Rank 0 means unranked, so the place shows a text instead of a number. The own entry's 40 and
    // the record's 55 differ on purpose, to show which of the two scores is displayed.
    Value record = Value::map({{"rankData", ranking(Value::list({ranked(1, "曹操", 900), ranked(2, "刘备", 700), ranked(3, "孙权", 600)}),
                                                    Value::map({{"rank", 0}, {"rankValue", 40}}))},
                               {"num", 55}, {"rankID", 2}});
    openOver(record);
    EXPECT_EQ(label("count_label"), hallPanel().getTextWord(UIRankPanel::NOT_RANKED_TEXT));
    EXPECT_EQ(label("level_label"), "5");
    EXPECT_EQ(label("score_label"), "55") << "the record's score before the own entry's";
    EXPECT_EQ(label("jifen_label"), "当前积分");
    // The record came without a titleText. The popup fills in the default word through storage it
    // shares with this Value, so the caller's record changes too.
    EXPECT_EQ(record["titleText"], Value("积分")) << "written back";
    EXPECT_FALSE(popup->getChildByName("mainPanel/tip_btn")->isVisible()) << "no tip text";
    const std::vector<engine::Widget*> rows = items(dynamic_cast<engine::ListView*>(popup->getChildByName("mainPanel/listView")));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text(rows[1], "name_label"), "刘备");
    std::vector<bool> striped;
    for (engine::Widget* row : rows) striped.push_back(framework::BasicPanel::child(row, "itemBgImg")->isVisible());
    // The stripe starts with the first row: rows 1 and 3 have it, row 2 does not.
    EXPECT_EQ(striped, (std::vector<bool>{true, false, true}));
    stage.render("UIRankPanel");

    // Capturing starts after the popup was opened, so the list compared below holds only what this
    // one update logs.
    testsupport::LogCapture log(engine::LogLevel::Error);
    popup->updateData(Value::map({{"rankData", ranking(Value::list())}, {"titleText", "伤害"}, {"tipText", "每日结算"}}));
    EXPECT_EQ(log.texts(), (std::vector<std::string>{UIRankPanel::NO_OWN_ENTRY_LOG}));
    EXPECT_EQ(label("jifen_label"), "当前伤害");
    EXPECT_EQ(label("name4_label"), "伤害");
    EXPECT_TRUE(popup->getChildByName("mainPanel/tip_btn")->isVisible());
    // The update had neither an own entry nor a score, yet the title, the tip button and the
    // score's word did change. Only the own line is left alone.
    EXPECT_EQ(label("score_label"), "55") << "the own line keeps what it showed";
}

TEST_F(UIRankPanelTest, TheRewardBandsOfAGroupAreShownByIdAndKeptUntilAnotherGroup) {
    // The rankID picks the group of reward bands: group 6 has six bands, and group 4, asked for
    // later, has five.
    openOver(Value::map({{"rankData", ranking(Value::list(), Value::map({{"rank", 3}, {"rankValue", 10}}))}, {"rankID", 6}}));
    tap(popup->getChildByName("mainPanel/gift_btn"));
    ASSERT_TRUE(popup->isRewardListVisible());
    ASSERT_EQ(popup->getRewardRows().size(), 6u);
    const std::vector<engine::Widget*> bands = items(dynamic_cast<engine::ListView*>(popup->getRewardChild("rewardList")));
    ASSERT_EQ(bands.size(), 6u);
    EXPECT_EQ(text(bands[0], "index_label"), "第1名");
    // A band can cover one place or a span of them: the first is for place 1 alone, the sixth for
    // places 6 to 10.
    EXPECT_EQ(text(bands[5], "index_label"), "第6-10名");
    EXPECT_TRUE(framework::BasicPanel::child(bands[0], "itemImg2")->isVisible());
    EXPECT_FALSE(framework::BasicPanel::child(bands[0], "itemImg3")->isVisible());
    stage.render("UIRankPanel-rewards");

    // Kept to compare storage and not content. Rows built anew would have equal content, and only
    // shared storage proves that they were reused.
    const Value first = popup->getRewardRows().front();
    popup->onRewardCloseTouch();
    step(1);  // past the button's double-tap lock
    tap(popup->getChildByName("mainPanel/gift_btn"));
    EXPECT_TRUE(popup->getRewardRows().front().sameStorage(first)) << "the same group's rows are reused";

    // Another rankID makes the kept rows invalid. The next tap on the gift button has to fetch the
    // five bands of group 4 in place of the six.
    popup->updateData(Value::map({{"rankData", ranking(Value::list(), Value::map({{"rank", 3}, {"rankValue", 10}}))}, {"rankID", 4}}));
    step(1);
    tap(popup->getChildByName("mainPanel/gift_btn"));
    ASSERT_EQ(popup->getRewardRows().size(), 5u);
    for (const Value& band : popup->getRewardRows()) EXPECT_EQ(band["reward"].size(), 1u);
    // Compares only the two ends, which is enough to notice a list in reverse order.
    EXPECT_LT(popup->getRewardRows().front()["ID"].asInt(), popup->getRewardRows().back()["ID"].asInt());
}

TEST_F(UIRankPanelTest, TheCloseRunsTheOwnersCallbackAndTheNextUpdateShowsItAgain) {
    openOver(Value::map({{"rankData", ranking(Value::list(), Value::map({{"rank", 1}, {"rankValue", 1}}))}}));
    // The handler is called directly, without a tap, so no button lock plays a part.
    popup->onCloseTouch();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->isVisible());
    // The popup was hidden and not released, so an update of the same object is all it takes to
    // show it again.
    popup->updateData(Value::map({{"rankData", ranking(Value::list(), Value::map({{"rank", 1}, {"rankValue", 1}}))}}));
    EXPECT_TRUE(popup->isVisible());
}

}  // namespace
}  // namespace entrytest
