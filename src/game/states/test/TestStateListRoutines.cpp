// The list routines: the UI kit's list forms, a recycling list built by hand
// and the engine's table view, over screens' layouts and the gift table.
#include <chrono>
#include <cmath>
#include <memory>

#include "component/ComponentUtils.h"
#include "component/UIExpandListView.h"
#include "component/UIListView.h"
#include "component/UiServices.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/manager/ConfigDataManager.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

constexpr const char* GIFT_PANEL = "OpenServerGiftPanel";
constexpr const char* BAG_PANEL = "BagAllItemPanel";
// Marks a table cell's content widget. The same tag is set when a cell is made and looked up when
// it is reused, so both places have to share it.
constexpr int CONTENT_TAG = 123;
// A fixed number of cells that does not depend on how many gift rows there are.
constexpr std::size_t TABLE_CELLS = 250;
constexpr double CELL_WIDTH = 590;
constexpr double CELL_HEIGHT = 240;

// The hand-built recycling list: six items over twenty rows, the top item
// moved to the bottom (or back) two rows into a scroll.
struct HandRecycler {
    // The position of the last item, and so the place a recycled top item goes to. ITEMS follows
    // from it as 5 + 1 = 6.
    static constexpr std::size_t RECYCLE_AT = 5;
    static constexpr int64_t ROWS = 20;
    static constexpr int64_t ITEMS = RECYCLE_AT + 1;

    // Held by reference, so the utils must outlive the recycler, which itself lives as long as the
    // list's listener.
    component::ComponentUtils& utils;
    std::function<void(const std::string&)> print;
    // Empty until the first scroll report, which records the position and does nothing else.
    std::optional<double> lastY;
    bool moving = false;

    // The row an item stands for, kept as a property. It differs from the item's position in the
    // list as soon as one item has been recycled.
    static int64_t indexOf(engine::Widget* item) { return item->getProperty("index").asInt(); }
    // Writes row numbers into the items at positions from to to, both included. A negative start
    // is raised to 0 and positions without an item are passed over, so callers may ask for a range
    // that overshoots the list.
    void showIndex(engine::ListView& list, int64_t from, int64_t to, bool printed) {
        for (int64_t at = std::max<int64_t>(from, 0); at <= to; ++at) {
            engine::Widget* item = list.getItem(static_cast<std::size_t>(at));
            if (!item) continue;
            if (printed) print("=======index:========" + std::to_string(indexOf(item)));
            if (auto* text = dynamic_cast<engine::Text*>(engine::findWidgetByPath(item, "text_1")))
                text->setString(std::to_string(indexOf(item)));
        }
    }
    // Keeps six items serving twenty rows. At two rows scrolled the top item goes to the bottom
    // with its row raised by 6; back at zero rows the bottom item returns to the top with its row
    // lowered by 6. Each move also shifts the content by one pitch, so the rows on screen appear
    // to stay put.
    void onScroll(engine::ListView& list, engine::ScrollViewEventType type) {
        // Moving an item and the content reports scrolls of its own.
        if (moving || list.getItemCount() < ITEMS) return;
        const engine::Widget* model = list.getItemModel();
        // The distance from one item's top to the next: item height plus margin. The item model
        // must be set before any scroll arrives.
        const double pitch = model->getContentSize().height + list.getItemsMargin();
        const double y = list.getInnerContainerPosition().y;
        if (!lastY) {
            lastY = y;
            return;
        }
        // Counts the whole rows scrolled past the top. With a content height of 1440, a view of
        // 600 and a pitch of 240, the top is y -840 and gives 0, while y -360 gives (1440 - 600 -
        // 360) / 240 = 2.
        const auto r = static_cast<int64_t>(std::floor(
            (list.getInnerContainerSize().height - list.getContentSize().height - std::abs(y)) /
            pitch));
        moving = true;
        if (type == engine::ScrollViewEventType::Scrolling) {
            engine::Widget* last = list.getItem(RECYCLE_AT);
            // Recycles downwards while rows remain: once the last item stands for row 19 the list
            // is left to scroll to its end.
            if (r == 2 && indexOf(last) < ROWS - 1) {
                engine::Widget* moved = utils.setListViewItemIndex(&list, 0, RECYCLE_AT);
                // Adding 6 takes the item past the five others: row 0, moved below rows 1 to 5,
                // becomes row 6.
                moved->setProperty("index", indexOf(moved) + ITEMS);
                // Taking the top item away pulls the rest up by one pitch, and this lowers the
                // content by the same amount. In the example y goes from -360 to -600, which
                // counts as one row, so neither branch fires again straight away.
                list.setInnerContainerPosition({list.getInnerContainerPosition().x, y - pitch});
                // Relabelling follows the index change, since the texts are read from that
                // property. With r at 2 it covers positions 1 to 5, the moved item included.
                showIndex(list, r - 1, r + 3, true);
            } else if (r == 0 && indexOf(last) > static_cast<int64_t>(RECYCLE_AT)) {
                // The mirror case, taken only when the last row is above 5, which means that rows
                // before the first item exist. The bottom item, say row 6, becomes row 0 at the
                // top.
                engine::Widget* moved = utils.setListViewItemIndex(&list, RECYCLE_AT, 0);
                moved->setProperty("index", indexOf(moved) - ITEMS);
                print("======scrollViewEvent==" + std::to_string(indexOf(moved)) +
                      "==" + std::to_string(r) + "==========");
                // An item inserted on top pushes the others down by one pitch, so the content is
                // raised by one pitch to match.
                list.setInnerContainerPosition({list.getInnerContainerPosition().x, y + pitch});
                showIndex(list, r, r + 4, false);
            }
        }
        // Lowered only after the item and the content have both been moved, as either can report a
        // scroll. The early returns above come before the flag is raised, so they cannot leave it
        // set.
        moving = false;
        lastY = list.getInnerContainerPosition().y;
    }
};

