// The resource item list: a list type's FillListConfig rows in `sort` order,
// use for owned items and buy-and-use for the others, and what reaches the
// owner: a use, a purchase after its confirmation, or the recharge prompt
// when the gold is short.
#include "component/shop/UIResourceBuy.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Button.h"
#include "game/proxy/ItemProxy.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// The list under test is built directly on the warehouse panel's parent, and whatever it hands its
// owner is collected in `requests` as JSON, so tests compare whole requests.
struct UIResourceBuyTest : ShopFixture {
    // This only builds the list; nothing is listed until a test calls show() with a type. The gold
    // matters just for the purchase test, and the default of 1000 covers the 998 that the dearest
    // tapped row costs.
    game::UIResourceBuy& list(int64_t gold = 1000) {
        startCity({{P::POWER_gold, gold}});
        game::WarehousePanel& host = warehouse();
        ui = engine::make<game::UIResourceBuy>(
            *game, host.getParent(), host,
            engine::Callback::bind(&host, [this](const Value& r) { requests.push_back(r.toJson()); }));
        return *ui;
    }
    // The count goes in through the item store's own update, as a list with one record.
    void own(int64_t item, int64_t num) {
        dynamic_cast<game::ItemProxy*>(game->getProxy("Item"))
            ->updateItemInfos(Value::list({Value::map({{"typeid", item}, {"num", num}})}));
    }
    // The ids come from the list's data and not from its widgets, so this checks the order without
    // depending on the row layout.
    std::vector<int64_t> items() {
        std::vector<int64_t> shown;
        for (const Value& e : ui->getEntries().items()) shown.push_back(e["row"]["itemID"].asInt());
        return shown;
    }
    engine::Widget* part(std::size_t row, const std::string& path) {
        return framework::BasicPanel::child(ui->getRow(row), path);
    }
    // A missing part reads as not shown, so a false answer does not prove that the path exists.
    bool shown(std::size_t row, const std::string& path) {
        engine::Widget* w = part(row, path);
        return w && w->isVisible();
    }

    engine::RefPtr<game::UIResourceBuy> ui;
    std::vector<std::string> requests;
};

TEST_F(UIResourceBuyTest, ListsATypeInSortOrderWhateverTheRowIds) {
    list();
    struct Case {
        int64_t type;
        std::vector<int64_t> items;
        // The item id alone does not tell which config row was taken, so the price of the last row
        // is compared as well.
        int64_t lastPrice;
    };
    for (const Case& c : {Case{1, {1034, 1036, 1038, 1039, 3071}, 20},
                          Case{6, {1036, 1038, 1039, 1043, 1034}, 5},  // the 5-gold row last
                          Case{14, {3124, 3123, 3122}, 18}}) {
        SCOPED_TRACE(c.type);
        ui->show(c.type);
        EXPECT_TRUE(ui->isVisible());
        EXPECT_EQ(items(), c.items);
        const Value entries = ui->getEntries();
        EXPECT_EQ(entries[entries.size() - 1]["row"]["price"].asInt(), c.lastPrice);
    }
    // The loop leaves the list visible. Without this hide the check below could not tell whether
    // show(0) refrained from opening it.
    ui->hide();
    ui->show(0);
    EXPECT_FALSE(ui->isVisible()) << "no type, nothing shown";
}

TEST_F(UIResourceBuyTest, OwnedItemsOfferUseTheOthersBuyWithTheirPrice) {
    list();
    // Item 1036 stands second in type 1, which is row index 1 below; the other four rows stay
    // unowned.
    own(1036, 2);
    ui->show(1);
    for (std::size_t row = 0; row < 5; ++row) {
        const bool owned = row == 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(shown(row, "useBtn"), owned);
        EXPECT_EQ(shown(row, "buyBtn"), !owned);
        // Image_36 holds the price text, so it comes and goes with the buy button.
        EXPECT_EQ(shown(row, "Image_36"), !owned);
        ASSERT_NE(ui->getIcon(row), nullptr);
    }
    EXPECT_EQ(dynamic_cast<engine::Button*>(part(0, "buyBtn"))->getTitleText(), "购买使用");
    EXPECT_EQ(dynamic_cast<engine::Button*>(part(1, "useBtn"))->getTitleText(), "使用");
    EXPECT_EQ(dynamic_cast<engine::Text*>(part(3, "Image_36/priceTxt"))->getString(), "998");
    ui->show(4);  // wood
    step(0.5);
    stage.render("UIResourceBuy-wood");
    // Type 4 has replaced the rows, so type 1 is shown again to make row 1 the owned item once
    // more.
    ui->show(1);

    tap(part(1, "useBtn"));
    // A use has type 0 and names the item, with a number of 1 although two are held. A purchase
    // has type 1 and names the config row and its price instead.
    EXPECT_EQ(requests, (std::vector<std::string>{R"({"type":0,"itemID":1036,"num":1})"}));
    EXPECT_FALSE(ui->isVisible());
}

TEST_F(UIResourceBuyTest, APurchaseIsConfirmedThenGoldChecked) {
    struct Case {
        // 998 is exactly the price of row 3, so the first case also shows that gold equal to the
        // price is enough.
        int64_t gold;
        bool sent;
    };
    for (const Case& c : {Case{998, true}, Case{500, false}}) {
        SCOPED_TRACE(c.gold);
        list(c.gold);
        ui->show(1);
        tap(part(3, "buyBtn"));
        step(0.5);
        // The question comes in both cases, even with 500 gold: the gold is compared only after
        // the player confirms.
        EXPECT_TRUE(onLayer("uiTopLayer", "提示：购买需要花费998元宝，是否继续？"));
        EXPECT_TRUE(requests.empty()) << "nothing before the confirmation";
        tapBox("okBtn");
        step(0.5);
        if (c.sent) {
            EXPECT_EQ(requests, (std::vector<std::string>{R"({"type":1,"id":5,"price":998})"}));
        } else {
            EXPECT_TRUE(requests.empty());
        }
        // A sent purchase closes the list. When the gold is short the list stays open, with the
        // recharge prompt shown as well.
        EXPECT_EQ(ui->isVisible(), !c.sent);
        // No prompt need exist when the gold sufficed, hence the null check before its visibility
        // is read.
        game::UIRecharge* shownPrompt = prompt(warehouse());
        EXPECT_EQ(shownPrompt && shownPrompt->isVisible(), !c.sent);
        // The list was built on this pass's game and panel, so it is finalized and released before
        // endGame() and the next city.
        ui->finalize();
        ui = nullptr;
        requests.clear();
        endGame();
    }
}

}  // namespace
}  // namespace entrytest
