// The treasure screen's shell over the real stores: the lord level that opens
// it, every open landing on the normal tab with the held tokens and the free
// hunts of the lottery store, the hero tab locked below level 20, a hero hunt
// under way asked about before its tab is left or the screen closed, and the
// hunt replies routed to the panel of their kind.
#include "modules/treasure/TreasureModule.h"

#include <gtest/gtest.h>

#include "TreasureScreenFixture.h"
#include "framework/utils/Printf.h"
#include "modules/treasure/panel/TreasureHeroPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::TreasureNorPanel;
using game::TreasureSpePanel;

struct TreasureModuleTest : TreasureScreenFixture {};

// Seven and eight stand on either side of the threshold, so the two logins pin it from both ends.
// openModule is called directly because openTreasure asserts that the module appears, which must
// not happen at level 7. endRun closes a turn so that the next login can start a game again.
TEST_F(TreasureModuleTest, TheScreenOpensFromLordLevelEight) {
    for (int64_t level : {7, 8}) {
        SCOPED_TRACE(level);
        login({.level = level});
        openModule("TreasureModule");
        step(0.5);
        EXPECT_EQ(module() != nullptr, level == 8);
        EXPECT_EQ(toastShown("主公等级达到8级开放"), level == 7);
        endRun();
    }
}

TEST_F(TreasureModuleTest, EveryOpenLandsOnTheNormalTabWithTheStoresCounts) {
    login({.level = 8, .normalTokens = 6, .freeNormal = 1});
    openTreasure();
    ASSERT_EQ(currentTab(), TreasureNorPanel::NAME);
    game::TreasureHuntPanel& normal = hunt(1);
    EXPECT_EQ(label(normal, "topPanel2/lucky"), "6");
    EXPECT_EQ(label(normal, "topPanel2/moneyC"), "1000");
    EXPECT_EQ(title(normal), "免费") << "the free normal hunt the role data carries";
    EXPECT_EQ(view().getData()["type"].asInt(), 3);
    // The counts above come from the login data: opening may send neither a hunt (150002) nor a
    // purchase (150003).
    EXPECT_TRUE(sent(150002).empty());
    EXPECT_TRUE(sent(150003).empty());
    // Another player's find scrolls across the cover.
    game->netChannel().deliver(
        15, 150000,
        Value::map({{"rs", 0},
                    {"histories", Value::list({Value::map(
                                      {{"name", "张飞"},
                                       {"reward", Value::map({{"power", 401}, {"typeid", 4014}, {"num", 2}})}})})}}));
    step(6);
    stage.render("TreasurePanel-normal");

    // The special tab is chosen first, so that landing on the normal tab afterwards proves a reset
    // and not a tab that was never left.
    tap(frame().getStoredWidget("tabBtn2"));
    step(0.5);
    ASSERT_EQ(currentTab(), TreasureSpePanel::NAME);
    // Closing hides the module but keeps the object, which is why module() can still be
    // dereferenced below. On the second open the wait in openTreasure therefore ends at once, and
    // its half-second step is what lets the screen come back.
    frame().onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(module()->isModuleVisible());
    openTreasure();
    EXPECT_EQ(currentTab(), TreasureNorPanel::NAME);
    EXPECT_TRUE(hunt(1).isVisible());
    EXPECT_FALSE(hunt(2).isVisible());
}

TEST_F(TreasureModuleTest, TheHeroTabOpensFromLevelTwenty) {
    struct Case {
        int64_t level;
        const char* opener;  // the tab an open names, or a tap on the hero tab
        std::string tab;
        bool toast;
    };
    // At level 10 the special tab can be named by the opener, while the hero tab falls back to the
    // normal one with a toast, whether named or tapped. At level 20 the tap goes through without a
    // toast.
    const Case cases[] = {
        {10, "TreasureSpePanel", TreasureSpePanel::NAME, false},
        {10, "TreasureHeroPanel", TreasureNorPanel::NAME, true},
        {10, "", TreasureNorPanel::NAME, true},
        {20, "", game::TreasurePanel::HERO_PANEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.opener);
        login({.level = c.level});
        openTreasure(c.opener);
        if (std::string(c.opener).empty()) {
            tap(frame().getStoredWidget("tabBtn3"));
            step(0.5);
        }
        EXPECT_EQ(currentTab(), c.tab);
        EXPECT_EQ(toastShown("主公20级开启武将招募"), c.toast);
        endRun();
    }
}

