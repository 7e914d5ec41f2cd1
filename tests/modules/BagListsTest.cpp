// The bag's four tabs: what a tap on an item means (the tap table of the
// all-items tab, the other tab's one-at-a-time use), the jump to the
// remembered row after a render, and the scroll back to the top when a tab
// is left.
#include <gtest/gtest.h>

#include <optional>

#include "BagFixture.h"
#include "component/shop/GoldCheck.h"
#include "component/shop/UIRecharge.h"
#include "engine/ui/ListView.h"

namespace entrytest {
namespace {

using engine::Value;

// Taps items in the opened bag and compares what follows: a message box, a request to the server,
// a toast, the recharge prompt or the quantity dialog. The scroll tests use the row index
// remembered in the item proxy together with the list's real position. That index is shared state:
// a test sets it, then a render, a direct jump or a tab change acts on it.
struct BagListsTest : BagFixture {
    // 0 at the list's top, 100 at its end.
    static double scrolled(engine::ListView* list) {
        // The inner container's y runs from -range at the top to 0 at the end. With an inner
        // height of 1000 and a visible 400, range is 600, and y = -300 gives 50.
        const double range = list->getInnerContainerSize().height - list->getContentSize().height;
        // A list that fits its view cannot scroll; it counts as being at the top, which also
        // avoids a division by zero.
        if (range <= 0) return 0;
        const double y = list->getInnerContainerPosition().y;
        return (y + range) / range * 100;
    }
};

TEST_F(BagListsTest, ATapOnTheAllItemsTabDoesWhatItsItemAsks) {
    struct Case {
        const char* name;
        std::map<int, int64_t> items;
        int64_t gold;
        int tapped;
        int boxText;  // 0: no box is asked
        std::vector<std::string> used;
        // Bodies expected for requests 90005 and 80011, in that order.
        std::vector<std::string> appearance, relocation;
        // Word id of the one toast expected; 0 leaves the toasts unchecked.
        int toast = 0;
        bool recharge = false;
        bool dialog = false;
    };
    // Owning the key changes both the box and the cost: 3161 with 4001 asks 5033 and sends
    // costType 1, without it asks 5044 and sends costType 2. With 20 gold the same box is asked,
    // but confirming it sends nothing and brings up the recharge prompt. One piece of 2051 is used
    // at once, while three open the quantity dialog.
    const std::vector<Case> cases = {
        {"chest with its key",
         {{3161, 1}, {4001, 2}},
         100,
         3161,
         5033,
         {R"({"typeId":3161,"num":1,"costType":1})"},
         {},
         {}},
        {"chest without key",
         {{3161, 1}},
         100,
         3161,
         5044,
         {R"({"typeId":3161,"num":1,"costType":2})"},
         {},
         {}},
        {"second chest with its key",
         {{3162, 1}, {4002, 1}},
         100,
         3162,
         5045,
         {R"({"typeId":3162,"num":1,"costType":1})"},
         {},
         {}},
        {"second chest without key",
         {{3162, 1}},
         100,
         3162,
         5046,
         {R"({"typeId":3162,"num":1,"costType":2})"},
         {},
         {}},
        {"chest short of gold", {{3161, 1}, {4001, 1}}, 20, 3161, 5033, {}, {}, {}, 0, true},
        {"appearance", {{3391, 1}}, 0, 3391, 0, {}, {"{}"}, {}},
        {"relocation", {{3301, 1}}, 0, 3301, 5048, {}, {}, {"{}"}},
        {"contribution without legion", {{4101, 2}}, 0, 4101, 0, {}, {}, {}, 4025},
        {"single piece", {{2051, 1}}, 0, 2051, 0, {R"({"typeId":2051,"num":1})"}, {}, {}},
        {"stack", {{2051, 3}}, 0, 2051, 0, {}, {}, {}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginWith(c.items, {{P::POWER_gold, c.gold}});
        openBag();
        tapItem(tab<game::BagAllItemPanel>(), c.tapped);
        if (c.boxText) {
            EXPECT_EQ(boxText(), word(c.boxText));
            // Confirming comes before the request checks, since the boxed cases send their request
            // after the box is accepted.
            tapBox("okBtn");
        } else {
            EXPECT_EQ(boxText(), "");
        }
        EXPECT_EQ(sent(90001), c.used);
        EXPECT_EQ(sent(90005), c.appearance);
        EXPECT_EQ(sent(80011), c.relocation);
        // Holds for the contribution item too: without a legion it ends in a toast and no request.
        EXPECT_EQ(sent(90007), std::vector<std::string>{});
        game::UIRecharge* prompt =
            game::GoldCheck::getRechargeUI(tab<game::BagAllItemPanel>().getParent());
        // The prompt may be null when it was not needed, which counts as not shown.
        EXPECT_EQ(prompt && prompt->isVisible(), c.recharge);
        EXPECT_EQ(selectGoods().isVisible(), c.dialog);
        if (c.toast) {
            EXPECT_EQ(toasts, std::vector<std::string>{word(c.toast)});
        }
        // loginWith() starts a new game for the next case, and the exact comparisons above would
        // fail on leftover requests or toasts.
        endGame();
        forgetSent();
        toasts.clear();
        notes.clear();
    }
}

TEST_F(BagListsTest, TheOtherTabUsesAStackOneAtATimeWhereTheAllItemsTabAsksHowMany) {
    loginWith({{2051, 5}, {2048, 5}});
    openBag();
    tapItem(tab<game::BagAllItemPanel>(), 2051);
    EXPECT_TRUE(selectGoods().isVisible()) << "the all-items tab asks how many";
    EXPECT_EQ(sent(90001), std::vector<std::string>{});
    // The dialog has to be gone before the other tab is tapped, or the later visibility check
    // would see this one.
    selectGoods().hide();
    step(0.5);

    selectTab(game::BagOItemPanel::NAME);
    tapItem(tab<game::BagOItemPanel>(), 2051);
    EXPECT_FALSE(selectGoods().isVisible());
    EXPECT_EQ(sent(90001), std::vector<std::string>{R"({"typeId":2051,"num":1})"});
    // A kind that may be used several at a time asks, on this tab too.
    tapItem(tab<game::BagOItemPanel>(), 2048);
    EXPECT_TRUE(selectGoods().isVisible());
}

TEST_F(BagListsTest, ARenderGoesToTheRememberedRowOnlyAtTheTopOrPastTheEnd) {
    // Rows well past the screen.
    loginWith(everyBagItem());
    openBag();
    engine::ListView* list = tab<game::BagAllItemPanel>().getListView();
    // The checks below need a list long enough to scroll, with row 1 well inside it.
    ASSERT_GT(list->getItemCount(), 6u);

    struct Case {
        int64_t index;
        std::optional<double> expected;  // none: no jump, between the top and the end
    };
    // 999 lies past the last row and goes to the end, 1 lies inside and leaves the position alone,
    // and 0 goes to the top.
    for (const Case c : {Case{999, 100}, Case{1, std::nullopt}, Case{0, 0}}) {
        SCOPED_TRACE(c.index);
        // Starting halfway makes a jump to either end distinguishable from no jump.
        list->jumpToPercentVertical(50);
        items().setCurIndex(c.index);
        replyUse({{2051, 1}});
        step(0.1);
        if (c.expected) {
            EXPECT_NEAR(scrolled(list), *c.expected, 0.5);
        } else {
            EXPECT_GT(scrolled(list), 1);
            EXPECT_LT(scrolled(list), 99);
        }
    }
    // With n rows built, index n is exactly the end: not past it.
    for (const int64_t beyond : {0, 1}) {
        SCOPED_TRACE(beyond);
        list->jumpToPercentVertical(50);
        items().setCurIndex(static_cast<int64_t>(list->getItemCount()) + beyond);
        // Calls the jump directly, without a render. With 40 rows, index 40 stays put and index 41
        // goes to the end.
        tab<game::BagAllItemPanel>().jumpToCurIndex();
        if (beyond) {
            EXPECT_NEAR(scrolled(list), 100, 0.5);
        } else {
            EXPECT_GT(scrolled(list), 1);
            EXPECT_LT(scrolled(list), 99);
        }
    }
}

TEST_F(BagListsTest, LeavingATabScrollsItToTheTopAndForgetsTheRow) {
    loginWith(everyBagItem());
    openBag();
    engine::ListView* list = tab<game::BagAllItemPanel>().getListView();
    // Starts from the end with a nonzero index, so both resets are visible.
    list->jumpToPercentVertical(100);
    items().setCurIndex(3);
    selectTab(game::BagOItemPanel::NAME);
    // The list belongs to the tab just left, so this reads its position while it is hidden.
    EXPECT_NEAR(scrolled(list), 0, 0.5);
    EXPECT_EQ(items().getCurIndex(), 0);
}

}  // namespace
}  // namespace entrytest
