// The development server's VIP activities: chests within the VIP level's
// daily limit at their price, rebate tiers claimed once their amount is
// reached, the development recharge that credits gold and VIP experience and
// tells the role, and the local midnight that starts a new day's counts.
#include "support/devserver/DevVipRules.h"

#include <optional>

#include "DevServerFixture.h"
#include "engine/net/HttpClient.h"
#include "support/devserver/DevVip.h"

namespace devservertest {
namespace {

using testsupport::DevVip;
using testsupport::DevVipRules;

// Recharges accounts through the admin centre's HTTP address and then buys chests and claims
// rebates through the game client. A recharge feeds the gold, the VIP level and the rebate amounts
// at once, so the tests use it to reach the state they need. Results are read from the replies,
// from the pushes and from role data 20000. The last test separates what belongs to a day from
// what belongs to the whole activity.
constexpr int64_t CHEST = DevVip::CHEST_ACTIVITY;
constexpr int64_t REBATE = DevVip::REBATE_ACTIVITY;

struct DevVipRulesTest : DevServerFixture {
    // The admin centre's answer to a development recharge.
    long recharge(const std::string& account, const std::string& gold) {
        engine::HttpClient http(director);
        std::optional<engine::HttpResponse> response;
        engine::HttpRequest request;
        // The amount is passed as text, so that the tests can send signs, letters or nothing at
        // all.
        request.url = server.adminCentre() + "?service=Dev.Recharge&account=" + account + "&gold=" + gold;
        http.get(request, [&](const engine::HttpResponse& r) { response = r; });
        // The answer arrives while the loop is pumped. If none comes within the limit, the
        // expectation fails and the caller gets 0, which is no HTTP status.
        EXPECT_TRUE(pump.pumpUntil([&] { return response.has_value(); }, 400));
        return response ? response->status : 0;
    }
    // Every message pushed to the client since `from`, as cmdId -> record.
    std::vector<Reply> since(LoopbackWebSocketClient& c, std::size_t from) {
        std::vector<Reply> out;
        for (std::size_t i = from; i < c.messages().size(); ++i) {
            // One message may decode to several records, so they are laid out in a single list in
            // the order received.
            for (const Reply& r : decode(c.messages()[i])) out.push_back(r);
        }
        return out;
    }
    Value buy(LoopbackWebSocketClient& c, int64_t type, int64_t activity = CHEST) {
        return call(c, 23, 230014, Value::map({{"activityId", activity}, {"type", type}}));
    }
    // The tier goes in "id", and the activity field's name differs from the one a purchase uses;
    // both must match what the server reads.
    Value claim(LoopbackWebSocketClient& c, int64_t id, int64_t activity = REBATE) {
        return call(c, 23, 230021, Value::map({{"id", id}, {"activtyid", activity}}));
    }
    // Gives the attribute's new total, or -1 without such a diff. The chest cases use -1 to state
    // that a refusal charged nothing.
    int64_t pushedAttr(int id) const {
        for (const Value& d : pushed(20002)["diffs"].items()) {
            if (d["typeid"].asInt() == id) return d["value"].asInt();
        }
        return -1;
    }
};

TEST_F(DevVipRulesTest, TheRechargeCreditsGoldAndVipExperienceAndTellsTheRole) {
    LoopbackWebSocketClient& c = loggedIn("v1");
    // The recharge does not come from this client, so no reply marks the end of its pushes. The
    // position is noted first and the test waits for three records after it.
    const std::size_t before = c.messages().size();
    EXPECT_EQ(recharge("v1", "500"), 200);
    ASSERT_TRUE(pump.pumpUntil([&] { return since(c, before).size() >= 3; }, 200));
    std::map<uint32_t, Value> told;
    // Keyed by command, so the checks do not depend on the order in which the three pushes arrive.
    for (const Reply& r : since(c, before)) told[r.cmdId] = r.fields;
    EXPECT_EQ(told[30102]["amount"], Value(50)) << "the price of 500 gold";
    // The first amount counts the day and the second the whole activity. They are equal here
    // because this is the first recharge.
    EXPECT_EQ(told[230020], Value::map({{"num", 500}, {"allnum", 500}}));
    std::map<int64_t, int64_t> attrs;
    for (const Value& d : told[20002]["diffs"].items()) attrs[d["typeid"].asInt()] = d["value"].asInt();
    // A new role's 1000 gold + 500.
    EXPECT_EQ(attrs[206], 1500);
    EXPECT_EQ(attrs[103], 500);
    EXPECT_EQ(attrs[114], 2) << "500 experience reaches VIP 2";

    // Covers zero, a negative, letters, numbers too large, the last but one beyond 32 bits, and an
    // empty value; all are answered with status 400.
    for (const char* bad : {"0", "-5", "abc", "1000001", "99999999999", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(recharge("v1", bad), 400);
    }
    // The amount is valid here, so 404 speaks of the unknown account.
    EXPECT_EQ(recharge("nobody", "10"), 404);
}

TEST_F(DevVipRulesTest, AChestIsBoughtWithinTheVipLevelsDailyLimit) {
    LoopbackWebSocketClient& c = loggedIn("c1");
    EXPECT_EQ(buy(c, 101)["rs"], Value(DevVipRules::NONE_LEFT)) << "VIP 0 buys nothing";
    ASSERT_EQ(recharge("c1", "50"), 200);  // VIP 1: five brass chests, one gold chest
    struct Case {
        int64_t type, activity;
        int rs;
        // Meaningful for a purchase that succeeds; a refused one has no box record to compare and
        // expects -1, no gold pushed.
        int64_t boxTimes, goldAfter;
    };
    // The order matters. From 1000 + 50 = 1050 gold, chest 101 costs 20 and leaves 1030, then
    // chest 103 costs 100 and leaves 930. That was the one gold chest of the day, so the third
    // step finds none left.
    for (const Case& step : {Case{101, CHEST, 0, 1, 1030},
                             Case{103, CHEST, 0, 1, 930},
                             Case{103, CHEST, DevVipRules::NONE_LEFT, 0, -1},
                             Case{101, 999, DevVipRules::BAD_REQUEST, 0, -1},
                             Case{104, CHEST, DevVipRules::BAD_REQUEST, 0, -1}}) {
        SCOPED_TRACE(std::to_string(step.type) + "/" + std::to_string(step.activity));
        const Value reply = buy(c, step.type, step.activity);
        EXPECT_EQ(reply["rs"], Value(step.rs));
        if (step.rs == 0) {
            EXPECT_EQ(reply["vipBoxInfo"], Value::map({{"activityId", CHEST},
                                                       {"boxType", step.type},
                                                       {"boxTimes", step.boxTimes}}));
        }
        EXPECT_EQ(pushedAttr(206), step.goldAfter);
    }
    // A second brass chest, which makes the count 2 in the role data below. There, index 0 is
    // chest 101 and index 2 is chest 103.
    buy(c, 101);
    EXPECT_EQ(pushed(20007)["itemList"].at(0)["typeid"], Value(2010)) << "the brass chest's reward";
    const Value data = call(c, 2, 20000);
    EXPECT_EQ(data["vipBoxTimesInfo"].at(0)["boxTimes"], Value(2));
    EXPECT_EQ(data["vipBoxTimesInfo"].at(2)["boxTimes"], Value(1));
}

TEST_F(DevVipRulesTest, ARebateTierIsClaimedOnceItsAmountIsReached) {
    LoopbackWebSocketClient& c = loggedIn("r1");
    ASSERT_EQ(recharge("r1", "999"), 200);
    struct Case {
        int64_t id, activity;
        int rs;
    };
    // With 999 recharged, tier 4 is reached and tiers 5 and 6 are not. The repeat of tier 4 must
    // follow its first claim to be refused as claimed, and id 1 is no tier of this activity.
    for (const Case& step : {Case{4, REBATE, 0}, Case{4, REBATE, DevVipRules::CLAIMED},
                             Case{5, REBATE, DevVipRules::SHORT}, Case{6, REBATE, DevVipRules::SHORT},
                             Case{4, 999, DevVipRules::BAD_REQUEST}, Case{1, REBATE, DevVipRules::BAD_REQUEST}}) {
        SCOPED_TRACE(step.id);
        EXPECT_EQ(claim(c, step.id, step.activity)["rs"], Value(step.rs));
    }
    // Recharges add up: 999 + 11001 = 12000, which reaches both remaining tiers.
    ASSERT_EQ(recharge("r1", "11001"), 200);
    EXPECT_EQ(claim(c, 5)["info"], Value::map({{"effctid", 5}, {"isGet", 1}}));
    // Tier 6 is the cumulative one. Its claim is marked by allnumGet, without the info record that
    // tiers 4 and 5 return.
    const Value total = claim(c, 6);
    EXPECT_EQ(total["rs"], Value(0));
    EXPECT_EQ(total["allnumGet"], Value(1));
    EXPECT_FALSE(total.has("info"));
    EXPECT_EQ(call(c, 2, 20000)["vipgoInfoData"].at(0),
              Value::map({{"activityid", REBATE},
                          {"num", 12000},
                          {"allnum", 12000},
                          {"vipgoinfo", Value::list({Value::map({{"effctid", 4}, {"isGet", 1}}),
                                                     Value::map({{"effctid", 5}, {"isGet", 1}})})},
                          {"allnumGet", 1}}));
}

TEST_F(DevVipRulesTest, LocalMidnightStartsTheDaysCountsAgain) {
    LoopbackWebSocketClient& c = loggedIn("m1");
    // One recharge covers all the steps below: VIP 7 allows the gold chest, and 12000 reaches the
    // daily and the cumulative tiers.
    ASSERT_EQ(recharge("m1", "12000"), 200);  // VIP 7
    ASSERT_EQ(buy(c, 103)["rs"], Value(0));
    ASSERT_EQ(claim(c, 4)["rs"], Value(0));
    ASSERT_EQ(claim(c, 6)["rs"], Value(0));
    // The manual clock starts at 08:00 in Shanghai: midnight is 16 h later.
    director.getClock().jumpWall(16 * 3600);
    advance(1);
    const Value data = call(c, 2, 20000);
    EXPECT_EQ(data["vipBoxTimesInfo"].at(2)["boxTimes"], Value(0));
    const Value record = data["vipgoInfoData"].at(0);
    EXPECT_EQ(record["num"], Value(0));
    EXPECT_EQ(record["allnum"], Value(12000)) << "the activity's amount stays";
    // Tier 4's mark is cleared along with the day's amount, which is why the claim below is
    // refused as short and not as already claimed.
    EXPECT_EQ(record["vipgoinfo"].at(0)["isGet"], Value(0));
    EXPECT_EQ(record["allnumGet"], Value(1)) << "the cumulative claim stays";
    EXPECT_EQ(claim(c, 4)["rs"], Value(DevVipRules::SHORT)) << "nothing recharged today yet";
}

}  // namespace
}  // namespace devservertest
