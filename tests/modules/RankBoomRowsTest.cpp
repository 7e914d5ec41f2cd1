// The details tab's military rank and boom rows: why a rank cannot rise, the
// boom refill's price in and out of danger, a full bar, and the time until
// the boom is full.
#include <gtest/gtest.h>

#include "PersonInfoFixture.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Each test drives one row of the tab: row 0 is the military rank, row 1 the boom. A row holds a
// live "upBtn" and a grey "upGreyBtn", and the grey one answers a tap with the reason as a toast.
struct RankBoomRowsTest : PersonInfoFixture {
    // Whatever login and opening send or toast is dropped at the end, so sent() and toasts hold
    // only what the test's own taps cause.
    void openWith(const std::map<int, int64_t>& attrs, Value actor = Value::map()) {
        login(attrs, 0, actor);
        openCommander();
        forgetSent();
        toasts.clear();
    }
};

// The cases walk the conditions: top rank 17, then level 9 under the required 10, then silver one
// short of 12000, then exactly 12000, which is enough.
TEST_F(RankBoomRowsTest, ARankThatCannotRiseSaysWhy) {
    struct Case {
        int64_t rank, level, tael;
        std::string toast;  // "" when it can rise
    };
    for (const Case& c : {Case{17, 80, 1000000, "已经达到最高军衔"}, Case{2, 9, 1000000, "主公等级达到10级才能升级军衔"},
                          Case{2, 10, 11999, "银两不足，不能升级军衔"}, Case{2, 10, 12000, ""}}) {
        SCOPED_TRACE(c.rank * 1000 + c.level);
        openWith({{P::POWER_militaryRank, c.rank}, {P::POWER_level, c.level}, {P::POWER_tael, c.tael}});
        engine::Widget* up = rowWidget(0, "upBtn");
        engine::Widget* grey = rowWidget(0, "upGreyBtn");
        EXPECT_EQ(up->isVisible(), c.toast.empty());
        EXPECT_EQ(grey->isVisible(), !c.toast.empty());
        // The button now visible is tapped: the live one sends 20001 once and toasts nothing, the
        // grey one toasts and sends nothing.
        tap(c.toast.empty() ? up : grey);
        EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_EQ(sent(20001).size(), c.toast.empty() ? 1u : 0u);
        endRun();
    }
}

// Out of danger the price matches one gold per 50 points up to the cap: (2000 - 700) / 50 = 26. In
// danger the gap runs only to the danger line, which lies at 600 for a cap of 2000. So 599 is one
// point short and costs 2, while 600 is measured to the cap and costs 28.
TEST_F(RankBoomRowsTest, TheRefillCostsTheGapToTheDangerLineOrToTheCap) {
    struct Case {
        int64_t cap, boom, price;
        bool red;
    };
    for (const Case& c : {Case{1000, 100, 14, true}, Case{1000, 500, 10, false}, Case{2000, 0, 24, true},
                          Case{2000, 700, 26, false}, Case{2000, 599, 2, true}, Case{2000, 600, 28, false}}) {
        SCOPED_TRACE(std::to_string(c.cap) + "/" + std::to_string(c.boom));
        // 100 gold covers the dearest case, 28, so OK in the box leads straight to the request.
        openWith({{P::POWER_boom, c.boom}, {P::POWER_boomUpLimit, c.cap}, {P::POWER_gold, 100}, {P::POWER_level, 10}});
        auto* current = dynamic_cast<engine::Text*>(rowWidget(1, "Label_detail123"));
        ASSERT_NE(current, nullptr);
        // Only the green channel is compared, which is enough to tell the danger colour (1) from
        // the normal one (226).
        EXPECT_EQ(current->getTextColor().g, c.red ? 1 : 226);
        tap(rowWidget(1, "upBtn"));
        step(0.1);
        EXPECT_EQ(boxText(), "是否花费" + std::to_string(c.price) + "元宝补满繁荣度？");
        tapBox("okBtn");
        EXPECT_EQ(sent(20003), std::vector<std::string>{"{}"});
        endRun();
    }
}

// Boom equal to the cap is the edge case: the countdown goes away and the grey button replaces the
// live one, so no price box can open.
TEST_F(RankBoomRowsTest, AFullBarHasNoCountdownAndNoRefill) {
    openWith({{P::POWER_boom, 1000}, {P::POWER_boomUpLimit, 1000}, {P::POWER_level, 10}});
    EXPECT_FALSE(rowWidget(1, "Label_detail124")->isVisible());
    EXPECT_FALSE(rowWidget(1, "upBtn")->isVisible());
    tap(rowWidget(1, "upGreyBtn"));
    EXPECT_EQ(toasts, std::vector<std::string>{"繁荣度已满"});
    EXPECT_TRUE(sent(20003).empty());
}

TEST_F(RankBoomRowsTest, TheBoomTimeCountsEveryPointToTheCap) {
    // Out of danger, 30 s left of the running step and 3 points short: 30 + 2 x 60.
    openWith({{P::POWER_boom, 997}, {P::POWER_boomUpLimit, 1000}, {P::POWER_level, 10}},
             Value::map({{"boomRefTime", 30}}));
    EXPECT_EQ(label(1, "Label_detail124"), "(2m30s)");
    // No server message arrives in this second, so the change from 150 s to 149 s comes from the
    // client's own tick.
    step(1.0);
    EXPECT_EQ(label(1, "Label_detail124"), "(2m29s)") << "the tick counts it down";
}

}  // namespace
}  // namespace entrytest
