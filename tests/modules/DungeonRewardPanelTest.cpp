// The dungeon map's star boxes and their popup: each box's look from the
// stars and the server's claimable list, the bar against the largest
// threshold, a claim that sends one request and redraws from the reply, a
// popup whose button only a claimable box can press, and hidden boxes.
#include "modules/dungeon/panel/DungeonRewardPanel.h"

#include <gtest/gtest.h>

#include "DungeonScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"

namespace entrytest {
namespace {

using engine::Value;
using game::DungeonMapPanel;

struct DungeonRewardPanelTest : DungeonScreenFixture {
    engine::Widget* box(int n) {
        return map().child<engine::Widget>("DownPanel/box" + std::to_string(n));
    }
    std::vector<int> statuses() {
        return {map().getBox(1).status, map().getBox(2).status, map().getBox(3).status};
    }
    engine::Button* claimButton() {
        return rewardPanel().child<engine::Button>("mainPanel/rewardBtn");
    }
};

TEST_F(DungeonRewardPanelTest, TheServersClaimableListWinsAndAClaimRedrawsFromTheReply) {
    enter();
    // 25 stars over nine cities: boxes at 12, 24 and 36.
    Value record = dungeonRecord(101, {3, 3, 3, 3, 3, 3, 3, 3, 1}, Value::list({2}));
    answerRecord(record);
    openDungeon(101);
    EXPECT_EQ(statuses(), (std::vector<int>{DungeonMapPanel::EARNED, DungeonMapPanel::CLAIMABLE,
                                            DungeonMapPanel::NOT_EARNED}));
    EXPECT_EQ(label(map(), "DownPanel/Image_55/count"), "25");
    EXPECT_EQ(label(map(), "DownPanel/Image_55/Label_50"), "/36");
    EXPECT_NEAR(map().child<engine::LoadingBar>("DownPanel/ProgressBar")->getPercent(), 69.4, 0.1);
    EXPECT_EQ(label(box(3), "count"), "36");
    const double place = box(1)->getPositionY();  // the boxes stand in one row
    EXPECT_GT(box(2)->getPositionY(), place) << "a claimable box bounces";
    stage.render("DungeonRewardPanel-boxes");

    tap(box(3));
    step(0.3);
    ASSERT_TRUE(rewardPanel().isVisible());
    EXPECT_FALSE(claimButton()->isEnabled()) << "a box not yet earned cannot be claimed";
    EXPECT_EQ(claimButton()->getTitleText(), "未达成");
    EXPECT_EQ(label(rewardPanel(), "mainPanel/countLb"), "获得星数达到36");
    rewardPanel().hide();

    answer(60003, Value::map({{"rs", 0}, {"boxes", Value::list()}}));
    tap(box(2));
    step(0.3);
    ASSERT_TRUE(claimButton()->isEnabled());
    EXPECT_EQ(claimButton()->getTitleText(), "领取");
    tap(claimButton());
    step(0.3);
    EXPECT_FALSE(rewardPanel().isVisible());
    EXPECT_EQ(sent(60003), std::vector<std::string>{R"({"boxNum":2,"dungeoId":101})"});
    EXPECT_EQ(map().getBox(2).status, DungeonMapPanel::EARNED);
    step(0.3);
    EXPECT_EQ(box(2)->getPositionY(), place) << "back at its place, no longer bouncing";
    EXPECT_TRUE(dungeons().getDungeonById(101)["boxes"].empty())
        << "the stored record keeps the reply's list";
}

TEST_F(DungeonRewardPanelTest, ADungeonWithoutThresholdsHidesItsBoxesAndDividesByOne) {
    enter();
    Value record = dungeonRecord(4, {2});
    record.set("times", 1);
    answerRecord(record);
    openDungeon(4, 2);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(shown(box(n))) << n;
    EXPECT_EQ(label(map(), "DownPanel/Image_55/Label_50"), "/1");
}

}  // namespace
}  // namespace entrytest
