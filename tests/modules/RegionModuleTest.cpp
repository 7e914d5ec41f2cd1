// The campaign regions screen: the chapter map's tiles with their stars,
// passed marks, box and newest-chapter markers and scroll; a chapter's tap
// with its rank check and tap lock; the outer-region map's areas by level
// with their attempts, the expedition's stage and the way back; and where
// the screen lands when it is opened and returned to.
#include "modules/region/RegionModule.h"

#include <gtest/gtest.h>

#include "DungeonScreenFixture.h"
#include "FakeNeighbours.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "modules/region/panel/CenterRegionPanel.h"
#include "modules/region/panel/RegionPanel.h"
#include "modules/region/view/RegionView.h"

namespace entrytest {
namespace {

using engine::Value;

// A chapter as the server lists it. The box defaults to 0, which means there is none to claim, so
// leaving it out of a later listing takes the box marker away.
Value chapter(int64_t id, int64_t star, int64_t total, int64_t box = 0) {
    return Value::map({{"id", id}, {"star", star}, {"totalStar", total}, {"haveBox", box}});
}

// The count is the attempts left, not those used: adventure(1, 3) is shown as 3/5.
Value adventure(int64_t id, int64_t count, int64_t box = 0) {
    return Value::map({{"id", id}, {"count", count}, {"haveBox", box}});
}

// Runs the region screen over a fake expedition proxy. Tests call enter() first, then list(), then
// openRegion(), because the helpers for the two maps reach through the open module.
struct RegionModuleTest : DungeonScreenFixture {
    RegionModuleTest() {
        // The proxy is made by a factory, so the expedition pointer is null until the game has
        // built its proxies, and it is set anew for a game started later in the same test.
        setup.proxies["LimitExp"] = [this] {
            auto fake = engine::make<modulestest::FakeLimitExp>(journal);
            expedition = fake.get();
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
    }
    // A test may already have ended its game, hence the check. Ending it here, before the members
    // are destroyed, matters because the fake expedition writes into this fixture's journal.
    ~RegionModuleTest() override {
        if (game) endGame();
    }
    // Replaces the whole listing: list({}) leaves no chapters, and a call without adventures sends
    // an empty adventure list. The short step lets the screen redraw before a test reads it.
    void list(std::vector<Value> chapters, std::vector<Value> adventures = {}) {
        Value infos = Value::list(), explore = Value::list();
        for (auto& c : chapters) infos.push(c);
        for (auto& a : adventures) explore.push(a);
        dungeons().setDungeonListInfos(
            Value::map({{"dungeoInfos", infos}, {"dungeoExplore", explore}}));
        step(0.1);
    }
    // An empty name is the plain opening, which lands on the chapter map; "RegionPanel" lands on
    // the outer map.
    void openRegion(const std::string& panelName = "") {
        openModule("RegionModule", panelName);
        step(0.5);
    }
    game::RegionModule* region() {
        return dynamic_cast<game::RegionModule*>(state()->getModule("RegionModule"));
    }
    // Dereferences the module and its view unchecked, as outer() does, so the region screen has to
    // be open.
    game::CenterRegionPanel& chapters() { return *region()->getRegionView()->getCenterPanel(); }
    game::RegionPanel& outer() { return *region()->getRegionView()->getRegionPanel(); }
    std::string tileText(int64_t id, const std::string& path) {
        return label(chapters().getTile(id), "infoPanel/" + path);
    }
    bool passShown(int64_t id) {
        return shown(framework::BasicPanel::child<engine::Widget>(chapters().getTile(id),
                                                                  "infoPanel/passTxt"));
    }
    engine::Text* countLabel(int area) {
        return framework::BasicPanel::child<engine::Text>(outer().getArea(area),
                                                          "infoPanel/countTxt");
    }
    // Taps and lets the tap's action and the lock run out.
    void tapAndWait(engine::Node* node) {
        tap(node);
        // Outlasts the one-second tap lock, so a following tap is heard.
        step(1.1);
    }
    bool shownModule(const std::string& name) { return state()->isModuleShow(name); }
    // Closes through the module event, the way the game's own screens ask for it, so the manager's
    // return to the source screen is exercised too.
    void closeModule(const std::string& name) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", name}}));
        step(0.5);
    }

