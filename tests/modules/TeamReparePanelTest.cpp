// The repair tab: the wounded rows and the totals of both prices, a
// resource repair sent at once, a gold repair asked first with the price
// shown, the not-enough-gold prompt, nothing without wounded soldiers, and
// the rows rebuilt from what a repair reply leaves.
#include "modules/team/panel/TeamReparePanel.h"

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ListView.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "modules/team/TeamModule.h"
#include "modules/team/view/TeamView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Plays the repair tab on a logged-in game: wounded lists are pushed as the server sends them,
// buttons are tapped, and the labels, boxes and raised requests are compared. openWith() comes
// first in the tests of the tab alone, because it sets the tab pointer that the row helpers read.
// Requests reach the host as text and raised() empties that record, so a check sees just what came
// since the last one. The test on the real troop screen swaps the host for the real module and
// leaves the tab pointer null.
struct TeamReparePanelTest : TeamScreenFixture {
    void openWith(const std::vector<std::vector<int64_t>>& rows, int64_t gold = 100000) {
        start();
        login({buildingRecord(1, 1, 5)}, {{P::POWER_gold, gold}});
        tab = &openPanel<game::TeamReparePanel>();
        // The list gains a spare row with each drawing.
        for (std::size_t drawn = 0; drawn <= rows.size(); ++drawn) {
            // Two rows make three drawings and an empty list still makes one. The list is
            // delivered afresh before each drawing, and the step lets the rows settle before the
            // next.
            wounded(rows);
            tab->onAllRepaireList();
            step(0.25);
        }
    }
    // Each visible row becomes one string of name, count, resource price and gold price, such as
    // "步兵 20 1.5K 12". Hidden items are skipped because the list keeps spare rows that hold no
    // wounded type.
    std::vector<std::string> shownRows() {
        std::vector<std::string> shown;
        for (const auto& item : tab->child<engine::ListView>("ListView_71")->getItems()) {
            if (!item->isVisible()) continue;
            shown.push_back(label(item.get(), "Image_73/name") + " " +
                            label(item.get(), "Image_73/count") + " " +
                            label(item.get(), "Image_73/yuanb") + " " +
                            label(item.get(), "Image_73/money"));
        }
        return shown;
    }
    // The index counts hidden items too, unlike shownRows(), so it matches the shown order only
    // while no hidden item stands before the row. An index past the end throws from at().
    engine::Node* rowButton(std::size_t row, const char* name) {
        const auto& items = tab->child<engine::ListView>("ListView_71")->getItems();
        return framework::BasicPanel::child(items.at(row).get(), std::string("Image_73/") + name);
    }
    // The pause after the tap gives a message box time to open before the test reads it or taps
    // its buttons.
    void press(engine::Node* button) {
        tap(button);
        step(0.3);
    }
    // Builds the expected question from the same text table as the game, with the price put in. A
    // text that cannot be formatted gives an empty string.
    static std::string ask(int text, int64_t price) {
        return framework::formatPrintf(word(text), {Value(price)}).value_or("");
    }
    game::TeamReparePanel* tab = nullptr;
};

TEST_F(TeamReparePanelTest, RowsAndTotalsShowEveryWoundedType) {
    openWith({{101, 20, 1500, 12}, {102, 5, 2500, 30}});
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"步兵 20 1.5K 12", "朴刀兵 5 2.5K 30"}));
    // The totals add up the rows: 1500 + 2500 = 4000 is shown as "4.0K", and 12 + 30 = 42 stays
    // below the shortening.
    EXPECT_EQ(label(*tab, "downPanel/yuanb"), "4.0K");
    EXPECT_EQ(label(*tab, "downPanel/money"), "42");
    stage.render("TeamReparePanel-wounded");
}

TEST_F(TeamReparePanelTest, OnTheTroopScreenTheFirstRowStartsUnderTheTabs) {
    // The real troop screen, whose tabs the list is fitted under once its rows are drawn.
    setup.modules["TeamModule"] = [](const std::string& state) {
        return engine::RefPtr<framework::BasicModule>(engine::make<game::TeamModule>(state));
    };
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(9, 2, 1)}, {{P::POWER_gold, 100000}});
    // One row and five rows are both tried, so that the position of the first row is checked for a
    // short list and for a longer one.
    for (int64_t rows : {1, 5}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        std::vector<std::vector<int64_t>> list;
        // Types run upwards from 101, so five rows use 101 to 105, all with the same count and
        // prices.
        for (int64_t type = 101; type < 101 + rows; ++type) list.push_back({type, 20, 1500, 12});
        // The wounded are delivered before the screen opens, so the tab has its rows to draw when
        // it is first shown.
        wounded(list);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "TeamModule"},
                         {"extraMsg", Value::map({{"panelName", "TeamReparePanel"}})}}));
        step(2);
        auto* team = dynamic_cast<game::TeamModule*>(state()->getModule("TeamModule"));
        framework::BasicPanel* repair = team->getTeamView()->getPanel("TeamReparePanel");
        ASSERT_TRUE(repair && repair->isVisible());
        auto* items = repair->child<engine::ListView>("ListView_71");
        ASSERT_FALSE(items->getItems().empty());  // the rest come as they scroll into view
        engine::Widget* first = items->getItems().front().get();
        // Takes the upper edge of a node in world coordinates, where y grows upwards. Comparing in
        // world space is needed because the row and the list have different parents.
        auto top = [](engine::Node* node) {
            return node->convertToWorldSpace({0, node->getContentSize().height}).y;
        };
        // The two checks make a band: with the list's top at 600, the first row's top must lie
        // from 580 to 600.5. The half unit above allows for rounding.
        EXPECT_LE(top(first), top(items) + 0.5) << "the first row is not cut by the list's top";
        EXPECT_GE(top(first), top(items) - 20) << "and starts the list";
        if (rows == 1) stage.render("TeamReparePanel-first-row");
        // Closing the screen makes the next pass open it again with its own number of rows.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "TeamModule"}}));
        step(0.5);
    }
}

