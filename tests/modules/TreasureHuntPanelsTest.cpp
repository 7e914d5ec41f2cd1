// The normal and the special hunt's tabs over the real stores: a token
// bought with gold after the player agrees and behind the gold check, the
// ten-fold hunt buying what it lacks and hunting on the purchase's reply,
// the spot lock letting one single hunt out until its reward is confirmed,
// the free hunt's layout, and a single hunt spending only its own kind's
// free hunt.
#include "modules/treasure/panel/TreasureHuntPanel.h"

#include <gtest/gtest.h>

#include "TreasureScreenFixture.h"
#include "engine/ui/Layout.h"

namespace entrytest {
namespace {

using engine::Value;

// Plays the two hunt tabs through their buttons and spots and checks what leaves for the server:
// 150003 buys tokens and 150002 hunts. A test logs in with chosen gold, tokens and free hunts,
// opens the screen, takes the tab of kind 1 or 2, and feeds replies back with bought() and
// hunted(). The tests clear the sent log just before the tap they are about, so earlier traffic
// does not count. Those that loop over cases finish each one with endRun() before the next login.
struct TreasureHuntPanelsTest : TreasureScreenFixture {
    // The tab of a kind, shown.
    game::TreasureHuntPanel& showKind(int64_t kind) {
        // The tab of kind 1 needs no tap after the screen opens, so only kind 2 has to be
        // selected.
        if (kind == 2) {
            tap(frame().getStoredWidget("tabBtn2"));
            step(0.5);
        }
        return hunt(kind);
    }
};

TEST_F(TreasureHuntPanelsTest, MissingTokensAreBoughtAfterTheAnswerAndTheGoldCheck) {
    // A normal token costs 15 gold and a special one 45, and a ten-fold hunt pays for the missing
    // tokens alone: with 3 normal tokens that is (10 - 3) * 15 = 105. The request still says num
    // 10, with autoTenBuy beside it. An empty bought list means that the player declined or that
    // the gold was short, as with 14 for 15 or 104 for 105.
    struct Case {
        int64_t kind, tokens, gold;
        const char* button;
        bool ok;
        std::string question;
        std::vector<std::string> bought;
    };
    const Case cases[] = {
        {1, 0, 15, SINGLE_BTN, true, "是否花费15元宝？", {R"({"type":1,"num":1})"}},
        {2, 0, 45, SINGLE_BTN, true, "是否花费45元宝？", {R"({"type":2,"num":1})"}},
        {1, 0, 1000, SINGLE_BTN, false, "是否花费15元宝？", {}},
        {1, 0, 14, SINGLE_BTN, true, "是否花费15元宝？", {}},
        {1, 3, 105, TEN_BTN, true, "是否花费105元宝？", {R"({"type":1,"num":10,"autoTenBuy":10})"}},
        {1, 3, 104, TEN_BTN, true, "是否花费105元宝？", {}},
        {2, 9, 45, TEN_BTN, true, "是否花费45元宝？", {R"({"type":2,"num":10,"autoTenBuy":10})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.button + " " + std::to_string(c.gold) + (c.ok ? " OK" : " Cancel"));
        // The tokens go to the kind under test and the other kind gets none, so a mix-up between
        // the two would change the price asked.
        login({.gold = c.gold, .normalTokens = c.kind == 1 ? c.tokens : 0, .specialTokens = c.kind == 2 ? c.tokens : 0});
        openTreasure();
        game::TreasureHuntPanel& panel = showKind(c.kind);
        forgetSent();
        tap(panel.child(c.button));
        step(0.5);
        EXPECT_EQ(boxText(), c.question);
        tapBox(c.ok ? "okBtn" : "cancelBtn");
        step(0.5);
        EXPECT_EQ(sent(150003), c.bought);
        // Buying does not hunt by itself; that has to wait for the purchase's reply, which is not
        // delivered here.
        EXPECT_TRUE(sent(150002).empty());
        // The prompt may not exist at all, so the pointer is tested before its visibility. It is
        // expected when the player agreed and yet nothing was bought.
        game::UIRecharge* shownPrompt = prompt(panel);
        EXPECT_EQ(shownPrompt && shownPrompt->isVisible(), c.ok && c.bought.empty()) << "gold short";
        EXPECT_EQ(shown(panel, "coverPanel"), c.bought.empty() || std::string(c.button) == TEN_BTN)
            << "a single token bought uncovers the spots";
        endRun();
    }
}

TEST_F(TreasureHuntPanelsTest, TheTenFoldHuntGoesAtOnceOrOnItsPurchasesReply) {
    // Twelve tokens cover the ten needed, so the hunt goes out with no question and no purchase.
    login({.normalTokens = 12});
    openTreasure();
    game::TreasureHuntPanel& normal = hunt(1);
    forgetSent();
    tap(normal.child(TEN_BTN));
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(sent(150002), std::vector<std::string>{R"({"type":1,"num":10})"});

    // The purchase opening a ten-fold hunt hunts by itself, while its tab shows.
    forgetSent();
    bought(1, 10, 0, 0, 10);
    EXPECT_EQ(sent(150002), std::vector<std::string>{R"({"type":1,"num":10})"});
    // Switching to the special tab hides the normal one, so the same purchase reply must no longer
    // start a hunt.
    showKind(2);
    forgetSent();
    bought(1, 10, 0, 0, 10);
    EXPECT_TRUE(sent(150002).empty()) << "the normal tab is not shown";
    EXPECT_EQ(items().getItemNumByType(game::LotteryProxy::NORMAL_TICKET), 10) << "the tokens stay counted";
}

TEST_F(TreasureHuntPanelsTest, TheSpotLockLetsOneSingleHuntOut) {
    login({.normalTokens = 4});
    openTreasure();
    game::TreasureHuntPanel& normal = hunt(1);
    tap(normal.child(SINGLE_BTN));
    step(0.5);
    EXPECT_EQ(boxText(), "");
    EXPECT_FALSE(shown(normal, "coverPanel")) << "a token held: the spots are uncovered";
    forgetSent();
    // Sending the hunt closes the lock at once, before any reply comes.
    tapSpot(normal, 5);
    EXPECT_EQ(sent(150002), std::vector<std::string>{R"({"type":1,"num":1})"});
    EXPECT_FALSE(normal.getTouchEnable());

    // One find hides all nine spots and shows openItem in the place of the tapped one, here spot
    // 5. The lock stays closed through this reply.
    hunted(1, 3, 1);
    for (int spot = 1; spot <= 9; ++spot) EXPECT_FALSE(shown(normal, "Image_2/item" + std::to_string(spot))) << spot;
    EXPECT_TRUE(shown(normal, "Image_2/openItem"));
    EXPECT_EQ(normal.child("Image_2/openItem")->getPosition(), normal.child("Image_2/item5")->getPosition());
    forgetSent();
    tapSpot(normal, 1);
    EXPECT_TRUE(sent(150002).empty()) << "locked until the reward is confirmed";

    // Confirming puts the tab back to its start: lock open, spots back, cover on. The next single
    // hunt has to uncover the spots again.
    confirm(normal.getRewardPopup());
    EXPECT_TRUE(normal.getTouchEnable());
    EXPECT_TRUE(shown(normal, "Image_2/item5"));
    EXPECT_FALSE(shown(normal, "Image_2/openItem"));
    EXPECT_TRUE(shown(normal, "coverPanel"));
    EXPECT_EQ(title(normal), "探宝");

    // A refused hunt keeps the lock shut until the counts are drawn again.
    tap(normal.child(SINGLE_BTN));
    step(0.5);
    tapSpot(normal, 3);
    hunted(1, 3, 1, -3);
    forgetSent();
    tapSpot(normal, 3);
    EXPECT_TRUE(sent(150002).empty());
    // Redrawing the counts is what frees the lock after a refusal, so the same spot can then send
    // its hunt.
    normal.onUpdateRoleInfoOpenFun();
    tapSpot(normal, 3);
    EXPECT_EQ(sent(150002), std::vector<std::string>{R"({"type":1,"num":1})"});

    // Ten finds open the lock too.
    hunted(1, 0, 10);
    // No reward popup is confirmed here: the reply with ten finds is enough to unlock.
    EXPECT_TRUE(normal.getTouchEnable());
}

TEST_F(TreasureHuntPanelsTest, AFreeNormalHuntMovesTheSingleButtonAndHidesTheTenFold) {
    // The moved field is the shift of the single button from x = 160, so a free normal hunt puts
    // it at 310. A free special hunt leaves the normal tab's title and button as they are.
    struct Case {
        int64_t freeNormal, freeSpecial;
        std::string title;
        bool isFree, tenFold;
        double moved;
    };
    const Case cases[] = {
        {1, 0, "免费", true, false, 150},
        {0, 1, "探宝", false, true, 0},  // until the next counts refresh
        {0, 0, "探宝", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeNormal) + " " + std::to_string(c.freeSpecial));
        login({.normalTokens = 0, .freeNormal = c.freeNormal, .freeSpecial = c.freeSpecial});
        openTreasure();
        game::TreasureHuntPanel& normal = hunt(1);
        auto* single = normal.child<engine::Button>(SINGLE_BTN);
        EXPECT_EQ(title(normal), c.title);
        EXPECT_EQ(single->getProperty("isFree").asBool(), c.isFree);
        EXPECT_EQ(shown(normal, TEN_BTN), c.tenFold);
        EXPECT_DOUBLE_EQ(single->getPosition().x, 160 + c.moved);
        // A free hunt of either kind clears the ten-fold button at the next counts refresh.
        normal.onUpdateRoleInfoOpenFun();
        // The sum covers both kinds, so the row with just a free special hunt shows the ten-fold
        // button at first and loses it at this refresh.
        EXPECT_EQ(shown(normal, TEN_BTN), c.freeNormal + c.freeSpecial == 0);
        EXPECT_EQ(title(normal), c.title);

        forgetSent();
        tap(normal.child(SINGLE_BTN));
        step(0.5);
        if (c.isFree) {
            EXPECT_EQ(boxText(), "") << "a free hunt only uncovers the spots";
            EXPECT_FALSE(shown(normal, "coverPanel"));
        } else {
            // Neither a token nor a free hunt is left in these rows, so the tap leads to the
            // purchase question. It is left unanswered, which is why no 150003 goes out.
            EXPECT_EQ(boxText(), "是否花费15元宝？");
        }
        EXPECT_TRUE(sent(150003).empty());
        endRun();
    }
}

TEST_F(TreasureHuntPanelsTest, ASingleHuntSpendsOnlyItsOwnKindsFreeHunt) {
    // The pair holds the free hunts left as normal, then special. Starting from one of each, a
    // hunt of kind 1 must leave 0 and 1.
    struct Case {
        int64_t kind;
        std::pair<int64_t, int64_t> after;
    };
    for (const Case& c : {Case{1, {0, 1}}, Case{2, {1, 0}}}) {
        SCOPED_TRACE(c.kind);
        login({.freeNormal = 1, .freeSpecial = 1});
        openTreasure();
        game::TreasureHuntPanel& panel = showKind(c.kind);
        // Both counts must be 1 beforehand, or the final comparison could pass without anything
        // being spent.
        ASSERT_EQ(freeHunts(), std::make_pair(int64_t{1}, int64_t{1}));
        tap(panel.child(SINGLE_BTN));
        step(0.5);
        tapSpot(panel, 1);
        hunted(c.kind, 0, 1);
        EXPECT_EQ(freeHunts(), c.after);
        endRun();
    }
}

TEST_F(TreasureHuntPanelsTest, TheCoverShowsTheKindsHistoryTickerAndHidesWithIt) {
    login({.normalTokens = 2});
    openTreasure();
    game::TreasureHuntPanel& normal = hunt(1);
    const Value find = Value::map({{"power", 401}, {"typeid", game::LotteryProxy::NORMAL_TICKET}, {"num", 2}});
    // The history arrives unasked with a single entry, which gives the ticker its one line.
    game->netChannel().deliver(
        15, 150000,
        Value::map({{"rs", 0}, {"histories", Value::list({Value::map({{"name", "张飞"}, {"reward", find}})})}}));
    step(0.5);
    game::RichTextAnimation* ticker = normal.getRichText();
    ASSERT_NE(ticker, nullptr);
    ASSERT_EQ(ticker->lineCount(), 1u);
    ASSERT_NE(ticker->getLayer(), nullptr);
    EXPECT_TRUE(ticker->getLayer()->isVisible());

    tap(normal.child(SINGLE_BTN));
    step(0.5);
    EXPECT_FALSE(ticker->getLayer()->isVisible()) << "the band goes with the cover";
    EXPECT_FALSE(shown(normal, "coverPanel"));
    tapSpot(normal, 4);
    hunted(1, 1, 1);
    // The cover returns with the confirmation and brings the ticker's layer back; it is the same
    // ticker, only hidden meanwhile.
    confirm(normal.getRewardPopup());
    EXPECT_TRUE(ticker->getLayer()->isVisible());
    EXPECT_TRUE(shown(normal, "coverPanel"));

    frame().onClosePanelHandler();
    step(0.5);
    // The panel is asked again instead of using the earlier pointer, which must not be read once
    // the ticker is dropped.
    EXPECT_EQ(normal.getRichText(), nullptr) << "the close button drops the ticker";
    openTreasure();
    ASSERT_NE(hunt(1).getRichText(), nullptr) << "the next show makes a new one";
}

}  // namespace
}  // namespace entrytest
