// The battlefield panel on its real layout: the speed button across
// battles, the names/numbers toggle at each start, the camps' health
// (a camp of maximum 0 included) and the red bar that follows them, the
// background by number, the skip button, the reset between battles, a frame
// in the middle of a battle and the camps facing each other.
#include "modules/battle/panel/BattlePanel.h"

#include <gtest/gtest.h>

#include <limits>

#include "BattleScreenFixture.h"
#include "component/SpineModel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevTables.h"

namespace entrytest {
namespace {

// Plays battles on the panel and reads its widgets by path, through helpers that turn a missing
// widget into a failing value instead of a crash. Most tests enter the city, deliver a reply and
// step the clock until the panel can be read. Tests of health totals use records without rounds
// when they want to make the cuts themselves through cutHpByCamp(). Tests of what carries over
// from one battle to the next close the first with endAndClose() and start another in the same
// city.
struct BattlePanelTest : BattleScreenFixture {
    // A replay started, its stacks standing and its buttons shown.
    void startBattle(const Value& reply) {
        deliverBattle(reply);
        step(1.5);
        ASSERT_TRUE(screenShown());
    }
    // The half second after the end gives the result time to come up before closeBattle() closes
    // it.
    void endAndClose() {
        ASSERT_TRUE(playToEnd());
        step(0.5);
        closeBattle();
    }
    bool shown(const std::string& path) {
        engine::Node* node = fieldWidget(path);
        return node && node->isVisible();
    }
    // A missing bar gives -1, which no expected share equals, so it cannot pass for an empty bar
    // at 0.
    double percent(const std::string& path) {
        auto* bar = field().child<engine::LoadingBar>(path);
        return bar ? bar->getPercent() : -1;
    }
    // Needs an open battle: getBattle() is null once the screen has closed. The pointer belongs to
    // that battle, so fetch it again after the next one starts.
    battleCore::Puppet* stack(int slot) {
        return battleModule()->getBattle()->puppets().getEntity(slot);
    }
    bool nameShown(int slot) {
        engine::Node* anchor = fieldWidget("mapPanel/indexPanel" + std::to_string(slot));
        engine::Node* name = find(anchor, "nameTxt");
        return name && name->isVisible();
    }
};

// The flag outlives a battle but the rate does not. A battle that starts with the flag on runs at
// 1.6, switching it on by a tap gives 2, and the next battle is back at 1.6.
TEST_F(BattlePanelTest, TheSpeedButtonSwitchesBetweenOneAndTwoAndTheNextBattleFollowsTheChoice) {
    enterCity();
    startBattle(shortBattle());
    EXPECT_DOUBLE_EQ(clock().timeScale(), 1.6) << "the flag is on from the start";
    EXPECT_TRUE(shown("downPanel/accelerateBtn/Image_normal"));
    EXPECT_FALSE(shown("downPanel/accelerateBtn/Image_x"));

    tap(fieldWidget("downPanel/accelerateBtn"));
    EXPECT_DOUBLE_EQ(clock().timeScale(), 1);
    EXPECT_FALSE(battles().isAaccelerate());
    EXPECT_TRUE(shown("downPanel/accelerateBtn/Image_x"));
    EXPECT_FALSE(shown("downPanel/accelerateBtn/Image_normal"));
    endAndClose();

    startBattle(shortBattle());
    EXPECT_DOUBLE_EQ(clock().timeScale(), 1) << "the flag stayed off";
    tap(fieldWidget("downPanel/accelerateBtn"));
    EXPECT_DOUBLE_EQ(clock().timeScale(), 2);
    EXPECT_TRUE(battles().isAaccelerate());
    EXPECT_TRUE(shown("downPanel/accelerateBtn/Image_normal"));
    endAndClose();
    // The flag is still on here, so closing must reset the clock by itself and not through the
    // button.
    EXPECT_DOUBLE_EQ(clock().timeScale(), 1);

    startBattle(shortBattle());
    EXPECT_DOUBLE_EQ(clock().timeScale(), 1.6);
}

// Unlike the speed, this choice lasts for one battle. Slots 11 and 24 stand in different camps, so
// the checks after the first tap show that it reaches both sides. The button pictures the other
// view: watchNumImg while the names show, watchNameImg while the numbers do.
TEST_F(BattlePanelTest, EveryBattleStartsWithTheNumbersShown) {
    enterCity();
    startBattle(shortBattle());
    ASSERT_NE(stack(11), nullptr);
    EXPECT_FALSE(nameShown(11));
    tap(fieldWidget("downPanel/watchNameBtn"));
    EXPECT_TRUE(nameShown(11));
    EXPECT_TRUE(nameShown(24));
    EXPECT_TRUE(shown("downPanel/watchNameBtn/watchNumImg"));
    EXPECT_FALSE(shown("downPanel/watchNameBtn/watchNameImg"));
    endAndClose();

    startBattle(shortBattle());
    EXPECT_TRUE(shown("downPanel/watchNameBtn/watchNameImg"));
    EXPECT_FALSE(shown("downPanel/watchNameBtn/watchNumImg"));
    EXPECT_FALSE(nameShown(11));
    tap(fieldWidget("downPanel/watchNameBtn"));
    EXPECT_TRUE(nameShown(11)) << "the first tap of a battle shows the names";
}

TEST_F(BattlePanelTest, EachCampShowsItsHealthAndACampOfMaximumZeroShowsAnEmptyBar) {
    using modulestest::puppetEntry;
    enterCity();
    // The tens digit of a slot is its camp, so camp 1 adds up 900 and 600 to 1500. Camp 2 has only
    // a stack of 0, where a share worked out as health over maximum would divide by zero.
    Value reply = modulestest::battleReply(
        {puppetEntry(11, 900, 90, 105), puppetEntry(14, 600, 60, 405), puppetEntry(21, 0, 5, 101)},
        {});
    deliverBattle(reply);
    step(0.25);
    EXPECT_EQ(fieldText("headPanel/hpTxt1"), "1500");
    EXPECT_DOUBLE_EQ(percent("headPanel/hpBar1"), 100);
    EXPECT_EQ(fieldText("headPanel/hpTxt2"), "0");
    EXPECT_DOUBLE_EQ(percent("headPanel/hpBar2"), 0);
    EXPECT_EQ(fieldText("headPanel/nameTxt1"), "camp1");
    EXPECT_EQ(fieldText("headPanel/roundTxt"), "0");
}

TEST_F(BattlePanelTest, HitsTakeFromTheCampsTotals) {
    enterCity();
    startBattle(shortBattle());
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(fieldText("headPanel/hpTxt2"), "100") << "800 less 300, 200 and 200";
    // 100 left of 800 is 12.5 percent.
    EXPECT_DOUBLE_EQ(percent("headPanel/hpBar2"), 12.5);
    EXPECT_EQ(fieldText("headPanel/hpTxt1"), "1450");
    EXPECT_EQ(fieldText("headPanel/roundTxt"), "3");
}

TEST_F(BattlePanelTest, ACampsTotalStaysBetweenZeroAndTheMaximumWhateverItIsCutBy) {
    using modulestest::puppetEntry;
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    constexpr int64_t least = std::numeric_limits<int64_t>::min();
    enterCity();
    // There are no rounds in this record, so after the end only the cuts below change the health.
    deliverBattle(modulestest::battleReply(
        {puppetEntry(11, 900, 90, 105), puppetEntry(21, 800, 80, 101)}, {}));
    ASSERT_TRUE(playToEnd());
    const struct {
        int64_t amount;
        const char* shown;
        double percent;
    } cuts[] = {{300, "500", 62.5},
                {most, "0", 0},
                {most, "0", 0},
                {least, "999999999999", 100},
                {least, "999999999999", 100},
                {-most, "999999999999", 100},
                {999999999000, "999", 100}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.amount);
        field().cutHpByCamp(c.amount, 2);
        EXPECT_EQ(fieldText("headPanel/hpTxt2"), c.shown);
        EXPECT_DOUBLE_EQ(percent("headPanel/hpBar2"), c.percent);
    }
}

TEST_F(BattlePanelTest, TheRedBarGlidesToTheNewShareInASecondAndAHalf) {
    using modulestest::puppetEntry;
    enterCity();
    deliverBattle(modulestest::battleReply(
        {puppetEntry(11, 900, 90, 105), puppetEntry(21, 800, 80, 101)}, {}));
    ASSERT_TRUE(playToEnd());
    // The glide is timed in seconds below. At a scale of 1.6, 0.75 seconds would count as 1.2 on
    // the scaled clock.
    ASSERT_DOUBLE_EQ(clock().timeScale(), 1);
    // The red bar stands where the camp's bar does, under it.
    engine::Node* bar = fieldWidget("headPanel/hpBar2");
    engine::ProgressTimer* red = nullptr;
    // The cast passes over children of other types, and the position picks this camp's timer from
    // any other in the panel.
    for (const auto& node : fieldWidget("headPanel")->getChildren()) {
        auto* timer = dynamic_cast<engine::ProgressTimer*>(node.get());
        if (timer && timer->getPosition() == bar->getPosition()) red = timer;
    }
    ASSERT_NE(red, nullptr);
    ASSERT_DOUBLE_EQ(red->getPercentage(), 100);

    field().cutHpByCamp(400, 2);
    EXPECT_DOUBLE_EQ(percent("headPanel/hpBar2"), 50) << "the camp's bar drops at once";
    frames(0.75);
    // Halfway from 100 to 50 is 75. The tolerance of 2 leaves room for frame steps while the bar
    // moves; once it rests, 0.01 is enough.
    EXPECT_NEAR(red->getPercentage(), 75, 2) << "half way from the old share";
    frames(0.75);
    EXPECT_NEAR(red->getPercentage(), 50, 0.01);
}

TEST_F(BattlePanelTest, TheBackgroundIsTheRecordsOrTheFieldOutsideOneToFour) {
    enterCity();
    // 102 and 104 are inside the range and kept. 100 and 105 lie just outside it on either side,
    // and both fall back to 101.
    for (auto [bgIcon, shownBackground] :
         {std::pair{100, 101}, std::pair{102, 102}, std::pair{104, 104}, std::pair{105, 101}}) {
        SCOPED_TRACE(bgIcon);
        Value reply = shortBattle(0, 1, bgIcon);
        // With the choice not to watch set, the loop can read the background and close at once,
        // without playing the battle to its end.
        reply.set("saveTraffic", 1);
        deliverBattle(reply);
        auto* image = field().child<engine::ImageView>("bgPanel/bgImg");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getImage().name,
                  "bg/battle/" + std::to_string(shownBackground) + "/bg.webp");
        closeBattle();
    }
}

