// The event set-up's sweep popup: started by the set-up's sweep button and
// registered with the campaign's fight service, which its requests go
// through; its entries drawn the popup's way with the silver after each
// answer; challenge times bought from the dungeon store's replies; a close
// that ends the countdown without a request and refuses later sends; the
// registration dropped with the set-up.
#include "component/team/UITeamSleepPanel.h"

#include <gtest/gtest.h>

#include "TeamDetailFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using game::UITeamDetailPanel;
using game::UITeamSleepPanel;

// The whole request is compared as text, so key order and spacing count. The values come from
// startSweep: event 101 and one stack of 1000 of type 401 at post 1.
constexpr const char* FIRST_FIGHT =
    R"(TeamDetail.onTriggerNet60005Req {"type":1,"id":101,"infos":[{"typeid":401,"post":1,"num":1000}]})";

// Builds a successful answer (rs 0). The tests pass next as 0 where another fight follows by
// itself, and as 4 where challenge times must be bought first. Each lost type gets its own row of
// 3 lost, so answer(0, 2) lists types 401 and 402.
Value answer(int next, std::size_t lostTypes = 0) {
    Value lost = Value::list();
    for (std::size_t i = 0; i < lostTypes; ++i)
        lost.push(Value::map({{"typeid", 401 + static_cast<int64_t>(i)}, {"num", 3}}));
    return Value::map(
        {{"rs", 0},
         {"continue", next},
         {"rewards", Value::list({Value::map({{"power", 401}, {"typeid", 1001}, {"num", 2}})})},
         {"costTael", 1500},
         {"costInfos", lost}});
}

// Every test calls startSweep first, because it fills popup and gets it registered with the fight
// service; the other helpers dereference one or the other.
struct UITeamSleepPanelTest : TeamDetailFixture {
    // A three-star campaign city swept with one stack.
    void startSweep() {
        openOn({{P::POWER_tael, 31000}});
        current(1, 1, 101);
        make(eventData(101, Value(3)), UITeamDetailPanel::CITY);
        detail->setSoliderList(Value::list({member(1, 401, 1000)}));
        // Reading the recorded calls also empties them. Dropping the result here removes what
        // opening the panel recorded, so the next read begins with the sweep button.
        fightCalls();
        press("sleepBtn");
        popup = detail->getSleepPanel();
        // A fatal assertion returns from the function it stands in and compiles only where that
        // returns void, so the popup is handed over through the member.
        ASSERT_NE(popup, nullptr);
    }
    // The answer the fight service hands the registered popup.
    void fight(const Value& reply, double wait = 3.5) {
        // Hands the reply straight to the registered popup, without a server round trip. The
        // default wait of 3.5 seconds outlasts the countdown, so the next fight has been sent on
        // return; tests that need to act within the countdown call updateData themselves.
        fights->sleepPanel->updateData(reply);
        step(wait);
    }
    std::string button() {
        auto* b = dynamic_cast<engine::Button*>(popup->getChildByName("bgPanel/controlBtn"));
        return b ? b->getTitleText() : "<none>";
    }
    void pressPopup() {
        tap(popup->getChildByName("bgPanel/controlBtn"));
        step(0.1);
    }
    std::vector<engine::RefPtr<engine::Widget>> entries() {
        return dynamic_cast<engine::ListView*>(popup->getChildByName("bgPanel/ListView_11"))
            ->getItems();
    }
    // rfind with position 0 matches only at the start of the text, so sweep requests are counted
    // whatever their arguments.
    std::size_t sweeps(const std::vector<std::string>& calls) {
        return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
            return c.rfind("TeamDetail.onTriggerNet60005Req", 0) == 0;
        }));
    }
    // Not owned: the popup belongs to the set-up panel, so it must not be used once detail is
    // finalized.
    UITeamSleepPanel* popup = nullptr;
};

