// The quest screen's module and frame: every open on the main tab unless
// the request names another, the main-line badge, hidden once the last
// claimable quest is claimed (also when nothing is left), the exploit
// badge's one-time hint, and the store's changes reaching the screen only
// while it is shown, redrawing the main tab but not the exploits.
#include "modules/task/TaskModule.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"
#include "engine/ui/ListView.h"
#include "modules/task/panel/TaskExploitPanel.h"

namespace entrytest {
namespace {

using engine::Value;

struct TaskModuleTest : TaskScreenFixture {};

TEST_F(TaskModuleTest, TheMainBadgeCountsClaimableQuestsAndHidesAtNone) {
    struct Case {
        const char* what;
        Value after;
        std::string badge;
    } cases[] = {
        {"one still claimable", Value::list({mainQuest(1, 3, 1), mainQuest(201, 1, 10), mainQuest(2, 0, 1)}), "1"},
        {"the last one claimed", Value::list({mainQuest(1, 3, 1), mainQuest(2, 0, 1)}), ""},
        {"the main line emptied", Value::list({mainQuest(1, 3, 1)}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(Value::list({mainQuest(1, 1, 1), mainQuest(201, 1, 10)}));
        openTasks();
        EXPECT_EQ(badge(game::TaskPanel::MAIN_TAB), "2");
        mainClaimed(c.after);
        EXPECT_EQ(badge(game::TaskPanel::MAIN_TAB), c.badge);
        endRun();
    }
}

TEST_F(TaskModuleTest, AChangeWhileHiddenReachesTheScreenOnlyAtItsNextOpen) {
    login(Value::list({mainQuest(1, 1, 1)}));
    openTasks();
    ASSERT_EQ(mainRows().size(), 2u);
    closeTasks();
    mainClaimed(Value::list({mainQuest(1, 3, 1), mainQuest(2, 0, 1), mainQuest(101, 0, 0)}));
    EXPECT_EQ(badge(game::TaskPanel::MAIN_TAB), "1") << "not recounted while hidden";
    openTasks();
    EXPECT_EQ(badge(game::TaskPanel::MAIN_TAB), "");
    EXPECT_EQ(mainRows().size(), 4u) << "two groups with a quest each";
    EXPECT_NE(mainRow(2), nullptr);
}

TEST_F(TaskModuleTest, EveryOpenLandsOnTheMainTabUnlessTheRequestNamesAnother) {
    login(Value::list({mainQuest(1, 0, 0)}));
    struct Case {
        std::string panelName, tab;
    } cases[] = {{"", "MainTaskPanel"},
                 {"TaskExploitPanel", "TaskExploitPanel"},
                 {"", "MainTaskPanel"},
                 {"MainTaskPanel", "MainTaskPanel"},
                 {"NoSuchPanel", "MainTaskPanel"}};
    for (const Case& c : cases) {
        openTasks(c.panelName);
        EXPECT_EQ(currentTab(), c.tab) << c.panelName;
        closeTasks();
    }
}

TEST_F(TaskModuleTest, TheExploitBadgeHintsOnceAndAQuestUpdateLeavesTheExploitTabAsItWas) {
    login(Value::list({mainQuest(1, 0, 0)}));
    openTasks();
    EXPECT_EQ(badge(game::TaskPanel::EXPLOIT_TAB), "1") << "no box to open, but the tab is new";
    frame().getTabs()->setTabSelectByName("TaskExploitPanel");
    step(0.2);
    EXPECT_EQ(badge(game::TaskPanel::EXPLOIT_TAB), "");
    closeTasks();
    openTasks();
    EXPECT_EQ(badge(game::TaskPanel::EXPLOIT_TAB), "") << "the hint is given once";

    frame().getTabs()->setTabSelectByName("TaskExploitPanel");
    step(0.2);
    auto& exploits = panel<game::TaskExploitPanel>();
    engine::Widget* firstLine = exploits.getGrid()->getItems().front().get();
    firstLine->setVisible(false);  // a mark only a redraw would clear
    mainClaimed(Value::list({mainQuest(1, 1, 1)}));
    EXPECT_EQ(badge(game::TaskPanel::MAIN_TAB), "1");
    EXPECT_FALSE(firstLine->isVisible()) << "the exploit tab is not drawn again";
}

}  // namespace
}  // namespace entrytest
