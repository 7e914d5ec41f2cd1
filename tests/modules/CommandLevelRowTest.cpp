// The details tab's command level row: a command book raises the level after
// a short delay, without one the gold price is asked and checked, a level at
// the player's is not raised, the reply names the command gained and the tip
// reads the success rate of the step.
#include <gtest/gtest.h>

#include "PersonInfoFixture.h"
#include "component/UITip.h"
#include "game/proxy/ItemProxy.h"
#include "modules/personInfo/event/PersonInfoEvent.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Opens the commander's details with a chosen level, command level, gold and number of books. Row
// 2 is the row under test, and its "upBtn" is the button the tests tap.
struct CommandLevelRowTest : PersonInfoFixture {
    // Logs in before opening, as the row is drawn from the login's values. The sent requests are
    // cleared last, so the counts of 20004 below hold just what the test's own taps caused.
    void openAt(int64_t commandLevel, int64_t level, int64_t books, int64_t gold = 0) {
        login({{P::POWER_level, level}, {P::POWER_commandLevel, commandLevel}, {P::POWER_gold, gold}}, books);
        openCommander();
        forgetSent();
    }
    engine::Widget* up() { return rowWidget(2, "upBtn"); }
    // Sets the held books through the item store directly, with no server message, so a test can
    // change the count while the row is open.
    void books(int64_t count) {
        proxy<game::ItemProxy>("Item").updateItemInfos(
            Value::list({Value::map({{"typeid", COMMAND_BOOK}, {"num", count}})}));
    }
};

TEST_F(CommandLevelRowTest, ABookRaisesTheLevelShortlyAfterTheTapAndTheReplyNamesTheGain) {
    openAt(0, 1, 1);
    ASSERT_EQ(details().getBtn3(), up());
    EXPECT_TRUE(glowing(up()));
    EXPECT_EQ(label(2, "Label_name"), "统率等级:0");
    std::vector<std::string> raised;
    view().addEventListener(game::PersonInfoEvent::Item_Reward_Req,
                            engine::Callback::lambda([&raised](const Value& r) { raised.push_back(r.toJson()); }));
    tap(up());
    EXPECT_TRUE(raised.empty()) << "the book's request waits a moment";
    // The tap only schedules the request: nothing is raised in the same frame, and 0.05 seconds
    // are enough for it to go out.
    step(0.05);
    EXPECT_EQ(raised, std::vector<std::string>{R"({"index":3,"type":0})"});
    // Type 0 pays with a book. The gold path below sends type 1 under the same request number.
    EXPECT_EQ(sent(20004), std::vector<std::string>{R"({"type":0})"});
    toasts.clear();
    game->netChannel().deliver(2, 20004, Value::map({{"rs", 0}}));
    step(0.1);
    EXPECT_EQ(toasts, std::vector<std::string>{"统率提升成功，统率+2"});
}

TEST_F(CommandLevelRowTest, WithoutABookTheGoldPriceIsAskedAndChecked) {
    struct Case {
        int64_t gold;
        bool sent;
    };
    // The price at command level 5 is 28, so 28 gold is exactly enough and 27 is one short. The
    // pair fixes the comparison at its boundary.
    for (const Case& c : {Case{28, true}, Case{27, false}}) {
        SCOPED_TRACE(c.gold);
        openAt(5, 10, 0, c.gold);
        EXPECT_FALSE(glowing(up()));
        tap(up());
        step(0.1);
        EXPECT_EQ(boxText(), "没有统率书，是否花费28元宝提升统率？");
        tapBox("okBtn");
        step(0.1);
        // Confirming with too little gold sends nothing and shows the recharge prompt instead, so
        // exactly one of the two outcomes is expected per case.
        EXPECT_EQ(sent(20004).size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent(20004).back(), R"({"type":1})");
        }
        game::UIRecharge* shown = prompt(details());
        // The prompt may be null when it was not needed, which counts as not shown.
        EXPECT_EQ(shown && shown->isVisible(), !c.sent);
        endRun();
    }
}

TEST_F(CommandLevelRowTest, ALevelAtThePlayersIsNotRaisedButItsTipStillOpens) {
    openAt(10, 10, 3);
    // Three books are held here, so it is the level 10 against 10 that disables the button and not
    // a lack of means.
    EXPECT_FALSE(up()->isTouchEnabled());
    EXPECT_EQ(details().getBtn3(), nullptr) << "no upgrade was possible yet";
    tap(rowWidget(2, ""));
    ASSERT_NE(details().getTip(), nullptr);
}

TEST_F(CommandLevelRowTest, TheTipReadsTheSuccessRateOfTheStep) {
    struct Case {
        int64_t commandLevel;
        std::string rate;  // the second segment of line 4
        std::string next;  // the second segment of line 2
    };
    openAt(0, 80, 0);
    for (const Case& c : {Case{7, "75%", "  8"}, Case{50, "4%", "  51"}, Case{53, "1%", "  54"},
                          Case{80, "", "  统率已满级"}}) {
        SCOPED_TRACE(c.commandLevel);
        const Value lines = details().onTipContentCMD(80, c.commandLevel);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[3][1]["content"].asText(), c.rate);
        EXPECT_EQ(lines[1][1]["content"].asText(), c.next);
        EXPECT_EQ(lines[5].size(), c.commandLevel == 80 ? 0u : 1u);
    }
}

TEST_F(CommandLevelRowTest, AfterATapTheBookCountFollowsTheItems) {
    openAt(3, 10, 1);
    tap(up());
    step(0.1);
    // Command level 3 is still below the player's 10, so from here on the glow depends on the
    // books alone.
    ASSERT_TRUE(glowing(up()));
    books(0);
    step(0.1);
    EXPECT_FALSE(glowing(up())) << "the last book was used";
    books(2);
    step(0.1);
    EXPECT_TRUE(glowing(up()));
}

}  // namespace
}  // namespace entrytest
