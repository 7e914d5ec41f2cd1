// The development server's quests: a new role's quests in the role data,
// progress counted from what the other rules see the role do and pushed,
// claims that open the next main quest, the daily list's accept, give-up,
// finish, refresh and reset, the activity tiers, the exploit boxes and the
// local day that starts the day's quests again.
#include "support/devserver/DevTaskRules.h"

#include <algorithm>
#include <set>

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTasks.h"

namespace devservertest {
namespace {

using testsupport::DevTaskRules;
using testsupport::DevTasks;
using Rules = DevTaskRules;

// Exercises the quest rules from two sides: requests sent through the client, and deeds or
// attributes set straight on the server's role object. A changed deed shows in the quests once a
// request makes the rules look, which poke does without other effect, and the progress is then
// read from the 190000 push or from fresh role data. Attribute changes such as gold, level and
// points are read from the 20002 push. The client member logs in before the role member is looked
// up, so their order of declaration matters.
struct DevTaskRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("q1");
    testsupport::DevRole& role = *server.world().role("q1");

    // Both keys are needed because numbers repeat between tables: 201 is a main quest in table 1
    // and an activity quest in table 3. A missing quest gives a null value, which the tests
    // compare with Value() to show that it was not sent.
    static Value quest(const Value& records, int64_t table, int64_t typeId) {
        for (const Value& r : records.items()) {
            if (r["tableType"].asInt() == table && r["typeId"].asInt() == typeId) return r;
        }
        return Value();
    }
    // Keeps the order of the records, which the tests rely on when they take the first offer or
    // expect a newly opened quest last.
    static std::vector<int64_t> ids(const Value& records, int64_t table) {
        std::vector<int64_t> out;
        for (const Value& r : records.items()) {
            if (r["tableType"].asInt() == table) out.push_back(r["typeId"].asInt());
        }
        return out;
    }
    // A diff holds the attribute's new total, not the change. The -1 for a missing diff differs
    // from a real 0, which the reset test expects of its gold.
    int64_t pushedAttr(int id) const {
        for (const Value& d : pushed(20002)["diffs"].items()) {
            if (d["typeid"].asInt() == id) return d["value"].asInt();
        }
        return -1;
    }
    Value roleData() { return call(c, 2, 20000); }
    // A request, refused, after which the quests look at what the role did.
    void poke() { ASSERT_EQ(call(c, 19, 190002, Value::map({{"type", 0}}))["rs"], Value(Rules::BAD_REQUEST)); }
    // As used below, type 1 accepts, 2 gives up, 3 resets, 4 refreshes and 5 finishes for gold.
    // The last three need no quest, so typeId may stay 0.
    Value daily(int64_t type, int64_t typeId = 0) {
        return call(c, 19, 190002, Value::map({{"type", type}, {"typeId", typeId}}));
    }
    Value claim(int64_t table, int64_t typeId) {
        return call(c, 19, 190001, Value::map({{"tableType", table}, {"typeId", typeId}}));
    }
    // Starts the upgrade with 280001, then uses item 4012 to complete it, so the test need not
    // wait for the building time.
    void upgradeCommandCentre() {
        // Ample resources and one copy of the item keep both requests from being refused for want
        // of them.
        for (int res : {202, 203, 204}) role.setAttr(res, 1000000);
        role.setItem(4012, 1);
        const Value start = Value::map(
            {{"type", 1}, {"buildingShortInfos", Value::list({Value::map({{"buildingType", 1}, {"index", 1}})})}});
        ASSERT_EQ(call(c, 28, 280001, start)["buildingShortInfos"][0]["rs"], Value(0));
        ASSERT_EQ(call(c, 9, 90001, Value::map({{"typeId", 4012}, {"num", 1}}))["rs"], Value(0));
    }
};

TEST_F(DevTaskRulesTest, ANewRoleHasTheFirstQuestOfEachGroupFiveDailyOffersAndTheDaysQuests) {
    const Value list = roleData()["taskList"];
    EXPECT_EQ(ids(list["taskInfos"], DevTasks::MAIN), (std::vector<int64_t>{1, 101, 201}));
    const std::vector<int64_t> offers = ids(list["taskInfos"], DevTasks::DAILY);
    ASSERT_EQ(offers.size(), 5u);
    std::set<int64_t> kinds;
    // Dividing by ten drops the last digit, so ids 131 and 132 would both be kind 13. Five
    // distinct results mean that no kind is offered twice.
    for (int64_t id : offers) kinds.insert(id / 10);
    EXPECT_EQ(kinds.size(), 5u) << "five kinds";
    EXPECT_EQ(ids(list["taskInfos"], DevTasks::ACTIVE).size(), 19u);
    EXPECT_EQ(ids(list["taskInfos"], DevTasks::EXPLOIT).size(), 31u);
    for (const Value& r : list["taskInfos"].items()) {
        EXPECT_EQ(r["state"], Value(0)) << r.toJson();
        EXPECT_EQ(r["num"], Value(0)) << r.toJson();
    }
    // The first field is the tier to claim next and the second the highest one claimed; claiming
    // tier 1 turns 1 and 0 into 2 and 1.
    EXPECT_EQ(list["dayActivityId"], Value(1));
    EXPECT_EQ(list["hasGetMaxId"], Value(0));
}

TEST_F(DevTaskRulesTest, TheMainLineCountsDeedsAndStatesAndAClaimOpensTheNextQuest) {
    EXPECT_EQ(claim(1, 1)["rs"], Value(Rules::BAD_REQUEST)) << "not done yet";
    // Counts a victory on the role itself without a battle. The quests learn of it at the poke
    // that follows.
    role.deeds.banditWins += 1;
    poke();
    // State 0 is open, 1 done and waiting for its claim, 3 claimed. Activity quests go to 2 when
    // done and pay their points without a claim.
    EXPECT_EQ(quest(pushed(190000)["taskInfos"], 1, 1)["state"], Value(1));
    EXPECT_EQ(quest(pushed(190000)["taskInfos"], 3, 201), Value()) << "unchanged quests are not pushed";

    const Value claimed = claim(1, 1);
    ASSERT_EQ(claimed["rs"], Value(0));
    EXPECT_EQ(claimed["tableType"], Value(1));
    EXPECT_EQ(quest(claimed["taskInfos"], 1, 1)["state"], Value(3));
    // The command centre's level stands as the next quest's count.
    EXPECT_EQ(quest(claimed["taskInfos"], 1, 2)["num"], Value(1));
    // The claimed quest is still listed in this reply, and its successor 2 comes after the other
    // groups' quests.
    EXPECT_EQ(ids(claimed["taskInfos"], 1), (std::vector<int64_t>{1, 101, 201, 2}));
    EXPECT_EQ(pushedAttr(201), 5000 + 3000) << "its own reward";
    EXPECT_EQ(pushedAttr(110), 3) << "its 300 experience takes a new role past levels 1 and 2";
    EXPECT_EQ(claim(1, 1)["rs"], Value(Rules::BAD_REQUEST)) << "claimed once";

    // An upgrade the city finishes counts for every quest that follows upgrades.
    upgradeCommandCentre();
    const Value progress = pushed(190000)["taskInfos"];
    // The main quest follows the building's level, from 1 to 2, while exploit quest 21 below
    // counts the upgrade itself, from 0 to 1.
    EXPECT_EQ(quest(progress, 1, 2)["num"], Value(2));
    EXPECT_EQ(quest(progress, 4, 21)["num"], Value(1));
    EXPECT_EQ(quest(progress, 3, 219)["state"], Value(2)) << "one upgrade finishes the activity quest";
    EXPECT_EQ(pushedAttr(208), 10) << "and gives its activity points";
}

TEST_F(DevTaskRulesTest, TheDailyListIsAcceptedGivenUpFinishedClaimedRefreshedAndReset) {
    const std::vector<int64_t> offers = ids(roleData()["taskList"]["taskInfos"], DevTasks::DAILY);
    ASSERT_EQ(offers.size(), 5u);
    EXPECT_EQ(daily(1, 999)["rs"], Value(Rules::BAD_REQUEST)) << "not offered";
    EXPECT_EQ(daily(1, offers[0])["taskInfos"][0]["accept"], Value(1));
    EXPECT_EQ(daily(1, offers[1])["rs"], Value(Rules::BAD_REQUEST)) << "one at a time";
    EXPECT_EQ(daily(2, offers[0])["taskInfos"][0]["accept"], Value(0));

    // The expected gold is kept here and lowered by each fee, so a wrong or repeated charge in one
    // round also shows in the next.
    int64_t gold = role.attr(206);
    for (int done = 0; done < DevTasks::DAILY_OFFERS; ++done) {
        SCOPED_TRACE(done);
        // Reads the offers again in each round, since a claim or a refresh may have replaced them.
        const int64_t typeId = ids(roleData()["taskList"]["taskInfos"], DevTasks::DAILY)[0];
        ASSERT_EQ(daily(1, typeId)["rs"], Value(0));
        const Value finished = daily(5);
        ASSERT_EQ(finished["rs"], Value(0));
        EXPECT_EQ(quest(finished["taskInfos"], 2, typeId)["state"], Value(1));
        gold -= Rules::FINISH_GOLD;
        EXPECT_EQ(pushedAttr(206), gold);
        const Value claimed = claim(2, typeId);
        ASSERT_EQ(claimed["rs"], Value(0));
        EXPECT_EQ(claimed["dayliynum"], Value(done + 1));
        EXPECT_EQ(quest(claimed["taskInfos"], 2, typeId)["state"], Value(3));
        // Rounds 0 to 3 give 1 claimed + 5 offered = 6 records. Round 4 claims the fifth and last
        // quest of the day and gives 1.
        EXPECT_EQ(ids(claimed["taskInfos"], 2).size(), done + 1 < DevTasks::DAILY_OFFERS ? 6u : 1u)
            << "the claimed quest and the next offers, none after the day's last";
        // Tried after the first claim, when the day's count is 1: too low for a reset and still
        // low enough for a refresh. The fee is taken from the expected gold, which the next round
        // checks.
        if (done == 0) {
            EXPECT_EQ(daily(3)["rs"], Value(Rules::BAD_REQUEST)) << "no reset below five";
            const Value refreshed = daily(4);
            ASSERT_EQ(refreshed["rs"], Value(0));
            EXPECT_EQ(refreshed["taskInfos"].size(), 5u);
            gold -= Rules::REFRESH_GOLD;
        }
    }
    EXPECT_EQ(daily(4)["rs"], Value(Rules::BAD_REQUEST)) << "no refresh from five";
    // Sets the gold on both sides of the price: one short is refused, the exact price passes and
    // leaves 0.
    role.setAttr(206, Rules::RESET_GOLD - 1);
    EXPECT_EQ(daily(3)["rs"], Value(Rules::GOLD_SHORT));
    role.setAttr(206, Rules::RESET_GOLD);
    const Value reset = daily(3);
    EXPECT_EQ(reset["dayliynum"], Value(0));
    EXPECT_EQ(reset["taskInfos"].size(), 5u);
    EXPECT_EQ(pushedAttr(206), 0);
}

TEST_F(DevTaskRulesTest, AnAcceptedDailyQuestCountsOnlyFromItsAcceptance) {
    // A gold-spending quest: every payment counts, the refreshes' too.
    Value offers = roleData()["taskList"]["taskInfos"];
    // Refreshes until a quest of kind 13 is offered. A reply without a quest list fails the test,
    // so the search cannot go on after a refusal.
    while (ids(offers, 2).empty() || std::none_of(offers.items().begin(), offers.items().end(), [](const Value& r) {
               return r["tableType"].asInt() == 2 && r["typeId"].asInt() / 10 == 13;
           })) {
        offers = daily(4)["taskInfos"];
        ASSERT_FALSE(offers.isNull());
    }
    int64_t spender = 0;
    for (const Value& r : offers.items()) {
        if (r["typeId"].asInt() / 10 == 13) spender = r["typeId"].asInt();
    }
    // The search may already have paid for refreshes. The count of 1 after the next refresh shows
    // that those earlier payments were left out, and that a refresh keeps the accepted quest.
    ASSERT_EQ(daily(1, spender)["rs"], Value(0));
    daily(4);
    EXPECT_EQ(quest(pushed(190000)["taskInfos"], 2, spender)["num"], Value(1));
    daily(4);
    EXPECT_EQ(quest(pushed(190000)["taskInfos"], 2, spender)["state"], Value(1)) << "two payments";
}

TEST_F(DevTaskRulesTest, TiersAndBoxesOpenOnceTheirPointsAreReached) {
    // Sets the activity points directly to 19 and then 20, the two sides of the first tier's
    // threshold.
    role.setAttr(208, 19);
    EXPECT_EQ(call(c, 19, 190003)["rs"], Value(Rules::NOT_REACHED));
    role.setAttr(208, 20);
    const Value tier = call(c, 19, 190003);
    ASSERT_EQ(tier["rs"], Value(0));
    EXPECT_EQ(tier["dayActivityId"], Value(2));
    EXPECT_EQ(tier["hasGetMaxId"], Value(1));
    EXPECT_EQ(tier["taskInfos"].size(), 19u);
    EXPECT_EQ(call(c, 19, 190003)["rs"], Value(Rules::NOT_REACHED)) << "the next tier needs 40";

    // Two upgrades and a research: exploits 21 and 22 give 10 each, then 23, 24 and 25 as much.
    role.setAttr(110, 10);
    role.deeds.upgrades += 2;
    role.deeds.researches += 1;
    poke();
    // Exploits 21 and 22 make 20 points, too few for box 2. The three deeds below add 30, and 50
    // is enough.
    EXPECT_EQ(call(c, 19, 190004, Value::map({{"id", 2}}))["rs"], Value(Rules::NOT_REACHED));
    role.deeds.recruits += 100;
    role.deeds.goldSpends += 1;
    role.deeds.collected += 1000;
    poke();
    // Read before the box is opened, as the expected remainder below starts from it.
    const int64_t experience = role.attr(101);
    const Value box = call(c, 19, 190004, Value::map({{"id", 2}}));
    EXPECT_EQ(box.toJson(), R"({"rs":0,"id":2})");
    // An even box adds the level's experience, which takes level 10 past its need and those of 11 and 12.
    EXPECT_EQ(pushedAttr(110), 13);
    // Each level passed takes its need from the total: 2300 + 3557 + 5502 = 11359, so 6141 of the
    // 17500 is left on top of the earlier experience at level 13.
    EXPECT_EQ(pushedAttr(101), experience + 17500 - 2300 - 3557 - 5502);
    EXPECT_EQ(call(c, 19, 190004, Value::map({{"id", 2}}))["rs"], Value(Rules::BAD_REQUEST)) << "opened once";
    // Box 11 is refused as a bad request and not as out of reach, so more points would not open
    // it.
    EXPECT_EQ(call(c, 19, 190004, Value::map({{"id", 11}}))["rs"], Value(Rules::BAD_REQUEST));

    // The manual clock starts at 08:00 in Shanghai: midnight is 16 h later.
    director.getClock().jumpWall(16 * 3600);
    // Steps a second beyond midnight before the role data is read.
    advance(1);
    const Value next = roleData()["taskList"];
    EXPECT_EQ(next["dayActivityId"], Value(1));
    EXPECT_EQ(next["hasGetMaxId"], Value(0));
    EXPECT_EQ(next["exploitHasget"].size(), 0u);
    EXPECT_EQ(quest(next["taskInfos"], 4, 21)["finishTimes"], Value(0));
    EXPECT_EQ(role.attr(208), 0);
    // Box 1 was not opened the day before, so this refusal comes from the points starting again
    // and not from an earlier claim.
    EXPECT_EQ(call(c, 19, 190004, Value::map({{"id", 1}}))["rs"], Value(Rules::NOT_REACHED)) << "a new day's value";
}

}  // namespace
}  // namespace devservertest
