// The daily quests: the rows and the bottom's buttons by the day's status,
// the count shown at most 5 with the reset in place of the refresh from 5
// on, what the go, claim, give-up and paid buttons send, the gold check
// before a paid one, and an empty offer leaving nothing to pay for.
#include "modules/task/panel/DailyTaskPanel.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"
#include "component/shop/UIRecharge.h"
#include "engine/ui/Button.h"
#include "framework/utils/ColorUtils.h"

namespace entrytest {
namespace {

using engine::Value;
using game::DailyTaskPanel;
using Strings = std::vector<std::string>;

// Each run starts with openDaily(), which logs in with a given offer and opens the panel on it.
// Tests then press buttons and compare what is drawn with look() and title(), and what is sent
// with sent().
struct DailyTaskPanelTest : TaskScreenFixture {
    // By default nothing is done yet today and there is gold enough for the paid buttons. The
    // messages sent up to here are forgotten last, so that sent() later returns just those that
    // the test's own taps cause.
    void openDaily(const Value& list, int64_t done = 0, int64_t gold = 100) {
        login(list, 10, {{game::PlayerPowerDefine::POWER_gold, gold}}, done);
        openTasks(DailyTaskPanel::NAME);
        forgetSent();
    }
    DailyTaskPanel& dailyPanel() { return panel<DailyTaskPanel>(); }
    engine::Node* bottom() { return dailyPanel().getChildByName("down_Panel"); }
    std::string title(engine::Node* from, const std::string& path) {
        auto* button = framework::BasicPanel::child<engine::Button>(from, path);
        return button ? button->getTitleText() : "<none>";
    }
    // A row as "go title | claim | price", "-" for what is hidden.
    std::string look(engine::Widget* row) {
        if (!row) return "<none>";
        return (visible(row, "goBtn") ? title(row, "goBtn") : "-") + " | " +
               (visible(row, "rewardBtn") ? title(row, "rewardBtn") : "-") + " | " +
               (visible(row, "priceImg") ? text(row, "priceImg/price") : "-");
    }
};

TEST_F(DailyTaskPanelTest, RowsAndBottomFollowTheDaysStatus) {
    // The give-up button is enabled while an accepted quest is still open, and the reset button
    // while there is an offer with nothing accepted. A finished quest disables both. Once one
    // quest is accepted, the other rows lose their go button and read "- | - | -".
    struct Case {
        const char* what;
        Value list;
        std::map<int64_t, std::string> rows;
        bool giveUp, reset;
    } cases[] = {
        {"nothing accepted", Value::list({daily(131, 0, 0), daily(142, 0, 0)}),
         {{131, word(1308) + " | - | -"}, {142, word(1308) + " | - | -"}}, false, true},
        {"one accepted and open", Value::list({daily(131, 0, 0), daily(142, 1, 0, 1)}),
         {{131, "- | - | -"}, {142, word(1312) + " | - | 5"}}, true, false},
        {"the accepted one done", Value::list({daily(131, 0, 0), daily(142, 1, 1, 2)}),
         {{131, "- | - | -"}, {142, "- | " + word(1318) + " | -"}}, false, false},
        {"nothing offered", Value::list(), {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDaily(c.list);
        // Rows are keyed by quest id, so their order on the screen doesn't matter, while comparing
        // the whole map still catches a missing or an extra row.
        std::map<int64_t, std::string> looks;
        for (auto [id, row] : listRows<DailyTaskPanel>()) looks[id] = look(row);
        EXPECT_EQ(looks, c.rows);
        EXPECT_EQ(enabled(bottom(), "chgBtn"), c.giveUp);
        EXPECT_EQ(enabled(bottom(), "resetBtn"), c.reset);
        if (std::string(c.what) == "one accepted and open") stage.render("DailyTaskPanel");
        // Each case logs in again with its own list, so the run is ended before the next one
        // begins.
        endRun();
    }
}

TEST_F(DailyTaskPanelTest, AnAcceptedQuestShowsItsCountCappedInGreenAndItsStars) {
    openDaily(Value::list({daily(133, 1, 0, 3)}));
    engine::Widget* row = listRows<DailyTaskPanel>()[133];
    ASSERT_NE(row, nullptr);
    // The count is spread over two labels, and their texts are joined to be compared as one.
    EXPECT_EQ(text(row, "curProgress") + text(row, "maxProgress"), "2/2");
    const engine::Color4B c = framework::BasicPanel::child<engine::Text>(row, "curProgress")->getTextColor();
    // The label's colour has an alpha part that the expected constant lacks, so just red, green
    // and blue are compared.
    EXPECT_EQ((engine::Color3B{c.r, c.g, c.b}), framework::ColorUtils::wordColorDark03);
    std::vector<bool> stars;
    for (int i = 1; i <= 5; ++i) stars.push_back(visible(row, "Panel_star/star" + std::to_string(i)));
    // The quest was made with 3 as its last argument: the first three stars show and the other two
    // are hidden.
    EXPECT_EQ(stars, (std::vector<bool>{true, true, true, false, false}));
}

// Seven are done but the count reads 5, as it stops at the cap. The row's button keeps its usual
// caption 1308, yet pressing it asks for the reset at 25 and, once confirmed, sends type 3 with
// that row's id. The default 100 gold covers the price.
TEST_F(DailyTaskPanelTest, FromFiveDoneEveryGoButtonOffersTheResetForTwentyFive) {
    openDaily(Value::list({daily(131, 0, 0), daily(142, 0, 0)}), 7);
    EXPECT_EQ(text(bottom(), "countTxt"), word(1316, {5}));
    EXPECT_EQ(title(bottom(), "resetBtn"), word(1320));
    EXPECT_EQ(text(bottom(), "Image_26/Label_27"), "25");
    engine::Widget* row = listRows<DailyTaskPanel>()[131];
    EXPECT_EQ(title(row, "goBtn"), word(1308));
    tap(framework::BasicPanel::child(row, "goBtn"));
    step(0.1);
    EXPECT_EQ(boxText(), word(1322, {25}));
    tapBox("okBtn");
    EXPECT_EQ(sent(190002), Strings{R"({"type":3,"typeId":131})"});
}

TEST_F(DailyTaskPanelTest, TheButtonsSendTheirOperationsAndPaidOnesCheckTheGoldFirst) {
    // The operations differ in the type they send: 1 accepts, 2 gives up, 4 refreshes and 5
    // finishes at once. Accepting and giving up go out without a question, while the paid ones ask
    // first. The refresh carries 131, the first id of its list, and not 142.
    struct Case {
        const char* what;
        Value list;
        int64_t gold;
        const char* button;  // a row's by typeId, or the bottom's
        int64_t row;
        std::string ask;     // "" for no confirmation
        Strings sent;
        bool prompt;
    } cases[] = {
        {"accept", Value::list({daily(131, 0, 0)}), 100, "goBtn", 131, "", {R"({"type":1,"typeId":131})"}, false},
        {"finish now", Value::list({daily(131, 1, 0)}), 100, "goBtn", 131, word(1331, {5}),
         {R"({"type":5,"typeId":131})"}, false},
        {"give up", Value::list({daily(131, 0, 0), daily(142, 1, 0)}), 100, "chgBtn", 0, "",
         {R"({"type":2,"typeId":142})"}, false},
        {"refresh, by the last row", Value::list({daily(131, 0, 0), daily(142, 0, 0)}), 100, "resetBtn", 0,
         word(1321, {5}), {R"({"type":4,"typeId":131})"}, false},
        {"refresh short of gold", Value::list({daily(131, 0, 0)}), 4, "resetBtn", 0, word(1321, {5}), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three done keeps the count below 5, so resetBtn stands for the refresh and not yet for
        // the reset.
        openDaily(c.list, 3, c.gold);
        // A row of 0 stands for the bottom of the panel, as giving up and refreshing have their
        // buttons there.
        engine::Node* from = c.row ? static_cast<engine::Node*>(listRows<DailyTaskPanel>()[c.row]) : bottom();
        tap(framework::BasicPanel::child(from, c.button));
        step(0.1);
        // An empty ask is checked as well: no box may be open after a free operation.
        EXPECT_EQ(boxText(), c.ask);
        if (!c.ask.empty()) tapBox("okBtn");
        // With 4 gold against a price of 5 the question still comes up. It is the confirmation
        // that then sends nothing and opens the recharge prompt.
        EXPECT_EQ(sent(190002), c.sent);
        game::UIRecharge* recharge = prompt(dailyPanel());
        // The prompt may not exist yet, so null and hidden both count as not shown.
        EXPECT_EQ(recharge && recharge->isVisible(), c.prompt);
        endRun();
    }
}

TEST_F(DailyTaskPanelTest, TheServersAnswerRedrawsThePanel) {
    openDaily(Value::list({daily(131, 0, 0), daily(142, 0, 0)}));
    tap(framework::BasicPanel::child(listRows<DailyTaskPanel>()[142], "goBtn"));
    EXPECT_EQ(sent(190002), Strings{R"({"type":1,"typeId":142})"});
    // The answer names quest 142 alone, and row 131 must stay in the list: the records in an
    // answer are merged into the offer and don't replace it.
    game->netChannel().deliver(19, 190002, Value::map({{"rs", 0}, {"type", 1}, {"dayliynum", 0},
                                                       {"taskInfos", Value::list({daily(142, 1, 0)})}}));
    // The rows are fetched again because the redraw may have built new ones.
    auto rows = listRows<DailyTaskPanel>();
    EXPECT_EQ(look(rows[142]), word(1312) + " | - | 5");
    EXPECT_EQ(look(rows[131]), "- | - | -");
    EXPECT_TRUE(enabled(bottom(), "chgBtn"));
}

}  // namespace
}  // namespace entrytest