TEST_F(TeamReparePanelTest, EachRepairButtonSendsItsRequest) {
    struct Case {
        const char* what;
        // A function rather than a pointer, because the table is built before openWith() has set
        // the tab and drawn the rows. The button is looked up when its case is run.
        std::function<engine::Node*(TeamReparePanelTest&)> button;
        std::string asked;  // "" when it goes out at once
        const char* sent;
    };
    // In the requests, type 2 pays with resources and type 1 with gold, while typeid 0 means every
    // wounded type. Row 1 is the second row, so its question shows 30, and the one for everything
    // shows 12 + 30 = 42.
    const std::vector<Case> cases = {
        {"a row's resource repair", [](auto& t) { return t.rowButton(1, "yuanBtn"); }, "",
         R"(repaire_req {"typeid":102,"type":2})"},
        {"a row's gold repair", [](auto& t) { return t.rowButton(1, "moneyBtn"); },
         ask(7070, 30), R"(repaire_req {"typeid":102,"type":1})"},
        {"everything by resources",
         [](auto& t) { return t.tab->getChildByName("downPanel/yuanBtn"); }, "",
         R"(repaire_req {"typeid":0,"type":2})"},
        {"everything by gold",
         [](auto& t) { return t.tab->getChildByName("downPanel/moneyBtn"); }, ask(7069, 42),
         R"(repaire_req {"typeid":0,"type":1})"},
    };
    openWith({{101, 20, 1500, 12}, {102, 5, 2500, 30}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(c.button(*this));
        if (!c.asked.empty()) {
            EXPECT_EQ(boxText(), c.asked);
            // Reading the events here also empties them, so the comparison after OK sees only what
            // OK itself raised.
            EXPECT_TRUE(raised().empty()) << "nothing goes out before OK";
            tapBox("okBtn");
        }
        EXPECT_EQ(raised(), std::vector<std::string>{c.sent});
    }
}

TEST_F(TeamReparePanelTest, AGoldRepairShortOfGoldShowsTheRechargePrompt) {
    // A balance of 41 lies between the row's price of 12 and the total of 42, so one login shows
    // both the paid and the refused repair.
    openWith({{101, 20, 1500, 12}, {102, 5, 2500, 30}}, 41);
    press(rowButton(0, "moneyBtn"));
    tapBox("okBtn");
    EXPECT_EQ(raised(), std::vector<std::string>{"repaire_req {\"typeid\":101,\"type\":1}"})
        << "41 gold pays the row's 12";
    press(tab->getChildByName("downPanel/moneyBtn"));
    tapBox("okBtn");
    step(0.3);
    EXPECT_TRUE(raised().empty()) << "41 gold does not pay everything's 42";
    // The prompt is looked up on the tab's parent, not on the tab itself.
    EXPECT_NE(game::GoldCheck::getRechargeUI(tab->getParent()), nullptr);
}

TEST_F(TeamReparePanelTest, WithoutWoundedTheBottomButtonsDoNothing) {
    // An empty list is still delivered and drawn once, so the zero total comes from a real drawing
    // and not from the layout's default text.
    openWith({});
    EXPECT_TRUE(shownRows().empty());
    EXPECT_EQ(label(*tab, "downPanel/money"), "0");
    for (const char* name : {"downPanel/yuanBtn", "downPanel/moneyBtn"}) press(tab->getChildByName(name));
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(raised().empty());
}

TEST_F(TeamReparePanelTest, ARepairReplyLeavesTheRemainingWoundedOnly) {
    openWith({{101, 20, 1500, 12}, {102, 5, 2500, 30}});
    // The reply goes straight to the proxy's handler, so the tab is redrawn by hand below. Type
    // 101 is missing from the reply and its row must vanish, which brings the totals from 4000
    // down to 2500 and from 42 down to 30.
    soldiers().onBadSolidersListResp(Value::map(
        {{"rs", 0},
         {"soldiers", Value::list({Value::map(
                          {{"typeid", 102}, {"num", 5}, {"repairCrys", 2500}, {"repairMoney", 30}})})}}));
    tab->onAllRepaireList();
    step(0.5);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"朴刀兵 5 2.5K 30"}));
    EXPECT_EQ(label(*tab, "downPanel/yuanb"), "2.5K");
    EXPECT_EQ(label(*tab, "downPanel/money"), "30");
}

}  // namespace
}  // namespace entrytest
