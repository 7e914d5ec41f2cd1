// The warehouse rows: the state against protection and capacity, the
// capacity bar, the ruined city's halved yields and its tip, and which rows a
// buff marks and what the tip lists of it.
#include "modules/warehouse/panel/WarehousePanel.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "component/TipLineLabel.h"
#include "component/UITip.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// One record of a buff list. The item decides which rows are marked; type and power decide whether
// the tip gets a line for it.
Value buff(int64_t item, int64_t type, int64_t power, int64_t value, int64_t remain) {
    return Value::map({{"itemId", item},
                       {"type", type},
                       {"powerId", power},
                       {"value", value},
                       {"remainTime", remain}});
}

struct WarehousePanelTest : CityScreenFixture {
    // Valid only while the module is open, as neither the module nor the view is checked.
    game::WarehousePanel& panel() {
        auto* module = dynamic_cast<game::WarehouseModule*>(state()->getModule("WarehouseModule"));
        return *module->getWarehouseView()->getWarehousePanel();
    }
    // The row widget at a position (0 silver, 1 iron, 2 stone, 3 wood, 4 food).
    engine::Node* row(int position) {
        // Gives null when the list is missing or has no such item. at() and label() pass that on,
        // while shown(), mark() and tip() need the row to exist.
        auto* list = dynamic_cast<engine::ListView*>(panel().getChildByName("resourcesListView"));
        engine::Widget* item = list ? list->getItem(static_cast<std::size_t>(position)) : nullptr;
        return item ? item->getChildByName("bgImg") : nullptr;
    }
    // A widget of a row; "barBgImg/..." reaches into the bar.
    engine::Node* at(int position, const std::string& path) {
        engine::Node* node = row(position);
        // Only the first slash splits the path, so it reaches exactly one level below a child of
        // the row.
        const std::size_t slash = path.find('/');
        if (node && slash != std::string::npos)
            return node->getChildByName(path.substr(0, slash))
                ->getChildByName(path.substr(slash + 1));
        return node ? node->getChildByName(path) : nullptr;
    }
    std::string label(int position, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(at(position, path));
        // The placeholder keeps a missing label apart from one whose text is empty.
        return text ? text->getString() : "<none>";
    }
    bool shown(int position, const std::string& path) {
        engine::Node* node = row(position)->getChildByName(path);
        return node && node->isVisible();
    }
    // The marker's image, by the frame it resolved to.
    std::string mark(int position) {
        // A hidden marker reads as the empty string, the same as a missing one, so a test can
        // compare with "" for an unmarked row.
        auto* image = dynamic_cast<engine::ImageView*>(row(position)->getChildByName("arrowImg"));
        return image && image->isVisible() ? image->getImage().name : "";
    }
    // The lines of the tip a tap on the row's tip button opens; a tap on
    // the tip closes it again.
    std::vector<std::string> tip(int position) {
        step(0.5);  // past the button lock
        tap(row(position)->getChildByName("tipBtn"));
        // The tip is looked up by its tag on the panel's parent, not among the panel's own
        // children.
        engine::Node* shown = panel().getParent()->getChildByTag(component::UITip::TAG);
        std::vector<std::string> lines;
        // No lines means that no tip opened.
        if (!shown) return lines;
        // The texts are read before the closing tap, because the tip's nodes are not to be relied
        // on afterwards.
        collect(shown, lines);
        // The closing tap goes to the tip's direct children that are layouts. The check below then
        // makes sure that the tip has really left the parent.
        for (const auto& part : shown->getChildren()) {
            if (auto* layer = dynamic_cast<engine::Layout*>(part.get())) tap(layer);
        }
        step(0.1);
        EXPECT_EQ(panel().getParent()->getChildByTag(component::UITip::TAG), nullptr);
        return lines;
    }
    // Walks the tree in child order and stops at each TipLineLabel, taking its direct text
    // children. Every coloured segment becomes an entry of its own, so the sizes the tests expect
    // count segments, not visual lines.
    static void collect(engine::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<component::TipLineLabel*>(node)) {
            for (const auto& segment : label->getChildren())
                if (auto* text = dynamic_cast<engine::Text*>(segment.get()))
                    out.push_back(text->getString());
            return;
        }
        for (const auto& child : node->getChildren()) collect(child.get(), out);
    }
};

