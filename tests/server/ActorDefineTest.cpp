// The simulation's module ids and proxy names as the frame and the registry
// use them.
#include "server/define/ActorDefine.h"

#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace servertest {
namespace {

namespace A = server::ActorDefine;

using ActorDefineTest = ServerFixture;

TEST_F(ActorDefineTest, OnlyTheRoleSystemAndBuildModulesHaveRuleModules) {
    launch(city());
    // Ids 0 to 40 are all probed, so a module registered under an unexpected id in that range
    // fails too, with the id in the message.
    for (int id = 0; id <= 40; ++id) {
        const bool known =
            id == A::ROLE_MODULE_ID || id == A::SYSTEM_MODULE_ID || id == A::BUILD_MODULE_ID;
        EXPECT_EQ(server->getModule(id) != nullptr, known) << id;
    }
    // The loop compares constants with the registry and would still pass if both moved together.
    // These literals pin the numbers, which the building tests also send directly as module 10.
    EXPECT_EQ(A::ROLE_MODULE_ID, 2);
    EXPECT_EQ(A::SYSTEM_MODULE_ID, 3);
    EXPECT_EQ(A::BUILD_MODULE_ID, 10);
}

TEST_F(ActorDefineTest, OnlyNineOfTheProxyNamesAreRegistered) {
    // Each name is paired with whether the model should hold a proxy under it: nine true rows,
    // then eighteen false. Registering one of the latter means flipping its flag and changing the
    // count in the test's name.
    const std::pair<std::string_view, bool> names[] = {
        {A::PLAYER_PROXY_NAME, true},        {A::RESFUNBUILD_PROXY_NAME, true},
        {A::TIMERDB_PROXY_NAME, true},       {A::SYSTEM_PROXY_NAME, true},
        {A::VIP_PROXY_NAME, true},           {A::ITEM_PROXY_NAME, true},
        {A::REWARD_PROXY_NAME, true},        {A::SOLDIER_PROXY_NAME, true},
        {A::TECHNOLOGY_PROXY_NAME, true},    {A::ORDANCE_PROXY_NAME, false},
        {A::DUNGEO_PROXY_NAME, false},       {A::BUILDING_PROXY_NAME, false},
        {A::BATTLE_PROXY_NAME, false},       {A::FORMATION_PROXY_NAME, false},
        {A::SKILL_PROXY_NAME, false},        {A::EQUIP_PROXY_NAME, false},
        {A::ORDANCEPIECE_PROXY_NAME, false}, {A::ITEMBUFF_PROXY_NAME, false},
        {A::PERFORMTASKS_PROXY_NAME, false}, {A::LOTTER_PROXY_NAME, false},
        {A::MAIL_PROXY_NAME, false},         {A::TASK_PROXY_NAME, false},
        {A::FRIEND_PROXY_NAME, false},       {A::ARENA_PROXY_NAME, false},
        {A::ARMYGROUP_PROXY_NAME, false},    {A::ACTIVITY_PROXY_NAME, false},
        {A::COLLECT_PROXY_NAME, false},
    };
    makeModel(city());
    // A missing proxy is a null result from getProxy, so the names without one can be looked up
    // like the others.
    for (const auto& [name, registered] : names) {
        EXPECT_EQ(model().getProxy(name) != nullptr, registered) << name;
    }
}

}  // namespace
}  // namespace servertest
