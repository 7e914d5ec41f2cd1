// The daily turntable over the real stores: the draws the day's spending
// earns, a press refused without enough draws, a draw that brings the slot
// of the last reward drawn under the pointer however long the wheel turned
// before the answer, a failed draw that only ends the waiting, and the daily
// reset that counts the draws again, the ranking popup refused while a
// draw is asked, refreshed by a ranking reply while it shows, the start
// picture following the finger, and the points each reward's draw gives.
#include "modules/dayTurntable/panel/DayTurntablePanel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ActivityScreenFixture.h"
#include "component/ComponentUtils.h"
#include "component/UIRankPanel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/dayTurntable/DayTurntableModule.h"
#include "modules/dayTurntable/view/DayTurntableView.h"

namespace entrytest {
namespace {

using engine::Value;

constexpr int64_t ACTIVITY = 2001;
// The keys of two of the actor's values. They are set at login, and the spending is set back to 0
// by a later message in the daily reset test.
constexpr int VIP = 114, SPENT = 215;

// open() brings a client from login to the turntable, with the VIP level, the day's spending and
// the draws already used as its inputs. The tests then play the server by delivering replies and
// read the label, the wheel's angle and the popups.
struct DayTurntableTest : ActivityScreenFixture {
    // The order matters: the login data must be in the stores, and the activity chosen, before the
    // module opens, because openModule() gets nothing but the module's name.
    game::DayTurntablePanel& open(int64_t vip, int64_t spent, int64_t used) {
        addModule("RechargeModule");
        start();
        const Value record = Value::map({{"activityId", ACTIVITY}, {"uitype", 107}, {"effectId", 1},
                                         {"startTime", ACTIVITY_START}, {"endTime", ACTIVITY_END}});
        // The activity and its turntable entry arrive in the same message and are tied by the same
        // id. The entry's times holds the draws already used.
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {{VIP, vip}, {SPENT, spent}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"limitActivitys", Value::list({record})},
                        {"turntableInfos", Value::list({Value::map({{"id", ACTIVITY}, {"times", used}, {"jifen", 0}})})}}));
        step(0.5);
        activities().setCurActivityData(record);
        openModule("DayTurntableModule");
        step(0.5);
        return panel();
    }
    game::ActivityProxy& activities() { return *dynamic_cast<game::ActivityProxy*>(game->getProxy("Activity")); }
    game::DayTurntablePanel& panel() {
        auto* module = dynamic_cast<game::DayTurntableModule*>(state()->getModule("DayTurntableModule"));
        return *module->getDayTurntableView()->getDayTurntablePanel();
    }
    std::string drawsShown() { return panel().child<engine::Text>("bottomPanel/numLab")->getString(); }
    // Brings the wheel's total rotation down to one turn, in whole degrees. fmod keeps the sign,
    // so a negative rest gets 360 added: 1980 gives 180, and -90 gives 270.
    double restAngle() {
        const double r = std::fmod(panel().getChildByName("topPanel/circleImg")->getRotation(), 360.0);
        return std::round(r < 0 ? r + 360 : r);
    }
    std::string pointerImage() { return panel().child<engine::ImageView>("topPanel/startBtn")->getImage().name; }
    // Taps the item icon made in `holder` and tells whether its card shows `line`.
    bool iconCardShows(engine::Node* holder, const std::string& line) {
        engine::Node* icon = find(holder, "Icon");
        if (!icon) return false;
        // Picks the parts by the beginning of their name, so the helper works whatever follows
        // "iconImg".
        for (const auto& part : icon->getChildren()) {
            if (part->getName().starts_with("iconImg")) tap(part.get());
        }
        step(0.1);
        // The search starts at the panel's parent, so a card is also found when it hangs beside
        // the panel and not below it.
        return showsText(panel().getParent(), line);
    }
    // Until the first reward there may be no popup, and a popup may have no layer, so each step is
    // checked before visibility is asked.
    bool popupShown() {
        component::UIGetProp* popup = panel().getRewardPopup();
        return popup && popup->getLayer() && popup->getLayer()->isVisible();
    }
};

