// The ordnance screen over the real stores: the slots' unlock labels by the
// role's level, the worn parts' icons and totals, the slot marks and the
// neighbour pages' counts in the ring of pages, the part offered for an
// empty slot (and worn through the store), the page kept between openings,
// the swipe's threshold and the store's events redrawing the page.
#include "modules/parts/PartsModule.h"

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Text.h"

#include "ActivityScreenFixture.h"
#include "modules/parts/panel/PartsMainPanel.h"
#include "modules/parts/view/PartsView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::PartsMainPanel;

// A part of row (quality - 1) * 1000 + kind * 100 + slot; worn when position is 1.
Value partOf(const char* id, int quality, int kind, int slot, int position, int strength = 100, int strengthen = 0,
           int remould = 0) {
    // Ids are plain text here, so they can be compared directly with the JSON of a request. As an
    // example of the row number, quality 5, kind 1 and slot 5 give 4 * 1000 + 100 + 5 = 4105.
    return Value::map({{"id", id},
                       {"typeid", (quality - 1) * 1000 + kind * 100 + slot},
                       {"type", kind},
                       {"part", slot},
                       {"quality", quality},
                       {"strgthlv", strengthen},
                       {"remoulv", remould},
                       {"strength", strength},
                       {"position", position}});
}

struct PartsModuleTest : ActivityScreenFixture {
    // Power 110 carries the role's level, which decides the slots that are unlocked. At the
    // default of 30 the first five are open.
    void login(const Value& parts, int64_t level = 30) { loginWith({{110, level}}, "odInfos", parts); }
    void open() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "PartsModule"}}));
        step(0.7);
    }
    void close() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "PartsModule"}}));
        step(0.7);
    }
    PartsMainPanel& main() {
        // Nothing is checked on the way to the panel, so open() must have run in the current game.
        return *dynamic_cast<game::PartsModule*>(state()->getModule("PartsModule"))->getPartsView()->getMainPanel();
    }
    void press(const std::string& path) {
        tap(main().getChildByName(path));
        step(0.7);
    }
    void swipe(double dx) {
        // The sign of dx is the direction of the finger: a drag to the left, with dx below 0, goes
        // on to the next page, and a drag to the right goes back.
        const engine::Vec2 from{320, 500};
        stage.director.getTouchDispatcher().drag(from, from + engine::Vec2{dx, 0});
        step(0.7);
    }
    std::string label(const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(main().getChildByName(path));
        return text ? text->getString() : "<none>";
    }
    bool shown(const std::string& path) {
        engine::Node* node = main().getChildByName(path);
        return node && node->isVisible();
    }
    // Panel_page0 carries the page in view whatever its index: the tests read the same paths after
    // turning to page 2 or 4.
    static std::string slot(int part) { return "Panel_page0/Button_part" + std::to_string(part); }
    // The first four entries are the attribute sums in the order of their labels, and the fifth is
    // the summed strength of the page's worn parts.
    std::vector<std::string> totals() {
        std::vector<std::string> all;
        for (int i = 1; i <= 4; ++i) all.push_back(label("Panel_page0/Label_attrAddNum" + std::to_string(i)));
        all.push_back(label("Panel_page0/Label_intensifyNum"));
        return all;
    }
    std::vector<int> marked() {
        std::vector<int> slots;
        for (int p = 1; p <= PartsMainPanel::SLOTS; ++p)
            if (shown(slot(p) + "/Panel_enableTag")) slots.push_back(p);
        return slots;
    }
    // The neighbour badges' counts, "-" for a hidden one.
    std::pair<std::string, std::string> badges() {
        // The second parameter hides the member function of the same name, which is why the lambda
        // has to call this->label.
        auto count = [this](const char* panel, const char* label) {
            const std::string path = std::string("pagePanel/") + panel;
            return shown(path) ? this->label(path + "/" + label) : std::string("-");
        };
        return {count("Panel_leftNumBg", "Label_leftNum"), count("Panel_rightNumBg", "Label_rightNum")};
    }
};

