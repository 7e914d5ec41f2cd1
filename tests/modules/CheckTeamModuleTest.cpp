// The task-team detail screen: what it shows of a task team by type (status,
// the march or collection time, nothing for the others), the maximum read on
// from the count, a screen that is not refreshed while open, and closing.
#include "modules/checkTeam/CheckTeamModule.h"

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "modules/checkTeam/panel/CheckTeamPanel.h"
#include "modules/checkTeam/view/CheckTeamView.h"

namespace entrytest {
namespace {

using engine::Value;

// Opens the detail screen of a task team through module events and reads its labels back. openWith
// passes the team record as the opening's extraMsg and close sends the closing event; both then
// wait half a second for the module to follow. start and login come before the first opening, and
// marches announces the team in the tests that check its time. The screen reads a team only when
// it opens, so showing another one takes a close and a new opening.
struct CheckTeamModuleTest : TeamScreenFixture {
    game::CheckTeamModule* module() {
        return dynamic_cast<game::CheckTeamModule*>(state()->getModule("CheckTeamModule"));
    }
    // None of the pointers on the way is checked, so this may be called only once the screen has
    // been opened.
    game::CheckTeamPanel& panel() { return *module()->getCheckTeamView()->getCheckTeamPanel(); }
    void openWith(const Value& record) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "CheckTeamModule"}, {"extraMsg", record}}));
        step(0.5);
    }
    void close() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "CheckTeamModule"}}));
        step(0.5);
    }
    std::string at(const std::string& name) { return label(panel(), "Panel_2/" + name); }
    bool isShown(const std::string& name) { return shown(panel().getChildByName("Panel_2/" + name)); }
};

TEST_F(CheckTeamModuleTest, ShowsTheStatusAndTheTimeOfEachKindOfTeam) {
    struct Case {
        const char* what;
        Value team;
        int status;
        const char* marchTime;    // "walkTime", or null when hidden
        const char* collectTime;  // "weTime", or null when hidden
    };
    // The third and fourth arguments give the whole and the part already done: 600 - 100 = 500 s
    // shows as 8m20s, and 4000 - 100 = 3900 s as 1h5m. The second argument picks the time shown: 1
    // and 2 the march time, 3 the collection time, the others none, even with the same 600 and
    // 100. For 3 the status also depends on whether the whole is reached, and for 6 on state.
    const std::vector<Case> cases = {
        {"march", taskTeam(1, 1, 600, 100), 7050, "8m20s", nullptr},
        {"return", taskTeam(2, 2, 4000, 100), 7051, "1h5m", nullptr},
        // 62 left at 5 a second: 12.4 s, shown rounded up.
        {"collecting", taskTeam(3, 3, 5000, 4938, Value::map({{"product", 5}})), 7052, nullptr,
         "0m13s"},
        {"collected", taskTeam(4, 3, 5000, 5000), 7054, nullptr, "0m0s"},
        {"to garrison", taskTeam(5, 4, 600, 100), 7050, nullptr, nullptr},
        {"garrisoned", taskTeam(6, 5, 600, 100), 7053, nullptr, nullptr},
        {"defending here", taskTeam(7, 6, 0, 0, Value::map({{"state", 1}})), 4023, nullptr,
         nullptr},
        {"staying here", taskTeam(8, 6, 0, 0, Value::map({{"state", 2}})), 4030, nullptr, nullptr},
    };
    start();
    login({buildingRecord(1, 1, 5)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        marches({c.team});
        openWith(c.team);
        EXPECT_EQ(at("status"), word(c.status));
        EXPECT_EQ(at("fight"), "31.0K");
        EXPECT_EQ(at("weight"), "4.0K");
        // The caption and its value have to appear and vanish together. The text is compared only
        // when shown, as a hidden label may hold anything.
        EXPECT_EQ(isShown("walk"), c.marchTime != nullptr);
        EXPECT_EQ(isShown("walkTime"), c.marchTime != nullptr);
        if (c.marchTime) {
            EXPECT_EQ(at("walkTime"), c.marchTime);
        }
        EXPECT_EQ(isShown("timeStr"), c.collectTime != nullptr);
        EXPECT_EQ(isShown("weTime"), c.collectTime != nullptr);
        if (c.collectTime) {
            EXPECT_EQ(at("weTime"), c.collectTime);
        }
        // Without closing, the next team would meet a screen that is still open and does not
        // refresh.
        close();
    }
}

TEST_F(CheckTeamModuleTest, TheLineUpShowsTheTeamsStacks) {
    start();
    login({buildingRecord(1, 1, 5)});
    // Posts 1 and 3 are filled and 2 is left out, so a line-up that simply packed the stacks
    // together would fail.
    const Value members = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 300}}),
                                       Value::map({{"post", 3}, {"typeid", 401}, {"num", 50}})});
    openWith(taskTeam(1, 1, 600, 0, Value::map({{"fightInfos", members}})));
    step(1);
    engine::Node* board = panel().getChildByName("root/movePanel");
    ASSERT_NE(board, nullptr) << "the read-only set-up lies on the detail";
    std::vector<std::string> slots;
    for (int slot = 1; slot <= 6; ++slot) {
        engine::Node* widget = nullptr;
        // A child's place in the list need not be its slot, so each slot is looked up by its pos
        // property.
        for (const auto& c : board->getChildren())
            if (c->getProperty("pos").asInt() == slot) widget = c.get();
        ASSERT_NE(widget, nullptr);
        // A filled slot becomes "modeId x num" without spaces, such as "101x300", and a slot
        // without a puppet becomes "-", so one comparison covers all six.
        slots.push_back(widget->getProperty("isShowPuppet").asBool()
                            ? std::to_string(widget->getProperty("modeId").asInt()) + "x" +
                                  std::to_string(widget->getProperty("num").asInt())
                            : "-");
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"101x300", "-", "401x50", "-", "-", "-"}));
}

