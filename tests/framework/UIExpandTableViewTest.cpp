/*
 * Checks a table that takes the place of a list view and makes widgets just for the rows in view,
 * mixing title rows with item rows. The first fixture drives the table directly: table() builds it
 * over the skin's list, and the draw callback fills a widget and notes its row. The second goes
 * through the static render functions, which create the table after a delay and keep it findable
 * by its list. Both use the isTitleInfo flag of a record to tell the two kinds of row apart.
 */
#include "component/UIExpandTableView.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/ComponentUtils.h"
#include "component/UISkin.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace {

using component::ComponentUtils;
using component::UIExpandTableView;
using engine::Value;

// Gives the hidden-panel test a view to attach its panel to, and adds no behaviour of its own.
class TableScreenView : public framework::BasicView {
public:
    explicit TableScreenView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "TableScreenView") {}
};

// The list of the icon-list layout (rows 96 high with a 4 px margin, 700 in view) and a title row
// 40 high.
class UIExpandTableViewTest : public frameworktest::UiKitFixture {
protected:
    UIExpandTableViewTest() {
        skin.setParent(stage.director.getRunningScene());
        // A plain pointer into the skin's tree, so it is good for as long as the skin keeps its
        // widgets.
        list = dynamic_cast<engine::ListView*>(skin.getChildByName("list"));
        title->setContentSize({500, 40});
        title->setBackGroundColorType(engine::BackGroundColorType::Solid);
        title->setBackGroundColor({150, 40, 40});
        auto text = engine::Text::create("", {}, 22);
        // The name is used twice: drawRow finds the text by it, and the tests recognise a title
        // row by its presence.
        text->setName("titleTxt");
        text->setPosition(250, 20);
        title->addChild(text);
    }
    ~UIExpandTableViewTest() override { skin.finalize(); }

    engine::RefPtr<UIExpandTableView> table(framework::BasicPanel* panel = nullptr) {
        return engine::make<UIExpandTableView>(*utils, list, panel, title.get(), drawRow);
    }
    // Groups of item rows, each after its title row.
    static Value grouped(std::initializer_list<int> groups) {
        // Item numbers run on across groups while titles count groups. grouped({3, 4, 30}) gives
        // 37 items and 3 titles, 40 rows in all, with titles at rows 0, 4 and 9.
        Value rows = Value::list();
        int group = 0, item = 0;
        for (int size : groups) {
            rows.push(Value::map(
                {{"isTitleInfo", true}, {"title", "第" + std::to_string(++group) + "组"}}));
            for (int i = 0; i < size; ++i)
                rows.push(Value::map({{"isTitleInfo", false}, {"item", ++item}}));
        }
        return rows;
    }

    component::UISkin skin{reader, "IconListTest"};
    engine::ListView* list = nullptr;
    engine::RefPtr<engine::Layout> title = engine::Layout::create();
    std::vector<std::string> drawn;
    // Arguments are the row's widget, its record and the row index. A title row is noted with a
    // "T" before its index, an item row with the index alone.
    engine::Callback drawRow = engine::Callback::lambda([this](const Value& a) {
        auto* widget = dynamic_cast<engine::Widget*>(a.at(0).asObject());
        const Value record = a.at(1);
        if (record["isTitleInfo"].asBool()) {
            dynamic_cast<engine::Text*>(widget->getChildByName("titleTxt"))
                ->setString(record["title"].asText());
            drawn.push_back("T" + std::to_string(a.at(2).asInt()));
        } else {
            // Searched by path, whereas the title text is a direct child of its widget.
            dynamic_cast<engine::Text*>(engine::findWidgetByPath(widget, "nameTxt"))
                ->setString("物品 " + std::to_string(record["item"].asInt()));
            drawn.push_back(std::to_string(a.at(2).asInt()));
        }
    });
};

