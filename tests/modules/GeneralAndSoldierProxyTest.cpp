// The limited recruit's store: the prices and the two sides of the
// activity's effect group, fragments held by kind, replies that change only
// the kinds the record holds, and a free draw taken for a request and given
// back when the server refuses it.
#include "game/proxy/GeneralAndSoldierProxy.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"

namespace {

using engine::Value;

// One fragment record as the server sends it: the kind and the number held.
Value held(int64_t type, int64_t value) { return Value::map({{"type", type}, {"value", value}}); }

class GeneralAndSoldierProxyTest : public modulestest::PlayerDataFixture {
protected:
    GeneralAndSoldierProxyTest() {
        // The activity's effectId selects the group that the prices and both sides are read from.
        activity.current = Value::map({{"activityId", 9}, {"effectId", 2}, {"startTime", 1704416580}, {"endTime", 1705066200}});
        // The login record bears the same activity id, 9, and holds kind 1 only; the missing kind
        // 2 is what the tests below rely on.
        recruit.syncNetRecv(20000, Value::map({{"theleague", Value::list({Value::map(
                                                                 {{"activityId", 9}, {"free", 1}, {"attr", Value::list({held(1, 25)})}})})}}));
        // Comes last because it needs both the current activity and the login record.
        recruit.updateCurActivityData();
    }
    std::vector<int64_t> counts() const {
        std::vector<int64_t> out;
        for (const Value& side : recruit.getSuipianInfos().items()) out.push_back(side["currentNum"].asInt());
        return out;
    }

    // Declared before the activity double, which is given this list when it is built; members are
    // initialised in the order of declaration.
    std::vector<std::string> calls;
    modulestest::FakeActivity& activity = add(engine::make<modulestest::FakeActivity>(calls));
    game::GeneralAndSoldierProxy& recruit = add(engine::make<game::GeneralAndSoldierProxy>());
};

TEST_F(GeneralAndSoldierProxyTest, TheSidesAreTheGroupsUnitsWithTheFragmentsHeld) {
    EXPECT_EQ(recruit.getPrice(), (std::pair<int64_t, int64_t>{20, 190}));
    const Value sides = recruit.getSuipianInfos();
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0]["typeid"].asInt(), 104);
    EXPECT_EQ(sides[1]["typeid"].asInt(), 204);
    EXPECT_EQ(sides[0]["needNum"].asInt(), 20);
    EXPECT_EQ(sides[1]["ID"].asInt(), 2);
    EXPECT_FALSE(sides[0]["name"].asText().empty());
    EXPECT_EQ(counts(), (std::vector<int64_t>{25, 0})) << "no entry holds nothing";
    // Replies carry totals, not gains: 27 replaces 25. Kind 2 stays at 0 although the reply gives
    // it 5, since the record has no entry for it.
    recruit.updateWithRecruit(Value::map({{"rs", 0}, {"attr", Value::list({held(1, 27), held(2, 5)})}}));
    EXPECT_EQ(counts(), (std::vector<int64_t>{27, 0})) << "a reply makes no kind the record lacks";
    recruit.updateWithTrain(Value::map({{"rs", 0}, {"attr", held(1, 7)}, {"id", 1}}));
    EXPECT_EQ(counts(), (std::vector<int64_t>{7, 0}));
    // The refusal carries a 0 that would empty the side if it were applied.
    recruit.updateWithTrain(Value::map({{"rs", -3}, {"attr", held(1, 0)}}));
    EXPECT_EQ(counts(), (std::vector<int64_t>{7, 0})) << "a refusal changes nothing";
}

TEST_F(GeneralAndSoldierProxyTest, AFreeDrawTakenForARefusedRequestIsGivenBack) {
    struct Case {
        const char* what;
        int64_t rs;
        int64_t freeAfter;
    } cases[] = {{"accepted", 0, 0}, {"refused", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The accepted case leaves no free draw, so the count is reset before each case.
        recruit.resetCountSyncData();
        recruit.onTriggerNet230024Req(1);
        // The free draw is taken right after the request, before the server has answered; only a
        // refusal brings it back.
        recruit.usefree();
        EXPECT_EQ(recruit.getIsFree(), 0);
        recruit.updateWithRecruit(Value::map({{"rs", c.rs}}));
        EXPECT_EQ(recruit.getIsFree(), c.freeAfter);
    }
    // No free draw was taken since the last answer, so this refusal has nothing to return and the
    // count stays at 1 instead of reaching 2.
    recruit.updateWithRecruit(Value::map({{"rs", -1}}));
    EXPECT_EQ(recruit.getIsFree(), 1) << "a refused paid draw gives nothing";
    // The proxy adds the activity's id to the request itself; the caller passes only the number of
    // draws.
    EXPECT_EQ(game.channel.sent.back()["obj"], Value::map({{"activityId", 9}, {"times", 1}}));
}

}  // namespace
