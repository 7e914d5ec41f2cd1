/*
 * Tests a list that shows many data rows with a few row widgets, moving widgets from the top to
 * the bottom as it scrolls. The fixture prepares the engine list, with its size, direction, margin
 * and item model, before building the recycler on it. Drawing a row calls back with the row
 * widget, whose "index" property tells which data row it now holds. The tests compare those
 * indices after scrolling frame by frame.
 */
#include "component/UIListView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiKitFixture.h"

namespace {

using component::UIListView;
using engine::Value;

Value rows(int n) {
    Value data = Value::list();
    for (int i = 0; i < n; ++i) data.push(Value(i));
    return data;
}

// A list 500 high of rows 100 high: five in view, eight row widgets.
class UIListViewTest : public frameworktest::UiKitFixture {
protected:
    UIListViewTest() {
        list->setContentSize({300, 500});
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setItemsMargin(0);
        auto model = engine::Widget::create();
        model->setContentSize({300, 100});
        list->setItemModel(model);
        stage.director.getRunningScene()->addChild(list);
        recycler = engine::make<UIListView>(*utils, list.get(), 300, 100, drawRow);
    }
    ~UIListViewTest() override { list->removeFromParent(); }
    std::vector<int64_t> indices() const {
        std::vector<int64_t> out;
        for (const auto& item : list->getItems()) out.push_back(item->getProperty("index").asInt());
        return out;
    }
    // Scrolls towards the bottom 20 points a frame until the list stands there.
    void scrollToEnd() {
        // The inner container's y is negative until the bottom is reached, where it is 0; std::min
        // stops the last step there. A step is a fifth of a row, so recycling gets frames to act
        // in. The guard ends the loop if the list never arrives.
        for (int guard = 0; guard < 1000 && list->getInnerContainerPosition().y < 0; ++guard) {
            list->setInnerContainerPosition(
                {0, std::min(0.0, list->getInnerContainerPosition().y + 20)});
            stage.director.stepFrame(0.016);
        }
    }

    engine::RefPtr<engine::ListView> list = engine::ListView::create();
    std::vector<int64_t> drawn;
    engine::Callback drawRow = engine::Callback::lambda([this](const Value& item) {
        drawn.push_back(
            dynamic_cast<engine::Widget*>(item.asObject())->getProperty("index").asInt());
    });
    engine::RefPtr<UIListView> recycler;
};

TEST_F(UIListViewTest, ScrollingDownRecyclesTheTopRowUntilTheLastDataRowAndNoFurther) {
    recycler->initListViewData(rows(30));
    ASSERT_EQ(list->getItemCount(), 8u);
    EXPECT_EQ(indices(), (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    scrollToEnd();
    const std::vector<int64_t> end = indices();
    EXPECT_EQ(end.back(), 29);
    for (std::size_t i = 1; i < end.size(); ++i)
        EXPECT_EQ(end[i], end[i - 1] + 1) << "consecutive rows";
    // The record of drawn rows is never cleared, so this check has to come before the data grows
    // to 40 rows.
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 29) << "nothing past the data";

    recycler->updateListViewData(rows(40));
    // This jump goes to the engine list itself, whereas the one at the end of the test goes
    // through the recycler, which must also bring the widgets back to rows 0 to 7.
    list->jumpToTop();
    stage.director.stepFrame(0.016);
    scrollToEnd();
    EXPECT_EQ(indices().back(), 39) << "recycling goes on to the new last row";

    recycler->jumpToTop();
    EXPECT_EQ(indices(), (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