TEST_F(UIExpandTableViewTest, TitleRowsAreTitleClonesNeverPooledItemsAndOnlyTheRowsInViewAreMade) {
    ASSERT_NE(list, nullptr);
    auto tableView = table();
    // One spare is put in the pool, to see which row takes it. Row 0 is a title and must leave it;
    // row 1 is the first item row.
    utils->pushListViewItemPool(list, list->getItem(0)->clone().get());
    ASSERT_EQ(utils->getListViewItemPoolNum(list), 1u);
    // Building the table hides the list at once, before any data is given.
    EXPECT_FALSE(list->isVisible());
    tableView->initTableViewData(grouped({3, 4, 30}));
    engine::TableView* view = tableView->getTableView();
    // The table view stands exactly where the hidden list stood.
    EXPECT_EQ(view->getPosition(), list->getPosition());
    EXPECT_EQ(view->getContentSize(), list->getContentSize());
    EXPECT_EQ(drawn.front(), "T0");
    auto* first = dynamic_cast<engine::Widget*>(
        view->cellAtIndex(0)->getChildByTag(UIExpandTableView::ROW_TAG));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getChildByName("titleTxt"), nullptr) << "a clone of the title widget";
    EXPECT_EQ(utils->getListViewItemPoolNum(list), 0u)
        << "the pooled item went to the first item row";
    auto* item = dynamic_cast<engine::Widget*>(
        view->cellAtIndex(1)->getChildByTag(UIExpandTableView::ROW_TAG));
    EXPECT_EQ(item->getPosition(), (engine::Vec2{0, 4})) << "centred, raised by the margin";
    EXPECT_EQ(view->getCellCount(), 40u);
    // A row takes 96 + 4 = 100 of the 700 in view, about seven rows, so a count under 12 shows
    // that the other rows have no cells.
    EXPECT_LT(view->getUsedCellCount(), 12u);
    stage.render("UIExpandTableView-grouped");

    // Scrolled far down, freed cells come back for rows of either kind.
    drawn.clear();
    // The first rows leave the view, so their cells are free to be used again for rows of a
    // different kind.
    tableView->jumpToIndex(20);
    stepMs(10);
    EXPECT_FALSE(drawn.empty());
    for (std::size_t i = 0; i < view->getCellCount(); ++i) {
        engine::TableViewCell* cell = view->cellAtIndex(i);
        // Rows out of view have no cell, so null is expected for much of the loop.
        if (!cell) continue;
        auto* widget =
            dynamic_cast<engine::Widget*>(cell->getChildByTag(UIExpandTableView::ROW_TAG));
        // Each title follows the groups before it: 0, then 0 + 1 + 3 = 4, then 4 + 1 + 4 = 9.
        const bool titleRow = i == 0 || i == 4 || i == 9;
        EXPECT_EQ(widget->getChildByName("titleTxt") != nullptr, titleRow) << i;
    }
}

TEST_F(UIExpandTableViewTest, ARefreshKeepsTheScrollPositionWithinTheNewRows) {
    struct Case {
        int rowsAfter;
        bool keeps;
    } cases[] = {{30, true}, {12, false}};
    // Without the title row, 40 rows of 100 in a view of 700 put the top at -3300, and scrolling
    // by 2000 gives -1300. With 30 rows the top is -2300, so -1300 is still in range and is kept.
    // With 12 rows the top is -500, so -1300 is out of range and the table goes to the top.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowsAfter);
        auto tableView = table();
        tableView->initTableViewData(grouped({40}));
        engine::TableView* view = tableView->getTableView();
        const engine::Vec2 scrolled{0, view->minContainerOffset().y + 2000};
        view->setContentOffset(scrolled);
        tableView->updateTableViewData(grouped({c.rowsAfter}));
        if (c.keeps) {
            EXPECT_EQ(view->getContentOffset(), scrolled);
        } else {
            EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()) << "the top";
        }
        // Hides this table, since the next case puts a new one over the same list.
        tableView->setVisible(false);
    }
}

TEST_F(UIExpandTableViewTest, AHiddenPanelShowsNoRows) {
    auto screen = engine::Node::create();
    auto view = engine::make<TableScreenView>(screen);
    auto panel = engine::make<framework::BasicPanel>(*view, "TablePanel", Value(), screen.get());
    // The test depends on a panel starting hidden, so this is checked before the table is built on
    // it.
    ASSERT_FALSE(panel->isVisible());
    auto tableView = table(panel.get());
    tableView->initTableViewData(grouped({5}));
    // Six rows were handed over, five items and a title, yet the table counts none while the panel
    // is hidden.
    EXPECT_EQ(tableView->getTableView()->getCellCount(), 0u);
    EXPECT_TRUE(drawn.empty());
    panel->finalize();
}

}  // namespace