    std::vector<std::string> journal;
    // Borrowed: the game's reference keeps the fake alive, so the pointer must not be used after
    // endGame().
    modulestest::FakeLimitExp* expedition = nullptr;
};

// Covers three listings in turn: a mixed one, one where a further chapter has opened, and an empty
// one. Both filled listings put the newest chapter first, and the knife marker and the scroll
// follow that chapter.
TEST_F(RegionModuleTest, TheChapterMapShowsTheListedChaptersWithTheirMarksAndScrollsToTheNewest) {
    enter();
    list({chapter(103, 0, 0), chapter(102, 24, 36), chapter(101, 36, 36, 1)});
    openRegion();
    ASSERT_TRUE(chapters().isVisible());
    EXPECT_FALSE(outer().isVisible());
    struct Case {
        int64_t id;
        bool tile, pass, box, knife;
        std::string stars;
    };
    // A chapter counts as passed when its stars reach its total, so 36/36 passes and 24/36 does
    // not. Chapter 103 has 0 of 0 and therefore passes too, while still being the newest. Chapter
    // 104 is not listed: its tile exists but is hidden.
    for (const Case& c : std::vector<Case>{{101, true, true, true, false, "36/36"},
                                           {102, true, false, false, false, "24/36"},
                                           {103, true, true, false, true, "0/0"},
                                           {104, false, false, false, false, ""}}) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(chapters().getTile(c.id), nullptr);
        EXPECT_EQ(shown(chapters().getTile(c.id)), c.tile);
        if (!c.tile) continue;
        // The two labels are compared joined together, "24/36" for chapter 102, so this fixes the
        // text a player reads across the pair and not which label holds the slash.
        EXPECT_EQ(tileText(c.id, "curStarTxt") + tileText(c.id, "maxStarTxt"),
                  c.stars.substr(0, c.stars.find('/')) + c.stars.substr(c.stars.find('/')));
        EXPECT_EQ(passShown(c.id), c.pass);
        EXPECT_EQ(chapters().hasBoxMarker(c.id), c.box);
        EXPECT_EQ(chapters().hasKnifeMarker(c.id), c.knife);
    }
    EXPECT_EQ(chapters().getStoredWidget("panel101"), chapters().getTile(101))
        << "the tutorial reaches the first chapter's tile";
    // The scroll that belongs to a tile is its centre as a share of 1920: a tile at x 860 that is
    // 200 wide has its centre at 960, which gives 50.
    auto percentOf = [this](int64_t id) {
        engine::Widget* tile = chapters().getTile(id);
        return (tile->getPositionX() + tile->getContentSize().width / 2) / 1920 * 100;
    };
    EXPECT_DOUBLE_EQ(chapters().getScrollPercent(), percentOf(103));
    stage.render("CenterRegionPanel");

    // Chapter 101 is listed without its box this time, and 104 joins at the front, so one refresh
    // has to release both a box marker and the old knife marker.
    list({chapter(104, 0, 36), chapter(103, 36, 36), chapter(102, 24, 36), chapter(101, 36, 36)});
    EXPECT_TRUE(chapters().hasKnifeMarker(104)) << "a newly opened chapter takes the marker";
    EXPECT_FALSE(chapters().hasKnifeMarker(103));
    EXPECT_FALSE(chapters().hasBoxMarker(101)) << "a claimed box's marker is released";
    EXPECT_DOUBLE_EQ(chapters().getScrollPercent(), percentOf(104));

