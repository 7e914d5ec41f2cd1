/*
 * Drives a ListView through inserts, removals, jumps, resizes and cloning, and reads back the item
 * order, the row edges and the offset of the inner container. The fixture supplies a sized list
 * and an item model, so default items and custom items can be mixed. Rows are compared by their
 * edges, worked out from position and anchor, so the checks hold for whatever anchor a row has.
 * Most tests read through the list straight after a change; one runs a Director frame instead, to
 * count how often the list lays itself out.
 */
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

using engine::ListView;
using engine::RefPtr;
using engine::Widget;

// A 300 x 250 vertical list of 100-point rows with a 10-point margin.
class ListViewTest : public ::testing::Test {
protected:
    // Rows are 200 wide in a 300-wide list, which leaves 50 on either side of a centred row. The
    // model has to be set before a test asks for a default item, as those are cloned from it.
    ListViewTest() {
        list->setContentSize({300, 250});
        list->setItemsMargin(10);
        RefPtr<engine::Text> model = engine::Text::create("row");
        model->setName("row");
        model->setContentSize({200, 100});
        list->setItemModel(model);
    }
    RefPtr<Widget> item(const std::string& name) {
        RefPtr<Widget> w = Widget::create();
        w->setName(name);
        w->setContentSize({200, 100});
        return w;
    }
    // Names come out in index order, so one comparison covers both the order and the number of
    // items.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& i : list->getItems()) out.push_back(i->getName());
        return out;
    }

    RefPtr<ListView> list = ListView::create();
};

TEST_F(ListViewTest, InsertAndRemoveKeepTheOrderAndTheLayout) {
    list->pushBackCustomItem(item("a"));
    list->pushBackCustomItem(item("c"));
    list->insertCustomItem(item("b"), 1);
    // An index past the end appends, so 99 puts z last. The default item then goes in at 0 and
    // shifts the others up by one.
    list->insertCustomItem(item("z"), 99);
    list->insertDefaultItem(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"row", "a", "b", "c", "z"}));
    EXPECT_EQ(list->getItemCount(), 5u);
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2);
    EXPECT_EQ(list->getItem(5), nullptr);

    // 5 rows of 100 and 4 gaps of 10: top-down from the inner top, centred across.
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(300, 540));
    for (std::size_t i = 0; i < 5; ++i) {
        const Widget* w = list->getItem(i);
        // Y grows upwards, so tops count down from the content height: row 2 has its top at 540 -
        // 2 * 110 = 320.
        double top = 540 - static_cast<double>(i) * 110;
        // Adding the part of the row above its anchor turns the position into the top edge. With
        // an anchor of 0.5, row 0 would sit at 490 and its top at 490 + 50 = 540.
        EXPECT_DOUBLE_EQ(w->getPositionY() + (1 - w->getAnchorPoint().y) * 100, top) << i;
        EXPECT_DOUBLE_EQ(w->getPositionX() - w->getAnchorPoint().x * 200, 50) << i;
    }

    // Index 1 is "a". Index 10 names no row and must leave the list as it is, and the last removal
    // takes "z". Three rows and two gaps remain: 3 * 100 + 2 * 10 = 320.
    list->removeItem(1);
    list->removeItem(10);
    list->removeLastItem();
    EXPECT_EQ(names(), (std::vector<std::string>{"row", "b", "c"}));
    EXPECT_EQ(list->getInnerContainerSize().height, 320);
    // The child count shows that a removed item also leaves the inner container, not just the list
    // of items.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 3u);

    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(list->getInnerContainerSize().height, 250) << "never smaller than the view";
}

TEST_F(ListViewTest, DefaultItemsAreIndependentClonesOfTheModel) {
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    auto* first = dynamic_cast<engine::Text*>(list->getItem(0));
    auto* second = dynamic_cast<engine::Text*>(list->getItem(1));
    // Both pointers are used below, so a failed cast has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, list->getItemModel());
    first->setString("changed");
    EXPECT_EQ(second->getString(), "row");
    EXPECT_EQ(dynamic_cast<engine::Text*>(list->getItemModel())->getString(), "row");
    // Clones take over the model's name, so both items are called "row" and the lookup gives the
    // first.
    EXPECT_EQ(list->getChildWidgetByName("row"), first) << "names are looked up among the items";
}

TEST_F(ListViewTest, JumpsShowTheEndsOfTheItems) {
    for (int i = 0; i < 10; ++i) list->pushBackDefaultItem();  // 1090 high
    // The offset is that of the content's lower edge within the view. Lining up the two tops takes
    // 250 - 1090 = -840, while 0 lines up the bottoms.
    EXPECT_EQ(list->getInnerContainerPosition().y, 250 - 1090) << "the first item shows at the top";
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToPercentVertical(50);
    EXPECT_EQ(list->getInnerContainerPosition().y, (250 - 1090) / 2.0);
    // Appending at the bottom keeps what is shown at the top in place.
    list->jumpToTop();
    // The eleventh row makes the content 11 * 100 + 10 * 10 = 1200 high, so the offset has to drop
    // from -840 to -950 for the top to stay in view.
    list->pushBackDefaultItem();
    EXPECT_EQ(list->getInnerContainerPosition().y, 250 - 1200);
    // Removing items while at the bottom keeps the view within the content.
    list->jumpToBottom();
    // Three of the eleven rows are left, 320 high, so a valid offset lies between -70 and 0.
    for (int i = 0; i < 8; ++i) list->removeLastItem();
    EXPECT_EQ(list->getInnerContainerSize().height, 320);
    EXPECT_GE(list->getInnerContainerPosition().y, 250 - 320);
    EXPECT_LE(list->getInnerContainerPosition().y, 0);
}