TEST_F(WarehousePanelTest, StateFollowsProtectionFirstThenCapacity) {
    start();
    // 1000 is protected in every row. Amounts are 201 to 205 and capacities 51 to 55, listed here
    // in row order: stone reads 204 and 54, wood 203 and 53, so ids and positions do not run in
    // parallel.
    login({buildingRecord(1, 1, 5)}, {{P::POWER_warehouse_Yield, 1000},
                                      {201, 1500},
                                      {51, 1500},  // at capacity, unprotected
                                      {202, 900},
                                      {52, 900},  // at capacity, protected
                                      {204, 1200},
                                      {54, 2400},  // between
                                      {203, 0},
                                      {53, 0},  // protected, no capacity
                                      {205, 3000},
                                      {55, 2000}});  // past capacity
    openModule("WarehouseModule");
    struct Case {
        int position;
        int text;
        engine::Color3B colour;
        double bar;
        std::string capacity;
    };
    using framework::ColorUtils;
    // Iron is full at 900 of 900 but lies under the protected 1000, so it reads as protected.
    // Silver at 1500 of 1500 is above it and reads as full. Stone at 1200 of 2400 is in between,
    // with the bar at 50. Wood's capacity of 0 still gives a bar of 100, and food's 3000 of 2000
    // is held at 100.
    for (const Case& c : {Case{0, 1006, ColorUtils::wordRedColor, 100, "1.50K/1.50K"},
                          Case{1, 1004, ColorUtils::wordGreenColor, 100, "900/900"},
                          Case{2, 1005, ColorUtils::wordWhiteColor, 50, "1.20K/2.40K"},
                          Case{3, 1004, ColorUtils::wordGreenColor, 100, "0/0"},
                          Case{4, 1006, ColorUtils::wordRedColor, 100, "3.00K/2.00K"}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(label(c.position, "stateLab"), word(c.text));
        auto* state = dynamic_cast<engine::Text*>(row(c.position)->getChildByName("stateLab"));
        EXPECT_EQ(state->getTextColor(), engine::Color4B(c.colour, 255));
        auto* bar = dynamic_cast<engine::LoadingBar*>(at(c.position, "barBgImg/capacityBar"));
        // Ends the test before the bar is used if the cast found none.
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.bar);
        EXPECT_EQ(label(c.position, "barBgImg/capacityLab"), c.capacity);
        // The login gives neither buffs nor a low city state, so both the marker and the button
        // that would explain it stay away.
        EXPECT_EQ(mark(c.position), "") << "no buff, no ruins";
        EXPECT_FALSE(shown(c.position, "tipBtn"));
    }
    EXPECT_EQ(label(0, "nameLab"), "银两") << "ResourceConfig's name";
}