TEST_F(TreasureModuleTest, AHeroHuntUnderWayIsAskedAboutBeforeItsTabIsLeftOrTheScreenClosed) {
    struct Case {
        const char* what;
        bool close;  // else the normal tab is tapped
        std::string box;
        std::string tab;  // after the player agrees; "" when the screen has closed
        bool ended;
    };
    const Case cases[] = {
        {"to the normal tab", false, "本次招募还剩%d秒，确定结束吗？", TreasureNorPanel::NAME, true},
        {"closing, the hunt kept", true, "本次招募还剩%d秒，是否保留卡牌稍后继续？", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login({.level = 20});
        // The hunt has 300 seconds left and is delivered before the screen opens, so the hero
        // panel finds it in the store and comes up in PICKING.
        const Value hunt = Value::map({{"status", 1}, {"lasttime", 300}, {"opentimes", 1}, {"lotterytimes", 1},
                                       {"refreshtimes", 0}, {"indexes", Value::list({0})},
                                       {"rewards", Value::list({Value::map({{"power", 401}, {"typeid", 4043}, {"num", 1}})})}});
        game->netChannel().deliver(15, 150004, Value::map({{"rs", 0}, {"info", hunt}}));
        openTreasure();
        tap(frame().getStoredWidget("tabBtn3"));
        step(0.5);
        ASSERT_EQ(currentTab(), game::TreasurePanel::HERO_PANEL);
        EXPECT_EQ(view().getHeroPanel()->getCurType(), game::TreasureHeroPanel::PICKING);
        // Requests sent while opening are dropped, so the count of 150008 at the end belongs to
        // the player's answer.
        forgetSent();
        if (c.close) {
            tap(frame().getCloseBtn());
        } else {
            tap(frame().getStoredWidget("tabBtn1"));
        }
        // Kept short because the expected text is built from the remaining time read after this
        // step: the box and the store must still agree on the second.
        step(0.1);
        EXPECT_EQ(boxText(), framework::formatPrintf(c.box, {Value(lottery().getHeroRemainTime())}).value_or(""));
        EXPECT_EQ(currentTab(), game::TreasurePanel::HERO_PANEL) << "nothing changes before the player answers";
        tapBox("okBtn");
        step(1);
        EXPECT_EQ(module()->isModuleVisible(), !c.tab.empty());
        if (!c.tab.empty()) {
            EXPECT_EQ(currentTab(), c.tab);
        }
        // Leaving for the normal tab ends the hunt with one 150008; closing with the hunt kept
        // sends none.
        EXPECT_EQ(sent(150008).size(), c.ended ? 1u : 0u);
        endRun();
    }
}

TEST_F(TreasureModuleTest, GoodRepliesReachThePanelOfTheirKind) {
    struct Case {
        const char* what;
        std::function<void(TreasureModuleTest&)> reply;
        int64_t normalTokens, specialTokens;
        bool single, tenFold;
    };
    // Each turn starts from 3 normal and 2 special tokens, and the count in a good reply is the
    // new total: a purchase answered with 7 leaves 7, not 10. A reply with a negative rs leaves 3
    // and 2 whatever count it carries. One find opens the single popup, ten open the tenfold one,
    // and three open neither.
    const Case cases[] = {
        {"normal tokens bought", [](auto& t) { t.bought(1, 7, 0, 0); }, 7, 2, false, false},
        {"special tokens bought", [](auto& t) { t.bought(2, 5, 0, 0); }, 3, 5, false, false},
        {"a refused purchase", [](auto& t) { t.bought(1, 9, 0, 0, 0, -2); }, 3, 2, false, false},
        {"one find", [](auto& t) { t.hunted(1, 2, 1); }, 2, 2, true, false},
        {"three finds", [](auto& t) { t.hunted(1, 0, 3); }, 0, 2, false, false},
        {"ten finds", [](auto& t) { t.hunted(1, 0, 10); }, 0, 2, false, true},
        {"a refused hunt", [](auto& t) { t.hunted(1, 0, 1, -3); }, 3, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login({.normalTokens = 3, .specialTokens = 2});
        openTreasure();
        c.reply(*this);
        EXPECT_EQ(items().getItemNumByType(game::LotteryProxy::NORMAL_TICKET), c.normalTokens);
        EXPECT_EQ(items().getItemNumByType(game::LotteryProxy::SPECIAL_TICKET), c.specialTokens);
        EXPECT_EQ(popupShown(hunt(1).getRewardPopup()), c.single);
        EXPECT_EQ(popupShown(hunt(1).getTenRewardPopup()), c.tenFold);
        // The purchase toast is expected with ten finds and not after a plain token purchase.
        EXPECT_EQ(toastShown("购买成功！"), c.tenFold);
        endRun();
    }
}

}  // namespace
}  // namespace entrytest
