/*
 * Checks the museum's sciences: how they are read from the role data, in which order a research
 * request is refused, and how a research runs from payment to the raised level. Sciences hang on
 * the museum's record, so the tests vary its level and list.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/TechnologyProxy.h"
#include "server/proxy/TimerdbProxy.h"

namespace servertest {
namespace {

using server::PlayerReward;
using server::TechnologyProxy;

Value museum(int level, std::vector<Value> sciences) {
    // The museum is type 8 on plot 3, the same pair research() asks for.
    Value record = building(8, 3, level);
    record.set("buildingDetailInfos", Value::listOf(std::move(sciences)));
    return record;
}

class ServerTechnologyProxyTest : public ServerFixture {
protected:
    int research(int science, int64_t units = 1) {
        PlayerReward reward;
        return proxy<TechnologyProxy>().technologyLevelUp(8, 3, science, units, reward);
    }
};

TEST_F(ServerTechnologyProxyTest, SciencesComeFromTheMuseumsRecordWhereTheTableKnowsThem) {
    auto& sciences = makeModel(roleData({museum(3, {entry(1, 2), entry(4, 0), entry(9, 5)})}))
                         .get<TechnologyProxy>();
    EXPECT_EQ(sciences.getTechnologyByType(1)->level, 2);
    EXPECT_EQ(sciences.getTechnologyByType(1)->state, 1);
    EXPECT_EQ(sciences.getTechnologyByType(4)->state, 0) << "the museum is below level 4";
    EXPECT_EQ(sciences.getTechnologyLevelByType(9), -1) << "no MuseumConfig row";

    Value decoded = building(8, 3, 3);
    decoded.set("technologyInfos", Value::list({Value::map({{"typeid", 1}, {"level", 2}})}));
    // A second makeModel destroys the first model, so the reference above must not be used from
    // here on.
    auto& fromRoleData = makeModel(roleData({decoded})).get<TechnologyProxy>();
    EXPECT_EQ(fromRoleData.getTechnologyLevelByType(1), 2) << "as the role data's message has them";
}

TEST_F(ServerTechnologyProxyTest, AResearchIsTestedInOrder) {
    struct Case {
        const char* name;
        int museumLevel;
        int64_t prestige;
        std::vector<Value> sciences;
        int science;
        int rs;
    };
    // The result depends on the science's level row, found by type and current level. Science 4 at
    // level 1 meets row 401, which asks for level 0 of both prestige and museum, and gives -20;
    // science 1 at level 7 has no row and gives -8.
    const Case cases[] = {
        {"science 1 at level 0", 1, 1, {entry(1, 0)}, 1, 0},
        {"prestige too low", 1, 0, {entry(1, 0)}, 1, -19},
        {"museum too low", 1, 1, {entry(4, 0)}, 4, -18},
        {"both levels 0", 0, 0, {entry(4, 1)}, 4, -20},
        {"a science the role data lacks", 1, 1, {entry(1, 0)}, 4, -8},
        {"no level row", 1, 1, {entry(1, 7)}, 1, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeModel(roleData({museum(c.museumLevel, c.sciences)},
                           {attr(118, c.prestige), attr(201, 9999), attr(204, 9999)}));
        EXPECT_EQ(research(c.science), c.rs);
    }
}

TEST_F(ServerTechnologyProxyTest, AResearchTakesItsCostAndTimeOnceWhateverTheUnits) {
    makeModel(roleData({museum(1, {entry(1, 0)})},
                       {attr(118, 1), attr(201, 9999), attr(204, 9999), attr(77, 25)}));
    // The three units are stored in the timer, but 600 of attribute 201 is paid once, not 1800.
    ASSERT_EQ(research(1, 3), 0);
    auto& timers = proxy<server::TimerdbProxy>();
    EXPECT_EQ(timers.getLastOperationTime(10, 3, 1), S + 4) << "⌈5 ÷ 1.25⌉";
    EXPECT_EQ(timers.getTimerNum(10, 3, 1), 3);
    EXPECT_EQ(proxy<server::PlayerProxy>().getPowerValue(201), 9999 - 600);
    EXPECT_EQ(research(1), -26) << "already under way, though the queue has room";
    services->gameConfig().serverTime = S + 4;
    std::vector<server::TimerEntry> finished;
    PlayerReward reward;
    timers.checkBuildCreate(finished, reward);
    // One settled research raises the level from 0 to 1, not to 3.
    EXPECT_EQ(proxy<TechnologyProxy>().getTechnologyLevelByType(1), 1);
}

}  // namespace
}  // namespace servertest
