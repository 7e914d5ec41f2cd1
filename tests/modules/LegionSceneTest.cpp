// The legion base over the real stores and an in-process server: what every
// open asks for, the building levels, the two badges, the taps that open the
// buildings' windows and the return to the city once the legion is lost.
#include "modules/legionScene/LegionSceneModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "modules/legionScene/panel/LegionScenePanel.h"
#include "modules/legionScene/view/LegionSceneView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Runs the scene module against the test server: replies are pushed in, time is moved on by hand
// with step(), and the results are read from the widgets and from the commands the server
// received.
struct LegionSceneTest : LegionScreenFixture {
    // The building modules are added first so that the taps have windows to open, and the player
    // enters the legion before the scene that depends on it is opened.
    void openScene() {
        for (const char* building : {"LegionHallModule", "LegionScienceTechModule", "LegionShopModule"})
            addModule(building);
        enterLegion();
        openModule("LegionSceneModule");
    }
    // Looks the panel up at each call, so no pointer is kept over a close and a new open. The
    // scene module must be loaded, since the result of the cast is used directly.
    game::LegionScenePanel& panel() {
        auto* module = dynamic_cast<game::LegionSceneModule*>(state()->getModule("LegionSceneModule"));
        return *module->getLegionSceneView()->getLegionScenePanel();
    }
    std::string level(int building) { return text(panel().getBuilding(building), "namePanel/lvTxt"); }
    // The badge's count, or "" while it is hidden.
    std::string badge(engine::Widget* button) {
        // Visibility is asked first because a hidden badge may still hold an old number in its
        // label.
        return visible(button, "dotBg") ? text(button, "dotBg/dot") : "";
    }
    // Takes the centre in the button's own space and converts it to world space, which the touch
    // dispatcher works in. A button of 100 by 60 is touched at its own point 50, 30.
    engine::Vec2 middleOf(int building) {
        engine::Node* button = framework::BasicPanel::child(panel().getBuilding(building), "buildingBtn");
        const engine::Size size = button->getContentSize();
        return button->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The module 22 commands sent since the last forgetSent(), in order.
    std::vector<std::string> legionRequests() {
        // Reads the server's log from the mark _seen onwards and writes each match as command and
        // body in one text, such as "220200{}", so that order and content are compared at once.
        std::vector<std::string> requests;
        const auto all = gameServer.received();
        for (std::size_t i = _seen; i < all.size(); ++i)
            if (all[i].first.moduleId == 22)
                requests.push_back(std::to_string(all[i].first.cmdId) + all[i].second.toJson());
        return requests;
    }
    // Moves the mark to the end of the log; the log itself is not cleared.
    void skipRequests() { _seen = gameServer.received().size(); }
    void buildings(std::initializer_list<std::pair<int, int>> levels) {
        Value info = Value::list();
        for (auto [id, lv] : levels) info.push(Value::map({{"id", id}, {"level", lv}}));
        reply(220000, Value::map({{"rs", 0}, {"info", info}}));
    }

    std::size_t _seen = 0;
};

TEST_F(LegionSceneTest, EveryOpenAsksForTheLegionItsBuildingsRecordsAndShopsAndClosesTheCityAndTheMap) {
    for (const char* building : {"LegionHallModule", "LegionScienceTechModule", "LegionShopModule"})
        addModule(building);
    enterLegion();
    openModule("MainSceneModule");
    openModule("MapModule");
    // Drops what entering the legion and opening the city and the map have sent, so that the list
    // below belongs to the scene alone.
    skipRequests();
    // Sends the bare open event so that the test sets the time steps itself: the first six
    // requests are due after 0.125 s.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
         Value::map({{"moduleName", "LegionSceneModule"}}));
    step(0.125);
    const std::vector<std::string> first = {"220200{}",
                                            "220000{}",
                                            R"(220010{"opt":0})",
                                            R"(220007{"opt":0})",
                                            R"(220002{"id":0,"opt":0,"type":0})",
                                            "220300{}"};
    EXPECT_EQ(legionRequests(), first);
    // Now 0.375 s after the open. The second shop request, with type 1, goes out later than the
    // others, so it must be the last in the list.
    step(0.25);
    std::vector<std::string> all = first;
    all.push_back(R"(220002{"id":0,"opt":0,"type":1})");
    EXPECT_EQ(legionRequests(), all);
    EXPECT_FALSE(shown("MainSceneModule"));
    EXPECT_FALSE(shown("MapModule"));
    EXPECT_TRUE(shown("LegionSceneModule"));

    // Every later open asks again.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "LegionSceneModule"}}));
    step(0.25);
    skipRequests();
    openModule("LegionSceneModule");
    // The full list again, in the same order: data received during the first open does not spare a
    // request.
    EXPECT_EQ(legionRequests(), all);
}

TEST_F(LegionSceneTest, ALevelReplyWritesEachBuildingsLevelAndTheHallsOwnReplyOnlyTheHall) {
    openScene();
    // The pair with id 9 has no building among the six checked here, and its level 8 must not turn
    // up on any of them.
    buildings({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {9, 8}});
    for (int building = 1; building <= 6; ++building) EXPECT_EQ(level(building), "3") << building;
    // The names are shown for the rendered picture and hidden again afterwards.
    panel().setAllBuildingNameVisible(true);
    step(1);
    stage.render("LegionScene-base");
    panel().setAllBuildingNameVisible(false);

    // The hall is building 2. Its own reply raises it from 3 to 4 through armyLv, while the other
    // five keep the level of the earlier 220000 reply.
    reply(220007, Value::map({{"rs", 0},
                              {"armyInfo", Value::map({{"armyName", "西凉铁骑"}, {"armyLv", 4}, {"buildNeed", 250},
                                                       {"allBuild", 10}})},
                              {"resInfo", Value::list()}}));
    EXPECT_EQ(level(2), "4");
    for (int building : {1, 3, 4, 5, 6}) EXPECT_EQ(level(building), "3") << building;
    // A refused reply changes nothing.
    reply(220007, Value::map({{"rs", -2}, {"armyInfo", Value::map({{"armyLv", 9}})}}));
    EXPECT_EQ(level(2), "4");
}