TEST_F(CheckTeamModuleTest, TheMaximumReadsOnFromTheCount) {
    start();
    login({buildingRecord(1, 1, 5)});
    // One, four and six digits give counts of different widths. The last one is above the maximum
    // of 5000 and is still shown in full, neither cut down nor shortened to thousands.
    for (int64_t count : {7, 1200, 123456}) {
        SCOPED_TRACE(count);
        openWith(taskTeam(1, 1, 600, 0, Value::map({{"soldierNum", count}})));
        auto* shownCount = panel().child<engine::Text>("Panel_2/count");
        auto* shownMax = panel().child<engine::Text>("Panel_2/countMax");
        ASSERT_TRUE(shownCount && shownMax);
        EXPECT_EQ(shownCount->getString(), std::to_string(count));
        EXPECT_EQ(shownMax->getString(), "/5000");
        // The maximum begins where the count ends, so its position has to be worked out after the
        // count's text is set; a fixed position would overlap the longer numbers.
        EXPECT_DOUBLE_EQ(shownMax->getPositionX(),
                         shownCount->getPositionX() + shownCount->getContentSize().width);
        close();
    }
}

TEST_F(CheckTeamModuleTest, TheTimeIsTakenOnceAndTheCloseButtonClosesTheScreen) {
    start();
    login({buildingRecord(1, 1, 5)});
    const Value team = taskTeam(1, 1, 600, 100);
    marches({team});
    openWith(team);
    EXPECT_EQ(at("walkTime"), "8m20s");
    // Longer than several one-second ticks, so a running countdown would show a different text by
    // now.
    step(5.5);
    EXPECT_EQ(at("walkTime"), "8m20s") << "the time is not refreshed while the screen is open";

    panel().onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(module()->isModuleVisible());
    // By this opening 0.5 + 5.5 + 0.5 = 6.5 s have passed since the first one. Of the 500 s, 493.5
    // are left, shown rounded up as 494 s, which is 8m14s.
    openWith(team);
    EXPECT_TRUE(module()->isModuleVisible());
    EXPECT_EQ(at("walkTime"), "8m14s") << "a new opening reads the time again";
}

}  // namespace
}  // namespace entrytest