TEST_F(ListViewTest, AResizedViewStartsWithItsFirstItemAtItsTop) {
    // Screens fit a list between their header and footer after its rows are
    // in: a shorter or taller view still shows its first row at its top.
    struct Case {
        int rows;
        double height;
    };
    // One row is lower than either view height and five rows, 540 high, exceed both, so shrinking
    // and growing are tried with content that fits and content that does not.
    for (const Case c : {Case{1, 180}, Case{5, 180}, Case{1, 400}, Case{5, 400}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.height << " high");
        // The cases share one list, so the rows and the height go back to the start before the
        // next resize.
        list->removeAllItems();
        list->setContentSize({300, 250});
        for (int i = 0; i < c.rows; ++i) list->pushBackDefaultItem();
        list->setContentSize({300, c.height});
        const Widget* first = list->getItem(0);
        // The row's top edge in the content plus the content's offset gives the edge in the view.
        // Five rows at height 180 give -360 + 540 = 180.
        const double top = list->getInnerContainerPosition().y + first->getPositionY() +
                           (1 - first->getAnchorPoint().y) * 100;
        EXPECT_DOUBLE_EQ(top, c.height) << "the first row's top is the view's top";
        const double content = c.rows * 100 + (c.rows - 1) * 10;
        EXPECT_EQ(list->getInnerContainerSize().height, std::max(content, c.height));
    }
}

TEST_F(ListViewTest, HorizontalListsRunLeftToRightWithTheirGravity) {
    list->setDirection(engine::ScrollDirection::Horizontal);
    list->setGravity(engine::ListViewGravity::Bottom);
    list->pushBackCustomItem(item("a"));
    list->pushBackCustomItem(item("b"));
    // Widths add up along the direction of the list, 200 + 10 + 200 = 410, and the height stays
    // that of the view. The second row therefore starts at 210.
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(410, 250));
    const Widget* b = list->getItem(1);
    EXPECT_DOUBLE_EQ(b->getPositionX() - b->getAnchorPoint().x * 200, 210);
    EXPECT_DOUBLE_EQ(b->getPositionY() - b->getAnchorPoint().y * 100, 0);
}

TEST_F(ListViewTest, TheChangesOfAFrameAreLaidOutOnceWithinIt) {
    engine::Director director;
    director.runWithScene(engine::Scene::create());
    // The list has to be in the running scene for the frame below to lay it out.
    director.getRunningScene()->addChild(list);
    int scrolls = 0;
    list->addEventListener([&](engine::ScrollView*, engine::ScrollViewEventType type) {
        if (type == engine::ScrollViewEventType::Scrolling) ++scrolls;
    });
    // Rows pushed by a handler, then by a timer of the same frame; their
    // positions are read on the rows, not through the list.
    std::vector<RefPtr<Widget>> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(item("r" + std::to_string(i)));
        list->pushBackCustomItem(rows.back());
    }
    // With a delay of 0 the timer fires within the single stepFrame below, so its four rows and
    // the six pushed before must share one layout.
    director.getRunningScene()->scheduleOnce(engine::Callback::lambda([&] {
                                                 for (int i = 6; i < 10; ++i) {
                                                     rows.push_back(item("r" + std::to_string(i)));
                                                     list->pushBackCustomItem(rows.back());
                                                 }
                                             }),
                                             0);
    director.stepFrame(1.0 / 60);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(scrolls, 1) << "one layout keeps the top in view once";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Going through the row itself shows that the frame did the layout, since a read through
        // the list could bring it up to date.
        const Widget& w = *rows[i];
        double top = 1090 - static_cast<double>(i) * 110;
        EXPECT_DOUBLE_EQ(w.getPositionY() + (1 - w.getAnchorPoint().y) * 100, top) << i;
    }
    EXPECT_EQ(list->getInnerContainerPosition().y, 250 - 1090);

    // Read through the list, a change shows at once.
    list->removeItem(0);
    // This read comes before the one on the row because it goes through the list and so applies
    // the removal. Nine rows and eight gaps make 980, which is also the new top of the row that
    // was second.
    EXPECT_EQ(list->getInnerContainerSize().height, 980);
    EXPECT_DOUBLE_EQ(rows[1]->getPositionY() + (1 - rows[1]->getAnchorPoint().y) * 100, 980);
    // The director is local while the list belongs to the fixture and outlives it, so the list
    // leaves the scene first.
    list->removeFromParent();
}

TEST_F(ListViewTest, CloneCopiesItemsAndModel) {
    list->pushBackCustomItem(item("a"));
    list->pushBackCustomItem(item("b"));
    RefPtr<Widget> copy = list->clone();
    // The raw pointer is valid only as long as copy holds the clone.
    auto* l = dynamic_cast<ListView*>(copy.get());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getItemCount(), 2u);
    EXPECT_EQ(l->getItem(1)->getName(), "b");
    EXPECT_NE(l->getItem(1), list->getItem(1));
    EXPECT_EQ(l->getItemsMargin(), 10);
    ASSERT_NE(l->getItemModel(), nullptr);
    EXPECT_NE(l->getItemModel(), list->getItemModel());
    // Exactly two children means that the items were not copied a second time as plain children of
    // the container.
    EXPECT_EQ(l->getInnerContainer()->getChildrenCount(), 2u);
}

}  // namespace
