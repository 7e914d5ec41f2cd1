// The goods popup: buy mode from 1 to 100 at the item's shop price with the
// total following the count, use mode from the owned count; only a purchase
// or use the server accepted closes it with its toast.
#include "component/shop/UIGoodsPanel.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "game/proxy/ItemProxy.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

struct UIGoodsPanelTest : ShopFixture {
    // The warehouse hears no purchase reply, the shop no use reply of its own.
    game::UIGoodsPanel& popup(int64_t item, int mode) {
        startCity({{P::POWER_gold, 1000}});
        // The shop has to be open before its panel can be taken as the host below. Buy mode uses
        // the warehouse instead and leaves the shop closed.
        if (mode != game::UIGoodsPanel::BUY_MODE) openShop();
        framework::BasicPanel& host = mode == game::UIGoodsPanel::BUY_MODE
                                          ? static_cast<framework::BasicPanel&>(warehouse())
                                          : *shop().getShopPanel();
        // Kept in the fixture because label() and the tests read the popup through this member, so
        // popup() has to run before either of them.
        ui = engine::make<game::UIGoodsPanel>(*game, host.getPanelRoot(), host, item, mode);
        return *ui;
    }
    // A label that is missing, is no Text or is not visible gives the same "<hidden>", so a
    // mistyped name looks like a hidden label.
    std::string label(const std::string& name) {
        auto* text = dynamic_cast<engine::Text*>(ui->getChildByName("mainPanel/Panel_num/" + name));
        return text && text->isVisible() ? text->getString() : "<hidden>";
    }
    // Puts one record straight into the item proxy without a server reply. The game must already
    // run, so call it after popup().
    void own(int64_t item, int64_t num) {
        dynamic_cast<game::ItemProxy*>(game->getProxy("Item"))
            ->updateItemInfos(Value::list({Value::map({{"typeid", item}, {"num", num}})}));
    }
    engine::RefPtr<game::UIGoodsPanel> ui;
};

TEST_F(UIGoodsPanelTest, BuyModeCountsFromOneToAHundredAtTheShopPrice) {
    popup(1001, game::UIGoodsPanel::BUY_MODE);  // shop row 31 at 5 gold
    EXPECT_TRUE(ui->isVisible());
    EXPECT_EQ(label("oneLab"), "5");
    EXPECT_EQ(label("numLab"), "1");
    EXPECT_EQ(label("allLab"), "5");
    EXPECT_EQ(label("haveLab"), "1000");
    EXPECT_EQ(label("useLab"), "<hidden>");
    // The bar's percent is the count itself: 100 gives 100 pieces, and 100 x 5 gold makes 500.
    ui->getSlider()->setBarPercent(100, true);
    EXPECT_EQ(label("allLab"), "500");
    // Past the end the count is held at 100, and the purchase below sends that number, not 130.
    ui->getSlider()->setBarPercent(130, true);
    EXPECT_EQ(label("numLab"), "100");
    tap(ui->getChildByName("mainPanel/Button_buy"));
    // The request names the shop row, 31, not the item type 1001.
    EXPECT_EQ(sent(100008), (std::vector<std::string>{R"({"id":31,"num":100})"}));
}

TEST_F(UIGoodsPanelTest, OnlyAnAcceptedPurchaseClosesItWithItsToast) {
    popup(1001, game::UIGoodsPanel::BUY_MODE);
    ui->getSlider()->setBarPercent(4, true);
    // A refused purchase first: the popup stays open with its count of 4, so the same purchase can
    // be tried again.
    gameServer.answer(10, 100008, Value::map({{"rs", -2}}));
    tap(ui->getChildByName("mainPanel/Button_buy"));
    step(0.5);
    EXPECT_TRUE(ui->isVisible());
    EXPECT_EQ(ui->getCount(), 4);
    // Counts only the success text, so a toast about the refusal would not disturb the check.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(541)), 0);
    gameServer.answer(10, 100008, Value::map({{"rs", 0}}));
    step(0.5);  // past the button lock
    tap(ui->getChildByName("mainPanel/Button_buy"));
    step(0.5);
    EXPECT_FALSE(ui->isVisible());
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(541)), 1);
}

TEST_F(UIGoodsPanelTest, UseModeStartsAtTheOwnedCount) {
    popup(1001, 2);
    own(1001, 3);
    // The popup was built before the item was owned, so it is shown again to take up the new
    // count.
    ui->show(1001, 2);
    EXPECT_EQ(ui->getCount(), 3);
    EXPECT_EQ(label("useLab"), "3");
    EXPECT_EQ(label("oneLab"), "<hidden>");
    // The reply has to be in place before the tap that asks for it. It leaves 0 of the item, as
    // all 3 are used.
    gameServer.answer(9, 90001,
                      Value::map({{"rs", 0},
                                  {"iteminfos", Value::list({Value::map({{"typeid", 1001}, {"num", 0}})})}}));
    tap(ui->getChildByName("mainPanel/Button_buy"));
    step(0.5);
    EXPECT_EQ(sent(90001), (std::vector<std::string>{R"({"typeId":1001,"num":3})"}));
    EXPECT_FALSE(ui->isVisible());
    // The whole list is compared, so a second toast of any kind would fail the test.
    EXPECT_EQ(toasts, (std::vector<std::string>{word(1011)}));
}

TEST_F(UIGoodsPanelTest, TheSliderStandsInsideThePopup) {
    popup(1001, game::UIGoodsPanel::BUY_MODE);
    EXPECT_TRUE(sliderInside(ui->getSlider(), ui->getChildByName("mainPanel")));
    stage.render("UIGoodsPanel-slider");
}

TEST_F(UIGoodsPanelTest, AnItemTheShopDoesNotSellIsNotShown) {
    // Item 4031 stands for one without a shop row. If the shop ever sells it, this test needs
    // another item. The popup object is still built, but it stays hidden.
    popup(4031, game::UIGoodsPanel::BUY_MODE);
    EXPECT_FALSE(ui->isVisible());
}

}  // namespace
}  // namespace entrytest
