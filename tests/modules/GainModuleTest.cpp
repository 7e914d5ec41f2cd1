// The buffs screen's module: the resource item list's choices on the wire
// with their success toasts, a purchase the gold does not cover stopping at
// the recharge prompt, and the buffs matched again on every opening.
#include "modules/gain/GainModule.h"

#include <gtest/gtest.h>

#include "GainFixture.h"
#include "component/shop/GoldCheck.h"
#include "component/shop/UIRecharge.h"
#include "component/shop/UIResourceBuy.h"

namespace entrytest {
namespace {

using engine::Value;

struct GainModuleTest : GainFixture {
    // Null when the property holds no resource list, so callers assert on the result before using
    // it.
    game::UIResourceBuy* resourceList() {
        return dynamic_cast<game::UIResourceBuy*>(
            list().getPanelRoot()->getProperty("resourceBuy").asObject());
    }
};

TEST_F(GainModuleTest, TheListsChoicesGoOutAndTheirSuccessIsToasted) {
    enter();
    openGain();
    // Type 0 uses an item and type 1 buys one. The wire names differ from the choice's: itemID
    // goes out as typeId, and the price is not sent at all.
    list().onItemReq(Value::map({{"type", 0}, {"itemID", 3071}, {"num", 1}}));
    list().onItemReq(Value::map({{"type", 1}, {"id", 63}, {"price", 238}}));
    EXPECT_EQ(sent(90001), (std::vector<std::string>{R"({"typeId":3071,"num":1})"}));
    EXPECT_EQ(sent(100007), (std::vector<std::string>{R"({"id":63})"}));
    toasts.clear();
    // Three answers but two expected toasts: the -2 for 90001 must not add a second success text.
    for (auto [moduleId, cmdId, rs] :
         {std::tuple{9, 90001, 0}, std::tuple{9, 90001, -2}, std::tuple{10, 100007, 0}})
        gameServer.push(moduleId, cmdId, Value::map({{"rs", rs}}));
    step(0.5);
    // Other texts are dropped here, so a toast shown for the refusal does not disturb the
    // comparison.
    std::erase_if(toasts, [](const std::string& t) { return t != word(1011) && t != word(1012); });
    EXPECT_EQ(toasts, (std::vector<std::string>{word(1011), word(1012)}));
}

TEST_F(GainModuleTest, APurchaseTheGoldDoesNotCoverShowsOnlyTheRechargePrompt) {
    enter({{P::POWER_gold, 100}});
    openGain();
    tap(list().getEntry(15)->getChildByName("Button_upgrate"));
    step(0.5);
    game::UIResourceBuy* resources = resourceList();
    ASSERT_NE(resources, nullptr);
    ASSERT_TRUE(resources->isVisible());
    // The row costs 238 and the login gave 100 gold, so the purchase is 138 short.
    ASSERT_EQ(resources->getEntries().at(0)["row"]["price"], Value(238));
    tap(framework::BasicPanel::child(resources->getRow(0), "buyBtn"));
    step(0.5);
    tapBox("okBtn");
    step(0.5);
    game::UIRecharge* prompt = game::GoldCheck::getRechargeUI(list().getParent());
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    // The gold is checked before sending, so no purchase request may have left the client.
    EXPECT_EQ(sent(100007), std::vector<std::string>{});
}

TEST_F(GainModuleTest, EveryOpeningMatchesTheBuffsAgain) {
    enter();
    openGain();
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "GainModule"}}));
    step(0.5);
    // Pushed while the screen is closed. Power 69 belongs to standing row 15, so the count stays
    // at nine.
    buff(buffRecord(3071, 69, 30, 14400, 14000));
    EXPECT_EQ(list().getShownTypes().size(), 9u);
    openGain();
    // 30% comes from the push made while closed; without a new match the row would still show its
    // default of 50%.
    EXPECT_EQ(desc(15), "增加银币30%的基础产量");
    // Power 309 brings up special row 28 at once, with no reopening in between.
    buff(buffRecord(3391, 309, 0, 100, 60, 2));
    EXPECT_EQ(list().getShownTypes().front(), 28) << "matched while shown";
}

}  // namespace
}  // namespace entrytest