    list({});
    EXPECT_DOUBLE_EQ(chapters().getScrollPercent(), 60) << "no newest tile scrolls to 60 %";
}

// The first half is refused one rank below the need, and the second enters at exactly the needed
// rank with two taps in a row.
TEST_F(RegionModuleTest, AChapterTapChecksTheRankAndLocksTheMapForASecond) {
    // Chapter 102 needs rank 2: rank 1 is refused with the commander screen on offer.
    enter({{P::POWER_militaryRank, 1}});
    list({chapter(102, 0, 36), chapter(101, 36, 36)});
    openRegion();
    tapAndWait(chapters().getTile(102));
    // The box names the rank that is missing and offers to go and raise it; accepting with okBtn
    // leads to the commander screen.
    EXPECT_EQ(boxText(), "军衔达到孝廉才能进入该章节，是否前往提升军衔？");
    EXPECT_FALSE(shownModule("DungeonModule"));
    tapBox("okBtn");
    step(0.5);
    EXPECT_TRUE(state()->isModuleShow("PersonInfoModule")) << "the box opens the commander screen";
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         engine::Value::map({{"moduleName", "PersonInfoModule"}}));
    step(0.5);

    attrs({{P::POWER_militaryRank, 2}});
    // Empties the record of requests, so the exact comparison below sees just what the two taps
    // send.
    forgetSent();
    // No time passes between these two taps, so the second meets the lock taken by the first. If
    // it got through, a request for chapter 101 would stand beside the one for 102.
    tap(chapters().getTile(102));
    tap(chapters().getTile(101));
    EXPECT_TRUE(chapters().isTapLocked());
    step(1.1);
    EXPECT_TRUE(shownModule("DungeonModule")) << "a rank equal to the need is enough";
    EXPECT_EQ(sent(60001), std::vector<std::string>{R"({"id":102})"})
        << "the second tap within the second did nothing";
    // Type 1 is a chapter; an adventure entered from the outer map has type 2.
    EXPECT_EQ(dungeons().getCurrType().type, 1);
    EXPECT_EQ(dungeons().getCurrType().dungeonId, 102);

    closeModule("DungeonModule");
    step(1);
    ASSERT_TRUE(shownModule("RegionModule")) << "closing the dungeon map shows its source";
    EXPECT_TRUE(chapters().isVisible());
    EXPECT_FALSE(outer().isVisible());
}

// The levels are picked at the edges. Level 9 is one short of area 1's 10, while 21 and 30 are
// exactly what areas 2 and 4 ask for, so reaching the level is enough.
TEST_F(RegionModuleTest, TheOuterAreasOpenByLevelAndShowTheirAttemptsOrStage) {
    struct Case {
        int64_t level;
        // Area 1, 2 and 4's labels and whether each is open.
        std::string labels[3];
        bool open[3];
    };
    // A closed area shows the level that opens it, in red. An open one shows its attempts left,
    // such as 3 of 5, or for area 4 the current stage, in orange.
    for (const Case& c :
         {Case{9, {"10级开启", "21级开启", "30级开启"}, {false, false, false}},
          Case{21, {"剩余次数：3/5", "剩余次数：4/5", "30级开启"}, {true, true, false}},
          Case{30, {"剩余次数：3/5", "剩余次数：4/5", "当前第1关"}, {true, true, true}}}) {
        SCOPED_TRACE(c.level);
        // Each round starts its own game, which is why the loop ends it at the bottom.
        enter({{P::POWER_level, c.level}});
        list({chapter(101, 12, 36)}, {adventure(1, 3, 1), adventure(2, 4)});
        openRegion("RegionPanel");
        ASSERT_TRUE(outer().isVisible()) << "a quest naming the outer map opens on it";
        EXPECT_TRUE(chapters().isVisible()) << "the chapter map stays beneath";
        EXPECT_FALSE(shown(outer().getArea(3)));
        // Turns the index into an area number. Area 3 is hidden and has no label to compare, so
        // labels[2] belongs to area 4.
        const int areas[] = {1, 2, 4};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(areas[i]);
            engine::Text* count = countLabel(areas[i]);
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->getString(), c.labels[i]);
            EXPECT_EQ(count->getColor(), c.open[i] ? framework::ColorUtils::wordOrangeColor
                                                   : framework::ColorUtils::wordRedColor);
        }
        EXPECT_TRUE(outer().hasBoxMarker(1));
        EXPECT_FALSE(outer().hasBoxMarker(2));
        EXPECT_FALSE(outer().hasBoxMarker(5)) << "no chapter has a box to claim";
        // Area 2 is closed at level 9 and open at 21 and 30, so the rounds cover both the refusal
        // with its message and the way in.
        tapAndWait(outer().getArea(2));
        if (!c.open[1]) {
            // Stops the test here if no message came, because back() on an empty list is
            // undefined.
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back(), "主公等级达到21级开启");
            EXPECT_FALSE(shownModule("DungeonModule"));
        } else {
            ASSERT_TRUE(shownModule("DungeonModule"));
            EXPECT_EQ(dungeons().getCurrType().type, 2);
            EXPECT_EQ(dungeons().getCurrType().dungeonId, 2);
            EXPECT_EQ(dungeons().getExploreIndex(), 2);
            closeModule("DungeonModule");
            step(1);
            EXPECT_TRUE(outer().isVisible()) << "an adventure returns to the outer map";
        }
        endGame();
    }
}

