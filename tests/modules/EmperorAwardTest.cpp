// The emperor award over the real stores: tiers reached from exactly their
// amount with the bar in steps of a tier, a choice tier claimed only with
// its pick, the pick popup with the VIP-gated candidates locked after the
// open ones and its pick-limit toasts, and a claim recorded from the reply.
#include "modules/emperorAward/panel/EmperorAwardPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/Text.h"
#include "modules/emperorAward/EmperorAwardModule.h"
#include "modules/emperorAward/view/EmperorAwardView.h"

namespace entrytest {
namespace {

using engine::Value;

constexpr int64_t ACTIVITY = 2002;
// Role attributes handed over at login: the recharge decides which tiers are reached, the VIP
// level which candidates may be picked.
constexpr int TODAY_CHARGE = 217, VIP = 114;

struct EmperorAwardTest : ActivityScreenFixture {
    // Logs in with a record that names the activity but holds no claims, so reached tiers start
    // out claimable. The step gives the module time to open before the panel is fetched.
    game::EmperorAwardPanel& open(int64_t charge, int64_t vip = 0) {
        withActivity(ACTIVITY, 1);
        loginWith({{TODAY_CHARGE, charge}, {VIP, vip}}, "kindreward",
                  Value::list({Value::map({{"activityId", ACTIVITY}})}));
        openModule("EmperorAwardModule");
        step(0.5);
        return panel();
    }
    // Looks the panel up afresh through the running state, so it also fits a test that opens
    // several games in turn. It may be called only after the module has been opened.
    game::EmperorAwardPanel& panel() {
        auto* module = dynamic_cast<game::EmperorAwardModule*>(state()->getModule("EmperorAwardModule"));
        return *module->getEmperorAwardView()->getEmperorAwardPanel();
    }
    engine::Widget* tier(int k) { return panel().child("tierPanel/item" + std::to_string(k)); }
    // Each tier's button as "<label>" when shown, "-" when not reached.
    std::vector<std::string> buttons() {
        std::vector<std::string> out;
        for (int k = 1; k <= 5; ++k) {
            engine::Widget* button = framework::BasicPanel::child(tier(k), "getBtn");
            auto* label = framework::BasicPanel::child<engine::Text>(button, "btnLab");
            // The button's visibility decides, not its label, since a hidden button may still hold
            // text.
            out.push_back(button->isVisible() ? label->getString() : "-");
        }
        return out;
    }
    std::string lastToast() { return toasts.empty() ? "" : toasts.back(); }
};

// Five tiers make 20 percent each. 2000 reaches the third and gives 60, while 1999 stops at the
// second with 40: the bar does not move between tiers.
TEST_F(EmperorAwardTest, ATierIsReachedAtExactlyItsAmount) {
    struct Case {
        int64_t charge, percent;
        std::vector<std::string> buttons;
    } cases[] = {{0, 0, {"-", "-", "-", "-", "-"}},
                 {2000, 60, {"可领取", "可领取", "可领取", "-", "-"}},
                 {1999, 40, {"可领取", "可领取", "-", "-", "-"}},
                 {12000, 100, {"可领取", "可领取", "可领取", "可领取", "可领取"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charge);
        game::EmperorAwardPanel& award = open(c.charge);
        ASSERT_TRUE(award.isVisible());
        EXPECT_EQ(award.getPercent(), c.percent);
        EXPECT_EQ(buttons(), c.buttons);
        EXPECT_EQ(award.child<engine::Text>("topPanel/chargeLab")->getString(), std::to_string(c.charge));
        if (c.charge == 2000) stage.render("EmperorAwardPanel");
        // Each case logs in anew with its own recharge, so the game is ended before the next one
        // opens.
        endRun();
    }
}

TEST_F(EmperorAwardTest, AChoiceTierIsClaimedWithItsPickAndTheClaimIsRecorded) {
    // 2000 just reaches tier 3, the choice tier. VIP 2 is one level short of the gated candidate's
    // VIP 3.
    game::EmperorAwardPanel& award = open(2000, 2);
    tap(framework::BasicPanel::child(tier(3), "getBtn"));
    step(0.2);
    EXPECT_EQ(lastToast(), game::EmperorAwardPanel::PICK_FIRST);
    // The toast alone is not enough: no claim may leave for the server without a pick.
    EXPECT_TRUE(sent(230023).empty());

    tap(framework::BasicPanel::child(tier(3), "slot3/choicePanel"));
    step(0.2);
    game::EmperorAwardPopPanel* popup = award.getPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getShown(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    auto* list = dynamic_cast<engine::ListView*>(popup->getChildByName("mainPanel/listView"));
    // Six candidates at four to a row fill two list items.
    ASSERT_EQ(list->getItemCount(), 2u);
    // Turns a candidate's position, counted from 0, into row and column: 3 is row 0, column 3, and
    // 5 would be row 1, column 1.
    auto cell = [&](std::size_t i) {
        return dynamic_cast<engine::Widget*>(list->getItem(i / 4)->getChildren()[i % 4].get());
    };
    auto* gated = dynamic_cast<engine::Text*>(cell(3)->getChildByName("nameLab"));
    EXPECT_EQ(gated->getString(), "VIP3可领取");
    tap(cell(3));
    EXPECT_TRUE(popup->getPicks().empty()) << "a VIP 2 player cannot pick it";
    // Confirming with no pick shows a toast; the popup stays open, as the taps on its cells that
    // follow need.
    tap(popup->getChildByName("mainPanel/sureBtn"));
    step(0.2);
    EXPECT_EQ(lastToast(), "请选择1个奖励");
    // Position 1 holds candidate 2, the id expected in the picks and in the request.
    tap(cell(1));
    step(0.5);
    tap(cell(2));
    step(0.2);
    EXPECT_EQ(lastToast(), "最多选择1个奖励");
    // The tap over the limit is turned down and does not replace the pick already made.
    EXPECT_EQ(popup->getPicks(), (std::vector<int64_t>{2}));
    step(0.5);
    tap(popup->getChildByName("mainPanel/sureBtn"));
    step(0.2);
    EXPECT_FALSE(popup->isVisible());

    // The same button that asked for a pick now sends the claim, because the confirmed pick is
    // kept after the popup closes.
    tap(framework::BasicPanel::child(tier(3), "getBtn"));
    EXPECT_EQ(sent(230023).back(), R"({"id":3,"activityId":2002,"choiceIds":[2]})");
    // The server's answer is played in by hand, with the tier and its picks; the label is read
    // after it. Index 2 below is tier 3.
    game->netChannel().deliver(23, 230023, Value::map({{"rs", 0}, {"id", 3}, {"choiceIds", Value::list({2})}}));
    step(0.2);
    EXPECT_EQ(buttons()[2], "已领取");
}

}  // namespace
}  // namespace entrytest
