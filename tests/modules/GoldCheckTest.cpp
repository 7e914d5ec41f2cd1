// The gold check before a paid action: only a strictly smaller gold shows the
// recharge prompt instead of the action, and a module keeps one prompt for
// every shortfall of its panels.
#include "component/shop/GoldCheck.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

struct GoldCheckTest : ShopFixture {
    // Runs the check for `money` on a panel; true when the action ran.
    bool check(framework::BasicPanel& host, int64_t money) {
        bool ran = false;
        game::GoldCheck::isShowRechargeUI(
            host, Value::map({{"money", money},
                              {"callFunc", engine::Callback::bind(&host, [&ran] { ran = true; })}}));
        return ran;
    }
};

TEST_F(GoldCheckTest, OnlyGoldBelowThePriceShowsThePrompt) {
    startCity({{P::POWER_gold, 500}});
    game::WarehousePanel& host = warehouse();
    struct Case {
        int64_t gold;
        int64_t money;
        bool runs;
    };
    for (const Case& c : {Case{500, 500, true}, Case{500, 499, true}, Case{499, 500, false},
                          Case{0, 1, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold for " + std::to_string(c.money));
        attrs({{P::POWER_gold, c.gold}});
        if (prompt(host)) prompt(host)->hide();
        EXPECT_EQ(check(host, c.money), c.runs);
        EXPECT_EQ(prompt(host) && prompt(host)->isVisible(), !c.runs);
    }
}

TEST_F(GoldCheckTest, AModuleHasOnePromptAndAnotherModuleItsOwn) {
    startCity({{P::POWER_gold, 10}});
    game::WarehousePanel& host = warehouse();
    EXPECT_FALSE(check(host, 11));
    ASSERT_NE(prompt(host), nullptr);
    prompt(host)->hide();
    EXPECT_FALSE(check(host, 20));
    EXPECT_TRUE(prompt(host)->isVisible()) << "the one prompt shows again";
    EXPECT_EQ(prompts(), 1);

    openAcademy();
    game::ScienceMuseumPanel* academy = view().getScienceMuseumPanel();
    ASSERT_NE(academy, nullptr);
    EXPECT_FALSE(check(*academy, 11));
    EXPECT_EQ(prompts(), 2);
    EXPECT_NE(prompt(*academy), prompt(host));
}

TEST_F(GoldCheckTest, AbsentGoldCountsAsNone) {
    startCity({});
    EXPECT_TRUE(check(warehouse(), 0));
    EXPECT_FALSE(check(warehouse(), 1));
}

}  // namespace
}  // namespace entrytest