// Two conditions meet in this badge: the job must be 6 or 7, and the count must be above 0.
TEST_F(LegionSceneTest, TheInfoBadgeCountsPendingApplicationsForTheLeaderAndTheDeputyOnly) {
    openScene();
    EXPECT_EQ(badge(panel().getInfoBtn()), "");
    struct Case {
        int64_t job;
        int64_t pending;
        std::string badge;
    };
    // The order matters as well: job 5 follows a visible 3, so the badge has to be hidden again
    // and not just left undrawn.
    for (const Case& c : {Case{7, 3, "3"}, Case{6, 3, "3"}, Case{5, 3, ""}, Case{1, 3, ""}, Case{7, 0, ""},
                          Case{6, 12, "12"}}) {
        // The job is set before the count arrives, so the reply is judged by the new job.
        mineJob(c.job);
        reply(220205, Value::map({{"rs", 0}, {"num", c.pending}}));
        EXPECT_EQ(badge(panel().getInfoBtn()), c.badge) << "job " << c.job << ", " << c.pending << " pending";
    }
}

TEST_F(LegionSceneTest, TheHelpBadgeCountsOthersOpenRequestsAndDropsAnExpiredOneWithinASecond) {
    openScene();
    EXPECT_EQ(badge(panel().getHelpBtn()), "");
    auto request = [](int64_t id, const std::string& name, int64_t helpnum, int64_t seconds) {
        return Value::map({{"id", id}, {"name", name}, {"buildtype", 9}, {"helpnum", helpnum}, {"icon", 1},
                           {"time", seconds}});
    };
    // Level 1 allows two helps a request: the player's own and a full one do not count.
    reply(220502, Value::map({{"rs", 0},
                              {"infos", Value::list({request(1, "张飞", 0, 3), request(2, "关羽", 1, 60),
                                                     request(3, "赵云", 0, 60), request(4, "马超", 2, 60)})}}));
    // Lets the badge catch up. 张飞 with 0 helps and 关羽 with 1 remain below the limit of two, so it
    // shows 2.
    step(1);
    EXPECT_EQ(badge(panel().getHelpBtn()), "2");
    skipRequests();
    // Together 4.25 s have passed since the reply. The request of 3 s has run out and the one of
    // 60 s has not, which leaves 1.
    step(3.25);  // a second past the first one's end
    EXPECT_EQ(badge(panel().getHelpBtn()), "1");
    // The expired request is dropped by the local clock, without asking the server again.
    EXPECT_TRUE(legionRequests().empty());
}

TEST_F(LegionSceneTest, ABuildingOpensItsWindowAfterAShortTapAndNotAfterADrag) {
    openScene();
    step(1);
    // Starts on the hall's button and ends 60 to the right, far enough to count as a drag.
    stage.director.getTouchDispatcher().drag(middleOf(2), middleOf(2) + engine::Vec2(60, 0));
    // Longer than the 220 ms a tap needs, so a window that was merely late would be seen here.
    step(0.5);
    EXPECT_FALSE(shown("LegionHallModule"));
    struct Case {
        int building;
        const char* module;
    };
    for (const Case& c : {Case{2, "LegionHallModule"}, Case{1, "LegionScienceTechModule"}, Case{5, "LegionShopModule"}}) {
        stage.director.getTouchDispatcher().tap(middleOf(c.building));
        // The two steps lie around the delay of 220 ms: at 125 ms the window must still be closed,
        // at 375 ms it must be open.
        step(0.125);
        EXPECT_FALSE(shown(c.module)) << "before 220 ms";
        step(0.25);
        EXPECT_TRUE(shown(c.module)) << c.module;
        // Closes the window again so that it does not cover the next building.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT, Value::map({{"moduleName", c.module}}));
        step(0.5);
    }
    tap(panel().getInfoBtn());
    step(0.25);
    EXPECT_TRUE(shown("LegionModule"));
}

// The legion can be lost by a pushed attribute or by the reply to the player's own leave. Both
// must lead to the city, the second even with the legion window on top.
TEST_F(LegionSceneTest, LosingTheLegionReturnsToTheCityAlsoUnderTheLegionWindow) {
    struct Case {
        const char* how;
        bool underLegionWindow;
    };
    for (const Case& c : {Case{"push", false}, Case{"quit", true}}) {
        SCOPED_TRACE(c.how);
        // The game is set up in the first round alone; the second goes on with the same one.
        if (!game) openScene();
        if (c.underLegionWindow) openModule("LegionModule");
        ASSERT_TRUE(shown("LegionSceneModule"));
        if (std::string(c.how) == "push") {
            attrs({{P::POWER_LegionId, 0}});
        } else {
            // Type 3 with the player's own id is the leave; nothing sets the legion id by hand in
            // this round.
            reply(220201, Value::map({{"rs", 0}, {"type", 3}, {"id", role().getPlayerId()}}));
        }
        step(0.25);
        EXPECT_TRUE(shown("MainSceneModule"));
        EXPECT_FALSE(shown("LegionSceneModule"));
        // Back in a legion for the next case.
        attrs({{P::POWER_LegionId, LEGION_ID}});
        // The scene was closed by the loss, so it is opened again to meet the check at the start
        // of the next round.
        openModule("LegionSceneModule");
    }
}

}  // namespace
}  // namespace entrytest
