// The recharge rebate screen over the real stores: daily tiers claimable
// from their threshold until claimed, the cumulative tier against the
// activity's amount, claims sent with the activity under its own spelling,
// and the pushes, replies and the daily reset refreshing the open screen.
#include "modules/vipRebate/panel/VipRebatePanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "modules/vipRebate/VipRebateModule.h"
#include "modules/vipRebate/view/VipRebateView.h"

namespace entrytest {
namespace {

using engine::Value;

// Opens the rebate screen on a chosen state of today's and total recharge and reads each claim
// button as its label plus on or off. open feeds the amounts and claim flags in through the login
// data; later changes arrive as delivered server messages, after which the same panel is read
// again. Tests that need the cumulative tier switch tabs first, since the screen starts on the
// daily one.
constexpr int64_t ACTIVITY = 8;

// The keys are spelled as the login data spells them, effctid included; a corrected spelling would
// not be the same key.
Value tier(int64_t id, int64_t got) { return Value::map({{"effctid", id}, {"isGet", got}}); }

struct VipRebatePanelTest : ActivityScreenFixture {
    // num is today's amount, which the daily tiers are measured against, and allnum is the
    // activity's total for the cumulative tier. The claim flag of that tier, allnumGet, sits
    // beside them and not in the daily list.
    game::VipRebatePanel& open(int64_t today, int64_t all, Value daily, int64_t allGot = 0) {
        withActivity(ACTIVITY, 2);
        loginWith({}, "vipgoInfoData",
                  Value::list({Value::map({{"activityid", ACTIVITY},
                                           {"num", today},
                                           {"allnum", all},
                                           {"vipgoinfo", daily},
                                           {"allnumGet", allGot}})}));
        openModule("VipRebateModule");
        return panel();
    }
    game::VipRebatePanel& panel() {
        auto* module = dynamic_cast<game::VipRebateModule*>(state()->getModule("VipRebateModule"));
        return *module->getVipRebateView()->getVipRebatePanel();
    }
    // Each daily row's button as "<label> on|off".
    std::vector<std::string> dailyButtons() {
        std::vector<std::string> out;
        for (const auto& row : panel().getDailyList()->getItems()) {
            // Hidden rows are left out, so the result's length is the number of tiers the player
            // sees.
            if (!row->isVisible()) continue;
            out.push_back(button(row.get(), "getBtn"));
        }
        return out;
    }
    std::string totalButton() {
        return button(panel().child("totalPanel/mainPanel/itemPanle"), "getBtn");
    }
    static std::string button(engine::Widget* from, const std::string& path) {
        engine::Widget* b = framework::BasicPanel::child(from, path);
        auto* text = dynamic_cast<engine::Text*>(framework::BasicPanel::child(b, "btnNameLab"));
        if (!b || !text) return "<none>";
        return text->getString() + (b->isEnabled() ? " on" : " off");
    }
    // One label serves both tabs, showing today's amount or the activity's total depending on
    // which is open.
    std::string amount() {
        return panel().child<engine::Text>("totalPanel/mainPanel/goldLab")->getString();
    }
};

TEST_F(VipRebatePanelTest, ADailyTierIsClaimableFromItsThresholdUntilClaimed) {
    struct Case {
        int64_t today;
        Value daily;
        std::vector<std::string> buttons;
    };
    // Tier 5 needs 1000, so 999 leaves it off and 1000 turns it on. A claimed tier changes its
    // label and goes off although the amount still suffices. Tier 77 shows no row, which leaves a
    // single button.
    for (const Case& c : {Case{999, Value::list({tier(4, 0), tier(5, 0)}), {"领取 on", "领取 off"}},
                          Case{1000, Value::list({tier(4, 0), tier(5, 0)}), {"领取 on", "领取 on"}},
                          Case{1000, Value::list({tier(4, 1), tier(5, 0)}), {"已领取 off", "领取 on"}},
                          Case{0, Value::list({tier(4, 0), tier(5, 0)}), {"领取 off", "领取 off"}},
                          Case{1000, Value::list({tier(4, 0), tier(77, 0)}), {"领取 on"}}}) {
        SCOPED_TRACE(c.today);
        game::VipRebatePanel& rebate = open(c.today, 0, c.daily);
        ASSERT_TRUE(rebate.isVisible());
        EXPECT_EQ(rebate.getTab(), game::VipRebatePanel::DAILY_TAB);
        EXPECT_EQ(amount(), std::to_string(c.today));
        EXPECT_EQ(dailyButtons(), c.buttons);
        EXPECT_EQ(rebate.child<engine::Text>("totalPanel/topPanel/timeLab")->getString(),
                  "1/5 09:03 - 1/12 21:30");
        // One picture is enough, and this case has a button in each state.
        if (c.today == 999) stage.render("VipRebatePanel");
        endRun();
    }
}

TEST_F(VipRebatePanelTest, TheCumulativeTierIsClaimedWithTheActivityUnderItsOwnSpelling) {
    // 12000 is exactly the tier's threshold, so reaching it is enough; the push test below starts
    // one short, at 11999.
    game::VipRebatePanel& rebate = open(0, 12000, Value::list({tier(4, 0)}));
    tap(rebate.child("totalPanel/mainPanel/totalImg"));
    EXPECT_EQ(rebate.getTab(), game::VipRebatePanel::TOTAL_TAB);
    EXPECT_EQ(rebate.getTotalId(), 6);
    EXPECT_EQ(amount(), "12000");
    EXPECT_EQ(rebate.child<engine::Text>("totalPanel/mainPanel/itemPanle/goldNumLab")->getString(),
              "12000");
    EXPECT_FALSE(rebate.child<engine::Text>("totalPanel/mainPanel/itemPanle/goodsName2Lab")
                     ->getString()
                     .empty());
    EXPECT_EQ(totalButton(), "领取 on");
    stage.render("VipRebatePanel-cumulative");
    tap(rebate.child("totalPanel/mainPanel/itemPanle/getBtn"));
    // The request spells the activity's key activtyid, unlike the login data's activityid. The 8
    // in the text has to match ACTIVITY.
    EXPECT_EQ(sent(230021), (std::vector<std::string>{R"({"id":6,"activtyid":8})"}));
    // The reply carries the new claim flag without naming a tier or an activity.
    game->netChannel().deliver(23, 230021, Value::map({{"rs", 0}, {"allnumGet", 1}}));
    step(0.1);
    EXPECT_EQ(totalButton(), "已领取 off");
    EXPECT_EQ(rebate.getTab(), game::VipRebatePanel::TOTAL_TAB) << "the refresh keeps the tab";
}

TEST_F(VipRebatePanelTest, APushChangesTheShownAmountAndButtonsAtOnce) {
    game::VipRebatePanel& rebate = open(0, 11999, Value::list({tier(4, 0)}));
    tap(rebate.child("totalPanel/mainPanel/totalImg"));
    EXPECT_EQ(totalButton(), "领取 off");
    // Raises the total from 11999 to the threshold while the cumulative tab is open, so the button
    // must turn on without a change of tab.
    game->netChannel().deliver(23, 230020, Value::map({{"num", 12000}, {"allnum", 12000}}));
    step(0.1);
    EXPECT_EQ(amount(), "12000");
    EXPECT_EQ(totalButton(), "领取 on");
}

TEST_F(VipRebatePanelTest, TheDailyResetRefreshesTheOpenScreen) {
    game::VipRebatePanel& rebate = open(1000, 13000, Value::list({tier(4, 1), tier(5, 0)}), 1);
    ASSERT_EQ(dailyButtons(), (std::vector<std::string>{"已领取 off", "领取 on"}));
    // The daily reset clears both today's amount and the daily claim flags: tier 4 goes from 已领取
    // back to 领取, but off, as the amount is 0.
    game->netChannel().deliver(3, 30103, Value::map());
    step(0.1);
    EXPECT_EQ(amount(), "0");
    EXPECT_EQ(dailyButtons(), (std::vector<std::string>{"领取 off", "领取 off"}));
    // A single unit recharged is enough for tier 4 again, which shows that its old claim is really
    // gone; tier 5 still waits for 1000.
    game->netChannel().deliver(23, 230020, Value::map({{"num", 1}, {"allnum", 13001}}));
    step(0.1);
    EXPECT_EQ(dailyButtons(), (std::vector<std::string>{"领取 on", "领取 off"}));
    tap(rebate.child("totalPanel/mainPanel/totalImg"));
    EXPECT_EQ(totalButton(), "已领取 off") << "the cumulative claim outlives the day";
}

TEST_F(VipRebatePanelTest, TheRechargeButtonOpensTheRechargeScreen) {
    // The daily list is empty here, and the recharge button must work without any tier to show.
    game::VipRebatePanel& rebate = open(0, 0, Value::list());
    tap(rebate.child("downPanel/rechargeBtn"));
    step(0.5);
    EXPECT_TRUE(opened("RechargeModule"));
}

}  // namespace
}  // namespace entrytest