TEST_F(BattlePanelTest, SkippingShowsTheResultAndAResetEmptiesTheField) {
    enterCity();
    startBattle(shortBattle());
    step(2);
    tap(fieldWidget("downPanel/skipBtn"));
    EXPECT_TRUE(result().isVisible());
    // The speed flag is still on, so it is the skip that brings the clock back to 1.
    EXPECT_DOUBLE_EQ(clock().timeScale(), 1);
    closeBattle();
    // Slots 1 to 6 and 9 of both camps, whether or not this battle filled them.
    for (int slot : {11, 12, 13, 14, 15, 16, 19, 21, 22, 23, 24, 25, 26, 29}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(shown("mapPanel/indexPanel" + std::to_string(slot)));
    }
    EXPECT_EQ(fieldText("headPanel/nameTxt1"), "");
    EXPECT_EQ(fieldText("headPanel/nameTxt2"), "");
}

TEST_F(BattlePanelTest, MidBattleFrame) {
    enterCity();
    testsupport::DevTables tables;
    testsupport::DevBattleResolver resolver{tables};
    const testsupport::DevBattleOutcome outcome = resolver.resolve(
        7, 1,
        {{1, 105, 300}, {2, 205, 300}, {3, 305, 300}, {4, 405, 300}, {5, 108, 300}, {6, 408, 300}},
        {{1, 101, 200}, {2, 201, 200}, {3, 301, 200}, {4, 401, 200}, {5, 106, 200}, {6, 406, 200}},
        5);
    // The code follows the resolved outcome, 0 for a win and 1 for a loss, so the result agrees
    // with the rounds played.
    startBattle(
        Value::map({{"rc", outcome.won ? 0 : 1}, {"battle", outcome.battle}, {"saveTraffic", 0}}));
    step(4);
    stage.render("BattlePanel-mid-battle");
    EXPECT_TRUE(shown("headPanel"));
    EXPECT_TRUE(shown("mapPanel/indexPanel11"));
}

