// The recharge rebate's store: the records and amounts of the login data, the
// push that replaces the amounts, the daily reset that clears only the daily
// claims, and the claim's reply, which marks a daily tier or else the
// cumulative tier and refreshes the screen whatever its result.
#include "game/proxy/VipRebateProxy.h"

#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using game::AppEvent;

// One entry of a record's vipgoinfo list. The key is spelled effctid here and again in the JSON
// the tests expect, so both must change together.
Value tier(int64_t id, int64_t got) { return Value::map({{"effctid", id}, {"isGet", got}}); }

// Each test starts from the same login with activity 8 current and an empty journal, so a test
// counts only the refreshes it causes itself.
class VipRebateProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The body may already use rebate although it is declared further down, because member
    // initialisers run before the constructor body.
    VipRebateProxyTest() {
        listen({AppEvent::PROXY_UPDATE_VIPREBATEVIEW});
        login();
    }
    // Two activities' records, the second one current.
    void login() {
        // The two records differ in both amounts (30 and 500 against 999 and 12000), so a test can
        // tell which record the store took them from.
        rebate.syncNetRecv(
            20000,
            Value::map({{"vipgoInfoData",
                         Value::list({Value::map({{"activityid", 7},
                                                  {"num", 30},
                                                  {"allnum", 500},
                                                  {"vipgoinfo", Value::list({tier(1, 1), tier(2, 0)})},
                                                  {"allnumGet", 0}}),
                                      Value::map({{"activityid", 8},
                                                  {"num", 999},
                                                  {"allnum", 12000},
                                                  {"vipgoinfo", Value::list({tier(4, 0), tier(5, 0)})},
                                                  {"allnumGet", 0}})})}}));
        // Chooses the record that the tier list and the cumulative flag are read from. It does not
        // choose the amounts: those stay the last record's.
        rebate.setCurData(Value(8));
        // Drops whatever the login itself published, so updates() starts from zero.
        journal.clear();
    }
    // As JSON, one comparison covers the number of tiers, their order and both fields of each.
    std::string daily() const { return rebate.getDarlyList().toJson(); }
    std::size_t updates() const { return journal.size(); }

    game::VipRebateProxy& rebate = add(engine::make<game::VipRebateProxy>());
};

// The two amounts are one pair for the whole store, while the claims are kept per activity.
TEST_F(VipRebateProxyTest, TheLastRecordsAmountsStandUntilAPushReplacesThem) {
    EXPECT_EQ(rebate.getDarlyNum(), 999);
    EXPECT_EQ(rebate.getTotalNum(), 12000);
    // The push names no activity; its num and allnum simply take the place of 999 and 12000.
    rebate.syncNetRecv(230020, Value::map({{"num", 1000}, {"allnum", 13000}}));
    EXPECT_EQ(rebate.getDarlyNum(), 1000);
    EXPECT_EQ(rebate.getTotalNum(), 13000);
    EXPECT_EQ(updates(), 1u);
    // Neither record has id 99. The list then reads as empty and the flag as null, which is
    // different from the 0 of an unclaimed tier.
    rebate.setCurData(Value(99));
    EXPECT_EQ(daily(), "[]") << "no record for that activity";
    EXPECT_TRUE(rebate.isAllnumGet().isNull());
}

TEST_F(VipRebateProxyTest, TheDailyResetClearsOnlyTheDailyClaims) {
    // Activity 7 is used because its tier 1 starts out claimed, so the reset has a daily claim to
    // clear.
    rebate.setCurData(Value(7));
    // Without info in the reply, the cumulative flag of activity 7 becomes 1. This is the first of
    // the two refreshes counted at the end; the reset is the second.
    rebate.syncNetRecv(230021, Value::map({{"rs", 0}, {"allnumGet", 1}}));
    rebate.resetCountSyncData();
    EXPECT_EQ(rebate.getDarlyNum(), 0);
    // Still 12000 and not activity 7's own 500, as choosing an activity does not reload the
    // amounts.
    EXPECT_EQ(rebate.getTotalNum(), 12000);
    EXPECT_EQ(daily(), R"([{"effctid":1,"isGet":0},{"effctid":2,"isGet":0}])");
    EXPECT_EQ(rebate.isAllnumGet(), Value(1)) << "the cumulative claim stays";
    EXPECT_EQ(updates(), 2u);
}

TEST_F(VipRebateProxyTest, AClaimReplyMarksADailyTierOrElseTheCumulativeOne) {
    struct Case {
        std::string name;
        Value reply;
        std::string daily;
        Value allnumGet;
    };
    // Tier 5 exists only in activity 8, the current one. In the second case this info takes
    // precedence: tier 5 is marked and allnumGet stays 0 although the reply carries a 1.
    const Value info = Value::map({{"effctid", 5}, {"isGet", 1}});
    for (const Case& c :
         {Case{"only allnumGet", Value::map({{"rs", 0}, {"allnumGet", 1}}),
               R"([{"effctid":4,"isGet":0},{"effctid":5,"isGet":0}])", Value(1)},
          Case{"a daily tier and allnumGet", Value::map({{"rs", 0}, {"info", info}, {"allnumGet", 1}}),
               R"([{"effctid":4,"isGet":0},{"effctid":5,"isGet":1}])", Value(0)},
          Case{"refused", Value::map({{"rs", -1}, {"info", info}, {"allnumGet", 1}}),
               R"([{"effctid":4,"isGet":0},{"effctid":5,"isGet":0}])", Value(0)}}) {
        SCOPED_TRACE(c.name);
        // A fresh login sets every claim back to 0 and empties the journal, so no case sees the
        // marks or refreshes of the one before.
        login();
        rebate.syncNetRecv(230021, c.reply);
        EXPECT_EQ(daily(), c.daily);
        EXPECT_EQ(rebate.isAllnumGet(), c.allnumGet);
        EXPECT_EQ(updates(), 1u) << "the screen refreshes whatever the result";
    }
}

TEST_F(VipRebateProxyTest, AClaimSendsTheTierAndTheActivityUnderItsOwnSpelling) {
    // The request's key is activtyid, unlike the activityid of the login records, and it must
    // reach the wire in exactly that form.
    rebate.onTriggerNet230021Req(Value::map({{"id", 6}, {"activtyid", 8}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["cmdId"], Value(230021));
    EXPECT_EQ(game.channel.sent[0]["obj"].toJson(), R"({"id":6,"activtyid":8})");
}

// Month and day are written without a leading zero, hours and minutes with two digits: 1704416580
// gives 1/5 09:03.
TEST_F(VipRebateProxyTest, TheActivityTimeReadsFromStartToEnd) {
    // 2024-01-05 09:03 and 2024-01-12 21:30 in Asia/Shanghai.
    EXPECT_EQ(game::VipRebateProxy::getLimitTimeStr(
                  Value::map({{"startTime", 1704416580}, {"endTime", 1705066200}})),
              "1/5 09:03 - 1/12 21:30");
}

}  // namespace
