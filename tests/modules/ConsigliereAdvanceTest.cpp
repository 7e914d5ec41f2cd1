// The counsellors' advance over the real stores: the auto-choice of the
// tab's free copies, a slot's tap and the choice's cap, the stones and the
// gold they cost, the one-key question, the reveal of the counsellor won,
// and the touch lock of a manual advance, lifted by its reply, by the next
// showing of the panel and by a reconnection.
#include "modules/consigliere/panel/AdvancePanel.h"

#include <gtest/gtest.h>

#include "engine/ui/ListView.h"

#include "ConsigliereScreenFixture.h"
#include "component/shop/GoldCheck.h"
#include "component/shop/UIRecharge.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/ConsigliereModule.h"
#include "modules/consigliere/panel/ChoosePanel.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/panel/OneKeyPanel.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::AdvancePanel;

// Derives the quality from the type, as in 203 / 100 = 2, so a record's type and quality cannot
// disagree. The free copies are num less fightnum: 3 held with 1 posted leaves 2.
Value counsellor(int64_t typeId, int64_t num, int64_t fightnum = 0) {
    return Value::map({{"typeId", typeId}, {"quilty", typeId / 100}, {"num", num}, {"fightnum", fightnum}});
}

// Runs the advance panel on a full login, so that slots, stones and gold come from the stores and
// not from values set on the panel.
struct ConsigliereAdvanceTest : ConsigliereScreenFixture {
    // Logs in with the counsellors, advance stones and gold, and opens the advance.
    AdvancePanel& openWith(const Value& counsellors, int64_t stones = 10, int64_t gold = 100) {
        addModule("RechargeModule");
        start();
        // One login message carries everything the panel reads: the gold as power 206, the stones
        // as item 4023 and the counsellors. The stores are thus filled before the screen opens.
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {{110, 30}, {206, gold}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"itemList", Value::list({Value::map({{"typeid", 4023}, {"num", stones}})})},
                        {"adviserinfo", counsellors}}));
        step(0.5);
        openModule("ConsigliereModule");
        // Goes in by the list panel's own button, which shows the advance and triggers its
        // auto-choice. A later test presses the same button to show the panel a second time.
        press(panel<game::ConsiglierePanel>(), "bottomPanel/btn4");
        return panel<AdvancePanel>();
    }
    // Reads the slots from 1 to SLOTS, with 0 for an empty one. The result slot lies outside this
    // range and is asked for separately.
    std::vector<int64_t> slots() {
        std::vector<int64_t> types;
        for (int slot = 1; slot <= AdvancePanel::SLOTS; ++slot) types.push_back(panel<AdvancePanel>().getSlotType(slot));
        return types;
    }
    void tapSlot(int slot) {
        tap(panel<AdvancePanel>().getSlot(slot));
        step(0.5);
    }
    // The prompt can be null if it was not needed so far, which counts as not shown.
    bool promptShown() {
        game::UIRecharge* prompt = game::GoldCheck::getRechargeUI(panel<AdvancePanel>().getParent());
        return prompt && prompt->isVisible();
    }
    std::string word(int id) { return panel<AdvancePanel>().getTextWord(id); }
};

TEST_F(ConsigliereAdvanceTest, OpeningFillsTheSixSlotsWithTheHighestSortedFreeCopies) {
    AdvancePanel& advance =
        openWith(Value::list({counsellor(101, 3), counsellor(102, 3, 1), counsellor(103, 2), counsellor(104, 1, 1)}));
    EXPECT_FALSE(panel<game::ConsiglierePanel>().isVisible());
    EXPECT_EQ(advance.getTab(), 1);
    // The free copies are two of 103, two of 102 and three of 101. The one 104 is posted and stays
    // out although it sorts highest. Filling from the top uses 2 + 2 + 2 and leaves a single 101
    // as candidate.
    EXPECT_EQ(slots(), (std::vector<int64_t>{103, 103, 102, 102, 101, 101}));
    EXPECT_EQ(advance.getChosen(), (std::vector<int64_t>{103, 103, 102, 102, 101, 101}));
    ASSERT_EQ(advance.getCandidates().size(), 1u);
    EXPECT_EQ(advance.getCandidates()[0].count, 1) << "one copy of 101 is left";
    step(1);
    stage.render("AdvancePanel");

    // Tab 4 takes quality 4 alone.
    endRun();
    AdvancePanel& fours = openWith(Value::list({counsellor(401, 2), counsellor(501, 5)}));
    press(fours, "topPanel/tabBtn4");
    // Two copies do not fill six slots, so the rest stay 0. The five copies of 501 are not used to
    // make up the number.
    EXPECT_EQ(slots(), (std::vector<int64_t>{401, 401, 0, 0, 0, 0}));
    EXPECT_TRUE(fours.getCandidates().empty());
}

