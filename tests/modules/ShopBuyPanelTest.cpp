// The shop's buy dialog: the total follows the unit price and the count of
// the moment, the gold check compares the gold with that total (equal gold
// buys), the request carries the same count, and a new row starts again at 1.
#include "modules/shop/panel/ShopBuyPanel.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "modules/shop/panel/ShopGoodsPanel.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Opens the buy dialog on one shop row, moves its slider, and compares the labels, the request and
// the recharge prompt. dialog() does the whole setup, from starting the game with a given amount
// of gold to showing the row, so a test that calls it again must end the running game first.
// label() and choose() then work on the dialog it returned. Steps of half a second let the screens
// and the server's answers settle before anything is read.
struct ShopBuyPanelTest : ShopFixture {
    game::ShopBuyPanel& dialog(int64_t gold, int64_t row) {
        startCity({{P::POWER_gold, gold}});
        openShop();
        game::ShopBuyPanel& buy = *shop().getShopBuyPanel();
        buy.show(shopRecord(row));
        step(0.5);
        return buy;
    }
    std::string label(game::ShopBuyPanel& buy, const std::string& name) {
        auto* text = dynamic_cast<engine::Text*>(buy.getChildByName("mainPanel/Panel_num/" + name));
        return text ? text->getString() : "<none>";
    }
    // The slider's percent is used as the count itself: 3 stands for three items and 100 for a
    // hundred.
    void choose(game::ShopBuyPanel& buy, int count) { buy.getSlider()->setBarPercent(count, true); }
};

TEST_F(ShopBuyPanelTest, TheGoldCheckUsesTheTotalShownAndTheRequestItsCount) {
    // Row 31 sells item 1001 at 5 gold.
    struct Case {
        int64_t gold;
        int count;
        bool sent;
    };
    // Each pair sits on both sides of the limit. 100 items at 5 cost 500, so 500 gold buys and 499
    // does not; 3 items cost 15, so 15 buys and 14 does not.
    for (const Case& c : {Case{500, 100, true}, Case{499, 100, false}, Case{15, 3, true},
                          Case{14, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold for " + std::to_string(c.count));
        // The number of purchase requests is taken before the dialog opens, so that only those
        // added by this case are compared below, whatever earlier cases left.
        const std::size_t before = sent(100008).size();
        game::ShopBuyPanel& buy = dialog(c.gold, 31);
        choose(buy, c.count);
        EXPECT_EQ(label(buy, "Label_num1"), "5");
        EXPECT_EQ(label(buy, "Label_num2"), std::to_string(c.count));
        EXPECT_EQ(label(buy, "Label_num3"), std::to_string(5 * c.count));
        EXPECT_EQ(label(buy, "Label_num4"), std::to_string(c.gold));
        tap(buy.getChildByName("mainPanel/Button_buy"));
        step(0.5);
        const std::vector<std::string> all = sent(100008);
        // An unaffordable purchase must add no request at all, and an affordable one exactly one,
        // with the count shown in the dialog.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  c.sent ? std::vector<std::string>{R"({"id":31,"num":)" + std::to_string(c.count) + "}"}
                         : std::vector<std::string>{});
        game::UIRecharge* shown = prompt(buy);
        // The prompt may never have been made, so null counts as not shown. It must be visible
        // exactly when no request went out.
        EXPECT_EQ(shown && shown->isVisible(), !c.sent);
        EXPECT_FALSE(buy.isVisible()) << "the dialog closes either way";
        endGame();
        journal.clear();
    }
}

TEST_F(ShopBuyPanelTest, TheCountStaysWithinOneToAHundred) {
    game::ShopBuyPanel& buy = dialog(1000, 31);
    EXPECT_EQ(buy.getCount(), 1);
    EXPECT_EQ(label(buy, "Label_num3"), "5");
    // Both ends are held: 250 becomes 100, and 0 becomes 1, so a purchase of nothing cannot be
    // chosen.
    choose(buy, 250);
    EXPECT_EQ(buy.getCount(), 100);
    choose(buy, 0);
    EXPECT_EQ(buy.getCount(), 1);
}

TEST_F(ShopBuyPanelTest, AnotherRowStartsAgainAtOneWithItsPrice) {
    game::ShopBuyPanel& buy = dialog(1000, 31);
    choose(buy, 7);
    EXPECT_EQ(buy.getTotalCost(), 35);
    stage.render("ShopBuyPanel-slider");
    // The same dialog is shown again without being closed. Had the 7 been kept, the total would be
    // 7 x 45 = 315 instead of 45.
    buy.show(shopRecord(25));  // item 1036 at 45
    step(0.5);
    EXPECT_EQ(buy.getCount(), 1);
    EXPECT_EQ(buy.getTotalCost(), 45);
    EXPECT_EQ(label(buy, "Label_num1"), "45");
    EXPECT_EQ(label(buy, "Label_num2"), "1");
}

TEST_F(ShopBuyPanelTest, TheSliderStandsInsideTheDialog) {
    game::ShopBuyPanel& buy = dialog(1000, 31);
    // The slider has to fit both the main panel and the 640 x 960 screen, measured in world
    // coordinates.
    EXPECT_TRUE(sliderInside(buy.getSlider(), buy.getChildByName("mainPanel")));
}

TEST_F(ShopBuyPanelTest, ARowsBuyButtonOpensTheDialogWithItsRecord) {
    startCity({{P::POWER_gold, 1000}});
    openShop();
    auto* tab = dynamic_cast<game::ShopGoodsPanel*>(shop().getPanel("ShopResourcePanel"));
    ASSERT_NE(tab, nullptr);
    // Here the record comes from the tapped row itself and not from shopRecord, so the price in
    // the label shows that the row handed over its own record.
    tap(framework::BasicPanel::child(tab->getRow(0), "Button_buy"));
    step(0.5);
    game::ShopBuyPanel& buy = *shop().getShopBuyPanel();
    EXPECT_TRUE(buy.isVisible());
    EXPECT_EQ(label(buy, "Label_num1"), "238") << "row 1: item 3085 at 238";
}

}  // namespace
}  // namespace entrytest
