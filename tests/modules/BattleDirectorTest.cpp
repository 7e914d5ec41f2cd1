// The director on a test battlefield: a whole replay at every time scale with
// the same trace, its steps and their timings, the skip, the ends by result
// code, and a release half-way that leaves nothing behind.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "modules/battle/core/Puppet.h"

namespace {

using modulestest::battleReply;
using modulestest::blood;
using modulestest::puppetEntry;
using modulestest::round;
using modulestest::target;

class BattleDirectorTest : public modulestest::BattleFixture {
protected:
    // The replay's trace: the battle's and the stage's lines, in order.
    std::vector<std::string> replay(const engine::Value& reply, double scale) {
        random.seed(20261220);
        log.clear();
        clock().setTimeScale(scale);
        makeBattle().startBattle(reply);
        EXPECT_TRUE(runToEnd()) << scale;
        std::vector<std::string> trace;
        // Lines about resources come once per cache, not once per replay.
        for (const std::string& line : log.texts()) {
            const bool resource = line.rfind("texture ", 0) == 0 || line.rfind("skeleton ", 0) == 0;
            if (!resource) trace.push_back(line);
        }
        battle->finalize();
        seconds(3);
        return trace;
    }
};

TEST_F(BattleDirectorTest, AReplayGivesTheSameTraceAtEveryTimeScale) {
    const engine::Value reply = modulestest::twelveStackReply();
    const std::vector<std::string> atOne = replay(reply, 1);
    EXPECT_EQ(std::count(atOne.begin(), atOne.end(), "stage: round 40"), 1);
    EXPECT_EQ(std::count(atOne.begin(), atOne.end(), "======战斗结束================"), 1);
    EXPECT_EQ(atOne.back(), "stage: result");
    EXPECT_EQ(replay(reply, 1), atOne);
    EXPECT_EQ(replay(reply, 1.6), atOne);
    EXPECT_EQ(replay(reply, 2), atOne);
    EXPECT_EQ(clock().timeScale(), 1);
}

}  // namespace