TEST_F(ConsigliereAdvanceTest, ATappedSlotGoesBackToTheChoiceWhichTakesNoMoreThanTheEmptySlots) {
    openWith(Value::list({counsellor(101, 4), counsellor(102, 3)}));
    // The auto-choice was 102 three times and 101 three times. The tap empties slot 1 and opens
    // the choice, where the freed 102 joins the 101 that was left over.
    tapSlot(1);
    EXPECT_EQ(slots(), (std::vector<int64_t>{0, 102, 102, 101, 101, 101}));
    auto& choice = panel<game::ChoosePanel>();
    ASSERT_TRUE(choice.isVisible());
    // The cap follows the number of empty slots, which is one after a single tap.
    EXPECT_EQ(choice.getMost(), 1);
    EXPECT_EQ(choice.getEntries().size(), 2u) << "the copy tapped out and the fourth 101";
    auto* list = choice.child<engine::ListView>("Panel_1/listView");
    engine::Node* row = list->getItem(0);
    toasts.clear();
    // The first tick uses up the cap of one. The second is refused with a toast and leaves the
    // first in place, as the confirmed slots show.
    tap(find(find(row, "cell_1"), "checkBox"));
    step(0.5);
    tap(find(find(row, "cell_2"), "checkBox"));
    step(0.5);
    EXPECT_EQ(toasts, std::vector<std::string>{"最多只能选择1个军师"});
    press(choice, "Panel_1/confirmBtn");
    EXPECT_FALSE(choice.isVisible());
    // The confirmed 102 goes back into the emptied slot 1, and the other five are untouched.
    EXPECT_EQ(slots(), (std::vector<int64_t>{102, 102, 102, 101, 101, 101}));
}

