// The recharge screen: the header for a first recharge, the bar and line
// towards the next VIP level, the top level; the offers in ID order with the
// store products on iPhone; a buy button hands its offer to the payment,
// which a switched-off charge turns into a toast without a bridge call.
#include "modules/recharge/RechargeModule.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/recharge/panel/RechargePanel.h"
#include "modules/recharge/view/RechargeView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Each test opens the screen for one VIP standing and reads the widgets by path. The helpers turn
// a missing widget into a plain value, so a wrong path fails a comparison instead of crashing.
struct RechargeModuleTest : CityScreenFixture {
    // Level and experience are set independently, as the login record carries them; nothing here
    // derives one from the other. The reference belongs to the open module and ends with the game.
    game::RechargePanel& open(int64_t level, int64_t exp) {
        start();
        login({buildingRecord(1, 1, 5)},
              {{P::POWER_vipLevel, level}, {P::POWER_vipExp, exp}, {P::POWER_gold, 10}});
        openModule("RechargeModule");
        step(0.5);
        auto* module = dynamic_cast<game::RechargeModule*>(state()->getModule("RechargeModule"));
        return *module->getRechargeView()->getRechargePanel();
    }
    static std::string label(engine::Widget* from, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(framework::BasicPanel::child(from, path));
        return text ? text->getString() : "<none>";
    }
    // A missing widget counts as not shown, so a false result fits both a hidden widget and a
    // layout without it.
    static bool shown(engine::Widget* from, const std::string& path) {
        engine::Widget* w = framework::BasicPanel::child(from, path);
        return w && w->isVisible();
    }
    // The texts come in list order with hidden items left out, so one comparison checks the
    // number, order and wording of the offers.
    std::vector<std::string> offers(game::RechargePanel& panel, const std::string& path) {
        std::vector<std::string> out;
        for (const auto& item : panel.getOfferList()->getItems())
            if (item->isVisible()) out.push_back(label(item.get(), "Image_18/" + path));
        return out;
    }
    // Lets one test play several games: the next open() starts from a new login with an empty
    // journal.
    void endRun() {
        endGame();
        journal.clear();
    }
};

// The bar is experience over the next level's need: 1500 of 2000 is 75 %, with 500 still to go.
// The outer badges show the level after the current one, the middle one stays at 1. Empty badges
// mark the first-recharge header, chosen when level and experience are both 0; 30 points at level
// 0 already bring the normal one.
TEST_F(RechargeModuleTest, TheHeaderFollowsTheVipStanding) {
    struct Case {
        int64_t level, exp;
        std::string top;
        double bar;
        std::string barText, need;
        std::vector<std::string> badges;
    };
    for (const Case& c : {Case{0, 0, "Panel_top_0", 0, "0/50", "", {}},
                          Case{0, 30, "Panel_top", 60, "30/50", "20", {"1", "1", "1"}},
                          Case{3, 1500, "Panel_top", 75, "1500/2000", "500", {"4", "1", "4"}},
                          Case{4, 5000, "Panel_top", 100, "5000/5000", "0", {"5", "1", "5"}}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
        game::RechargePanel& panel = open(c.level, c.exp);
        engine::Widget* top = panel.getTopPanel();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getName(), c.top);
        EXPECT_TRUE(top->isVisible());
        // The two headers exclude each other, so the other one must be hidden or both would be
        // drawn.
        EXPECT_FALSE(panel.getChildByName(c.top == "Panel_top" ? "Panel_top_0" : "Panel_top")
                         ->isVisible());
        EXPECT_DOUBLE_EQ(dynamic_cast<engine::LoadingBar*>(panel.child(top, "barbg/ProgressBar_5"))
                             ->getPercent(),
                         c.bar);
        EXPECT_EQ(label(top, "barbg/ProgressBar_5/bartxt"), c.barText);
        const bool first = c.badges.empty();
        EXPECT_EQ(shown(top, "Image_2"), first) << "the first-recharge rewards";
        if (first) {
            // The first-recharge header comes with an offer list of its own, so getOfferList() has
            // to follow the header chosen.
            EXPECT_EQ(panel.getOfferList()->getName(), "ListView_1_0");
            auto* rewards = dynamic_cast<engine::ListView*>(panel.child(top, "Image_2/ListView_2"));
            EXPECT_EQ(label(rewards->getItem(3), "icon/iconName"), word(1513));
            engine::Widget* box = panel.child(top, "Image_2");
            engine::ListView* offers = panel.getOfferList();
            // The list's top edge is compared with the box's bottom edge. Both are turned into
            // world coordinates, since positions local to different parents cannot be compared; y
            // grows upwards.
            EXPECT_LE(offers->convertToWorldSpace({0, offers->getContentSize().height}).y,
                      box->convertToWorldSpace({0, 0}).y)
                << "the offers end below the reward box, not behind it";
            stage.render("RechargePanel-first-recharge");
        } else {
            EXPECT_EQ(label(top, "Label_7/txt2"), c.need);
            for (std::size_t i = 0; i < 3; ++i) {
                // Widget names count from 1, the badges from 0: badge 0 is "smallvip1/vipTxt1".
                const std::string n = std::to_string(i + 1);
                EXPECT_EQ(label(top, "smallvip" + n + "/vipTxt" + n), c.badges[i]);
            }
        }
        endRun();
    }
}