// Where two sources disagree, the more specific one is shown: fetched details over the list's
// count, and the expedition's record over the default stage 1.
TEST_F(RegionModuleTest, TheFetchedDetailsTimesAndTheExpeditionsStageWinOverTheList) {
    enter({{P::POWER_level, 30}});
    list({chapter(101, 12, 36, 1)}, {adventure(1, 3), adventure(2, 4)});
    // The list says 3 attempts for adventure 1 and the details say 1, so the label must read 1/5.
    dungeons().updateOnedungeonInfoById(1, Value::map({{"rs", 0}, {"dungeoId", 1}, {"times", 1}}));
    openRegion("RegionPanel");
    EXPECT_EQ(countLabel(1)->getString(), "剩余次数：1/5") << "the detail's times win";
    EXPECT_TRUE(outer().hasBoxMarker(5)) << "a chapter's box shows on the way back";
    EXPECT_EQ(journal, std::vector<std::string>{"LimitExp.onTriggerNet60100Req {}"})
        << "no expedition info yet: stage 1 shows and the info is asked for";

    // The new list raises the count to 5, yet the label must still read 1/5, because the details
    // stay in force across a new listing.
    list({chapter(101, 12, 36, 1)}, {adventure(1, 5), adventure(2, 4)});
    expedition->record = Value::map({{"id", 5403}});
    // Setting the fake's field tells nobody, so the event is raised by hand to make the panel read
    // the record. Record 5403 is shown as stage 3.
    expedition->sendNotification(game::AppEvent::PROXY_LIMIT_INFO_UPDATE);
    step(0.1);
    EXPECT_EQ(countLabel(4)->getString(), "当前第3关");
    EXPECT_EQ(countLabel(1)->getString(), "剩余次数：1/5") << "even after the list changed";
    stage.render("RegionPanel");

    tapAndWait(outer().getArea(5));
    EXPECT_TRUE(chapters().isVisible());
    EXPECT_FALSE(outer().isVisible()) << "the way back shows the chapter map";

    // The module is already open on the chapter map, and a named opening switches it to the outer
    // map.
    openRegion("RegionPanel");
    tap(outer().child<engine::Widget>("closeBtn"));
    step(1);
    EXPECT_FALSE(shownModule("RegionModule"));
    // The screen was closed from the outer map, so this shows that a reopening does not remember
    // the map it was left on.
    openRegion();
    EXPECT_TRUE(chapters().isVisible());
    EXPECT_FALSE(outer().isVisible()) << "the next plain opening starts on the chapter map";
}

}  // namespace
}  // namespace entrytest
