// A development server role's experience: the current level gathers it, and
// each level's need reached levels the role up with the rest carried on.
#include "support/devserver/DevRole.h"

#include "DevServerFixture.h"

namespace devservertest {
namespace {

constexpr int EXPERIENCE = 101, LEVEL = 110;

struct DevRoleTest : DevServerFixture {};

TEST_F(DevRoleTest, ExperienceReachingTheLevelsNeedLevelsUpAndKeepsTheRest) {
    struct Case {
        int64_t level, gained, levelAfter, experienceAfter;
    } cases[] = {
        {1, 79, 1, 79},
        {1, 80, 2, 0},
        {1, 300, 3, 130},  // 80 and 90 for levels 1 and 2
        {80, 5000, 80, 5000},  // the top level needs nothing more
    };
    loggedIn("e1");
    testsupport::DevRole& role = *server.role("e1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        role.setAttr(LEVEL, c.level);
        role.setAttr(EXPERIENCE, 0);
        role.setAttr(EXPERIENCE, c.gained);
        EXPECT_EQ(role.attr(LEVEL), c.levelAfter);
        EXPECT_EQ(role.attr(EXPERIENCE), c.experienceAfter);
    }
}

}  // namespace
}  // namespace devservertest
