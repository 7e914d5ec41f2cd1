// The legion shop over the real stores and an in-process server: what every
// open asks for, the goods rows' buttons, prices and level requirements, the
// treasure's own limit, the exchanges sent, the replies redrawing the
// selected tab only and a refused answer changing nothing on screen.
#include "modules/legionShop/LegionShopModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/ListView.h"
#include "framework/utils/ColorUtils.h"
#include "modules/legionShop/panel/LegionGoodsPanel.h"
#include "modules/legionShop/panel/LegionShopPanel.h"
#include "modules/legionShop/panel/LegionTreasurePanel.h"
#include "modules/legionShop/view/LegionShopView.h"

namespace entrytest {
namespace {

using engine::Value;

// canGet entries as (ID, exchanged today).
Value shopReply(int64_t type, int64_t legionLv, int64_t contribute,
                std::initializer_list<std::pair<int, int>> canGet, int64_t rs = 0) {
    // The entries keep the order of the argument. The treasure case depends on this: it passes 21,
    // 5 and 3 and expects the rows in that order.
    Value list = Value::list();
    for (auto [id, num] : canGet) list.push(Value::map({{"canGetId", id}, {"num", num}}));
    return Value::map({{"rs", rs},
                       {"type", type},
                       {"legionlv", legionLv},
                       {"myContribute", contribute},
                       {"canGet", list}});
}

// Each case first needs openShop() or enterLegion() with an opening, because the helpers below
// reach through the created module. A tab gets its rows from the reply a case delivers, so reply()
// comes before rows().
struct LegionShopTest : LegionScreenFixture {
    // enterLegion() has the server answer 220002 with rs -10, so the window's own requests bring
    // no goods and the tabs wait for the replies of the case.
    void openShop() {
        enterLegion();
        openModule("LegionShopModule");
    }
    // Closing goes through the same application event as the window's own module handling, and the
    // half second lets it finish before a case opens the window again.
    void closeShop() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "LegionShopModule"}}));
        step(0.5);
    }
    // The module and its panel are dereferenced without a check, so the window must have been
    // opened before this is called.
    game::LegionShopPanel& frame() {
        auto* module =
            dynamic_cast<game::LegionShopModule*>(state()->getModule("LegionShopModule"));
        return *module->getLegionShopView()->getLegionShopPanel();
    }
    framework::BasicPanel& tab(const char* name) { return *frame().getPanel(name); }
    void selectTab(const char* name) {
        frame().getTabs()->setTabSelectByName(name);
        step(0.5);
    }
    // The shown rows of a tab, filled in full (the first fill comes row by row).
    std::vector<engine::Widget*> rows(const char* name) {
        step(1);
        std::vector<engine::Widget*> shown;
        auto* list = tab(name).child<engine::ListView>("ListView_1");
        // Items that are not visible are left out, so a list that keeps its widgets still counts
        // as empty. The pointers are borrowed from the list, which is why the cases fetch the rows
        // again after a reply.
        for (const auto& item : list->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // A row as "today limit | description or requirement | price | button".
    static std::string look(engine::Widget* row) {
        // The two limit labels are joined, so none of 3 reads as "0/3)" with the bracket coming
        // from the labels. A hidden price or button becomes "-", which keeps text left in a hidden
        // label out of the comparison.
        return text(row, "todayTxt") + text(row, "maxTxt") + " | " + text(row, "infoTxt") + " | " +
               (visible(row, "priceTxt") ? text(row, "priceTxt") : "-") + " | " +
               (visible(row, "exchangeBtn") ? "button" : "-");
    }
    static engine::Color3B colourOf(engine::Widget* row, const char* path) {
        const engine::Color4B c =
            framework::BasicPanel::child<engine::Text>(row, path)->getTextColor();
        return {c.r, c.g, c.b};
    }
    std::string info(int64_t itemId) {
        // The expected description is read from the config data by item ID, so the cases hold IDs
        // and not copies of the texts.
        return services->configData().getConfigByPowerAndID(401, Value(itemId))["info"].asText();
    }
    // Queries and exchanges share the command 220002. They differ in opt: 0 asks for the goods, 1
    // exchanges the row named by id.
    std::vector<std::string> shopQueries() { return sent(220002); }
};

// A row has its button when it is offered, today's count is under the limit and the contribution
// covers the price. With 150, row 1 (price 150) has it and row 4 (price 360) does not. With 149
// row 1 loses it, and with exactly 360 row 4 gains it. Row 2 stays without one at 3 of 3.
TEST_F(LegionShopTest, FixedGoodsShowTheButtonByPriceAndLimitAndTheLevelRequirementOtherwise) {
    openShop();
    const engine::Color3B requirement = *framework::ColorUtils::getColorByQuality(6);
    const std::string lv1 = word(3308) + "1" + word(3307);
    const std::string lv12 = word(3308) + "12" + word(3307);
    struct Case {
        int64_t contribute;
        // Rows 1 (150, limit 3), 2 (150, limit 3), 3 (not offered), 4 (360, limit 2) and 9 (legion
        // level 12).
        std::vector<std::string> looks;
    };
    // The legion is at level 2; row 2 has had its 3 of 3 today.
    for (const Case& c :
         {Case{150,
               {"0/3) | " + info(3092) + " | 150 | button", "3/3) | " + info(3102) + " | 150 | -",
                "0/3) | " + lv1 + " | - | -", "0/2) | " + info(4046) + " | 360 | -",
                "0/1) | " + lv12 + " | - | -"}},
          Case{149,
               {"0/3) | " + info(3092) + " | 150 | -", "3/3) | " + info(3102) + " | 150 | -",
                "0/3) | " + lv1 + " | - | -", "0/2) | " + info(4046) + " | 360 | -",
                "0/1) | " + lv12 + " | - | -"}},
          Case{360,
               {"0/3) | " + info(3092) + " | 150 | button", "3/3) | " + info(3102) + " | 150 | -",
                "0/3) | " + lv1 + " | - | -", "0/2) | " + info(4046) + " | 360 | button",
                "0/1) | " + lv12 + " | - | -"}}}) {
        // Row 3 asks for level 1, which this level 2 legion has, but it is missing from canGet and
        // so shows its requirement. Row 9 is in canGet yet needs level 12, so it shows the
        // requirement too.
        reply(220002, shopReply(0, 2, c.contribute, {{1, 0}, {2, 3}, {4, 0}, {9, 0}}));
        const std::vector<engine::Widget*> shown = rows(game::LegionGoodsPanel::NAME);
        // The reply of type 0 fills the store's list 1. It holds 18 rows although canGet named
        // four, since the fixed goods are listed whether offered or not.
        ASSERT_EQ(legion().getShopList(1).list.size(), 18u) << "every fixed row";
        // Index 8 is read below, so the case stops here if fewer than nine rows are shown.
        ASSERT_GE(shown.size(), 9u);
        const std::vector<std::string> looks = {look(shown[0]), look(shown[1]), look(shown[2]),
                                                look(shown[3]), look(shown[8])};
        EXPECT_EQ(looks, c.looks) << c.contribute;
        EXPECT_EQ(
            text(tab(game::LegionGoodsPanel::NAME).getChildByName("topPanel"), "contributeTxt"),
            std::to_string(c.contribute));
        EXPECT_EQ(colourOf(shown[2], "infoTxt"), requirement);
        EXPECT_EQ(colourOf(shown[8], "infoTxt"), requirement);
        EXPECT_EQ(colourOf(shown[0], "infoTxt"), framework::ColorUtils::wordWhiteColor)
            << "a reused row";
    }
    stage.render("LegionShopPanel");
}

// The contribution of 600 equals the price of row 5, which is enough for the button. Row 21 fails
// twice: its 1 of 1 is used and it costs 10800.
TEST_F(LegionShopTest, TreasureGoodsUseTheirOwnLimitInTheServersOrderAndAnEmptyOfferEmptiesTheTab) {
    openShop();
    selectTab(game::LegionTreasurePanel::NAME);
    EXPECT_TRUE(rows(game::LegionTreasurePanel::NAME).empty()) << "nothing before the first answer";

    // Row 5 is limited to 5 a day (its fixed-shop limit column says 1), row 21 to 1.
    reply(220002, shopReply(1, 1, 600, {{21, 1}, {5, 1}, {3, 0}}));
    const std::vector<engine::Widget*> shown = rows(game::LegionTreasurePanel::NAME);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(look(shown[0]), "1/1) | " + info(1045) + " | 10800 | -");
    EXPECT_EQ(look(shown[1]), "1/5) | " + info(1038) + " | 600 | button");
    EXPECT_EQ(look(shown[2]), "0/5) | " + info(4014) + " | 108 | button");

    // The treasure tab lists just what canGet names, so an empty offer leaves no rows, where the
    // fixed goods would still be listed.
    reply(220002, shopReply(1, 1, 600, {}));
    EXPECT_TRUE(rows(game::LegionTreasurePanel::NAME).empty());
}

TEST_F(LegionShopTest, EveryOpenAsksForTheFixedGoodsThenTheTreasureAndTheButtonsExchange) {
    enterLegion();
    // The second pass shows that a window opened before asks again instead of relying on what it
    // already has.
    for (int open = 0; open < 2; ++open) {
        forgetSent();
        const std::size_t before = gameServer.received().size();
        // The event is sent directly and followed by a step of 0.1 s, so that the log can be read
        // between the first request and the second.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "LegionShopModule"}}));
        step(0.1);
        std::vector<std::string> first;
        const auto all = gameServer.received();
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].first.cmdId == 220002) first.push_back(all[i].second.toJson());
        EXPECT_EQ(first, std::vector<std::string>{R"({"id":0,"opt":0,"type":0})"})
            << "the fixed goods at once";
        EXPECT_EQ(shopQueries(), (std::vector<std::string>{R"({"id":0,"opt":0,"type":0})",
                                                           R"({"id":0,"opt":0,"type":1})"}))
            << "the treasure after";
        closeShop();
    }

    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
         Value::map({{"moduleName", "LegionShopModule"}}));
    step(0.5);
    reply(220002, shopReply(0, 2, 500, {{1, 0}}));
    // The opening's two queries are dropped here, so that the exchange is the one request left to
    // compare.
    forgetSent();
    tap(rows(game::LegionGoodsPanel::NAME)[0]->getChildByName("exchangeBtn"));
    // The id is the row's canGetId and the type is that of the tab: 0 for the fixed goods, 1 for
    // the treasure below.
    EXPECT_EQ(shopQueries(), std::vector<std::string>{R"({"id":1,"opt":1,"type":0})"});

    // The tab is selected before its reply comes, because a reply redraws the tab that is selected
    // at that moment.
    selectTab(game::LegionTreasurePanel::NAME);
    reply(220002, shopReply(1, 2, 500, {{3, 0}}));
    forgetSent();
    tap(rows(game::LegionTreasurePanel::NAME)[0]->getChildByName("exchangeBtn"));
    EXPECT_EQ(shopQueries(), std::vector<std::string>{R"({"id":3,"opt":1,"type":1})"});
}