TEST_F(PartsModuleTest, SlotsShowTheirUnlockLevelsAndOpenByTheRolesLevel) {
    const std::vector<std::string> levels = {"Lv.18", "Lv.18", "Lv.20", "Lv.25", "Lv.30", "Lv.40", "Lv.55", "Lv.60"};
    // The screen opens from level 21 (FunctionOpenConfig).
    struct Case { int64_t level; int open; } cases[] = {{21, 3}, {30, 5}, {60, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        login(Value::list(), c.level);
        open();
        for (int p = 1; p <= PartsMainPanel::SLOTS; ++p) {
            // The text is expected on open slots as well, although the label is hidden there.
            EXPECT_EQ(label(slot(p) + "/Label_limitLv"), levels[p - 1]) << p;
            EXPECT_EQ(shown(slot(p) + "/lockImg"), p > c.open) << p;
            EXPECT_EQ(shown(slot(p) + "/Label_limitLv"), p > c.open) << p;
        }
        endRun();
    }
}

TEST_F(PartsModuleTest, APageShowsItsWornPartsAndTheirTotals) {
    // Two parts of kind 1 are worn, in slots 1 and 5, while the kind 2 part lies in the warehouse.
    // That is why the first page, which shows kind 2, has neither icons nor totals.
    login(Value::list({partOf("part0001", 5, 1, 1, 1, 300), partOf("part0002", 5, 1, 5, 1, 450, 2, 1),
                       partOf("part0003", 3, 2, 2, 0)}));
    open();
    EXPECT_EQ(main().getIndex(), 1);
    // getPages() counts from 0 and getIndex() from 1, so entry 0 is page 1.
    EXPECT_EQ(main().getPages()[0].type, 2) << "the infantry's page comes first";
    EXPECT_EQ(totals(), (std::vector<std::string>{"+0%", "+0%", "+0", "+0", "0"}));
    for (int p = 1; p <= PartsMainPanel::SLOTS; ++p) EXPECT_EQ(main().slotIcon(p), nullptr) << p;

    press("pagePanel/Button_moveRigth");
    ASSERT_EQ(main().getIndex(), 2);
    // The life sum is 1.75 for row 4101 plus 16.5 for row 4105 at levels 2 and 1, which makes
    // 18.25. The 9.9 comes from 4105 alone, and the strengths 300 and 450 add up to 750.
    EXPECT_EQ(totals(), (std::vector<std::string>{"+18.25%", "+0%", "+9.9", "+0", "750"}));
    for (int p = 1; p <= PartsMainPanel::SLOTS; ++p)
        EXPECT_EQ(main().slotIcon(p) != nullptr, p == 1 || p == 5) << p;
    ASSERT_NE(main().slotIcon(5), nullptr);
    EXPECT_EQ(main().slotIcon(5)->_data["parts"]["id"].asText(), "part0002");
    EXPECT_TRUE(main().slotIcon(5)->_data["isInPartsMainPanel"].asBool());
    step(1);
    stage.render("PartsMainPanel");

    // The take-off's reply moves the part to the warehouse; its events redraw the page.
    main().onWearTouchHandler(main().slotIcon(5)->_data);
    EXPECT_EQ(sent(130105), std::vector<std::string>{R"({"id":"part0002"})"});
    // The reply carries no part list, only the result, so the store itself has to change the
    // part's position for the page to follow.
    game->netChannel().deliver(13, 130105, Value::map({{"rs", 0}}));
    step(0.5);
    // Row 4101 alone is left with its 1.75 and its strength of 300. Slot 5 is now empty with a
    // fitting part in store, so it gets the mark, and the warehouse holds the part taken off next
    // to part0003.
    EXPECT_EQ(totals(), (std::vector<std::string>{"+1.75%", "+0%", "+0", "+0", "300"}));
    EXPECT_EQ(marked(), std::vector<int>{5});
    EXPECT_EQ(label("Button_warehouse/Panel_numBg/Label_num"), "2");
}

TEST_F(PartsModuleTest, MarksAndNeighbourCountsFollowTheRingOfPages) {
    // Kinds by page: 2, 1, 3, 4.
    login(Value::list({partOf("a0000000", 2, 2, 1, 0), partOf("b0000000", 2, 2, 2, 0), partOf("c0000000", 2, 2, 3, 1),
                       partOf("d0000000", 2, 2, 3, 0), partOf("e0000000", 2, 1, 4, 0), partOf("f0000000", 2, 4, 7, 0),
                       partOf("g0000000", 2, 4, 8, 0), partOf("h0000000", 3, 4, 8, 0)}),
          21);
    open();
    struct Step { const char* turn; int page; std::vector<int> marks; std::pair<std::string, std::string> badges; };
    // The badges count marked slots and not parts: kind 4 has three stored parts but only slots 7
    // and 8, so page 1 shows 2 on its left. The ring closes there, since the left neighbour of
    // page 1 is page 4. Page 3 has no parts, and its badge is hidden instead of showing 0.
    const Step steps[] = {
        {"", 1, {1, 2}, {"2", "1"}},  // a locked slot is marked too; worn slot 3 is not
        {"pagePanel/Button_moveLeft", 4, {7, 8}, {"-", "2"}},
        {"pagePanel/Button_moveRigth", 1, {1, 2}, {"2", "1"}},
        {"pagePanel/Button_moveRigth", 2, {4}, {"2", "-"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        // The first step has an empty path and checks the page as it was opened.
        if (*s.turn) press(s.turn);
        EXPECT_EQ(main().getIndex(), s.page);
        EXPECT_EQ(marked(), s.marks);
        EXPECT_EQ(badges(), s.badges);
        // The selection marker has to stand at the same x as the dot of the current page.
        EXPECT_EQ(main().getChildByName("Panel_pageTag/Image_pageSelect")->getPosition().x,
                  main().getChildByName("Panel_pageTag/Image_page" + std::to_string(s.page))->getPosition().x);
    }
    // The first argument is the kind, not the page: kind 2 has a worn part in slot 3, while page 2
    // shows kind 1. The stored part for the same slot does not change the state, because worn
    // comes first.
    EXPECT_EQ(main().slotState(2, 3), PartsMainPanel::WORN);
    // All stored parts count here, whatever their kind or slot: eight parts less the worn one.
    EXPECT_EQ(label("Button_warehouse/Panel_numBg/Label_num"), "7");
}

TEST_F(PartsModuleTest, WithoutPartDataThePageIsEmptyAndTheBadgesHidden) {
    // The login carries no odInfos at all, which is a different case from the empty list used
    // elsewhere: the store has received no part data.
    loginWith({{110, 30}}, "unrelated", Value());
    open();
    EXPECT_EQ(totals(), (std::vector<std::string>{"+0%", "+0%", "+0", "+0", "0"}));
    EXPECT_FALSE(shown("Button_warehouse/Panel_numBg"));
    EXPECT_EQ(marked(), std::vector<int>{});
    EXPECT_EQ(badges(), (std::pair<std::string, std::string>{"-", "-"}));
    // The offer panel is detected by the number of live objects of its type, so the count before
    // the tap serves as the base for comparison.
    const std::size_t before = engine::live::count("UIWatchOrdnance");
    press(slot(1));
    EXPECT_EQ(engine::live::count("UIWatchOrdnance"), before) << "nothing to offer";
}

TEST_F(PartsModuleTest, AnEmptySlotOffersTheBestStoredPartAndWearsIt) {
    // Quality decides before strength: the part of quality 4 with strength 100 is offered ahead of
    // the one of quality 3 with 900. The strongest part of all is of kind 1 and does not belong on
    // this page.
    login(Value::list({partOf("strong03", 3, 2, 4, 0, 900), partOf("weakq4q4", 4, 2, 4, 0, 100),
                       partOf("other005", 5, 1, 4, 0, 999)}),
          21);
    open();
    const std::size_t before = engine::live::count("UIWatchOrdnance");
    press(slot(4));  // locked below level 25, offered all the same
    ASSERT_GT(engine::live::count("UIWatchOrdnance"), before);
    // The search starts at the main panel's parent because the offer is not looked for inside the
    // main panel itself.
    engine::Node* wear = find(main().getParent(), "equipBtn");
    ASSERT_NE(wear, nullptr);
    EXPECT_TRUE(wear->isVisible());
    tap(wear);
    EXPECT_EQ(sent(130104), std::vector<std::string>{R"({"id":"weakq4q4"})"});
}

TEST_F(PartsModuleTest, SwipesOfMoreThanThirtyPointsTurnAndTheLastPageIsKept) {
    login(Value::list());
    open();
    EXPECT_TRUE(main().isSwipeAttached());
    // The limit is strict in both directions: 30 points leave the page as it is and 31 turn it.
    // The walk ends on page 3, so the check after reopening can tell a kept page from a reset to
    // page 1.
    struct Step { double dx; int page; } steps[] = {{-30, 1}, {-31, 2}, {-31, 3}, {30, 3}, {31, 2}, {-40, 3}};
    for (const Step& s : steps) {
        swipe(s.dx);
        EXPECT_EQ(main().getIndex(), s.page) << s.dx;
    }
    close();
    open();
    EXPECT_EQ(main().getIndex(), 3);
    // Closing and reopening must leave the swipe working, not just the page number in place.
    EXPECT_TRUE(main().isSwipeAttached());
}

}  // namespace
}  // namespace entrytest