TEST_F(WarehousePanelTest, TheFirstRowStartsUnderTheHeader) {
    start();
    login({buildingRecord(1, 1, 5)}, {{P::POWER_warehouse_Yield, 1000}});
    openModule("WarehouseModule");
    step(1);  // the list is fitted under the header after the rows are drawn
    auto* list = dynamic_cast<engine::ListView*>(panel().getChildByName("resourcesListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 5u);
    // Gives the world height of a node's upper edge. World coordinates are needed because header,
    // list and rows have different parents.
    auto top = [](engine::Node* node) {
        return node->convertToWorldSpace({0, node->getContentSize().height}).y;
    };
    engine::Node* header = panel().getChildByName("topPanel");
    // Local height 0 is the header's lower edge. World y grows upwards, so "under the header"
    // means a smaller or equal y.
    const double headerBottom = header->convertToWorldSpace({0, 0}).y;
    // The half unit allows for rounding in the layout.
    EXPECT_LE(top(list), headerBottom + 0.5) << "the list starts under the header";
    EXPECT_LE(top(list->getItem(0)), top(list) + 0.5) << "the first row is not cut";
    // The bound from below catches a first row that is scrolled or pushed down: it may start at
    // most 20 units under the list's top.
    EXPECT_GE(top(list->getItem(0)), top(list) - 20) << "and starts the list";
    stage.render("WarehousePanel-first-row");
}

TEST_F(WarehousePanelTest, ARuinedCityHalvesEveryYieldButNotTheProtection) {
    start();
    // 100 of 1000 on the two boom attributes puts the city in ruins. The yields are 57 to 61 in
    // row order, where stone again takes the higher id, 60, and wood 59.
    login({buildingRecord(1, 1, 5)}, {{P::POWER_boom, 100},
                                      {P::POWER_boomUpLimit, 1000},
                                      {P::POWER_warehouse_Yield, 5000},
                                      {57, 25},
                                      {58, 40},
                                      {60, 3},
                                      {59, 0},
                                      {61, 2500}});
    openModule("WarehouseModule");
    // Each is half of the login's value, with fractions kept: 25 gives 12.5, 3 gives 1.5, and 2500
    // gives 1250, written 1.25K. Wood's 0 stays 0 but its row is marked like the others.
    const std::vector<std::string> yields = {"12.5", "20", "1.5", "0", "1.25K"};
    for (int position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(label(position, "resYield"), yields[position]);
        EXPECT_EQ(mark(position), "images/gui/State_sub.png");
        EXPECT_TRUE(shown(position, "tipBtn"));
    }
    // The halving is done in the record and not only in the label, so whatever reads the record
    // sees 12.5 too.
    EXPECT_EQ(panel().getRecords().at(0)["yield"], Value(12.5));
    stage.render("WarehousePanel-ruined");
    std::vector<std::string> top;
    collect(panel().getChildByName("topPanel"), top);
    // The protection in the header is the login's 5000 in full, written 5.00K.
    EXPECT_EQ(top, (std::vector<std::string>{word(1001), "5.00K", word(1010)}));

    const std::vector<std::string> lines = tip(0);
    // The size is asserted first because the lines are then read by index.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "银两产量：12.5/小时");
    EXPECT_EQ(lines[1], word(100001));
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the sentence and leaves its rest open.
    EXPECT_EQ(lines.back().rfind("城池处于废墟状态", 0), 0u) << lines.back();
}

TEST_F(WarehousePanelTest, BuffsMarkTheirRowsAndTheTipListsOnlyYieldBuffs) {
    start();
    struct Case {
        const char* what;
        Value buffs;
        std::vector<bool> marked;  // by position
        std::size_t ironTipLines;
    };
    // Marking goes by item: 3111 marks iron whatever its type, 3192 and 3193 mark all rows. The
    // tip is stricter. The iron item adds its segment with type 3 but not with type 5, and the
    // all-resource item with attribute 79 but not with 80. A listed buff makes 3 segments, an
    // unlisted one 2.
    const std::vector<Case> cases = {
        {"an iron yield buff",
         Value::list({buff(3111, 3, 70, 20, 3600)}),
         {false, true, false, false, false},
         3},
        {"an iron buff of another kind",
         Value::list({buff(3111, 5, 70, 20, 3600)}),
         {false, true, false, false, false},
         2},
        {"an all-resource item on attribute 79",
         Value::list({buff(3192, 4, 79, 10, 120)}),
         {true, true, true, true, true},
         3},
        {"an all-resource item on another attribute",
         Value::list({buff(3193, 4, 80, 10, 120)}),
         {true, true, true, true, true},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new login replaces the buffs of the case before. The city is not in ruins here, so a
        // mark can only come from a buff.
        login({buildingRecord(1, 1, 5)}, {{58, 100}}, c.buffs);
        openModule("WarehouseModule");
        for (int position = 0; position < 5; ++position) {
            EXPECT_EQ(mark(position), c.marked[position] ? "images/gui/State_add.png" : "")
                << position;
            EXPECT_EQ(shown(position, "tipBtn"), c.marked[position]) << position;
        }
        // Iron is the row that is marked in all four cases, so its tip button is there to tap each
        // time.
        const std::vector<std::string> lines = tip(1);
        EXPECT_EQ(lines.size(), c.ironTipLines);
        // The screen is closed so that the next case opens it anew and reads its own buffs.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "WarehouseModule"}}));
        step(0.5);
    }
}

}  // namespace
}  // namespace entrytest

namespace entrytest {
namespace {

TEST_F(WarehousePanelTest, EachRowsGetButtonAsksForItsResourcesItems) {
    start();
    std::vector<int64_t> asked;
    engine::Callback answer;
    // Stands in for the popup: it notes the resource type asked for and keeps the panel's
    // callback, so the test can answer in the player's place. It refers to locals of this test and
    // must not be called after it.
    game->cityDialogs().showResourceBuy = [&](framework::BasicPanel&, int64_t type,
                                              const engine::Callback& onItemReq) {
        asked.push_back(type);
        answer = onItemReq;
    };
    login({buildingRecord(1, 1, 5)});
    openModule("WarehouseModule");
    // Tapped out of order, so that the types can't come from the order of the taps. The type is
    // the position plus one: row 2 asks for 3, row 0 for 1 and row 4 for 5.
    for (int position : {2, 0, 4}) {
        step(0.5);  // past the button lock
        tap(row(position)->getChildByName("getBtn"));
    }
    EXPECT_EQ(asked, (std::vector<int64_t>{3, 1, 5})) << "stone, silver, food";
    // Answers through the callback of the last popup. The panel must turn that answer into the
    // 90001 request, with itemID sent as typeId.
    answer(Value::map({{"type", 0}, {"itemID", 3041}, {"num", 1}}));
    EXPECT_EQ(sent(90001), (std::vector<std::string>{R"({"typeId":3041,"num":1})"}));
}

}  // namespace
}  // namespace entrytest
