// The instance screen: the campaign tab's rows (the newest with its rank,
// the locked next chapter on top, the stars for a share of the stars won),
// the adventures tab's rows and badge, the position levels of the
// adventures, and the tab an opening or a return lands on.
#include "modules/instance/InstanceModule.h"

#include <gtest/gtest.h>

#include "DungeonScreenFixture.h"
#include "engine/ui/ListView.h"
#include "framework/utils/ColorUtils.h"
#include "modules/instance/panel/ExplorePanel.h"
#include "modules/instance/panel/InstancePanel.h"
#include "modules/instance/panel/InstanceRows.h"
#include "modules/instance/panel/WorkPanel.h"
#include "modules/instance/view/InstanceView.h"

namespace entrytest {
namespace {

using engine::Value;

// Opens the instance screen on chapter and adventure lists made by the test and reads back the
// rows, stars, badge and active tab. A test enters the game with chosen attributes, stores the
// lists through the dungeon proxy and only then opens the module, though a later list also redraws
// an open screen. Taps on rows lead to a refusal or to the dungeon screen, and the proxy's current
// type and ID show what was chosen. Closing the dungeon screen must bring the player back to the
// tab the choice came from.
Value chapter(int64_t id, int64_t star, int64_t total, int64_t box = 0) {
    return Value::map({{"id", id}, {"star", star}, {"totalStar", total}, {"haveBox", box}});
}

// Both totals are fixed: a count of 3 reads as "3/5" on the row, and the length shows as "4". A
// total of 0 stars stands for an adventure without stars to win.
Value adventure(int64_t id, int64_t count, int64_t star = 0, int64_t total = 0) {
    return Value::map({{"id", id},
                       {"count", count},
                       {"star", star},
                       {"totalStar", total},
                       {"len", 4},
                       {"totalCount", 5},
                       {"haveBox", 0}});
}

// Helpers to fill the lists, open and close the screen, and read widgets by path. Those that reach
// the view need the module open first, since they use its pointers unchecked.
struct InstanceModuleTest : DungeonScreenFixture {
    void list(std::vector<Value> chapters, std::vector<Value> adventures = {},
              int64_t passAll = 0) {
        // Pushing keeps the order given, and the campaign tests pass the newest chapter first, as
        // the rows are expected to appear.
        Value infos = Value::list(), explore = Value::list();
        for (auto& c : chapters) infos.push(c);
        for (auto& a : adventures) explore.push(a);
        dungeons().setDungeonListInfos(Value::map(
            {{"dungeoInfos", infos}, {"dungeoExplore", explore}, {"isPassAll", passAll}}));
        // Lets the change reach an open screen before the test reads its rows.
        step(0.1);
    }
    // An empty panel name is a plain opening; a name such as "ExplorePanel" asks for that tab.
    void openInstance(const std::string& panelName = "") {
        openModule("InstanceModule", panelName);
        step(0.5);
    }
    void closeModule(const std::string& name) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", name}}));
        // A full second lets the closing finish, so that the next opening or the return to the
        // screen below starts from a settled state.
        step(1);
    }
    game::InstanceView& view() {
        return *dynamic_cast<game::InstanceModule*>(state()->getModule("InstanceModule"))
                    ->getInstanceView();
    }
    game::WorkPanel& work() { return *view().getWorkPanel(); }
    game::ExplorePanel& explore() { return *view().getExplorePanel(); }
    // The rows shown, top first.
    std::vector<engine::Widget*> rows(engine::ListView* list) {
        std::vector<engine::Widget*> out;
        for (const auto& item : list->getItems())
            if (item->isVisible()) out.push_back(item.get());
        return out;
    }
    // Counts the visible widgets Mxing1 to Mxing3, the filled stars. The tests look at "Axing1"
    // separately to see whether a row has stars at all.
    static int filledStars(engine::Widget* row) {
        int n = 0;
        for (int s = 1; s <= 3; ++s)
            n += shown(
                framework::BasicPanel::child<engine::Widget>(row, "Mxing" + std::to_string(s)));
        return n;
    }
    static bool part(engine::Widget* row, const std::string& path) {
        return shown(framework::BasicPanel::child<engine::Widget>(row, path));
    }
    // Tab item 2 is the adventures tab, the one that carries the attempts badge.
    bool badgeShown() {
        engine::Widget* tab = view().getInstancePanel()->getTabs()->getTabItem(2);
        return shown(framework::BasicPanel::child<engine::Widget>(tab, "Image_tip"));
    }
    std::string badge() {
        engine::Widget* tab = view().getInstancePanel()->getTabs()->getTabItem(2);
        return label(tab, "Image_tip/count");
    }
};

TEST_F(InstanceModuleTest, TheStarsOfAShare) {
    struct Case {
        double percent;
        int stars;
    };
    // The limits 66 and 33 are inclusive, and three stars need the full 100: 35 of 36 is 97.2 and
    // still gives two. The shares are computed in floating point, so 24 of 36 is 66.67 and stays
    // above the limit.
    for (const Case& c : {Case{100, 3}, Case{24.0 * 100 / 36, 2}, Case{35.0 * 100 / 36, 2},
                          Case{66, 2}, Case{65.9, 1}, Case{33, 1}, Case{32.9, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(game::InstanceRows::starsFor(c.percent), c.stars);
    }
}

TEST_F(InstanceModuleTest, TheCampaignTabListsTheChaptersNewestFirstUnderTheLockedNextOne) {
    struct Case {
        const char* name;
        std::vector<Value> chapters;
        int64_t passAll;
        std::vector<int64_t> ids;  // rows top first; a negative id is the locked row
    };
    enter();
    // The locked row appears above chapter 103 as 104, but not once all is passed, not above
    // chapter 124, the last one, and not for an empty list.
    for (const Case& c : std::vector<Case>{
             {"open",
              {chapter(103, 0, 36), chapter(102, 35, 36, 1), chapter(101, 36, 36)},
              0,
              {-104, 103, 102, 101}},
             {"all passed", {chapter(102, 36, 36), chapter(101, 36, 36)}, 1, {102, 101}},
             {"the last chapter", {chapter(124, 0, 36), chapter(123, 36, 36)}, 0, {124, 123}},
             {"none", {}, 0, {}}}) {
        SCOPED_TRACE(c.name);
        list(c.chapters, {}, c.passAll);
        openInstance();
        ASSERT_TRUE(work().isVisible());
        const std::vector<engine::Widget*> shownRows = rows(work().getList());
        // Must stop the case on a mismatch, because the loop below indexes the shown rows by the
        // expected IDs.
        ASSERT_EQ(shownRows.size(), c.ids.size());
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            SCOPED_TRACE(c.ids[i]);
            engine::Widget* row = shownRows[i];
            const bool locked = c.ids[i] < 0;
            // The newest chapter sits at index 1 under a locked row and at index 0 without one.
            // Once everything is passed no row counts as newest, so all of them show the passed
            // mark.
            const bool newest = !locked && c.passAll == 0 && i == (c.ids[0] < 0 ? 1u : 0u);
            EXPECT_EQ(row->isTouchEnabled(), !locked);
            EXPECT_EQ(part(row, "Image_cover"), locked);
            EXPECT_EQ(part(row, "passImg"), !locked && !newest);
            EXPECT_EQ(part(row, "people"), locked || newest) << "the newest shows its rank";
            if (locked) {
                EXPECT_EQ(label(row, "Label_6_1"), "通关冀州后开启");
                EXPECT_EQ(row->getColor(), framework::ColorUtils::wordGrayColor);
                EXPECT_FALSE(part(row, "count"));
                EXPECT_EQ(filledStars(row), 0);
                EXPECT_FALSE(part(row, "Axing1"));
            }
        }
        // Each case opens the screen afresh, so the rows of one list cannot hide a mistake in the
        // next.
        closeModule("InstanceModule");
    }
    // The first row is the locked chapter 104 again, so chapter 103 is at index 1, 102 at 2 and
    // 101 at 3.
    list({chapter(103, 0, 36), chapter(102, 35, 36, 1), chapter(101, 24, 36)});
    openInstance();
    std::vector<engine::Widget*> shownRows = rows(work().getList());
    ASSERT_EQ(shownRows.size(), 4u);
    EXPECT_EQ(label(shownRows[1], "people"), "里长") << "chapter 103 needs rank 3";
    EXPECT_EQ(label(shownRows[2], "count"), "35/36");
    EXPECT_EQ(filledStars(shownRows[2]), 2) << "35 of 36 is 97 %";
    EXPECT_TRUE(part(shownRows[2], "box"));
    EXPECT_EQ(filledStars(shownRows[3]), 2) << "24 of 36 is 66.7 %";
    EXPECT_EQ(label(work(), "downPanel/body"), "10/20");
    stage.render("WorkPanel");

    // The row object that showed the locked row shows a chapter again, and back.
    list({chapter(124, 0, 0), chapter(123, 36, 36)});
    // The list changed while the screen was open, so the visible rows are collected again; the
    // four rows have become two.
    shownRows = rows(work().getList());
    ASSERT_EQ(shownRows.size(), 2u);
    // Touch, colour and cover were all altered when this top row was locked. A redraw has to set
    // each of them back, since a reused widget keeps whatever it is not told to change.
    EXPECT_TRUE(shownRows[0]->isTouchEnabled());
    EXPECT_EQ(shownRows[0]->getColor(), engine::Color3B::white());
    EXPECT_FALSE(part(shownRows[0], "Image_cover"));
    EXPECT_FALSE(part(shownRows[0], "count")) << "no stars to win shows no count";
    EXPECT_FALSE(part(shownRows[0], "Axing1"));
}

TEST_F(InstanceModuleTest, AChapterRowChecksTheRankAndReturnsToTheCampaignTab) {
    // Rank 2 lies between the needs of the two chapters tapped below: 103 needs 3 and 102 needs 2.
    enter({{P::POWER_militaryRank, 2}});
    list({chapter(103, 0, 36), chapter(102, 0, 36), chapter(101, 36, 36)});
    openInstance();
    // Index 1 is chapter 103, under the locked row. It can be touched, and the rank is checked at
    // the tap.
    tap(rows(work().getList())[1]);
    step(0.5);
    EXPECT_EQ(boxText(), "军衔达到里长才能进入该章节，是否前往提升军衔？");
    tapBox("okBtn");
    step(0.5);
    EXPECT_TRUE(state()->isModuleShow("PersonInfoModule")) << "the box opens the commander screen";
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         engine::Value::map({{"moduleName", "PersonInfoModule"}}));
    step(0.5);

    tap(rows(work().getList())[2]);
    step(0.5);
    ASSERT_TRUE(state()->isModuleShow("DungeonModule")) << "a rank equal to the need is enough";
    // The choice is left in the proxy as an ID and a type, 1 for a campaign chapter; the adventure
    // test expects type 2.
    EXPECT_EQ(dungeons().getCurrType().dungeonId, 102);
    EXPECT_EQ(dungeons().getCurrType().type, 1);
    // Closing the dungeon screen must show the instance screen again without another opening by
    // the test.
    closeModule("DungeonModule");
    ASSERT_TRUE(state()->isModuleShow("InstanceModule"));
    EXPECT_TRUE(work().isVisible());
    EXPECT_FALSE(explore().isVisible());
}

TEST_F(InstanceModuleTest, TheAdventuresOpenByPositionLevelAndTheirTabCountsTheAttempts) {
    struct Case {
        int64_t level;
        std::vector<Value> adventures;
        const char* badge;  // "" hidden
    };
    // At levels 17 and 34 the nine attempts of adventure 4 stay out of the badge, and at 34 the
    // other two have none left, so the badge is hidden.
    for (const Case& c :
         std::vector<Case>{{17, {adventure(1, 2), adventure(2, 3), adventure(4, 9)}, "5"},
                           {35, {adventure(1, 2), adventure(2, 3), adventure(4, 0)}, "6"},
                           {34, {adventure(1, 0), adventure(2, 0), adventure(4, 9)}, ""}}) {
        SCOPED_TRACE(c.level);
        enter({{P::POWER_level, c.level}});
        list({chapter(101, 0, 36)}, c.adventures);
        openInstance();
        // Tests the first character of the expected text: an empty string means that the badge
        // must be hidden, not that it shows nothing.
        EXPECT_EQ(badgeShown(), *c.badge != 0);
        if (*c.badge) {
            EXPECT_EQ(badge(), c.badge);
        }
        // Leaves the game so that the next case can enter it with its own level.
        endGame();
    }

    enter({{P::POWER_level, 17}});
    list({chapter(101, 0, 36)}, {adventure(1, 2, 12, 36), adventure(2, 3), adventure(4, 1)});
    openInstance("ExplorePanel");
    ASSERT_TRUE(explore().isVisible()) << "a quest naming the adventures opens on them";
    std::vector<engine::Widget*> shownRows = rows(explore().getList());
    ASSERT_EQ(shownRows.size(), 3u);
    EXPECT_EQ(label(shownRows[0], "name"), "匈奴远征");
    EXPECT_EQ(label(shownRows[0], "count"), "12/36");
    // 12 of 36 is 33.3 %, just over the limit for one star.
    EXPECT_EQ(filledStars(shownRows[0]), 1);
    EXPECT_FALSE(part(shownRows[1], "count"));
    EXPECT_EQ(label(shownRows[1], "Label_20/len"), "4");
    EXPECT_EQ(label(shownRows[1], "Label_22/Label_23"), "3/5");
    stage.render("InstancePanel-explore");

    // The row at level 17 takes the tap and answers with a toast; the dungeon screen must stay
    // closed.
    tap(shownRows[1]);
    step(0.5);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "主公等级达到18级开启")
        << "the second position needs 18, not the table's 21";
    EXPECT_FALSE(state()->isModuleShow("DungeonModule"));

    // The level rises while the tab is open, and the same row widget is tapped again, so the check
    // must read the level at the tap.
    attrs({{P::POWER_level, 18}});
    tap(shownRows[1]);
    step(0.5);
    ASSERT_TRUE(state()->isModuleShow("DungeonModule"));
    EXPECT_EQ(dungeons().getCurrType().dungeonId, 2);
    EXPECT_EQ(dungeons().getCurrType().type, 2);
    // The position is kept beside the ID. Both are 2 here, as adventure 2 stands second in the
    // list.
    EXPECT_EQ(dungeons().getExploreIndex(), 2);
    closeModule("DungeonModule");
    ASSERT_TRUE(state()->isModuleShow("InstanceModule"));
    EXPECT_TRUE(explore().isVisible()) << "an adventure returns to the adventures tab";

    // The adventures tab was the last one shown. Opening again without a panel name must not
    // remember it.
    closeModule("InstanceModule");
    openInstance();
    EXPECT_TRUE(work().isVisible()) << "a plain opening lands on the campaign tab";
}

}  // namespace
}  // namespace entrytest