// Level 12 has no next level to count towards. The notice therefore replaces the text of Label_7
// itself, and the bar and badges go away with it.
TEST_F(RechargeModuleTest, TheTopLevelShowsItsNoticeWithoutTheBar) {
    game::RechargePanel& panel = open(12, 1000000);
    engine::Widget* top = panel.getTopPanel();
    EXPECT_EQ(label(top, "Label_7"), word(1507));
    EXPECT_FALSE(shown(top, "barbg"));
    EXPECT_FALSE(shown(top, "smallvip1"));
}

// ID order is not order of size: 100 comes first, then the amounts fall from 10000. The gifts
// follow no single rate: 10 on 100 is 10 %, 1200 on 10000 is 12 %.
TEST_F(RechargeModuleTest, AndroidOffersTheChargeRowsInIdOrderAtTenGoldAYuan) {
    game::RechargePanel& panel = open(1, 60);
    EXPECT_EQ(offers(panel, "buyTxt"),
              (std::vector<std::string>{"100", "10000", "5000", "1000", "500", "300"}));
    EXPECT_EQ(offers(panel, "giftTxt"),
              (std::vector<std::string>{"10", "1200", "575", "110", "55", "30"}));
    const auto& rows = panel.getOfferList()->getItems();
    // The two marks belong to the largest offers, 10000 and 5000; the first row carries neither.
    EXPECT_TRUE(shown(rows[1].get(), "Image_18/Image_1"));
    EXPECT_TRUE(shown(rows[2].get(), "Image_18/Image_2"));
    EXPECT_FALSE(shown(rows[0].get(), "Image_18/Image_1") || shown(rows[0].get(), "Image_18/Image_2"));
    stage.render("RechargePanel-offers");
    // Calls made while starting are dropped, so the single call counted below is the one from the
    // buy button.
    host.clearCalls();
    tap(panel.child(rows[1].get(), "Image_18/buyBtn"));
    const auto calls = host.callsOf("static");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "showChargeView");
    // The bridge takes the order as JSON text. 10000 gold at ten a yuan are 1000 yuan, passed in
    // hundredths of a yuan as 100000.
    EXPECT_EQ(engine::parseJson(calls[0].args.at(0).asText())["amount"], Value(100000));
}

TEST_F(RechargeModuleTest, OnIphoneTheStoreProductsAndTheirCodesAreOffered) {
    // The platform has to be set before open(), which starts the game and builds the list for it.
    host.setPlatform(engine::Platform::Ios);
    game::RechargePanel& panel = open(1, 60);
    // The numbers stand in text order, not by size: "1980" comes before "300", and "300" before
    // "3280".
    EXPECT_EQ(offers(panel, "buyTxt"),
              (std::vector<std::string>{"1980元宝", "300元宝", "3280元宝", "60元宝", "6480元宝",
                                        "980元宝"}));
    const auto& rows = panel.getOfferList()->getItems();
    // The marks follow the products and not fixed rows: here they sit on 3280 and 6480, the two
    // largest.
    EXPECT_TRUE(shown(rows[2].get(), "Image_18/Image_2"));
    EXPECT_TRUE(shown(rows[4].get(), "Image_18/Image_1"));
    host.clearCalls();
    tap(panel.child(rows[0].get(), "Image_18/buyBtn"));
    const auto calls = host.callsOf("class");
    ASSERT_EQ(calls.size(), 1u);
    // Here the order travels as a map, not as JSON text, and the amount is in whole yuan: 1980
    // gold at ten a yuan are 198. The product code tells the store which item is bought.
    const Value order = calls[0].args;
    EXPECT_EQ(order["amount"], Value(198));
    EXPECT_EQ(order["userInfo"], Value("0"));
    EXPECT_EQ(order["orderTitle"], Value("1980元宝"));
    EXPECT_EQ(order["productId"], Value("QMAR1980"));
}

TEST_F(RechargeModuleTest, ASwitchedOffChargeOnlyShowsItsToast) {
    game::RechargePanel& panel = open(1, 60);
    // The switch is turned off after the screen is open, so the test also proves that it is read
    // at the tap and not when the panel is built.
    services->gameConfig().isOpenCharge = false;
    host.clearCalls();
    tap(panel.child(panel.getOfferList()->getItems()[0].get(), "Image_18/buyBtn"));
    EXPECT_TRUE(host.callsOf("static").empty());
    EXPECT_EQ(toasts, (std::vector<std::string>{"充值功能暂未开启，敬请期待!"}));
}

}  // namespace
}  // namespace entrytest
