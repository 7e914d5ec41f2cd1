/*
 * Renders data into engine lists through ComponentUtils and checks which items exist, what each
 * shows and when they are reused. The fixture supplies a list with one template row, and row
 * callbacks that write each record's id into the item's row property, which shown() reads back in
 * order. Plain and grouped rendering build items from templates and put surplus ones in a pool per
 * list; the recycling form moves a small set of items along instead. Loading, jumps and scroll
 * reports go on in later frames, so a test renders first, then steps the clock, then checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "component/UIExpandListView.h"
#include "component/UIIcon.h"
#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using component::ComponentUtils;
using engine::RefPtr;
using engine::Value;

// A list 500 points high whose template row is 100 points high: five rows in view.
class ComponentUtilsListTest : public frameworktest::UiKitFixture {
protected:
    // The one item in the list is the template that rendering clones; its scale of 0.5 is there to
    // be found again on the clones. The title template stays out of the list and is handed over
    // separately by renderGroups().
    ComponentUtilsListTest() {
        list->setContentSize({300, 500});
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setItemsMargin(2);
        auto row = engine::Widget::create();
        row->setContentSize({300, 100});
        row->setScale(0.5);
        list->pushBackCustomItem(row);
        stage.director.getRunningScene()->addChild(list);
        title->setName("title");
        title->setContentSize({300, 40});
    }

    // Ids equal the row index, so shown() reads as the row numbers in order and the ids can be
    // compared with positions.
    static Value rows(int n) {
        std::vector<Value> out;
        for (int i = 0; i < n; ++i) out.push_back(Value::map({{"id", Value(i)}}));
        return Value::listOf(out);
    }
    // Both flags are off: rows come in as the loader asks for them. Tests that need all rows at
    // once call renderListView with the last flag true.
    void render(const Value& data, std::optional<double> margin = std::nullopt) {
        ComponentUtils::renderListView(services, list.get(), data, Value("panel"), renderFn, false,
                                       false, margin);
    }
    // The row ids drawn into the list's items, in item order ("-" for a hidden item).
    std::string shown() const {
        std::string out;
        for (const auto& item : list->getItems()) {
            out += item->isVisible() ? item->getProperty("row").toJson() : "-";
            out += " ";
        }
        return out;
    }

    // The grouped form: titles 40 points high, named "title".
    static Value group(std::initializer_list<const char*> ids) {
        Value out = Value::list();
        for (const char* id : ids) out.push(Value::map({{"id", Value(id)}}));
        return out;
    }
    static Value titlesOf(std::initializer_list<const char*> keys) {
        Value out = Value::map({});
        for (const char* key : keys) out.set(key, Value::map({{"id", Value(key)}}));
        return out;
    }
    void renderGroups(const Value& groups, const Value& titles) {
        ComponentUtils::renderTableListView(services, list.get(), title.get(), groups, titles,
                                            Value("panel"), drawGrouped);
    }
    std::vector<engine::Widget*> items() const {
        std::vector<engine::Widget*> out;
        for (const auto& item : list->getItems()) out.push_back(item.get());
        return out;
    }

    engine::Callback drawGrouped = engine::Callback::lambda([this](const Value& a) {
        auto* item = dynamic_cast<engine::Widget*>(a.at(1).asObject());
        Value record = a.at(2);
        item->setProperty("row", record.get("id"));
        // A mark that has to stay in the copy; if the record were the caller's own, the JSON
        // checks on groups and titles would show it.
        record.set("seen", true);
    });

    RefPtr<engine::ListView> list = engine::ListView::create();
    RefPtr<engine::Widget> title = engine::Widget::create();
    std::vector<int> drawn;
    // The row function gets the panel value, the item, the row's record and the row index, in that
    // order. drawn keeps the indexes in the order of drawing, so a row drawn twice appears twice.
    engine::Callback renderFn = engine::Callback::lambda([this](const Value& a) {
        auto* item = dynamic_cast<engine::Widget*>(a.at(1).asObject());
        EXPECT_EQ(a.at(0), Value("panel"));
        item->setProperty("row", a.at(2).get("id"));
        drawn.push_back(a.at(3).asInt32());
    });
};

TEST_F(ComponentUtilsListTest, TheFirstRenderBuildsOnlyTheRowsTheLoaderAsksFor) {
    render(rows(50));
    // Five in view and four more.
    EXPECT_EQ(list->getItemCount(), 9u);
    EXPECT_EQ(shown(), "0 1 2 3 4 5 6 7 8 ");
    EXPECT_EQ(list->getItem(0)->getScale(), 0.5);
    EXPECT_FALSE(list->getItemModel()->isVisible());
    EXPECT_FALSE(list->isBounceEnabled());
    // A render of the same rows draws them again, each once.
    drawn.clear();
    render(rows(50));
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    // unique() finds equal neighbours only, hence the sort; it returns the end when no row was
    // drawn twice.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(ComponentUtilsListTest, RowsPastTheDataArePooledInOrderAndReusedOldestFirst) {
    // The last flag builds all ten rows now; lazily only nine, five in view and four more, would
    // exist.
    ComponentUtils::renderListView(services, list.get(), rows(10), Value("panel"), renderFn, false,
                                   true);
    ASSERT_EQ(list->getItemCount(), 10u);
    std::vector<engine::Widget*> built;
    for (const auto& item : list->getItems()) built.push_back(item.get());
    render(rows(3));
    EXPECT_EQ(shown(), "0 1 2 ");
    EXPECT_EQ(utils->getListViewItemPoolNum(list.get()), 7u);
    render(rows(8));
    ASSERT_EQ(list->getItemCount(), 8u);
    // Three rows stay and 3 to 9 go to the pool in that order. Growing to eight takes the oldest
    // five, items 3 to 7, back to their former places, and 8 and 9 remain pooled.
    for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(list->getItem(i), built[i]) << i;
    EXPECT_EQ(shown(), "0 1 2 3 4 5 6 7 ");
    EXPECT_EQ(utils->getListViewItemPoolNum(list.get()), 2u);
}

TEST_F(ComponentUtilsListTest, AnEmptyArrayLeavesOneHiddenItem) {
    render(rows(4));
    render(Value::list());
    EXPECT_EQ(shown(), "- ");
}

TEST_F(ComponentUtilsListTest, TheGapBetweenRows) {
    // A layout gap of 2 is raised to 6 when no margin is given, while 10 is kept. A given margin
    // wins even when it is 0, which is why given is optional rather than a number with 0 for none.
    struct Case {
        double layoutMargin;
        std::optional<double> given;
        double gap;
    } cases[] = {{2, std::nullopt, 6}, {2, 0.0, 0}, {10, std::nullopt, 10}, {10, 3.0, 3}};
    for (const Case& c : cases) {
        auto other = engine::ListView::create();
        other->setItemsMargin(c.layoutMargin);
        other->pushBackCustomItem(engine::Widget::create());
        ComponentUtils::renderListView(services, other.get(), rows(1), Value(), renderFn, false,
                                       false, c.given);
        EXPECT_EQ(other->getItemsMargin(), c.gap) << c.layoutMargin;
    }
}

TEST_F(ComponentUtilsListTest, JumpsWithin30msMakeOneJump30msAfterTheLast) {
    ComponentUtils::renderListView(services, list.get(), rows(20), Value("panel"), renderFn, false,
                                   true);
    list->jumpToBottom();
    const double bottom = list->getInnerContainerPosition().y;
    // Calls fall at 0, 10 and 20 ms and each one starts the 30 ms over. At 30 and 40 ms nothing
    // has moved yet; the jump comes at 50, that is 20 + 30.
    for (int i = 0; i < 3; ++i) {
        utils->jumpToTop(list.get());
        stepMs(10);
    }
    EXPECT_EQ(list->getInnerContainerPosition().y, bottom);
    stepMs(10);
    EXPECT_EQ(list->getInnerContainerPosition().y, bottom);
    stepMs(10);
    EXPECT_NE(list->getInnerContainerPosition().y, bottom);
}

TEST_F(ComponentUtilsListTest, TheEndOfAStateReleasesListsOnceAndLeavesNothingAlive) {
    const std::size_t before = engine::live::count("UIExpandListView");
    render(rows(30));
    render(rows(2));
    EXPECT_EQ(engine::live::count("UIExpandListView"), before + 1);
    // Off the scene and without the fixture's reference, the list can only be held by
    // ComponentUtils, which finalize() has to let go. The second finalize() finds nothing left to
    // release.
    list->removeFromParent();
    list = nullptr;
    utils->finalize();
    utils->finalize();
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIExpandListView"), before);
    EXPECT_EQ(engine::live::count("ListView"), 0u);
    stepMs(1000);
    EXPECT_EQ(drawn.size(), 9u);
}

}  // namespace

// The list's loader and a bottom listener both listen to the list's scroll
// reports, whichever of them comes first.
TEST_F(ComponentUtilsListTest, TheBottomListenerAndTheLoaderBothHearTheListInEitherOrder) {
    for (bool bottomFirst : {true, false}) {
        SCOPED_TRACE(bottomFirst);
        RefPtr<engine::ListView> chat = engine::ListView::create();
        chat->setContentSize({300, 500});
        chat->setDirection(engine::ScrollDirection::Vertical);
        auto row = engine::Widget::create();
        row->setContentSize({300, 100});
        chat->pushBackCustomItem(row);
        stage.director.getRunningScene()->addChild(chat);
        std::vector<std::string> heard;
        const auto atBottom =
            engine::Callback::lambda([&](const Value& a) { heard.push_back(a.toJson()); });
        auto renderChat = [&] {
            ComponentUtils::renderListView(services, chat.get(), rows(50), Value("panel"),
                                           renderFn);
        };
        if (!bottomFirst) renderChat();
        // One row stands at 0; the loader's first rows move the top out of view.
        EXPECT_EQ(ComponentUtils::isListViewInBottom(chat.get(), atBottom, Value("chat")),
                  bottomFirst);
        if (bottomFirst) renderChat();
        ComponentUtils::isListViewInBottom(chat.get(), atBottom,
                                           Value("again"));  // the first callback stays
        // Without a callback the call only asks; after the loader's rows came in the list is no
        // longer at its bottom.
        EXPECT_FALSE(ComponentUtils::isListViewInBottom(chat.get()));
        component::UIExpandListView* loader = utils->getExpandListView(chat.get());
        ASSERT_NE(loader, nullptr);
        stepMs(100);  // the loader takes the rows once its first ones are drawn
        const int windowTop = loader->getMinYTile();
        chat->jumpToBottom();
        stepMs(300);
        // One report, with the value given at the first registration and 0. The second
        // registration, with "again", leaves no trace.
        EXPECT_EQ(heard, (std::vector<std::string>{R"(["chat",0])"}));
        EXPECT_GT(loader->getMinYTile(), windowTop)
            << "the loader still follows the list's scrolls";
        chat->removeFromParent();
    }
}

namespace {

// Twenty item-icon rows of the shipped item table on a layout's list; a finger
// drags the list two rows on.
TEST_F(ComponentUtilsListTest, TwentyIconRowsDraggedTwoRowsOn) {
    component::UISkin skin(reader, "IconListTest");
    skin.setParent(stage.director.getRunningScene());
    auto* icons = dynamic_cast<engine::ListView*>(skin.getChildByName("list"));
    ASSERT_NE(icons, nullptr);
    const game::ConfigTable& items = configData.getItemConfig();
    Value data = Value::list();
    for (int i = 0; i < 20; ++i) {
        const Value row = items.row(static_cast<std::size_t>(i) % items.size()).toValue();
        data.push(Value::map({{"power", 401}, {"typeid", row["ID"]}, {"num", i + 1}}));
    }
    // Keyed by list item, because the list hands the same item in again for other rows. Each item
    // gets one icon the first time and afterwards only new data; a second icon would lie over the
    // first.
    std::map<engine::Widget*, RefPtr<component::UIIcon>> shownIcons;
    std::vector<int> drawnRows;
    const auto drawRow = engine::Callback::lambda([&](const Value& a) {
        auto* item = dynamic_cast<engine::Widget*>(a.at(1).asObject());
        // The clone keeps the list's data as it was. The records carry no name, and the name is
        // read from reward only after the icon has had it, so keep that order.
        const Value reward = a.at(2).clone();
        auto& icon = shownIcons[item];
        engine::Widget* box = engine::findWidgetByPath(item, "iconBox");
        if (icon) {
            icon->updateData(reward);
        } else {
            icon = engine::make<component::UIIcon>(services, box, reward);
            icon->setPosition(45, 45);
        }
        dynamic_cast<engine::Text*>(engine::findWidgetByPath(item, "nameTxt"))
            ->setString(reward["name"].asText());
        dynamic_cast<engine::Text*>(engine::findWidgetByPath(item, "rowTxt"))
            ->setString("第" + std::to_string(a.at(3).asInt()) + "行");
        drawnRows.push_back(a.at(3).asInt32());
    });
    ComponentUtils::renderListView(services, icons, data, Value("panel"), drawRow);
    stepMs(100);
    // How far the view's top stands below the content's top.
    auto scrolled = [icons] {
        return icons->getInnerContainerPosition().y + icons->getInnerContainerSize().height -
               icons->getContentSize().height;
    };
    const double top = scrolled();
    const engine::Vec2 from = icons->convertToWorldSpace({250, 300});
    stage.director.getTouchDispatcher().drag(from, {from.x, from.y + 200}, 10);
    stepMs(200);
    EXPECT_NEAR(scrolled() - top, 200, 20) << "two rows of 100, less the tap slop";
    EXPECT_GE(*std::max_element(drawnRows.begin(), drawnRows.end()), 9)
        << "the rows brought near are drawn";
    stage.render("ComponentUtils-list-view");
    // The icons sit in boxes of the layout's list, so they are finalised before the skin.
    for (auto& [item, icon] : shownIcons) icon->finalize();
    skin.finalize();
}

}  // namespace

namespace {

TEST_F(ComponentUtilsListTest, EachGroupStartsWithATitleCloneAndRowsAreDrawnFromCopies) {
    const Value groups = Value::map({{"A", group({"a1", "a2"})}, {"B", group({"b1"})}});
    const Value titles = titlesOf({"A", "B"});
    renderGroups(groups, titles);
    EXPECT_EQ(shown(), R"("A" "a1" "a2" "B" "b1" )");
    for (engine::Widget* item : items()) {
        const bool isTitle = item->getProperty("isCustom").asBool();
        SCOPED_TRACE(item->getProperty("row").toJson());
        EXPECT_EQ(item->getName(), isTitle ? "title" : "");
        EXPECT_EQ(item->getProperty("listTypetitle").asBool(), isTitle);
        EXPECT_EQ(item->getScale(), 0.5) << "every row takes the template's scale";
    }
    EXPECT_TRUE(list->getItem(0)->getProperty("isCustom").asBool());
    EXPECT_FALSE(list->getItem(1)->getProperty("isCustom").asBool());
    // The caller's item records keep the kind mark, and nothing the row function wrote.
    EXPECT_EQ(groups["A"].at(0).toJson(), R"({"id":"a1","listTypetitle":false})");
    EXPECT_EQ(titles["B"].toJson(), R"({"id":"B"})");
}

TEST_F(ComponentUtilsListTest, EachRenderTakesTheFormerItemsBackFromThePoolOfTheirKind) {
    const std::size_t before = engine::live::count("UIExpandListView");
    const Value groups = Value::map({{"A", group({"a1", "a2"})}, {"B", group({"b1"})}});
    renderGroups(groups, titlesOf({"A", "B"}));
    const std::vector<engine::Widget*> first = items();  // A a1 a2 B b1
    ASSERT_EQ(first.size(), 5u);

    renderGroups(Value::map({{"C", group({"c1"})}}), titlesOf({"C"}));
    EXPECT_EQ(shown(), R"("C" "c1" )");
    // One title and one row are needed, and each kind gives back its oldest: A's title and a1. B's
    // title, a2 and b1 stay pooled, but the count of 2 takes in rows only.
    EXPECT_EQ(items(), (std::vector<engine::Widget*>{first[0], first[1]}));
    EXPECT_EQ(utils->getListViewItemPoolNum(list.get()), 2u);

    // Pooled oldest first: titles B, A; rows a2, b1, a1.
    renderGroups(groups, titlesOf({"A", "B"}));
    EXPECT_EQ(shown(), R"("A" "a1" "a2" "B" "b1" )");
    // By that order title A is now first[3] and title B first[0]; rows a1, a2 and b1 are first[2],
    // first[4] and first[1].
    EXPECT_EQ(items(),
              (std::vector<engine::Widget*>{first[3], first[2], first[4], first[0], first[1]}));
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIExpandListView"), before + 1)
        << "the former loaders are released";
}

// Items the layout left in the list: one of the wrong kind at each index is
// replaced by a fresh clone, and what is left past the rows is dropped.
TEST_F(ComponentUtilsListTest, ItemsOfTheWrongKindAreReplacedAndTrailingItemsDropped) {
    // The references keep the three alive after the list drops them, so their addresses cannot be
    // taken by new items and the pointer checks hold.
    RefPtr<engine::Widget> plainLeft = engine::Widget::create();
    RefPtr<engine::Widget> titleLeft = engine::Widget::create();
    // Marked as a title at the index where the row a1 belongs, just as plainLeft stands where
    // title A belongs.
    titleLeft->setProperty("listTypetitle", true);
    RefPtr<engine::Widget> trailing = engine::Widget::create();
    for (const auto& left : {plainLeft, titleLeft, trailing}) list->pushBackCustomItem(left);

    renderGroups(Value::map({{"A", group({"a1"})}}), titlesOf({"A"}));
    EXPECT_EQ(shown(), R"("A" "a1" )");
    ASSERT_EQ(list->getItemCount(), 2u);
    engine::Widget* titleRow = list->getItem(0);
    engine::Widget* itemRow = list->getItem(1);
    EXPECT_NE(titleRow, plainLeft.get());
    EXPECT_EQ(titleRow->getName(), "title");
    // The default of true makes a missing property fail: false has to have been written.
    EXPECT_FALSE(titleRow->getProperty("isItemModel").asBool(true));
    EXPECT_NE(itemRow, titleLeft.get());
    EXPECT_TRUE(itemRow->getProperty("isItemModel").asBool());
    EXPECT_EQ(itemRow->getContentSize().height, 100) << "a clone of the row template";
    EXPECT_EQ(trailing->getParent(), nullptr);
    EXPECT_EQ(utils->getListViewItemPoolNum(list.get()), 0u) << "nothing dropped is pooled";
    EXPECT_EQ(utils->popListViewItemPool(list.get(), true), nullptr);
}

// A recycling list of 30 rows, five in view and eight items.
TEST_F(ComponentUtilsListTest, TheRecyclingFormShowsEveryItemsRowScrollingDownAndBackUp) {
    RefPtr<engine::ListView> recycled = engine::ListView::create();
    recycled->setContentSize({300, 500});
    recycled->setDirection(engine::ScrollDirection::Vertical);
    recycled->setItemsMargin(0);
    auto row = engine::Widget::create();
    row->setContentSize({300, 100});
    recycled->pushBackCustomItem(row);
    stage.director.getRunningScene()->addChild(recycled);
    // Ids equal indexes, so an item whose drawn row differs from its index has been moved without
    // being drawn again. Hidden items do not count, and an empty string means all rows match.
    auto mismatches = [&] {
        std::string out;
        for (const auto& item : recycled->getItems()) {
            if (item->isVisible() &&
                item->getProperty("row").asInt() != item->getProperty("index").asInt())
                out += item->getProperty("index").toJson() + " ";
        }
        return out;
    };
    // Moves the content in small steps with a frame after each, as recycling follows the scroll;
    // min or max, by direction, keeps it from passing limit. The guard ends the loop should the
    // position never arrive: 2500 points at 20 a step take 125 rounds.
    auto scrollBy = [&](double dy, double limit) {
        for (int guard = 0; guard < 1000; ++guard) {
            const double y = recycled->getInnerContainerPosition().y;
            if (dy > 0 ? y >= limit : y <= limit) break;
            const double next = dy > 0 ? std::min(limit, y + dy) : std::max(limit, y + dy);
            recycled->setInnerContainerPosition({0, next});
            stage.director.stepFrame(0.016);
        }
    };
    ComponentUtils::renderUIListView(services, recycled.get(), rows(30), Value("panel"), renderFn);
    ASSERT_EQ(recycled->getItemCount(), 8u);
    EXPECT_EQ(mismatches(), "");
    scrollBy(20, 0);
    EXPECT_EQ(recycled->getItems().back()->getProperty("index").asInt(), 29);
    EXPECT_EQ(mismatches(), "");
    // Position 0 shows the bottom; the top is minus the content that does not fit, -2500 for a
    // content of 3000 in 500.
    const double top = -(recycled->getInnerContainerSize().height - 500);
    scrollBy(-20, top);
    EXPECT_EQ(recycled->getItems().front()->getProperty("index").asInt(), 0);
    EXPECT_EQ(mismatches(), "") << "items moved back show their rows again";

    // Its jump to the top does nothing; a later render redraws and hides what has no row.
    recycled->setInnerContainerPosition({0, top + 40});
    utils->jumpToTop(recycled.get());
    stepMs(100);
    EXPECT_EQ(recycled->getInnerContainerPosition().y, top + 40);
    drawn.clear();
    ComponentUtils::renderUIListView(services, recycled.get(), rows(3), Value("panel"), renderFn);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    std::size_t visible = 0;
    // Surplus items stay in the list and are hidden, so visibility is counted rather than items.
    for (const auto& item : recycled->getItems()) visible += item->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 3u);
    recycled->removeFromParent();
}

}  // namespace
