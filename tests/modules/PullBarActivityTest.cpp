// The slot machine over the real stores: the free pull with no question and
// no price, a ten-pull's one combination on the reels and its rewards ten
// times over, the ten-pull box ticked again after a ten-pull, the reels at
// rest on the result's symbols however long they spun before the answer,
// reels one and two stopping together with reel three half a second later,
// and the reward table of a group.
#include "modules/pullBarActivity/panel/PullBarActivityPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ActivityScreenFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/pullBarActivity/PullBarActivityModule.h"
#include "modules/pullBarActivity/panel/PullBarInfo.h"
#include "modules/pullBarActivity/view/PullBarActivityView.h"

namespace entrytest {
namespace {

using engine::Value;

// The two ids tie the records together: labaInfo() carries them as activityId and id, and the
// activity record in open() repeats them as activityId and effectId. The expected requests spell
// 4001 out as text, so a change here has to be made there too.
constexpr int64_t ACTIVITY = 4001, EFFECT = 7;
// The key under which open() puts the player's gold into the actor record; the ten-pull test meets
// the same number as the typeid of its reward.
constexpr int GOLD = 206;

// The tests vary only the free pulls, the type and the combination. The group is fixed at 102, so
// a combination such as 27 means row 27 of that group, and the prices the tests read, 50 and 450,
// come from this record.
Value labaInfo(int64_t free, int64_t type, int64_t combination) {
    return Value::map({{"id", EFFECT}, {"activityId", ACTIVITY}, {"free", free}, {"type", type}, {"price", 50},
                       {"tenPrice", 450}, {"startTime", ActivityScreenFixture::ACTIVITY_START}, {"endTime", ActivityScreenFixture::ACTIVITY_END},
                       {"rewardgroup", 102}, {"rewardgroupId", combination}});
}

struct PullBarActivityTest : ActivityScreenFixture {
    // Starts a whole run, logs in and returns the open panel. A test that calls it in a loop has
    // to end each turn with endRun(). The default gold covers the ten-pull price of 450.
    game::PullBarActivityPanel& open(const Value& laba, int64_t gold = 10000) {
        addModule("RechargeModule");
        start();
        const Value record = Value::map({{"activityId", ACTIVITY}, {"uitype", 101}, {"effectId", EFFECT}, {"info", "拉霸赢大奖"},
                                         {"startTime", ActivityScreenFixture::ACTIVITY_START}, {"endTime", ActivityScreenFixture::ACTIVITY_END}});
        game->netChannel().deliver(2, 20000,
                                   Value::map({{"actorInfo", actorRecord("赵云", {{GOLD, gold}})},
                                               {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                               {"limitActivitys", Value::list({record})}}));
        step(0.5);
        // The machine's info comes in before the module opens. It travels under 230003, the same
        // message that later answers a pull, so the tests drive the reels by delivering it again.
        game->netChannel().deliver(23, 230003, Value::map({{"rs", 0}, {"labaInfo", laba}}));
        step(0.2);
        // openModule() is given a name and nothing else, so the activity the screen is to show has
        // to be set as the current one first.
        dynamic_cast<game::ActivityProxy*>(game->getProxy("Activity"))->setCurActivityData(record);
        openModule("PullBarActivityModule");
        step(0.5);
        return panel();
    }
    // Looks the panel up afresh at each call and uses the cast's result directly, so it may be
    // called only while the module is open.
    game::PullBarActivityPanel& panel() {
        auto* module = dynamic_cast<game::PullBarActivityModule*>(state()->getModule("PullBarActivityModule"));
        return *module->getPullBarActivityView()->getPullBarActivityPanel();
    }
    std::string price() { return panel().child<engine::Text>("bottom/drawBtn/num")->getString(); }
    bool boxShown() { return panel().child("Image_14/choiceType")->isVisible(); }
    // Reels count from 1, as in the widget names, while the array of shown symbols counts from 0.
    engine::ListView* reelList(int reel) {
        return panel().child<engine::ListView>("Image_14/ListView_" + std::to_string(reel));
    }
    // The picture of the reel's item on the pay line, the middle of the
    // lower of the window's two rows.
    std::string onPayLine(int reel) {
        auto* list = reelList(reel);
        // Heights count from the bottom edge. The window holds two rows of half its height, so the
        // middle of the lower one is at a quarter: 50 in a window 200 high.
        const double middle = list->getContentSize().height / 4;
        // The scroll offset of the items. Added to an item's own position, it gives the item's
        // bottom edge as seen in the window.
        const double inner = list->getInnerContainerPosition().y;
        for (const auto& item : list->getItems()) {
            const double bottom = inner + item->getPositionY();
            // The lower bound is included and the upper one is not, so a line exactly between two
            // items belongs to the upper item alone.
            if (bottom <= middle && middle < bottom + item->getContentSize().height)
                return framework::BasicPanel::child<engine::ImageView>(item.get(), "symbolImg")->getImage().name;
        }
        // A reel with no item on the line yields a text that matches no picture, so the comparison
        // fails with a readable message.
        return "<none>";
    }
};

TEST_F(PullBarActivityTest, TheFreePullGoesAtOnceWithNoPrice) {
    game::PullBarActivityPanel& machine = open(labaInfo(1, 1, 21));
    ASSERT_TRUE(machine.isVisible());
    EXPECT_FALSE(boxShown());
    // The record still names a price of 50; the free pull takes precedence over it.
    EXPECT_EQ(price(), "0");
    tap(machine.child("bottom/drawBtn"));
    step(0.2);
    EXPECT_EQ(sent(230003).back(), R"({"activityId":4001,"type":1})");
    EXPECT_EQ(boxText(), "") << "no question";
}

TEST_F(PullBarActivityTest, ATenPullShowsOneCombinationAndTenTimesItsRewards) {
    game::PullBarActivityPanel& machine = open(labaInfo(0, 2, 21));
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(price(), "50");
    auto* box = machine.child<engine::CheckBox>("Image_14/choiceType");
    box->setSelected(true);
    tap(box);
    // The price is the record's tenPrice and not ten times the single price, which would be 500.
    EXPECT_EQ(price(), "450");
    step(0.5);
    tap(machine.child("bottom/drawBtn"));
    step(0.5);
    // A paid pull asks first, so the request goes out only after this tap. The free pull above
    // skips the step.
    tapBox("okBtn");
    step(0.2);
    EXPECT_EQ(sent(230003).back(), R"({"activityId":4001,"type":10})");
    // Row 21 of group 102 is three of symbol 1, paid by FixRewardConfig 521.
    game->netChannel().deliver(23, 230003, Value::map({{"rs", 0}, {"labaInfo", labaInfo(0, 10, 21)}}));
    // Long enough for all the reels to stop; with the answer there at once, the third rests by 1.7
    // s.
    step(2);
    const auto symbols = machine.getShownSymbols();
    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), 1), 3);
    const Value rewards = machine.getShownRewards();
    // The ten pulls are merged into one entry with the amount multiplied, 100 x 10 = 1000, and not
    // listed ten times.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["typeid"].asInt(), 206);
    EXPECT_EQ(rewards[0]["num"].asInt(), 1000) << "100 gold ten times";
    EXPECT_TRUE(box->isSelected()) << "a ten-pull leaves the box ticked";
    stage.render("PullBarActivityPanel");
}

