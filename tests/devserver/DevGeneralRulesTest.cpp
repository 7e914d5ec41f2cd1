// The development server's generals: leading a position, experience pills by
// the level table, souls raised from the free potential points, and the
// reset for 58 gold. Every change is pushed as 20007 `generals`.
#include "support/devserver/DevGeneralRules.h"

#include "DevServerFixture.h"

namespace devservertest {
namespace {

using testsupport::DevGeneralRules;

// The login is a member initializer, so it runs after the base fixture's constructor and before
// SetUp. Each test starts with a fresh role on which nothing has been spent, and the helpers read
// what followed the latest call.
struct DevGeneralRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("g1");
    // The last call's pushed record of a general, or null.
    Value pushedGeneral(int64_t id) const {
        // A general found in no such push gives null, which lets a test check that a refusal
        // changed nothing.
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& g : r.fields["generals"].items()) {
                if (g["generalId"].asInt() == id) return g;
            }
        }
        return Value();
    }
    // Returns the new count, not the change. -1 means that no push named the item, which keeps it
    // apart from a count of 0.
    int64_t pushedItem(int id) const {
        for (const Reply& r : following()) {
            for (const Value& i : r.fields["itemList"].items()) {
                if (i["typeid"].asInt() == id) return i["num"].asInt();
            }
        }
        return -1;
    }
};

TEST_F(DevGeneralRulesTest, AReserveGeneralTakesThePositionOfTheOneLeadingIt) {
    EXPECT_EQ(call(c, 29, 290001, Value::map({{"generalId", 1}, {"position", 2}}))["rs"].asInt(), -1)
        << "general 1 leads already";
    EXPECT_EQ(call(c, 29, 290001, Value::map({{"generalId", 7}, {"position", 1}}))["rs"].asInt(), 0);
    // Taking a position is an exchange: general 7 gets 1, and general 1 goes back to 0, the
    // reserve. Both records are pushed after the one call.
    EXPECT_EQ(pushedGeneral(7)["position"].asInt(), 1);
    EXPECT_EQ(pushedGeneral(1)["position"].asInt(), 0);
}

TEST_F(DevGeneralRulesTest, APillsExperienceClimbsTheLevelsAndGivesPotentialPoints) {
    // 100 experience from level 1: 10, 30 and 50 reach level 4 with 10 over.
    EXPECT_EQ(call(c, 29, 290003, Value::map({{"id", 1}, {"useId", 3401}}))["rs"].asInt(), 0);
    const Value general = pushedGeneral(1);
    EXPECT_EQ(general["generalLevel"].asInt(), 4);
    EXPECT_EQ(general["exp"].asInt(), 10);
    // A level-1 general has one point and each level adds another, so level 4 gives 4.
    EXPECT_EQ(general["potential"].asInt(), 4);
    EXPECT_EQ(pushedItem(3401), 4);
    struct Case {
        int64_t pill;
        int64_t rs;
    } refused[] = {{3403, DevGeneralRules::TOO_FEW}, {3400, DevGeneralRules::BAD_REQUEST}};
    // Neither refusal may push the general: 3403 is a pill the role has too few of, 3400 is not
    // accepted as a pill at all.
    for (const Case& r : refused) {
        EXPECT_EQ(call(c, 29, 290003, Value::map({{"id", 1}, {"useId", r.pill}}))["rs"].asInt(), r.rs) << r.pill;
        EXPECT_TRUE(pushedGeneral(1).isNull());
    }
}

TEST_F(DevGeneralRulesTest, SoulsSpendTheFreePointsAndTheResetReturnsThemForGold) {
    const Value raise = Value::map({{"id", 1}, {"soulid", 4}, {"soulnum", 1}});
    // The reply's num is the count of points left, so the one point is spent here and the same
    // request fails next.
    const Value reply = call(c, 29, 290004, raise);
    EXPECT_EQ(reply["rs"].asInt(), 0);
    EXPECT_EQ(reply["num"].asInt(), 0) << "a level-1 general has one point";
    EXPECT_EQ(pushedGeneral(1)["generalSoul"][0].toJson(), R"({"id":4,"generallevel":1,"num":1})");
    EXPECT_EQ(call(c, 29, 290004, raise)["rs"].asInt(), DevGeneralRules::TOO_FEW);
    EXPECT_EQ(call(c, 29, 290004, Value::map({{"id", 1}, {"soulid", 1}, {"soulnum", 1}}))["rs"].asInt(),
              DevGeneralRules::BAD_REQUEST)
        << "general 1 has no soul 1";

    EXPECT_EQ(call(c, 29, 290005, Value::map({{"id", 1}}))["rs"].asInt(), 0);
    // The soul stays in the list with level and num at 0, and its point returns to the potential.
    EXPECT_EQ(pushedGeneral(1)["generalSoul"][0].toJson(), R"({"id":4,"generallevel":0,"num":0})");
    EXPECT_EQ(pushedGeneral(1)["potential"].asInt(), 1);
    // The reset takes 58 of the 1000 gold, attribute 206, which leaves 942.
    bool paid = false;
    for (const Value& d : pushed(20002)["diffs"].items()) paid = paid || (d["typeid"].asInt() == 206 && d["value"].asInt() == 942);
    EXPECT_TRUE(paid);
}

}  // namespace
}  // namespace devservertest