// Turns a found widget into a list or throws. The path and layout serve the message alone; nothing
// is looked up here. A null widget fails the cast and throws as well.
engine::ListView* listIn(engine::Widget* widget, const std::string& path,
                         const std::string& layout) {
    auto* list = dynamic_cast<engine::ListView*>(widget);
    if (!list) throw engine::GameError("no list \"" + path + "\" in layout \"" + layout + "\"");
    return list;
}

// Gives the item at index 0 as a plain pointer. A caller that removes the item from the list has
// to take a reference of its own first, as testUIListViewN does.
engine::Widget* firstItem(engine::ListView* list, const std::string& path,
                          const std::string& layout) {
    engine::Widget* item = list->getItem(0);
    if (!item)
        throw engine::GameError("list \"" + path + "\" of layout \"" + layout + "\" has no item");
    return item;
}

// Copies the rows of the table into a vector and throws when there are none, so a caller may read
// rows[0] without a check of its own.
std::vector<engine::Value> giftRows(ConfigDataManager& configData) {
    std::vector<engine::Value> rows;
    for (ConfigRow row : configData.getConfigData("DayLandConfig")) rows.push_back(row.toValue());
    if (rows.empty()) throw engine::GameError("no rows in table \"DayLandConfig\"");
    return rows;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Loads ui/<name>.ExportJson and adds its root to the scene. A layout that does not load throws
// before the scene is touched, so the result is never null.
engine::Widget* TestState::layoutOnScene(const std::string& name) {
    engine::RefPtr<engine::Widget> root =
        getOwnerGame()->uiServices().layouts.widgetFromFile("ui/" + name + ".ExportJson");
    if (!root) throw engine::GameError("no layout \"" + name + "\"");
    getGameScene()->addChild(root);
    // The local reference ends here; the plain pointer stays good because the scene holds the
    // root, and only as long as it does.
    return root.get();
}

// Finds a widget by its path from root and throws with path and layout when there is none, so
// callers use the result unchecked. They still have to check a cast to a more exact type.
engine::Widget* TestState::widgetIn(engine::Widget* root, const std::string& path,
                                    const std::string& layout) {
    engine::Widget* widget = engine::findWidgetByPath(root, path);
    if (!widget) throw engine::GameError("no \"" + path + "\" in layout \"" + layout + "\"");
    return widget;
}

// Puts one reward icon into each numbered panel of a row. The rewardId text holds a JSON list: its
// first id goes to Panel_1, its second to Panel_2 and so on. With keepIcons a panel seen before
// has its icon updated; without it every call makes new icons.
void TestState::renderGiftRow(engine::Widget* item, const engine::Value& row, bool keepIcons) {
    component::UiServices& ui = getOwnerGame()->uiServices();
    const engine::Value ids = framework::StringUtils::jsonDecode(row["rewardId"].asText());
    int k = 0;
    for (const engine::Value& id : ids.items()) {
        // The counter rises before the check below can skip an id, so an unknown reward leaves its
        // own panel without an icon and does not shift the later ones.
        engine::Widget* panel = engine::findWidgetByPath(item, "Panel_" + std::to_string(++k));
        const engine::Value reward = ui.configData.getRewardConfigById(id);
        if (!panel || reward.isNull()) continue;
        if (keepIcons) {
            // Icons are matched by the identity of the panel. A reused table cell brings the same
            // panel back, and a new icon every time would pile up on the old one.
            auto kept = std::find_if(_giftIcons.begin(), _giftIcons.end(),
                                     [panel](const auto& p) { return p.first.get() == panel; });
            if (kept != _giftIcons.end()) {
                kept->second->updateData(reward);
                continue;
            }
            _giftIcons.emplace_back(panel, engine::make<component::UIIcon>(ui, panel, reward));
        } else {
            _icons.push_back(engine::make<component::UIIcon>(ui, panel, reward));
        }
    }
}

void TestState::testIconN() {
    engine::Widget* root = layoutOnScene(GIFT_PANEL);
    engine::ListView* list = listIn(widgetIn(root, "ListView", GIFT_PANEL), "ListView", GIFT_PANEL);
    const std::vector<engine::Value> rows = giftRows(getOwnerGame()->uiServices().configData);
    component::ComponentUtils::renderListView(
        getOwnerGame()->uiServices(), list, engine::Value::listOf(rows), engine::Value(),
        engine::Callback::bind(this, [this](const engine::Value& a) {
            // The callback gets its arguments as one list, with the item widget at 1 and the row's
            // data at 2. New icons are made here, since keepIcons is false.
            renderGiftRow(dynamic_cast<engine::Widget*>(a.at(1).asObject()), a.at(2), false);
        }));
}

void TestState::testUIListViewN() {
    engine::Widget* root = layoutOnScene(GIFT_PANEL);
    engine::ListView* list = listIn(widgetIn(root, "ListView", GIFT_PANEL), "ListView", GIFT_PANEL);
    // Takes a reference before the item is removed; otherwise the removal could free the widget
    // that is about to become the model.
    engine::RefPtr<engine::Widget> model(firstItem(list, "ListView", GIFT_PANEL));
    list->removeItem(0);
    list->setItemModel(model);
    engine::Value rows = engine::Value::list();
    // Row values run from 1 to 30 while indexes start at 0, so the item of index 0 shows 1.
    for (int row = 1; row <= 30; ++row) rows.push(row);
    // The rows are captured by value, because the recycler calls this long after the local
    // variable is gone.
    auto drawRow = engine::Callback::bind(this, [this, rows](const engine::Value& shown) {
        auto* item = dynamic_cast<engine::Widget*>(shown.asObject());
        const int64_t index = item->getProperty("index").asInt();
        print("----------------" + std::to_string(index));
        if (auto* text = dynamic_cast<engine::Text*>(engine::findWidgetByPath(item, "text_1")))
            text->setString(rows.at(static_cast<std::size_t>(index)).toJson());
    });
    const engine::Size size = model->getContentSize();
    auto recycler = engine::make<component::UIListView>(getOwnerGame()->uiServices().utils, list,
                                                        size.width, size.height, drawRow);
    recycler->initListViewData(rows);
    // The recycler is held by the state, so it outlives this function and can go on serving the
    // list.
    _keptAlive.push_back(recycler);
}

void TestState::testListViewN() {
    engine::Widget* root = layoutOnScene(GIFT_PANEL);
    engine::ListView* list = listIn(widgetIn(root, "ListView", GIFT_PANEL), "ListView", GIFT_PANEL);
    list->setItemModel(engine::RefPtr<engine::Widget>(firstItem(list, "ListView", GIFT_PANEL)));
    // Without bounce the content stops at its ends. A pull past the top would otherwise turn the
    // recycler's row count negative.
    list->setBounceEnabled(false);
    // Together with one item from the layout, the five pushed here make the six the recycler works
    // with; below six its scroll handler does nothing.
    for (std::size_t i = 1; i <= HandRecycler::RECYCLE_AT; ++i) list->pushBackDefaultItem();
    auto recycler = std::make_shared<HandRecycler>(
        HandRecycler{getOwnerGame()->uiServices().utils,
                     [this](const std::string& line) { print(line); }, std::nullopt, false});
    // Every item gets its row number before showIndex and the listener are used, as both read the
    // property.
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        list->getItem(i)->setProperty("index", static_cast<int64_t>(i));
    recycler->showIndex(*list, 0, HandRecycler::ITEMS - 1, false);
    // The listener owns the recycler through the shared pointer, so no member of the state has to
    // hold it.
    list->addEventListener(
        [recycler](engine::ScrollView* sender, engine::ScrollViewEventType type) {
            if (auto* own = dynamic_cast<engine::ListView*>(sender)) recycler->onScroll(*own, type);
        });
}

void TestState::testTableView() {
    engine::Widget* root = layoutOnScene(GIFT_PANEL);
    engine::ListView* list = listIn(widgetIn(root, "ListView", GIFT_PANEL), "ListView", GIFT_PANEL);
    list->setVisible(false);
    // The hidden list only lends its first item as a pattern. The reference is captured by the
    // data source, which clones it for every new cell.
    engine::RefPtr<engine::Widget> cellTemplate(firstItem(list, "ListView", GIFT_PANEL));
    const std::vector<engine::Value> rows = giftRows(getOwnerGame()->uiServices().configData);
    engine::TableViewDataSource source;
    source.numberOfCells = [](engine::TableView&) { return TABLE_CELLS; };
    source.cellSize = [](engine::TableView&, std::size_t) {
        return engine::Size(CELL_WIDTH, CELL_HEIGHT);
    };
    // Supplies the cell for an index. A recycled cell still has its content under CONTENT_TAG and
    // is only filled anew; when none is free, a cell is made and given a clone of the template.
    source.cellAtIndex = [this, cellTemplate, rows](engine::TableView& table, std::size_t i) {
        print("+=================" + std::to_string(i));
        engine::RefPtr<engine::TableViewCell> cell = table.dequeueCell();
        engine::Widget* content = nullptr;
        if (cell) {
            content = dynamic_cast<engine::Widget*>(cell->getChildByTag(CONTENT_TAG));
        } else {
            cell = engine::TableViewCell::create();
            engine::RefPtr<engine::Widget> made = cellTemplate->clone();
            made->setVisible(true);
            // With touch off the content does not take the touch for itself, which leaves it to
            // the table's cell handler.
            made->setTouchEnabled(false);
            // Anchor and position at zero put the content's lower left corner on the cell's.
            made->setAnchorPoint({0, 0});
            made->setPosition({0, 0});
            made->setTag(CONTENT_TAG);
            cell->addChild(made);
            content = made.get();
        }
        // Cell i shows row i + 1, and row 0 once the rows run out. With ten rows, cells 0 to 8
        // show rows 1 to 9 and cells 9 to 249 show row 0. Icons are kept, because cells come back
        // through reuse.
        if (content) renderGiftRow(content, i + 1 < rows.size() ? rows[i + 1] : rows[0], true);
        return cell;
    };
    auto table = engine::TableView::create(source, engine::Size(600, 600));
    table->setDirection(engine::ScrollDirection::Vertical);
    // Counted from the middle of the window: a height of 960 gives 480 - 150 = 330.
    table->setPosition({0, engine::Director::current()->getWinSize().height / 2 - 150});
    table->setCellTouchedHandler([this](engine::TableView&, engine::TableViewCell& cell) {
        print("cell touched at index: " + std::to_string(cell.getIdx()));
    });
    getGameScene()->addChild(table);
    // Loading comes last, after the size, direction, position and touch handler have been set.
    table->reloadData();
}

// Times two ways of getting thirty copies of one item: pushing them into the list, and cloning the
// model without any list. The gap between the two figures is roughly what the list adds.
void TestState::testNewListView() {
    engine::Widget* root = layoutOnScene(BAG_PANEL);
    engine::ListView* list =
        listIn(widgetIn(root, "bgListView", BAG_PANEL), "bgListView", BAG_PANEL);
    engine::RefPtr<engine::Widget> model(firstItem(list, "bgListView", BAG_PANEL));
    list->setItemModel(model);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) list->pushBackDefaultItem();
    print("==========pushBackDefaultItem====================" +
          std::to_string(secondsSince(start)));
    // Restarted so that the first loop and its printing do not count towards the second figure.
    start = std::chrono::steady_clock::now();
    // The clones go into _keptAlive, so none is freed while the clock runs.
    for (int i = 0; i < 30; ++i) _keptAlive.push_back(model->clone());
    print("==========testNewListView====================" + std::to_string(secondsSince(start)));
}