TEST_F(PullBarActivityTest, TheReelsRestOnTheResultHoweverLongTheySpun) {
    // Row 27 of group 102 is a pair of symbol 1 with a 4.
    for (double waited : {0.1, 7.3}) {
        SCOPED_TRACE(waited);
        game::PullBarActivityPanel& machine = open(labaInfo(1, 1, 21));
        tap(machine.child("bottom/drawBtn"));
        step(waited);
        // The answer names row 27 while the screen was opened with row 21, so reels left on the
        // opening combination would not pass.
        game->netChannel().deliver(23, 230003, Value::map({{"rs", 0}, {"labaInfo", labaInfo(0, 1, 27)}}));
        step(2);
        auto symbols = machine.getShownSymbols();
        for (int reel = 1; reel <= game::PullBarActivityPanel::REELS; ++reel) {
            EXPECT_EQ(onPayLine(reel), "images/pullBarActivity/" + std::to_string(symbols[reel - 1]) + ".png")
                << "reel " << reel;
        }
        // Which reel carries the 4 is left open, so the symbols are compared in sorted order.
        // Sorting has to wait until the loop above has matched each symbol with its reel.
        std::sort(symbols.begin(), symbols.end());
        EXPECT_EQ(symbols, (std::array<int64_t, 3>{1, 1, 4}));
        endRun();
    }
}

