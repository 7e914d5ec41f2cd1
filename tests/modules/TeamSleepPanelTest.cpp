// The sweep runner: ten fights and no more, the entry template by the
// soldier types lost, pause and resume around the countdown, the stop
// reasons and the challenge-time purchase that resumes the run, a failed
// request retried, an answer that never comes, and a formation with no
// soldier left.
#include "modules/team/panel/TeamSleepPanel.h"

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

constexpr const char* FIRST_FIGHT =
    R"(sleep_req {"type":1,"id":1001,"infos":[{"typeid":101,"post":1,"num":100}]})";

// The first argument goes out as "continue": 0 lets the run go on, 4 means no challenge times are
// left, and 2 is another reason to stop. The second sets how many soldier types were lost, so 2
// gives types 101 and 102 with three soldiers each.
Value answer(int next, std::size_t lostTypes = 0) {
    Value lost = Value::list();
    for (std::size_t i = 0; i < lostTypes; ++i)
        lost.push(Value::map({{"typeid", 101 + static_cast<int64_t>(i)}, {"num", 3}}));
    return Value::map(
        {{"rs", 0},
         {"continue", next},
         {"rewards", Value::list({Value::map({{"power", 201}, {"typeid", 201}, {"num", 500}})})},
         {"costTael", 1500},
         {"costInfos", lost}});
}

struct TeamSleepPanelTest : TeamScreenFixture {
    // Soldiers are handed out before the run starts, because a request sends no more than are
    // owned. With 500 owned, the formation's full 100 goes out.
    void startRun() {
        start();
        login({buildingRecord(1, 1, 5)}, {{P::POWER_tael, 31000}, {P::POWER_command, 1000}});
        own({{101, 500}});
        runner = &openPanel<game::TeamSleepPanel>();
        runner->startSend(
            1, 1001, Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 100}})}));
    }
    // Answers the request out and lets its countdown run.
    void fight(const Value& reply, double wait = 3.5) {
        // The default wait of 3.5 seconds outlasts the countdown, so the next request or the stop
        // box is there when this returns.
        runner->updateData(reply);
        step(wait);
    }
    std::string button() {
        auto* b = runner->child<engine::Button>("bgPanel/stopBtn");
        return b ? b->getTitleText() : "<none>";
    }
    void press() {
        tap(runner->getChildByName("bgPanel/stopBtn"));
        step(0.1);
    }
    // Returns a copy of the list at this moment, so a test calls it again after each fight to see
    // new entries.
    std::vector<engine::RefPtr<engine::Widget>> entries() {
        return runner->child<engine::ListView>("bgPanel/ListView_11")->getItems();
    }
    // Counts the events that begin with the prefix, whatever data follows. It works on a list
    // already taken, since raised() can give the same events only once.
    std::size_t requests(const std::vector<std::string>& raised, const std::string& prefix) {
        return static_cast<std::size_t>(std::count_if(
            raised.begin(), raised.end(),
            [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    game::TeamSleepPanel* runner = nullptr;
};

TEST_F(TeamSleepPanelTest, TenFightsAndNoMore) {
    startRun();
    EXPECT_EQ(raised(), std::vector<std::string>{FIRST_FIGHT}) << "the first fight goes at once";
    EXPECT_EQ(button(), word(7059));
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        runner->updateData(answer(0));
        // raised() steps another 0.1 seconds, so the first check falls at 2.85 seconds and the
        // second at about 3.2. The countdown has to end between the two.
        step(2.75);
        EXPECT_TRUE(raised().empty()) << "the next fight waits for the countdown";
        step(0.25);
        // The first request plus one after each of the answers 1 to 9 makes ten, and the tenth
        // answer brings no more.
        EXPECT_EQ(requests(raised(), "sleep_req"), i < 10 ? 1u : 0u);
    }
    EXPECT_EQ(entries().size(), 10u);
    EXPECT_EQ(label(entries().back().get(), "title/index"), word(7065) + "10" + word(7066));
    EXPECT_EQ(boxText(), word(750));
    EXPECT_EQ(button(), word(7060));
    // Cleared so that the toast compared next comes from the press on the finished run, which
    // repeats the reason and sends nothing.
    toasts.clear();
    press();
    EXPECT_EQ(toasts, std::vector<std::string>{word(750)});
    EXPECT_TRUE(raised().empty());
}

TEST_F(TeamSleepPanelTest, TheEntryTemplateFollowsTheSoldierTypesLost) {
    struct Case {
        std::size_t lost;
        std::size_t rows;
    };
    startRun();
    // Templates come with 0, 2, 4 or 6 soldier rows, and the smallest that holds the lost types is
    // taken: one type uses the two-row template, and five use the six-row one. All five cases fit
    // in one run because it allows ten fights.
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{2, 2}, Case{4, 4}, Case{5, 6}}) {
        SCOPED_TRACE(c.lost);
        toasts.clear();
        fight(answer(0, c.lost));
        engine::Widget* entry = entries().back().get();
        EXPECT_EQ(entry->getName(), "ItemPanel" + std::to_string(c.rows));
        EXPECT_FALSE(shown(framework::BasicPanel::child(entry, "loading")));
        EXPECT_TRUE(shown(framework::BasicPanel::child(entry, "Item")));
        EXPECT_EQ(label(entry, "Item/repaire"), "1.5K");
        for (std::size_t row = 1; row <= c.rows; ++row) {
            engine::Widget* soldierRow =
                framework::BasicPanel::child(entry, "Item/repaire" + std::to_string(row));
            // Rows beyond the types lost must be hidden, such as the sixth row when five types
            // were lost.
            EXPECT_EQ(shown(soldierRow), row <= c.lost);
            if (row <= c.lost) {
                EXPECT_EQ(label(soldierRow, "count"), "-3");
            }
        }
        // The toast comes once for a fight, not once for each type lost.
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(755)), c.lost > 0 ? 1 : 0)
            << "a fight that lost soldiers says so";
    }
    // The next entry still counting down under the ones shown.
    runner->updateData(answer(0, 2));
    step(1.2);
    stage.render("TeamSleepPanel-running");
}