void TestState::testRenderTableListView() {
    engine::Widget* root = layoutOnScene(BAG_PANEL);
    engine::ListView* list =
        listIn(widgetIn(root, "bgListView", BAG_PANEL), "bgListView", BAG_PANEL);
    // The first cell's button of the bag's row stands in for a title row.
    engine::Widget* title = widgetIn(root, "bgListView/Panel_item/itemBtn01/useBtn", BAG_PANEL);
    engine::Value groups = engine::Value::map({});
    engine::Value titles = engine::Value::map({});
    // Both maps use the same three keys, which is what ties a title to its group of two rows.
    for (const char* key : {"1", "2", "3"}) {
        groups.set(key, engine::Value::list({engine::Value::map({{"id", 1}, {"name", "2"}}),
                                             engine::Value::map({{"id", 2}, {"name", "2"}})}));
        titles.set(key, engine::Value::map({{"id", key}}));
    }
    component::ComponentUtils::renderTableListView(
        getOwnerGame()->uiServices(), list, title, groups, titles, engine::Value(),
        engine::Callback::bind(this, [this](const engine::Value& a) {
            print("listTypetitle: " + a.at(2)["listTypetitle"].toJson());
        }));
}

void TestState::testTopListView() {
    // The workshop's list of the produce tab: its rows carry "nameTxt".
    const std::string layout = "BarrackRecruitPanel";
    engine::Widget* root = layoutOnScene(layout);
    engine::ListView* list = listIn(widgetIn(root, "listView1", layout), "listView1", layout);
    // The first item serves as the model and also stays in the list, so the two pushes below bring
    // a list that started with one item to three.
    list->setItemModel(engine::RefPtr<engine::Widget>(firstItem(list, "listView1", layout)));
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    const char* names[] = {"0000000000000", "11111111111111111", "222222222222"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (auto* text =
                dynamic_cast<engine::Text*>(engine::findWidgetByPath(list->getItem(i), "nameTxt")))
            text->setString(names[i]);
    }
    engine::Widget* third = list->getItem(2);
    third->setTouchEnabled(true);
    // The listener sits on an item that the list owns. A strong reference back to the list would
    // close a ring that keeps all of them alive.
    engine::WeakRef<engine::ListView> listRef(list);
    third->addTouchEventListener([listRef](engine::Widget* item, engine::TouchEventType type) {
        engine::ListView* own = listRef.get();
        if (type != engine::TouchEventType::Ended || !own) return;
        // The item's top at the view's top: the content moves up by the item's distance from it.
        const double itemTop =
            item->getPositionY() + item->getContentSize().height * (1 - item->getAnchorPoint().y);
        // The lowest position allowed, where the content's top meets the view's top. It must not
        // exceed 0, as std::clamp needs its bounds in order, so the content has to be at least as
        // tall as the view.
        const double minY = own->getContentSize().height - own->getInnerContainerSize().height;
        // With a view of 400, content of 900 and an item top at 600, y is -200, inside the range
        // -500 to 0, and the item lands at the top. An item top at 300 would give 100, which is
        // held at 0.
        const double y = own->getContentSize().height - itemTop;
        own->setInnerContainerPosition(
            {own->getInnerContainerPosition().x, std::clamp(y, minY, 0.0)});
    });
}