TEST_F(PullBarActivityTest, AHeraldCheersOnTheBackgroundWithoutEnd) {
    game::PullBarActivityPanel& machine = open(labaInfo(1, 1, 21));
    // The skeletons standing on the background's node, through their model roots.
    auto heralds = [&machine] {
        std::vector<engine::SkeletonAnimation*> found;
        for (const auto& root : machine.child("ImageBg/node")->getChildren())
            for (const auto& node : root->getChildren())
                if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(node.get())) found.push_back(skeleton);
        return found;
    };
    ASSERT_EQ(heralds().size(), 1u);
    engine::SkeletonAnimation& herald = *heralds().front();
    EXPECT_EQ(herald.getCurrentAnimationName(), game::PullBarActivityPanel::HERALD_ANIMATION);
    EXPECT_NE(herald.getData().pages.at(0).find("model/10003/"), std::string::npos) << herald.getData().pages.at(0);
    // The step has to be longer than the cheer, or the track time would lie below the duration
    // even without a loop.
    step(2.5);
    const engine::SkeletonAnimationData* cheer = herald.getData().findAnimation("animation");
    ASSERT_NE(cheer, nullptr);
    EXPECT_LT(herald.getTrackTime(), cheer->duration) << "the cheer loops";
    stage.render("PullBarActivityPanel-herald");
    machine.updateInfo(Value(false));
    EXPECT_EQ(heralds().size(), 1u) << "a refresh makes no second herald";
}

TEST_F(PullBarActivityTest, ReelsOneAndTwoStopTogetherAndReelThreeHalfASecondLater) {
    game::PullBarActivityPanel& machine = open(labaInfo(1, 1, 21));
    tap(machine.child("bottom/drawBtn"));
    game->netChannel().deliver(23, 230003, Value::map({{"rs", 0}, {"labaInfo", labaInfo(0, 1, 27)}}));
    // Where each reel rests, as a share of its scroll range from the top.
    const struct {
        int reel;
        // 0 is the top of the scroll range and 100 the bottom.
        double percent;
        bool stoppedAtOnePointTwo;
    } stops[] = {{1, 10, true}, {2, 90.5, true}, {3, 10, false}};
    // At 0 percent the inner container lies at minus the range, at 100 percent at 0. With a range
    // of 1000, a reel at 10 percent has y = -900, and adding 1000 x 0.9 gives 0. The reel must
    // also have stopped scrolling, since a spinning one can pass the spot.
    const auto atRest = [this](int reel, double percent) {
        auto* list = reelList(reel);
        const double range = list->getInnerContainerSize().height - list->getContentSize().height;
        return !list->isAutoScrolling() && std::abs(list->getInnerContainerPosition().y + range * (1 - percent / 100)) < 0.5;
    };
    // This moment lies between the two stops: reels one and two must be at rest and reel three
    // must not. The half second added below brings the time to 1.7 s.
    step(1.2);
    for (const auto& s : stops) {
        SCOPED_TRACE(s.reel);
        EXPECT_EQ(atRest(s.reel, s.percent), s.stoppedAtOnePointTwo);
    }
    step(0.5);
    for (const auto& s : stops) {
        SCOPED_TRACE(s.reel);
        EXPECT_TRUE(atRest(s.reel, s.percent));
    }
}

TEST_F(PullBarActivityTest, TheRewardTableListsTheGroupsTwelveRows) {
    game::PullBarActivityPanel& machine = open(labaInfo(1, 1, 21));
    tap(machine.child("Image_14/helpBtn"));
    step(0.5);
    auto* module = dynamic_cast<game::PullBarActivityModule*>(state()->getModule("PullBarActivityModule"));
    auto* info = dynamic_cast<game::PullBarInfo*>(module->getPullBarActivityView()->getPanel(game::PullBarInfo::NAME));
    // The cast yields null when the view has no such panel, so the test ends here before using it.
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isVisible());
    // The group is the rewardgroup of the delivered record.
    EXPECT_EQ(info->getGroup(), 102);
    EXPECT_EQ(info->child<engine::ListView>("mainPanel/listView")->getItemCount(), 12u);
}

}  // namespace
}  // namespace entrytest