TEST_F(DayTurntableTest, TheDaysSpendingAndVipEarnTheDraws) {
    // The cases fit one draw for each full 199 spent, plus 1 at VIP 0 and 2 at VIP 1 to 3. For VIP
    // 3 with 400 spent that is 2 + 2 = 4, and one used leaves "3/4". With 5 used out of 2, the
    // rest stops at 0 and doesn't go negative.
    struct Case {
        int64_t vip, spent, used;
        std::string shown;
    } cases[] = {{0, 0, 0, "1/1"}, {3, 400, 1, "3/4"}, {0, 199, 5, "0/2"}, {1, 2000, 0, "12/12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        game::DayTurntablePanel& wheel = open(c.vip, c.spent, c.used);
        ASSERT_TRUE(wheel.isVisible());
        EXPECT_EQ(drawsShown(), c.shown);
        EXPECT_EQ(wheel.child<engine::Text>("topPanel/timeLab")->getString(), "1/5 09:03-1/12 21:30");
        if (c.vip == 3) stage.render("DayTurntablePanel");
        endRun();
    }
}

TEST_F(DayTurntableTest, APressWithTooFewDrawsSendsNothing) {
    // Spending 199 * 8 earns eight draws and VIP 0 adds one: nine, just one short of ten.
    game::DayTurntablePanel& wheel = open(0, 199 * 8, 0);
    ASSERT_EQ(wheel.getAvailable(), 9);
    auto* ten = wheel.child<engine::CheckBox>("bottomPanel/tenCB");
    ten->setSelected(true);
    tap(ten);
    // Makes sure the press will ask for ten. For a single draw nine would be plenty, and the
    // refusal wouldn't be reached.
    EXPECT_EQ(wheel.getRequest()["times"].asInt(), 10);
    tap(wheel.child("topPanel/startImg"));
    EXPECT_TRUE(sent(230022).empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), game::DayTurntablePanel::TOO_FEW);
}

TEST_F(DayTurntableTest, TheWheelStopsOnTheSlotOfTheLastRewardDrawn) {
    // Row 27 comes once after a short wait and once after a long one and must rest at 180 both
    // times, so the wheel's position when the answer arrives may not matter. Among ten rewards, 27
    // is third and 21 last, and the rest at 0 follows the last. A row without a slot rests at 0
    // too.
    struct Case {
        const char* what;
        double waited;  // seconds the wheel turned before the answer
        Value rewards;
        double angle;
    } cases[] = {
        {"row 27 at once", 0.1, Value::list({27}), 180},
        {"row 27 after a long wait", 7.3, Value::list({27}), 180},
        {"ten rows ending on 21", 2.0, Value::list({22, 23, 27, 28, 29, 30, 31, 32, 24, 21}), 0},
        {"a row not on the wheel", 1.0, Value::list({5}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::DayTurntablePanel& wheel = open(0, 0, 0);
        EXPECT_EQ(wheel.slotOf(27), 7);
        tap(wheel.child("topPanel/startImg"));
        ASSERT_EQ(sent(230022).back(), R"({"times":1,"activityId":2001})");
        EXPECT_TRUE(wheel.isRequesting());
        step(1);
        // A second press while the first draw is unanswered must give the busy toast.
        tap(wheel.child("topPanel/startImg"));
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), game::DayTurntablePanel::BUSY);
        step(c.waited);
        game->netChannel().deliver(23, 230022, Value::map({{"rs", 0}, {"rewards", c.rewards}, {"jifen", 24}}));
        // Waits in tenths of a second, for ten seconds at most, until the reward popup shows. The
        // angle is read after that, when the wheel has come to rest.
        for (int i = 0; i < 100 && !popupShown(); ++i) step(0.1);
        ASSERT_TRUE(popupShown());
        EXPECT_EQ(restAngle(), c.angle);
        EXPECT_FALSE(wheel.isRequesting());
        endRun();
    }
}

TEST_F(DayTurntableTest, AFailedDrawEndsTheWaitingAndTheDailyResetCountsAgain) {
    // Spending 600 earns three draws and VIP 2 adds two. Three of the five are used, which leaves
    // "2/5".
    game::DayTurntablePanel& wheel = open(2, 600, 3);
    EXPECT_EQ(drawsShown(), "2/5");
    tap(wheel.child("topPanel/startImg"));
    // A negative rs marks the failure. The reply carries no rewards, so there is no slot to stop
    // on and no popup to show.
    game->netChannel().deliver(23, 230022, Value::map({{"rs", -3}}));
    step(1);
    EXPECT_FALSE(wheel.isRequesting());
    EXPECT_FALSE(popupShown());
    // Two messages make up the reset: this one sets the spending to 0, which lowers the total from
    // 5 to 2, and the empty one after it starts the new day. The label reads "2/2" just when the
    // three used draws are forgotten as well.
    game->netChannel().deliver(2, 20002, Value::map({{"diffs", Value::list({Value::map({{"typeid", SPENT}, {"value", 0}})})}}));
    game->netChannel().deliver(3, 30103, Value::map());
    step(0.5);
    EXPECT_EQ(drawsShown(), "2/2") << "the VIP's draws alone";
}