namespace {

// The list renderer's table forms over the same layout.
class ComponentUtilsTableTest : public UIExpandTableViewTest {
protected:
    // The render functions pass one argument more than drawRow expects, so element 0 is dropped
    // and the widget, record and row index move down by one.
    engine::Callback renderFn = engine::Callback::lambda([this](const Value& a) {
        // Kept as JSON, so a test can compare the whole record as the renderer received it, flag
        // included.
        seen.push_back(a.at(2).toJson());
        drawRow(Value::list({a.at(1), a.at(2), a.at(3)}));
    });
    std::vector<std::string> seen;
    // These records have no isTitleInfo; the missing flag reads as false, so drawRow treats them
    // as items.
    static Value plain(int n) {
        Value rows = Value::list();
        for (int i = 0; i < n; ++i) rows.push(Value::map({{"item", i + 1}}));
        return rows;
    }
};

TEST_F(ComponentUtilsTableTest, TheTableComes60msAfterTheFirstCallWithTheLatestRows) {
    // A clone gives a second list of the same layout, needed to show that the waiting calls of two
    // lists do not disturb each other.
    const engine::RefPtr<engine::Widget> copy = list->clone();
    engine::RefPtr<engine::ListView> other(dynamic_cast<engine::ListView*>(copy.get()));
    ASSERT_NE(other, nullptr);
    skin.getChildByName("")->addChild(other);
    ComponentUtils::renderTableView(services, list, plain(2), nullptr, renderFn);
    ComponentUtils::renderTableView(services, other.get(), plain(1), nullptr, renderFn);
    // A second call for the same list while it waits. It replaces the two rows by four, and the
    // first call's table still comes on time.
    ComponentUtils::renderTableView(services, list, plain(4), nullptr, renderFn);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(utils->getExpandTableView(list), nullptr);
    stepMs(50);
    EXPECT_EQ(utils->getExpandTableView(list), nullptr) << "still pending";
    // 50 ms was too early; 70 ms is past the 60 ms delay.
    stepMs(20);
    ASSERT_NE(utils->getExpandTableView(list), nullptr);
    ASSERT_NE(utils->getExpandTableView(other.get()), nullptr) << "each list has its own timer";
    EXPECT_EQ(utils->getExpandTableView(list)->getTableView()->getCellCount(), 4u)
        << "the latest rows";
    EXPECT_EQ(utils->getExpandTableView(other.get())->getTableView()->getCellCount(), 1u);

    // With the table in place there is no wait: the new count is there without a step of time.
    ComponentUtils::renderTableView(services, list, plain(6), nullptr, renderFn);
    EXPECT_EQ(utils->getExpandTableView(list)->getTableView()->getCellCount(), 6u)
        << "later calls at once";
}

TEST_F(ComponentUtilsTableTest, GroupsGetTheirTitleRowsAndALaterCallReloadsFromTheTop) {
    const Value groups =
        Value::map({{"a", Value::list({Value::map({{"item", 1}}), Value::map({{"item", 2}})})},
                    {"b", Value::list({Value::map({{"item", 3}})})}});
    // The titles use the same keys as the groups, which is how a group finds its title.
    const Value titles = Value::map(
        {{"a", Value::map({{"title", "甲组"}})}, {"b", Value::map({{"title", "乙组"}})}});
    ComponentUtils::renderTableTableView(services, list, title.get(), groups, titles, nullptr,
                                         renderFn);
    stepMs(70);
    UIExpandTableView* tableView = utils->getExpandTableView(list);
    ASSERT_NE(tableView, nullptr);
    // Two titles and three items.
    EXPECT_EQ(tableView->getTableView()->getCellCount(), 5u);
    // The title record reaches the renderer with isTitleInfo added to the caller's fields.
    EXPECT_EQ(seen.front(), R"({"title":"甲组","isTitleInfo":true})");
    // Flags are written into the records passed in, so a caller that uses its data again will find
    // isTitleInfo in them.
    EXPECT_TRUE(groups["a"].at(0)["isTitleInfo"] == Value(false))
        << "the caller's own records are marked";

    // Moves away from the top, so that the last check can tell a reload from the top from a kept
    // position.
    tableView->getTableView()->setContentOffset(
        {0, tableView->getTableView()->minContainerOffset().y + 100});
    seen.clear();
    ComponentUtils::renderTableTableView(services, list, title.get(), groups, titles, nullptr,
                                         renderFn);
    // Unlike renderTableView(), this form waits again on a later call, so nothing is drawn until
    // the delay has passed.
    EXPECT_TRUE(seen.empty());
    stepMs(70);
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(tableView->getTableView()->getContentOffset().y,
              tableView->getTableView()->minContainerOffset().y);
}

}  // namespace
