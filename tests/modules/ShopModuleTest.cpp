// The shop screen: the four tabs list their ShopConfig rows in `sort` order,
// a panel name picks the first tab, and only an accepted purchase shows the
// success toast; a refused one leaves the bag and the gold as they were.
#include "modules/shop/ShopModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "game/proxy/ItemProxy.h"
#include "modules/shop/panel/ShopGoodsPanel.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Opens the shop over a started city and reads the tab records, the selected tab and the toasts.
// Each test calls startCity before openShop, since the shop module is looked up in the running
// game. closeShop goes through the application's close event, so the shop can be opened again
// within one game and its choice of tab checked afresh. For purchases the server's answer is
// scripted, which lets the same tap be refused once and accepted once.
struct ShopModuleTest : ShopFixture {
    std::vector<int64_t> ids(const std::string& tab) {
        std::vector<int64_t> out;
        // `tab` must name one of the goods panels. The ids come from the panel's records in the
        // order it holds them, not from the rows drawn.
        auto* panel = dynamic_cast<game::ShopGoodsPanel*>(shop().getPanel(tab));
        for (const Value& r : panel->getRecords().items()) out.push_back(r["shopData"]["ID"].asInt());
        return out;
    }
    void closeShop() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "ShopModule"}}));
        // Time is run so that the closing is finished before a test opens the shop again.
        step(0.5);
    }
    std::string selected() {
        // With no current tab the result is empty, which matches none of the panel names.
        return shop().getShopPanel()->getTabs()->getCurPanelName().value_or("");
    }
};

TEST_F(ShopModuleTest, EachTabListsItsRowsBySort) {
    startCity({});
    openShop();
    struct Case {
        std::string tab;
        std::size_t rows;
        std::vector<int64_t> first;  // the first ids, or the whole list
    };
    for (const Case& c :
         {Case{"ShopResourcePanel", 34, {1, 2, 3}}, Case{"ShopGainPanel", 31, {35, 36, 37}},
          Case{"ShopGrowUpPanel", 12, {68, 73, 74, 75, 76, 77, 79, 80, 81, 82, 83, 84}},
          Case{"ShopSpecialPanel", 4, {85, 86, 87, 88}}}) {
        SCOPED_TRACE(c.tab);
        shop().getShopPanel()->resetTabSelectByName(c.tab);
        step(0.5);
        const std::vector<int64_t> shown = ids(c.tab);
        EXPECT_EQ(shown.size(), c.rows);
        // Only as many ids as the case lists are compared: 3 of the 34 resource rows, but all 12
        // of the growth rows. The smaller of the two sizes bounds the range, so a tab with too few
        // rows fails the check instead of reading past the end.
        EXPECT_EQ(std::vector<int64_t>(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(shown.size(), c.first.size()))),
                  c.first);
    }
}

TEST_F(ShopModuleTest, APanelNamePicksTheFirstTab) {
    startCity({});
    openShop("ShopGrowUpPanel");
    EXPECT_EQ(selected(), "ShopGrowUpPanel");
    stage.render("ShopPanel-tabs");
    closeShop();
    // The tab before this was ShopGrowUpPanel, so opening without a name also shows that the last
    // choice is not remembered.
    openShop();
    EXPECT_EQ(selected(), "ShopResourcePanel") << "no name: the resources tab";
    closeShop();
    openShop("ShopSpecialPanel");
    EXPECT_EQ(selected(), "ShopSpecialPanel");
    closeShop();
    openShop("ShopResourcePanel");
    EXPECT_EQ(selected(), "ShopResourcePanel");
}

TEST_F(ShopModuleTest, OnlyAnAcceptedPurchaseShowsTheToast) {
    startCity({{P::POWER_gold, 1000}});
    openShop();
    auto& items = *dynamic_cast<game::ItemProxy*>(game->getProxy("Item"));
    struct Case {
        int rs;
        int toasts;
    };
    // The refusal runs first on the same game, so the one toast of the second case cannot be left
    // over from an earlier success.
    for (const Case& c : {Case{-2, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.rs);
        toasts.clear();
        // The answer is set anew for each case and carries nothing but rs; no push of items or
        // gold follows it.
        gameServer.answer(10, 100008, Value::map({{"rs", c.rs}}));
        shop().getShopBuyPanel()->show(shopRecord(31));
        step(0.5);
        tap(shop().getShopBuyPanel()->getChildByName("mainPanel/Button_buy"));
        step(0.5);
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "购买成功！"), c.toasts);
        EXPECT_EQ(items.getItemNumByType(1001), 0) << "the bag changes by the server's pushes only";
        // The gold stays at 1000 even after the accepted purchase of one item at 5: the client
        // takes nothing off by itself.
        EXPECT_EQ(role().getRoleAttrValue(P::POWER_gold), 1000);
    }
}

}  // namespace
}  // namespace entrytest