TEST_F(DayTurntableTest, TheRankingShowsTheScoreAndFollowsEachReply) {
    game::DayTurntablePanel& wheel = open(0, 0, 0);
    tap(wheel.child("topPanel/startImg"));
    step(1);
    tap(wheel.child("bottomPanel/rankBtn"));
    EXPECT_EQ(wheel.getRankPopup(), nullptr) << "refused while the draw is asked";
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), game::DayTurntablePanel::BUSY);
    // The draw's answer ends the waiting, and from then on the ranking button works.
    game->netChannel().deliver(23, 230022, Value::map({{"rs", 0}, {"rewards", Value::list({27})}, {"jifen", 24}}));
    // Puts the same score into the list and into the player's own entry.
    auto rankingReply = [&](int64_t score) {
        game->netChannel().deliver(
            23, 230019,
            Value::map({{"rs", 0}, {"activityId", ACTIVITY},
                        {"activityRankInfos", Value::list({Value::map({{"rank", 1}, {"name", "赵云"}, {"level", 1}, {"rankValue", score}})})},
                        {"myRankInfo", Value::map({{"rank", 1}, {"rankValue", score}})}}));
    };
    // Comes before the popup exists, and no other reply follows until it is opened, so the 24 it
    // shows must come from data already received.
    rankingReply(24);
    step(1);
    tap(wheel.child("bottomPanel/rankBtn"));
    step(0.2);
    component::UIRankPanel* ranking = wheel.getRankPopup();
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->isVisible());
    auto* score = dynamic_cast<engine::Text*>(ranking->getChildByName("mainPanel/score_label"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "24") << "the score of the last draw";
    game->netChannel().deliver(23, 230022, Value::map({{"rs", 0}, {"rewards", Value::list({21})}, {"jifen", 29}}));
    rankingReply(29);
    step(0.5);
    // Reads the same label object as before the second reply, so the open popup must change its
    // text in place.
    EXPECT_EQ(score->getString(), "29") << "a ranking reply refreshes the open popup";
    auto* place = dynamic_cast<engine::Text*>(ranking->getChildByName("mainPanel/count_label"));
    EXPECT_EQ(place->getString(), "1");
}

TEST_F(DayTurntableTest, TheStartPictureFollowsTheFinger) {
    game::DayTurntablePanel& wheel = open(0, 0, 0);
    auto* start = wheel.child<engine::Widget>("topPanel/startImg");
    const std::string rest = pointerImage();
    EXPECT_EQ(rest, "images/dayTurntable/startBg.png");
    // The touch phases are sent one by one, since a tap runs through to its end and would hide the
    // picture shown while the finger is down.
    component::ComponentUtils::touch(start, engine::TouchEventType::Began);
    EXPECT_EQ(pointerImage(), "images/dayTurntable/btnBg.png");
    component::ComponentUtils::touch(start, engine::TouchEventType::Canceled);
    EXPECT_EQ(pointerImage(), rest) << "a touch taken away";
    EXPECT_TRUE(sent(230022).empty());
    component::ComponentUtils::touch(start, engine::TouchEventType::Began);
    component::ComponentUtils::touch(start, engine::TouchEventType::Ended);
    EXPECT_EQ(pointerImage(), rest) << "a press let go";
    // One message in total: the cancelled touch sent none, and the finished one sent one.
    EXPECT_EQ(sent(230022).size(), 1u);
}

TEST_F(DayTurntableTest, EachRewardNamesThePointsItsDrawGives) {
    // The three slots give different points, so a card that showed another slot's reward would be
    // noticed. Slot 7 is the one where row 27 lies.
    struct Case {
        int slot;
        std::string line;
    } cases[] = {{1, "抽中可获得积分：5"}, {6, "抽中可获得积分：3"}, {7, "抽中可获得积分：24"}};
    game::DayTurntablePanel& wheel = open(0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        engine::Node* slot = wheel.getChildByName("topPanel/circleImg/iconImg" + std::to_string(c.slot));
        EXPECT_TRUE(iconCardShows(slot, c.line));
    }
    tap(wheel.child("topPanel/startImg"));
    game->netChannel().deliver(23, 230022, Value::map({{"rs", 0}, {"rewards", Value::list({28})}, {"jifen", 6}}));
    for (int i = 0; i < 100 && !popupShown(); ++i) step(0.1);
    ASSERT_TRUE(popupShown());
    // The reward won is looked for in the popup's list, so the popup's icons must carry the points
    // too and not just those on the wheel.
    EXPECT_TRUE(iconCardShows(panel().getRewardPopup()->getChildByName("mainPanel/ListView_1"), "抽中可获得积分：6"))
        << "the reward won";
}

}  // namespace
}  // namespace entrytest