TEST_F(TeamSleepPanelTest, APressDuringTheCountdownPausesAndTheNextPressSendsAtOnce) {
    startRun();
    raised();
    runner->updateData(answer(0));
    step(1);
    // One second in, the countdown is still running, so this press pauses the run instead of
    // sending.
    press();
    EXPECT_EQ(button(), word(751));
    // Waits past the moment at which the countdown would have sent the next fight.
    step(3);
    EXPECT_TRUE(raised().empty()) << "the countdown ends without a request";
    press();
    EXPECT_EQ(button(), word(752));
    EXPECT_EQ(requests(raised(), "sleep_req"), 1u);
}

TEST_F(TeamSleepPanelTest, OutOfChallengeTimesTheRunBuysThemAndGoesOn) {
    startRun();
    raised();
    // The price is requested as soon as the answer arrives, while the box with the reason waits
    // for the countdown to end.
    runner->updateData(answer(4));
    EXPECT_EQ(raised(), std::vector<std::string>{"buy_times_req 1"}) << "the price is asked at once";
    step(3.5);
    EXPECT_EQ(boxText(), word(7064));
    EXPECT_EQ(button(), word(7060));
    EXPECT_TRUE(raised().empty());
    tapBox("okBtn");
    step(0.3);
    // The price has been asked for but not answered, so this press has nothing to offer.
    press();
    EXPECT_EQ(boxText(), "") << "no offer before the price has come";
    // Type 1 brings the price and opens no box by itself. The next press shows it, and OK then
    // sends the request with 2 to buy.
    runner->onBuyTimesResp(Value::map({{"rs", 0}, {"type", 1}, {"money", 30}}));
    press();
    EXPECT_EQ(boxText(), word(200105) + "30" + word(200106));
    EXPECT_TRUE(raised().empty());
    tapBox("okBtn");
    EXPECT_EQ(raised(), std::vector<std::string>{"buy_times_req 2"});
    runner->onBuyTimesResp(Value::map({{"rs", 0}, {"type", 2}, {"advanceTimes", 5}}));
    EXPECT_EQ(requests(raised(), "sleep_req"), 1u) << "a purchase sends the next fight at once";
    EXPECT_EQ(button(), word(7059));
}

TEST_F(TeamSleepPanelTest, TheOtherStopReasonsStopTheRunForGood) {
    startRun();
    raised();
    // A stop for this reason cannot be bought off: a later press shows the reason again as a toast
    // and raises nothing.
    fight(answer(2));
    EXPECT_EQ(boxText(), word(7062));
    tapBox("okBtn");
    step(0.3);
    toasts.clear();
    press();
    EXPECT_EQ(toasts, std::vector<std::string>{word(7062)});
    EXPECT_TRUE(raised().empty());
    EXPECT_EQ(entries().size(), 1u) << "the fight that announced the stop is shown in full";
}

TEST_F(TeamSleepPanelTest, AFailedRequestIsRetriedAsItWas) {
    startRun();
    raised();
    // An empty value stands for a failed request. It adds no entry, and the press below must send
    // the same first fight again, unchanged.
    runner->updateData(Value());
    step(3.5);
    EXPECT_EQ(button(), word(7060));
    EXPECT_TRUE(entries().empty()) << "no entry and no count for a failed request";
    EXPECT_TRUE(raised().empty());
    press();
    EXPECT_EQ(raised(), std::vector<std::string>{FIRST_FIGHT});
}

TEST_F(TeamSleepPanelTest, AnAnswerThatNeverComesUnlocksTheRunner) {
    startRun();
    fight(answer(0));
    // Two requests are recorded by now: the first fight, and the second one sent after the
    // answered fight's countdown. Only the first is ever answered.
    ASSERT_EQ(requests(raised(), "sleep_req"), 2u);
    // The second answer is lost: pausing and resuming asks nothing twice.
    press();
    // The request still out keeps the runner locked, so resuming must not send the same fight
    // twice.
    press();
    EXPECT_TRUE(raised().empty());
    runner->hide();
    step(0.5);
    runner->show();
    step(0.5);
    EXPECT_EQ(button(), word(7060)) << "the next show gives the lost request up";
    press();
    EXPECT_EQ(requests(raised(), "sleep_req"), 1u) << "and the button retries it";
    // The retry above is again without an answer, and this call gives it up without hiding the
    // panel.
    runner->unlockSend();
    EXPECT_EQ(button(), word(7060)) << "as a reconnection does";
    EXPECT_EQ(entries().size(), 1u) << "the fight won stays";
}

TEST_F(TeamSleepPanelTest, WithNoSoldierLeftNothingIsSent) {
    startRun();
    raised();
    // The soldiers are taken away before the answer comes, so the next request finds none of type
    // 101 left when the countdown ends.
    own({{101, 0}});
    toasts.clear();
    fight(answer(0));
    EXPECT_EQ(toasts, std::vector<std::string>{word(753)});
    EXPECT_TRUE(raised().empty());
    own({{101, 40}});
    // Two presses bring exactly one request. Its number is 40 and not the formation's 100, because
    // only 40 are owned by then.
    press();
    press();
    EXPECT_EQ(raised(), (std::vector<std::string>{
                            R"(sleep_req {"type":1,"id":1001,"infos":[{"typeid":101,"post":1,"num":40}]})"}))
        << "a later press tries again with what is owned now";
}

}  // namespace
}  // namespace entrytest