TEST_F(UITeamSleepPanelTest, TheSweepButtonRegistersThePopupAndSendsThroughTheFightService) {
    startSweep();
    // The order matters: the popup has to be registered before the first request goes out, or its
    // answer would find no receiver.
    EXPECT_EQ(fightCalls(),
              (std::vector<std::string>{"TeamDetail.setSleepPanel \"popup\"", FIRST_FIGHT}));
    EXPECT_EQ(fights->sleepPanel, popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(button(), word(7059));

    fight(answer(0));
    EXPECT_EQ(fightCalls(), std::vector<std::string>{FIRST_FIGHT}) << "the next fight follows";
    press("sleepBtn");
    EXPECT_EQ(detail->getSleepPanel(), popup) << "one popup serves every sweep";
    // The missing setSleepPanel call shows that the second press reuses the registration as well
    // as the popup.
    EXPECT_EQ(fightCalls(), std::vector<std::string>{FIRST_FIGHT});
    EXPECT_TRUE(entries().empty()) << "a new sweep starts with an empty list";
}

TEST_F(UITeamSleepPanelTest, AnEntryIsDrawnThePopupsWay) {
    startSweep();
    fight(answer(0, 2));
    ASSERT_EQ(entries().size(), 1u);
    engine::Widget* entry = entries().front().get();
    EXPECT_EQ(entry->getName(), "ItemPanel2");
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(label(entry, "Item/repaire" + std::to_string(row) + "/count"), "3")
            << "a lost count without a sign";
    EXPECT_FALSE(shown(framework::BasicPanel::child(entry, "Item/item1/name")))
        << "the reward's name is its icon's";
    // The cost of 1500 from the answer, shortened.
    EXPECT_EQ(label(entry, "Item/repaire"), "1.5K");
    // Still the 31000 the test opened with: the answer's costTael of 1500 is shown in the entry
    // but is not subtracted from this label.
    EXPECT_EQ(label(popup->getChildByName("bgPanel"), "curMoney"), "31.0K")
        << "the silver is written after the answer";
    step(1);
    stage.render("UITeamSleepPanel-running");
}

TEST_F(UITeamSleepPanelTest, ClosingEndsTheCountdownWithoutARequest) {
    startSweep();
    fightCalls();
    // Passed on directly because fight() would let the countdown run out before the close.
    fights->sleepPanel->updateData(answer(0));
    step(1);
    popup->onClose();
    EXPECT_TRUE(popup->isVisible()) << "the dialog goes a moment later";
    step(0.1);
    EXPECT_FALSE(popup->isVisible());
    // With the earlier steps this makes 4.1 seconds since the answer, more than the 3.5 in which a
    // running countdown sends, so an empty list proves that it was stopped.
    step(3);
    EXPECT_TRUE(fightCalls().empty());

    // Challenge times bought elsewhere while the dialog is closed.
    game->services().logger().setLevel("INFO");  // the test host keeps only errors otherwise
    testsupport::LogCapture log;
    game->getProxy("Dungeon")->sendNotification(
        game::AppEvent::PROXY_DUNGEON_BUY_TIMES,
        Value::map({{"rs", 0}, {"type", 2}, {"advanceTimes", 5}}));
    step(0.1);
    EXPECT_TRUE(fightCalls().empty());
    // The empty call list alone would also pass if the notification never reached the popup; the
    // log line shows that it arrived and was turned down.
    EXPECT_TRUE(log.has(UITeamSleepPanel::HIDDEN_SEND_LINE)) << "a send while hidden is refused";
}

TEST_F(UITeamSleepPanelTest, ChallengeTimesComeFromTheDungeonStoresReplies) {
    startSweep();
    fightCalls();
    fights->sleepPanel->updateData(answer(4));
    // No time has passed since the answer, so the price is asked for while the answer is being
    // handled. Type 1 asks the price and type 2 buys.
    EXPECT_EQ(fightCalls(), std::vector<std::string>{"TeamDetail.buyChallengeTimes 1"});
    auto reply = [this](const Value& r) {
        game->getProxy("Dungeon")->sendNotification(game::AppEvent::PROXY_DUNGEON_BUY_TIMES, r);
        step(0.1);
    };
    reply(Value::map({{"rs", 0}, {"type", 1}, {"money", 30}, {"dungeoId", 3}}));
    step(3.5);
    EXPECT_EQ(boxText(), word(7064));
    tapBox("okBtn");
    step(0.3);
    pressPopup();
    // The 30 is the money of the type 1 reply, set between the two halves of the sentence.
    EXPECT_EQ(boxText(), word(200105) + "30" + word(200106));
    tapBox("okBtn");
    EXPECT_EQ(fightCalls(), std::vector<std::string>{"TeamDetail.buyChallengeTimes 2"});
    // Differs from the next reply only in rs, so the result code alone must stop the purchase from
    // counting.
    reply(Value::map({{"rs", 7}, {"type", 2}, {"advanceTimes", 5}}));
    EXPECT_TRUE(fightCalls().empty()) << "a refused purchase changes nothing";
    reply(Value::map({{"rs", 0}, {"type", 2}, {"advanceTimes", 5}}));
    // The reply helper steps just 0.1 seconds, far too short for a countdown to have sent this
    // request. Only sweep requests are counted, so other recorded calls do not matter here.
    EXPECT_EQ(sweeps(fightCalls()), 1u) << "a purchase sends the next fight at once";
    EXPECT_EQ(button(), word(7059));
}

TEST_F(UITeamSleepPanelTest, TheRegistrationGoesWithTheSetUp) {
    startSweep();
    fightCalls();
    detail->finalize();
    detail = nullptr;
    // "none" is how the recorded call shows a cleared registration; the pointer itself is checked
    // next.
    EXPECT_EQ(fightCalls(), std::vector<std::string>{"TeamDetail.setSleepPanel \"none\""});
    EXPECT_EQ(fights->sleepPanel, nullptr);
}

}  // namespace
}  // namespace entrytest