void TestState::testExpandScrollView() {
    const std::string layout = "soldier_1";
    engine::Widget* root = layoutOnScene(layout);
    engine::ListView* list =
        listIn(widgetIn(root, "Panel10/listView", layout), "Panel10/listView", layout);
    list->setItemModel(engine::RefPtr<engine::Widget>(widgetIn(root, "Panel10/item", layout)));
    engine::Value rows = engine::Value::list();
    // The rows are empty maps, as the callback below uses only their number.
    for (int i = 0; i < 30; ++i) rows.push(engine::Value::map({}));
    engine::WeakRef<engine::ListView> listRef(list);
    auto updateData = engine::Callback::bind(this, [this, listRef, rows](const engine::Value& a) {
        engine::ListView* own = listRef.get();
        const int64_t index = a.at(1).asInt();
        // Leaves when the list is gone or the index lies outside the thirty rows, so the cast to
        // an unsigned index below cannot wrap.
        if (!own || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
        engine::Widget* item = own->getItem(static_cast<std::size_t>(index));
        // Items are made when first asked for. One push adds one item at the end, so index 3 is
        // met when the list holds three items; an index further ahead stays without an item and
        // the check below passes over it.
        if (!item) {
            own->pushBackDefaultItem();
            item = own->getItem(static_cast<std::size_t>(index));
        }
        if (item) item->setVisible(true);
        print("===========updateData====index=================" + std::to_string(index));
    });
    component::UiServices& ui = getOwnerGame()->uiServices();
    auto loader = engine::make<component::UIExpandListView>(ui.timers, ui.utils, ui.random, list,
                                                            630, 154, updateData);
    loader->initListViewData(rows);
    // The state holds the loader, which would otherwise end with this function.
    _keptAlive.push_back(loader);
}

}  // namespace game
