// The quest screen's module and frame: the main-line badge, hidden once the
// last claimable quest is claimed (also when nothing is left), and the
// store's changes reaching the screen only while it is shown.
#include "modules/task/TaskModule.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"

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

}  // namespace
}  // namespace entrytest