// The camps differ by side and facing only: every model of the left camp
// is drawn mirrored, facing right toward the right camp, and every model of
// the right camp as made, facing left, in the frame as shown.
TEST_F(BattlePanelTest, TheCampsFaceEachOther) {
    enterCity();
    testsupport::DevTables tables;
    testsupport::DevBattleResolver resolver{tables};
    // Both camps get the same three lines, so a difference in facing can only come from the side.
    // Posts 1, 2 and 4 become slots 11, 12, 14 and 21, 22, 24.
    const testsupport::DevBattleOutcome outcome = resolver.resolve(
        8, 1, {{1, 101, 300}, {2, 201, 300}, {4, 301, 300}}, {{1, 101, 300}, {2, 201, 300}, {4, 301, 300}}, 5);
    startBattle(Value::map({{"rc", outcome.won ? 0 : 1}, {"battle", outcome.battle}, {"saveTraffic", 0}}));
    stage.render("BattlePanel-camps-face-each-other");
    int seen = 0;
    for (int slot : {11, 12, 14, 21, 22, 24}) {
        SCOPED_TRACE(slot);
        battleCore::Puppet* puppet = stack(slot);
        ASSERT_NE(puppet, nullptr);
        const bool left = slot < 20;
        for (int n = 1; n <= puppet->getModelNum(); ++n) {
            component::SpineModel* model = puppet->getModel(n);
            if (!model || !model->getModelNode()) continue;
            // A negative x scale means mirrored. The world transform takes in the parents as well,
            // so a flip counts wherever in the tree it is made, and two flips cancel out.
            const engine::AffineTransform world = model->getModelNode()->getNodeToWorldTransform();
            EXPECT_EQ(world.a < 0, left) << "model " << n << (left ? " faces right" : " faces left");
            ++seen;
        }
    }
    // Models without a node are skipped above, so this keeps the test from passing on nothing.
    // More than 6 over six stacks means at least one stack shows several models.
    EXPECT_GT(seen, 6) << "each stack shows its models";
}

}  // namespace
}  // namespace entrytest
