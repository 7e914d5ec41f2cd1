// The queue tab: running and waiting orders, the countdown and bar from the
// store's countdown and the building's speed bonus, an order without a
// time, and the cancel and speed-up requests (the workshop asks for gold).
#include "modules/barrack/panel/RecruitingPanel.h"

#include <gtest/gtest.h>

#include "BarrackFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/utils/Printf.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using engine::Value;

// Reads the queue tab row by row. The helpers dereference row() unchecked, so a test first asserts
// that the last row it needs exists.
struct RecruitingPanelTest : BarrackFixture {
    // A position past the end gives null, which lets a test assert how far the list reaches.
    engine::Widget* row(std::size_t position) {
        const auto& items = queue().child<engine::ListView>("listView")->getItems();
        return position < items.size() ? items[position].get() : nullptr;
    }
    std::string text(std::size_t position, const char* name) {
        auto* label = dynamic_cast<engine::Text*>(row(position)->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    bool shows(std::size_t position, const char* name) {
        engine::Node* node = row(position)->getChildByName(name);
        return node && node->isVisible();
    }
    // A button counts as enabled only if it is both enabled and open to touch; a missing one
    // counts as disabled.
    bool enabled(std::size_t position, const char* name) {
        auto* widget = dynamic_cast<engine::Widget*>(row(position)->getChildByName(name));
        return widget && widget->isEnabled() && widget->isTouchEnabled();
    }
    // Whether the newest message box shows the text.
    bool boxSays(const std::string& shown) {
        // Boxes are added to the top layer, so the last child is the newest. With no box open the
        // answer is false.
        engine::Node* layer = state()->getLayer("uiTopLayer");
        return !layer->getChildren().empty() && says(layer->getChildren().back().get(), shown);
    }
    // Searches the node itself and then its children, depth first. The whole text of a label must
    // match, not a part of it.
    static bool says(engine::Node* node, const std::string& shown) {
        if (auto* label = dynamic_cast<engine::Text*>(node); label && label->getString() == shown)
            return true;
        for (const auto& child : node->getChildren())
            if (says(child.get(), shown)) return true;
        return false;
    }
    double bar(std::size_t position) {
        return dynamic_cast<engine::LoadingBar*>(row(position)->getChildByName("timeBar"))->getPercent();
    }
};

// An order is given as its item, number, state, seconds left and place in the queue; state 1 runs
// and state 2 waits.
TEST_F(RecruitingPanelTest, OneRunningOrderCountsDownAndTheWaitingOnesWait) {
    start();
    // A speed bonus of 25 %: 40 s archers take 32 s each, five of them 160 s.
    login({buildingRecord(1, 1, 20),
           buildingRecord(9, 2, 1, 0,
                          Value::list({productionOrder(401, 5, 1, 100, 1),
                                       productionOrder(101, 10, 2, 0, 2),
                                       productionOrder(201, 3, 2, 0, 3)}))},
          {{82, 25}});
    openBarrack(9, 2, "RecruitingPanel");
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(text(0, "nameTxt"), "弓兵*5");
    EXPECT_EQ(text(0, "infoTxt"), "0h1m40s");
    // 100 of 160 s are left, so 60 / 160 = 37.5 % is done. Without the bonus the total would be
    // 200 s and the bar would stand at 50 %.
    EXPECT_DOUBLE_EQ(bar(0), 37.5);
    EXPECT_TRUE(shows(0, "timeBar"));
    EXPECT_TRUE(enabled(0, "quickBtn"));
    EXPECT_TRUE(shows(0, "cancelBtn"));
    // A waiting order has no time of its own yet: a fixed word takes the countdown's place, the
    // bar is hidden, and it cannot be sped up.
    for (std::size_t waiting : {1u, 2u}) {
        SCOPED_TRACE(waiting);
        EXPECT_EQ(text(waiting, "infoTxt"), word(8309));
        EXPECT_FALSE(shows(waiting, "timeBar"));
        EXPECT_FALSE(shows(waiting, "Image_23"));
        EXPECT_FALSE(enabled(waiting, "quickBtn"));
    }
    stage.render("RecruitingPanel-two-lines");

    // Ten seconds on, 90 s are left: 70 / 160 = 43.75 %. The waiting rows must not move with the
    // running one.
    step(10);
    EXPECT_EQ(text(0, "infoTxt"), "0h1m30s") << "the store's countdown, once a second";
    EXPECT_DOUBLE_EQ(bar(0), 43.75);
    EXPECT_EQ(text(1, "infoTxt"), word(8309));
}

// Item 999 has no production time, so the bar's total would be 0. The row must then show no time
// and an empty bar, even though the record says 30 s are left.
TEST_F(RecruitingPanelTest, AnOrderWithoutATimeShowsAnEmptyBar) {
    start();
    login({buildingRecord(1, 1, 20),
           buildingRecord(9, 2, 1, 0, Value::list({productionOrder(999, 5, 1, 30, 1)}))});
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    // The capture has to exist before the tab opens, because the first drawing of the row may
    // already log the warning.
    testsupport::LogCapture log(engine::LogLevel::Warn);
    openBarrack(9, 2, "RecruitingPanel");
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(text(0, "infoTxt"), "");
    EXPECT_DOUBLE_EQ(bar(0), 0);
    // Three more ticks update the row again, so the count below also shows that the warning is not
    // repeated on each of them.
    step(3);
    EXPECT_DOUBLE_EQ(bar(0), 0);
    EXPECT_EQ(log.count("数值除数为0: timeneed"), 1u) << "once, however often the row counts";
}

// Building type, index and the order's own number name the order to the server; the item 401 is
// not part of the request.
TEST_F(RecruitingPanelTest, CancelAndSpeedUpGoToTheServerForTheOrder) {
    start();
    login({buildingRecord(1, 1, 20),
           buildingRecord(9, 2, 1, 0, Value::list({productionOrder(401, 5, 1, 100, 4)}))});
    openBarrack(9, 2, "RecruitingPanel");
    // The cancel button only opens a question. No answer to 280008 is delivered afterwards, so the
    // row is still there for the speed-up below.
    tap(row(0)->getChildByName("cancelBtn"));
    EXPECT_TRUE(sent(280008).empty()) << "not before the player confirms";
    tapBox("okBtn");
    EXPECT_EQ(sent(280008), (std::vector<std::string>{R"({"buildingType":9,"index":2,"order":4})"}));

    // The tutorial's press pays gold at once, without any box.
    queue().onQuickBtn(dynamic_cast<engine::Widget*>(queue().getStoredWidget("quickBtn1")), true);
    // The second argument, true, skips the box. The request is then the same kind that the
    // workshop's box sends, with useType 1.
    EXPECT_EQ(sent(280009), (std::vector<std::string>{
                                R"({"buildingType":9,"index":2,"order":4,"useType":1})"}));
}

// In the workshop a press on the speed-up button first names the price, and 280009 leaves only
// after OK.
TEST_F(RecruitingPanelTest, TheWorkshopAsksForGoldInABox) {
    start();
    login({buildingRecord(1, 1, 20),
           buildingRecord(11, 11, 1, 0, Value::list({productionOrder(3031, 1, 1, 61, 2)}))});
    openBarrack(11, 11, "RecruitingPanel");
    tap(queue().getStoredWidget("quickBtn1"));
    step(0.5);
    // The expected text is built from the same word the box uses. Should the formatting fail, "?"
    // is compared instead, so the check fails without a crash. Two gold for 61 s fits one gold per
    // minute begun.
    EXPECT_TRUE(boxSays(framework::formatPrintf(word(811), {Value(2)}).value_or("?")))
        << "61 s left cost two gold";
    // The box's OK button is stored with the panel under a name, as the row's "quickBtn1" is, so
    // both can be fetched without walking the layout.
    EXPECT_NE(queue().getStoredWidget("boxOkBtn"), nullptr);
    EXPECT_TRUE(sent(280009).empty());
    tapBox("okBtn");
    EXPECT_EQ(sent(280009), (std::vector<std::string>{
                                R"({"buildingType":11,"index":11,"order":2,"useType":1})"}));
}

}  // namespace
}  // namespace entrytest
