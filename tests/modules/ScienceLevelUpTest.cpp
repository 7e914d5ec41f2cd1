// A science's next level: the research time the list shows is the one the
// academy's countdown runs.
#include "modules/scienceMuseum/panel/ScienceLevelUp.h"

#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "game/proxy/TechnologyProxy.h"

namespace {

using engine::Value;
using entrytest::buildingRecord;
using game::ScienceLevelUp;
namespace P = game::PlayerPowerDefine;

// Checks that two separate calculations of a research time agree: the one for the list and the one
// for the production countdown. Each case sets the role's speed attributes, logs in with an
// academy that carries one science level, and compares both results with the same number of
// seconds. The bonuses add up as percentages, the base time is divided by one plus their sum, and
// the result is rounded up to whole seconds.
constexpr int ACADEMY = 8, ACADEMY_AT = 12;

class ScienceLevelUpTest : public modulestest::BuildingFixture {
protected:
    // Members are built before the test body runs, so the proxy is already there when a login
    // delivers the science levels.
    game::TechnologyProxy& technology = add(engine::make<game::TechnologyProxy>());
};

TEST_F(ScienceLevelUpTest, TheListShowsTheTimeTheCountdownRuns) {
    struct Case {
        const char* what;
        int64_t academyLevel, speed, resourceSpeed, science, level, seconds;
    };
    // Level 1 of sciences 1 and 2 takes 360 s, level 14 22400 s; the
    // academy's own level row adds 1 % from level 5.
    const Case cases[] = {
        {"the academy level's bonus", 5, 0, 0, 2, 1, 357},
        {"the resource bonus passes other sciences by", 4, 0, 50, 2, 1, 360},
        {"a resource science adds it", 4, 20, 50, 1, 1, 212},
        {"whole seconds: 22400 s at 40 % exactly", 5, 39, 0, 2, 14, 16000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one role, so both attributes are written even when they are 0. Otherwise
        // the 50 of one case would leak into the next.
        role.setRoleAttrValue(P::NOR_POWER_scirespeedrate, c.speed);
        role.setRoleAttrValue(P::NOR_POWER_technologyResSpeedAdd, c.resourceSpeed);
        Value academy = buildingRecord(ACADEMY, ACADEMY_AT, c.academyLevel);
        academy.set("technologyInfos",
                    Value::list({Value::map({{"typeid", c.science}, {"level", c.level}})}));
        login({buildingRecord(1, 1, 10), academy});
        // Both times depend on the science's level, so a login that failed to deliver it is caught
        // here first.
        ASSERT_EQ(technology.getTechnologyLevel(static_cast<int>(c.science)), c.level);

        EXPECT_EQ(ScienceLevelUp::getScienceLevelUpNeed(svc.configData(), buildings, ACADEMY_AT,
                                                        c.science, c.level)
                      .time,
                  c.seconds)
            << "the list";
        // The count of 3 must not multiply the time.
        EXPECT_EQ(buildings.getBuildingProductionTime(ACADEMY, ACADEMY_AT, c.science, 3),
                  c.seconds)
            << "the countdown, one research whatever the count";
    }
}

}  // namespace