TEST_F(ConsigliereAdvanceTest, StonesShortAreOfferedForGoldAndTheOneKeyNamesItsAdvances) {
    // Enough stones: the advance goes at once.
    AdvancePanel& advance = openWith(Value::list({counsellor(101, 6)}), 1);
    press(advance, "advanceBtn");
    // The request lists one type per slot, so a type chosen six times appears six times.
    EXPECT_EQ(sent(260001), std::vector<std::string>{R"({"quilty":1,"typeIds":[101,101,101,101,101,101]})"});
    EXPECT_EQ(boxText(), "");
    endRun();

    // Tab 3 needs 5 stones: 2 held, 3 short for 45 gold with 40 held.
    forgetSent();
    AdvancePanel& third = openWith(Value::list({counsellor(301, 6)}), 2, 40);
    press(third, "topPanel/tabBtn3");
    press(third, "advanceBtn");
    // Five needed less two held is three short, at 15 gold a stone: 3 x 15 = 45.
    EXPECT_EQ(boxText(), "进阶需要5个进阶石，还缺3个，是否花费45元宝购买？");
    tapBox("okBtn");
    step(0.5);
    EXPECT_TRUE(promptShown());
    // With 40 gold against 45 the confirmation ends in the recharge prompt, and neither the
    // purchase nor the advance goes through. The requests of the first part were cleared before,
    // so an empty list is the right expectation.
    EXPECT_TRUE(sent(260001).empty());
    endRun();

    // A null question marks the case that is refused. Five copies cannot fill the six slots, so a
    // toast is expected in place of the question box.
    struct Case { int64_t copies; const char* question; } cases[] = {
        {13, "目前可以进阶13个文官，是否消耗4个进阶石进行一键进阶"}, {5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        // Splits the copies over two types with one of them posted: 12 of 201 and one of 202 give
        // the 13 the question names. Had the posted copy been left out, it would read 12.
        AdvancePanel& two = openWith(Value::list({counsellor(201, c.copies - 1, 1), counsellor(202, 1)}), 10);
        press(two, "topPanel/tabBtn2");
        toasts.clear();
        press(two, "oneKeyBtn");
        if (c.question) {
            EXPECT_EQ(boxText(), c.question) << "posted copies count";
            tapBox("okBtn");
            EXPECT_EQ(sent(260006), std::vector<std::string>{R"({"quilty":2})"});
        } else {
            EXPECT_EQ(toasts, std::vector<std::string>{word(AdvancePanel::TOO_FEW_TEXT)});
        }
        endRun();
    }
}

TEST_F(ConsigliereAdvanceTest, AGoodReplyRevealsTheCounsellorWonAndAFailedOneFreesTheSlots) {
    // Twelve copies leave six over after the choice. Empty slots at the end of the test therefore
    // cannot come from a lack of counsellors.
    AdvancePanel& advance = openWith(Value::list({counsellor(101, 12)}));
    press(advance, "advanceBtn");
    EXPECT_TRUE(advance.isTouchLocked());
    toasts.clear();
    // Both buttons are pressed while the first advance awaits its reply. The auto button answers
    // that there is nothing to choose, and the advance button answers with the lock.
    press(advance, "autoBtn");
    press(advance, "advanceBtn");
    EXPECT_EQ(toasts, (std::vector<std::string>{word(AdvancePanel::NOTHING_TO_CHOOSE_TEXT), AdvancePanel::LOCKED_TOAST}))
        << "the slots are full before the lock is asked";

    // A non-zero rs is a refusal. It has to lift the lock as well, or the player could not try
    // again with the choice that was kept.
    game->netChannel().deliver(26, 260001, Value::map({{"rs", 5}}));
    step(0.25);
    EXPECT_FALSE(advance.isTouchLocked());
    EXPECT_EQ(slots(), (std::vector<int64_t>{101, 101, 101, 101, 101, 101})) << "a refusal keeps the choice";

    // The position is taken before the successful advance, because the slots move during the
    // reveal and must end up where they began.
    const engine::Vec2 home = advance.getSlot(1)->getPosition();
    press(advance, "advanceBtn");
    game->netChannel().deliver(26, 260001, Value::map({{"rs", 0}, {"newid", 203}}));
    // Half a second after the good reply the reveal is still running, so the result slot is empty
    // and the lock holds. By 0.9 seconds the counsellor won is in place and the lock is gone.
    step(0.5);
    EXPECT_TRUE(advance.isTouchLocked()) << "until the reveal";
    EXPECT_EQ(advance.getSlotType(AdvancePanel::RESULT_SLOT), 0);
    step(0.4);
    EXPECT_FALSE(advance.isTouchLocked());
    EXPECT_EQ(advance.getSlotType(AdvancePanel::RESULT_SLOT), 203);
    EXPECT_EQ(slots(), (std::vector<int64_t>{0, 0, 0, 0, 0, 0})) << "no auto-choice follows";
    step(0.5);
    EXPECT_DOUBLE_EQ(advance.getSlot(1)->getPosition().x, home.x) << "the slots glide back";
    EXPECT_DOUBLE_EQ(advance.getSlot(1)->getPosition().y, home.y);
    // The filled result slot opens the info card for the counsellor won, instead of the choice
    // that a tap on an ordinary slot brings up.
    tapSlot(AdvancePanel::RESULT_SLOT);
    auto& card = panel<game::ConsigliereInfoPanel>();
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(card.getCurrentRecord()["typeId"], Value(203));
    EXPECT_FALSE(card.getChildByName("Panel_1/btn1")->isVisible()) << "no management from here";
}

TEST_F(ConsigliereAdvanceTest, TheTouchLockIsLiftedByTheNextShowingAndByAReconnection) {
    AdvancePanel& advance = openWith(Value::list({counsellor(101, 6)}));
    press(advance, "advanceBtn");
    ASSERT_TRUE(advance.isTouchLocked());
    // No reply to 260001 is delivered in this test, so the reconnection event is what lifts the
    // lock here.
    send(game::AppEvent::NET_EVENT, game::AppEvent::NET_SUCCESS_RECONNECT, Value());
    step(0.25);
    EXPECT_FALSE(advance.isTouchLocked()) << "the reply went with the connection";

    press(advance, "advanceBtn");
    ASSERT_TRUE(advance.isTouchLocked());
    // Closes the panel with the advance still unanswered, so the lock is set when the panel is
    // shown again.
    advance.onClosePanelHandler();
    step(0.5);
    toasts.clear();
    press(panel<game::ConsiglierePanel>(), "bottomPanel/btn4");
    // The showing must lift the lock before it fills the slots. In the other order the auto-choice
    // would run into the lock.
    EXPECT_FALSE(advance.isTouchLocked());
    EXPECT_EQ(toasts, std::vector<std::string>{}) << "the auto-choice of the showing is not refused";
    EXPECT_EQ(slots(), (std::vector<int64_t>{101, 101, 101, 101, 101, 101}));
}

}  // namespace
}  // namespace entrytest
