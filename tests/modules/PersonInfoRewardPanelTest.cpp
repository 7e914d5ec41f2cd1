// The military rank rewards page: the four bestowals with their prices, the
// day's state (open, used or not known yet), the cap, the taels sent at once
// and gold asked and checked first, and the page after a purchase.
#include "modules/personInfo/panel/PersonInfoMRRewardPanel.h"

#include <gtest/gtest.h>

#include "PersonInfoFixture.h"
#include "engine/ui/Button.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Opens the rewards page directly by its panel name. The traffic of login and opening is
// forgotten, so what a test finds in sent() or toasts comes from its own steps.
struct PersonInfoRewardPanelTest : PersonInfoFixture {
    void openPage(const std::map<int, int64_t>& attrs, Value actor = Value::map()) {
        login(attrs, 0, actor);
        openCommander(game::PersonInfoMRRewardPanel::NAME);
        forgetSent();
        toasts.clear();
    }
    // Rows count from 0 while the bestowal types sent to the server count from 1, so buy(0) sends
    // type 1.
    engine::Button* buy(int row) {
        return framework::BasicPanel::child<engine::Button>(rewards().getRow(row), "Button_get");
    }
    std::string rowText(int row, const std::string& path) {
        auto* text = framework::BasicPanel::child<engine::Text>(rewards().getRow(row), path);
        return text ? text->getString() : "<none>";
    }
};

// The third case logs in without fameState: while the day's state is unknown the page looks as if
// the day were used, with the buttons locked, and does not offer a purchase.
TEST_F(PersonInfoRewardPanelTest, TheDaysStateDecidesTheButtons) {
    struct Case {
        Value actor;
        std::string title;
        bool enabled;
    };
    for (const Case& c : {Case{Value::map({{"fameState", 0}}), "封赏", true},
                          Case{Value::map({{"fameState", 1}}), "已领取", false},
                          Case{Value::map(), "已领取", false}}) {
        SCOPED_TRACE(c.actor.toJson());
        openPage({{P::POWER_level, 10}}, c.actor);
        ASSERT_TRUE(rewards().isVisible());
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(buy(row)->getTitleText(), c.title) << row;
            EXPECT_EQ(buy(row)->isTouchEnabled(), c.enabled) << row;
        }
        // Names and prices are checked in each case, as they must not depend on the day's state.
        EXPECT_EQ(rowText(0, "Label_name"), "五品封赏(50声望)");
        EXPECT_EQ(rowText(0, "Label_price"), "10000银两");
        EXPECT_EQ(rowText(3, "Label_price"), "100元宝");
        endRun();
    }
}

// Prestige level 79 is one below the cap, so the first run may still buy; the second run, at 80,
// is refused with a toast and sends nothing.
TEST_F(PersonInfoRewardPanelTest, TaelsGoAtOnceGoldIsAskedAndCheckedAndTheCapRefuses) {
    openPage({{P::POWER_level, 10}, {P::POWER_gold, 39}, {P::POWER_prestigeLevel, 79}}, Value::map({{"fameState", 0}}));
    tap(buy(0));
    // Checked with no step after the tap: the tael bestowal goes out without a question.
    EXPECT_EQ(sent(20005), std::vector<std::string>{R"({"type":1})"});
    forgetSent();
    step(0.5);  // past the button lock of the request just sent
    // Row 2 costs 40 gold, one more than the role has, so the question still comes and the
    // shortage shows only after it is confirmed.
    tap(buy(2));
    step(0.1);
    EXPECT_EQ(boxText(), "是否花费40元宝？");
    tapBox("okBtn");
    EXPECT_TRUE(sent(20005).empty()) << "39 gold is short of 40";
    // The recharge prompt takes the place of the request.
    game::UIRecharge* shown = prompt(rewards());
    EXPECT_TRUE(shown && shown->isVisible());
    // The prestige level is set at login, so trying the cap needs a new run.
    endRun();

    openPage({{P::POWER_level, 10}, {P::POWER_prestigeLevel, 80}}, Value::map({{"fameState", 0}}));
    tap(buy(0));
    EXPECT_EQ(toasts, std::vector<std::string>{"声望已达最高等级"});
    EXPECT_TRUE(sent(20005).empty());
}

// The server's reply is delivered directly, with no tap before it.
TEST_F(PersonInfoRewardPanelTest, APurchaseUsesTheDayUntilTheReset) {
    openPage({{P::POWER_level, 10}}, Value::map({{"fameState", 0}}));
    game->netChannel().deliver(2, 20005, Value::map({{"rs", 0}, {"type", 2}}));
    step(0.1);
    // Only type 2 was bought, but the day allows one bestowal, so all four rows must change.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(buy(row)->getTitleText(), "已领取") << row;
    tap(module()->getWidget("PersonInfoPanel", "closeBtn", true));
    step(0.5);
    // Calls openCommander() and not openPage(), which would log in again with fameState 0 and wipe
    // out the state under test.
    openCommander(game::PersonInfoMRRewardPanel::NAME);
    EXPECT_EQ(buy(0)->getTitleText(), "已领取") << "also after the screen is opened again";
}

}  // namespace
}  // namespace entrytest
