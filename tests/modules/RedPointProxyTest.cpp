// The fourteen toolbar counters, each worked out from its source proxy.
#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using modulestest::FakeActivity;
using modulestest::FakeDungeon;
using modulestest::FakeFriend;
using modulestest::FakeHero;
using modulestest::FakeLimitExp;
using modulestest::FakeLottery;
using modulestest::FakeMail;
using modulestest::FakeParts;
using modulestest::FakeSoldier;
using modulestest::FakeTask;

// Makes one single-field map per value, in order: records("state", {1, 0}) is the list [{state:
// 1}, {state: 0}].
Value records(std::string_view field, std::initializer_list<int64_t> values) {
    Value list = Value::list();
    for (int64_t v : values) list.push(Value::map({{std::string(field), v}}));
    return list;
}

// Listens for the counter update event before a test body runs, so the journal's length is the
// number of updates raised since the start or the last clear().
class RedPointProxyTest : public modulestest::PlayerDataFixture {
protected:
    RedPointProxyTest() { listen({AppEvent::PROXY_REDPOINT_UPDATE}); }

    // The numbers come out in slot order and from index 0, so counts()[2] is slot 3.
    std::vector<int64_t> counts() const {
        std::vector<int64_t> nums;
        for (const auto& slot : redPoints.getRedPointInfos()) nums.push_back(slot.num);
        return nums;
    }

    std::vector<std::string> calls;
    // Registered before the tests add their sources, so a recount has to look its sources up when
    // it runs rather than when the proxy is made.
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
};

// Slot 3 starts at 1 although there is no task source, and drops to 0 once the task data is marked
// as initialised and recounted. The two journal lines are that rise and that fall; the thirteen
// slots that stay at 0 raise nothing.
TEST_F(RedPointProxyTest, WithNoSourceEverySlotIsEmptyButTheUnopenedExploitsTab) {
    redPoints.setToolbarRedPonintInfo();
    EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int slot = 1; slot <= 14; ++slot)
        EXPECT_EQ(redPoints.getRedPointInfos()[slot - 1].type, slot);
    redPoints.setTaskInit(true);
    redPoints.checkTaskRedPoint();
    EXPECT_EQ(counts()[2], 0);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RedPointProxyTest, EverySlotCountsFromItsSource) {
    auto& dungeon = add(engine::make<FakeDungeon>(calls));
    // A negative count adds nothing. Slot 1 is 2 from here plus the role's backCount of 1, which
    // makes 3; adding the -1 as well would give 2.
    dungeon.times = Value::map({{"1", 2}, {"2", -1}});
    auto& soldiers = add(engine::make<FakeSoldier>(calls));
    soldiers.teams = records("type", {1, 6, 2});
    soldiers.wounded = Value::list({Value::map(), Value::map()});
    auto& tasks = add(engine::make<FakeTask>(calls));
    tasks.tasks = records("state", {1, 0, 1});
    tasks.exploits = 2;
    add(engine::make<FakeMail>(calls)).mails = records("state", {0, 1, 0, 0});
    auto& items = add(engine::make<game::ItemProxy>());
    add(engine::make<FakeFriend>(calls)).blessings = records("state", {0, 1});
    auto& lottery = add(engine::make<FakeLottery>(calls));
    lottery.draws =
        Value::list({Value::map({{"freeTimes", 2}}), Value::map(), Value::map({{"freeTimes", 1}})});
    lottery.hunts = records("times", {1, 0, 2});
    auto& hero = add(engine::make<FakeHero>(calls));
    hero.unplaced = Value::list({1, 2});
    hero.canAdd = 1;
    add(engine::make<FakeParts>(calls)).unworn =
        Value::list({Value::map(), Value::map(), Value::map()});
    auto& activity = add(engine::make<FakeActivity>(calls));
    activity.activities = Value::list({
        Value::map({{"activityId", 3},
                    {"uitype", 1},
                    {"effectInfos", records("iscanget", {1, 0, 1})},
                    {"buttons", records("type", {2, 1})}}),
        Value::map({{"activityId", 15},
                    {"uitype", 2},
                    {"effectInfos", records("iscanget", {1})},
                    {"buttons", records("type", {2, 2, 3})}}),
    });
    activity.shares = Value::list({Value::map()});
    activity.slots = records("free", {1, 0, 1});
    activity.counts = Value::map({{"4", 2}, {"9", 1}});
    // The role and item proxies are real and are filled through their own update calls, while the
    // other sources are fakes whose fields are set directly.
    auto& role = add(engine::make<game::RoleProxy>());
    role.syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"backCount", 1}})}}));
    role.initOpenServerData(
        Value::map({{"type", 1}, {"allDay", 3}, {"canGet", Value::list({2, 3})}}));
    items.updateItemInfos(Value::list({Value::map({{"typeid", 2048}, {"num", 3}}),
                                       Value::map({{"typeid", 4045}, {"num", 1}}),
                                       Value::map({{"typeid", 2041}, {"num", 7}})}));

    redPoints.setToolbarRedPonintInfo();
    //   slot:                            1  2  3  4  5  6  7  8  9 10 11 12 13 14
    EXPECT_EQ(counts(), (std::vector<int64_t>{3, 4, 4, 3, 1, 1, 3, 1, 3, 3, 4, 2, 6, 2}));
    // Drops the events of the first recount, so what the journal holds afterwards comes from the
    // second one.
    journal.clear();
    redPoints.setToolbarRedPonintInfo();
    EXPECT_TRUE(journal.empty()) << "a second full recount raises nothing";

    // Once the expedition's own record is there, it counts instead of the role data.
    add(engine::make<FakeLimitExp>(calls)).record =
        Value::map({{"fightCount", 0}, {"backCount", 0}});
    // Slot 1 falls from 3 to 2: the expedition's record says 0 and replaces the role's backCount
    // of 1, leaving the dungeon's 2.
    redPoints.checkDungeonRedPoint();
    EXPECT_EQ(counts()[0], 2);

    // The sources still hold their data here, so zeros in the slots show that the reset clears the
    // numbers without counting again.
    redPoints.resetAttr();
    EXPECT_EQ(counts(), std::vector<int64_t>(14, 0));
}

// Three calls give two events: 0 to 2 raises one, 2 to 2 none, and 2 to 0 another. The event
// carries an empty record, so a listener has to read the new number from the proxy.
TEST_F(RedPointProxyTest, AnEqualCountRaisesNothing) {
    redPoints.updateRedPointInfo(6, 2);
    redPoints.updateRedPointInfo(6, 2);
    redPoints.updateRedPointInfo(6, 0);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"proxy_redpoint_update:{}", "proxy_redpoint_update:{}"}));
}

}  // namespace