TEST_F(LegionShopTest, ARefusedAnswerChangesNothingShownAndTheRedrawnTreasureIsToasted) {
    openShop();
    reply(220002, shopReply(0, 2, 500, {{1, 0}}));
    toasts.clear();
    for (int64_t rs : {100, -3}) {
        // The refused reply differs in each shown value: if it were stored, row 1 would read 3/3
        // without a button and the contribution would be 0.
        reply(220002, shopReply(0, 9, 0, {{1, 3}, {6, 0}}, rs));
        const std::vector<engine::Widget*> shown = rows(game::LegionGoodsPanel::NAME);
        EXPECT_EQ(look(shown[0]), "0/3) | " + info(3092) + " | 150 | button") << rs;
        EXPECT_EQ(
            text(tab(game::LegionGoodsPanel::NAME).getChildByName("topPanel"), "contributeTxt"),
            "500")
            << rs;
    }
    // The count spans both passes, so one of the two codes brings this text and the other does
    // not.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(3305)), 1);
}

TEST_F(LegionShopTest, AnAnswerRedrawsOnlyTheSelectedTabAndEachOpeningLandsOnTheGoods) {
    openShop();
    reply(220002, shopReply(0, 2, 500, {{1, 0}}));
    reply(220002, shopReply(1, 2, 500, {{3, 0}}));
    selectTab(game::LegionTreasurePanel::NAME);
    // The treasure reply came while the goods tab was selected, so this row shows that the reply
    // was stored and drawn on selection.
    ASSERT_EQ(rows(game::LegionTreasurePanel::NAME).size(), 1u);

    // The goods change under the treasure tab, which stays as it was.
    reply(220002, shopReply(0, 2, 100, {{1, 0}}));
    reply(220002, shopReply(1, 2, 100, {{3, 0}, {4, 0}}));
    EXPECT_EQ(rows(game::LegionTreasurePanel::NAME).size(), 2u);
    // The hidden row was drawn with a contribution of 500 and keeps its button, although the store
    // now holds 100, less than the price of 150.
    EXPECT_EQ(look(rows(game::LegionGoodsPanel::NAME)[0]),
              "0/3) | " + info(3092) + " | 150 | button")
        << "the goods tab is not redrawn while hidden";
    selectTab(game::LegionGoodsPanel::NAME);
    EXPECT_EQ(look(rows(game::LegionGoodsPanel::NAME)[0]), "0/3) | " + info(3092) + " | 150 | -")
        << "showing the tab reads the store";

    // The window is closed on the treasure tab, otherwise landing on the goods afterwards would
    // prove nothing.
    selectTab(game::LegionTreasurePanel::NAME);
    closeShop();
    openModule("LegionShopModule");
    EXPECT_EQ(frame().getTabs()->getCurPanelName(), std::string(game::LegionGoodsPanel::NAME));
    EXPECT_TRUE(tab(game::LegionGoodsPanel::NAME).isVisible());
    EXPECT_FALSE(tab(game::LegionTreasurePanel::NAME).isVisible());
}

}  // namespace
}  // namespace entrytest
