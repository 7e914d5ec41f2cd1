// The development server's campaign: the pre-fight question for the open
// cities, a dungeon's record, the fight as a battle that wins stars and
// opens what follows, the star boxes, challenge times priced, bought and
// begun anew each day, and the sweep of a city won with three stars with its
// rewards, losses, silver and the reason it cannot go on; refusals change
// nothing.
#include "support/devserver/DevEventRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevBattleRules;
using testsupport::DevCampaign;
using testsupport::DevEventRules;

// A role asks about, fights and sweeps the stages of a campaign, and the tests follow its stars,
// energy, challenge times and silver through replies, pushes and server state. Chapter 101 has
// twelve cities with odd ids from 1101 to 1123, and winning one opens the next. Type 1 stands for
// these cities, which are paid for with energy, and type 2 for the adventure stages, which are
// paid for with challenge times. Where a test needs earlier wins it writes them into the campaign
// state, so that no fight changes the amounts it checks. Pushes are read right after the call that
// caused them.
constexpr int64_t FIRST_CITY = 1101, SECOND_CITY = 1103, LAST_CITY = 1123;
constexpr int64_t FIRST_STAGE = 5101;

struct DevEventRulesTest : DevServerFixture {
    static Value team() {
        // Two stacks at posts 1 and 2; fights and sweeps send the same team, so their results rest
        // on the same soldiers.
        return Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 120}}),
                            Value::map({{"post", 2}, {"typeid", 401}, {"num", 80}})});
    }
    Value ask(LoopbackWebSocketClient& client, int64_t type, int64_t event) {
        return call(client, 6, 60002, Value::map({{"battleType", type}, {"evendId", event}}));
    }
    Value fight(LoopbackWebSocketClient& client, int64_t type, int64_t event) {
        // The fight itself belongs to command group 5, while the campaign's other requests here
        // use group 6.
        return call(
            client, 5, 50000,
            Value::map({{"type", type}, {"id", event}, {"infos", team()}, {"saveTraffic", 0}}));
    }
    Value sweep(LoopbackWebSocketClient& client, int64_t type, int64_t event) {
        return call(client, 6, 60005,
                    Value::map({{"type", type}, {"id", event}, {"infos", team()}}));
    }
    Value times(LoopbackWebSocketClient& client, int64_t type) {
        // Type 1 asks for the price and type 2 buys.
        return call(client, 6, 60004, Value::map({{"type", type}, {"dungeoId", 1}}));
    }
    Value record(LoopbackWebSocketClient& client, int64_t dungeon) {
        return call(client, 6, 60001, Value::map({{"id", dungeon}}));
    }
    testsupport::DevRole& role(const std::string& account) { return *server.world().role(account); }
    // Wins chapter 101's cities before `city` with three stars, as fights would.
    void wonUpTo(const std::string& account, int64_t city) {
        DevCampaign& campaign = role(account).state<DevCampaign>();
        // City ids go up by two, and `city` itself is left unwon: 1109 wins 1101, 1103, 1105 and
        // 1107. Written to the state directly, this spends no energy and loses no soldiers.
        for (int64_t id = FIRST_CITY; id < city; id += 2)
            campaign.win(*DevCampaign::stage(role(account).tables(), 1, id), id, 3);
    }
};

TEST_F(DevEventRulesTest, OnlyAnOpenCityOfItsTypeMayBeFoughtWhileItCanBePaid) {
    LoopbackWebSocketClient& client = loggedIn("e1");
    struct Case {
        int64_t type, event;
        int rs;
    };
    // An event must be open and belong to the type asked for: 1103 waits for a win in 1101, and
    // 1101 is not found under type 2 although it is open under type 1.
    for (const Case& c :
         {Case{1, FIRST_CITY, 0}, Case{2, FIRST_STAGE, 0}, Case{2, 5201, 0},
          Case{1, SECOND_CITY, DevEventRules::NO_EVENT},
          Case{2, FIRST_CITY, DevEventRules::NO_EVENT}, Case{1, 999, DevEventRules::NO_EVENT}}) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(ask(client, c.type, c.event)["rs"], Value(c.rs));
    }
    role("e1").setAttr(102, DevBattleRules::ENERGY_COST - 1);
    EXPECT_EQ(ask(client, 1, FIRST_CITY)["rs"], Value(DevEventRules::NO_ENERGY));
    // The energy is still one short from the step above, yet the answer names the times, because
    // an adventure is paid for with those.
    role("e1").state<DevCampaign>().setTimes(1, 0);
    EXPECT_EQ(ask(client, 2, FIRST_STAGE)["rs"], Value(DevEventRules::NO_TIMES));
}

TEST_F(DevEventRulesTest, AWinGivesStarsOpensTheNextCityAndTellsTheRecordAndTheList) {
    LoopbackWebSocketClient& client = loggedIn("e2");
    EXPECT_EQ(record(client, 101).toJson(),
              R"({"rs":0,"dungeoId":101,"eventInfo":[{"id":1101,"star":0}],"star":0})");
    EXPECT_EQ(record(client, 102)["rs"], Value(DevEventRules::NO_DUNGEON)) << "not open yet";
    // Read before the fight, so the cost can be checked as a difference.
    const int64_t energy = role("e2").attr(102);

    const Value reply = fight(client, 1, FIRST_CITY);
    EXPECT_EQ(reply["rc"], Value(DevBattleRules::VICTORY));
    EXPECT_EQ(reply["battle"]["puppets"].size(), 4u)
        << "our two stacks and the city's group of two";
    EXPECT_EQ(role("e2").attr(102), energy - DevBattleRules::ENERGY_COST);
    // The next city joins the record with no stars as soon as the first is won.
    EXPECT_EQ(pushed(60001)["eventInfo"].toJson(),
              R"([{"id":1101,"star":3},{"id":1103,"star":0}])");
    // The total of 36 is three stars for each of the twelve cities.
    EXPECT_EQ(
        pushed(60006).toJson(),
        R"({"rs":0,"type":1,"isPassAll":0,"dungeoInfos":{"id":101,"star":3,"totalStar":36,"haveBox":0}})");
    EXPECT_EQ(ask(client, 1, SECOND_CITY)["rs"], Value(0));

    const Value adventure = fight(client, 2, FIRST_STAGE);
    EXPECT_EQ(pushed(60006)["dungeoExplore"]["count"], Value(4))
        << "a fight takes one of five times";
    EXPECT_EQ(adventure["rc"], Value(DevBattleRules::VICTORY));
}

TEST_F(DevEventRulesTest, TheLastCityOfAChapterPassesItAndOpensTheNext) {
    LoopbackWebSocketClient& client = loggedIn("e3");
    // Wins the eleven cities before the last, which is left to a real fight because the pushes for
    // passing the chapter come from there.
    wonUpTo("e3", LAST_CITY);
    fight(client, 1, LAST_CITY);
    EXPECT_EQ(pushed(60104)["rs"], Value(0));
    // For a new role this chapter was refused as not open; now it has its first city.
    EXPECT_EQ(record(client, 102)["eventInfo"].toJson(), R"([{"id":1201,"star":0}])");
    const Value list = call(client, 2, 20000)["dungeonInfos"];
    ASSERT_EQ(list["dungeoInfos"].size(), 2u);
    EXPECT_EQ(list["dungeoExplore"].size(), 3u);
    EXPECT_EQ(list["dungeoExplore"][2]["count"], Value(-1))
        << "the expedition counts its own times";
}

TEST_F(DevEventRulesTest, AStarBoxOnceItsStarsAreWonGivesItsRewardOnce) {
    LoopbackWebSocketClient& client = loggedIn("e4");
    const auto claim = [&](int64_t box) {
        return call(client, 6, 60003, Value::map({{"boxNum", box}, {"dungeoId", 101}}));
    };
    EXPECT_EQ(claim(1)["rs"], Value(DevEventRules::NO_BOX)) << "no stars yet";
    wonUpTo("e4", 1109);  // four cities, twelve stars
    // `boxes` lists the numbers that can be claimed now, so box 2 is missing until its 24 stars
    // are won.
    EXPECT_EQ(record(client, 101)["boxes"].toJson(), "[1]");
    // The role may already hold some of this item, so the reward is checked against the number
    // before the claim.
    const int64_t items = role("e4").item(4051);
    const Value claimed = claim(1);
    EXPECT_EQ(claimed.toJson(), R"({"rs":0})") << "no box left to claim";
    EXPECT_EQ(role("e4").item(4051), items + 1) << "fixed reward 99, the recruit book";
    EXPECT_EQ(claim(1)["rs"], Value(DevEventRules::NO_BOX)) << "claimed already";
    EXPECT_EQ(claim(2)["rs"], Value(DevEventRules::NO_BOX)) << "24 stars not won";
    // Neither refused claim may hand out the reward again.
    EXPECT_EQ(role("e4").item(4051), items + 1);
}

TEST_F(DevEventRulesTest, OnlyACityWonWithThreeStarsIsSweptAndEachSweepIsAFightWithItsCosts) {
    LoopbackWebSocketClient& client = loggedIn("e5");
    EXPECT_EQ(sweep(client, 1, FIRST_CITY)["rs"], Value(DevEventRules::NOT_WON));
    // Recorded with two stars, so the city counts as won and the missing third star is the reason
    // for the refusal.
    role("e5").state<DevCampaign>().win(*DevCampaign::stage(role("e5").tables(), 1, FIRST_CITY),
                                        FIRST_CITY, 2);
    EXPECT_EQ(sweep(client, 1, FIRST_CITY)["rs"], Value(DevEventRules::NOT_WON)) << "two stars";
    EXPECT_EQ(role("e5").attr(201), 5000) << "a refusal takes nothing";
    // A real fight raises the two stars to three, which is what lets the sweep below go ahead.
    fight(client, 1, FIRST_CITY);
    // Taken after the fight, so that the difference checked below holds the sweep's losses alone.
    const int64_t infantry = role("e5").soldier(101);
    const Value reply = sweep(client, 1, FIRST_CITY);
    ASSERT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(reply["costTael"], Value(DevEventRules::SWEEP_TAEL));
    EXPECT_EQ(role("e5").attr(201), 5000 - DevEventRules::SWEEP_TAEL);
    // Losses are given as positive numbers per soldier type, and the infantry figure is checked
    // against what the role really has left.
    for (const Value& lost : reply["costInfos"].items()) {
        EXPECT_GT(lost["num"].asInt(), 0);
        if (lost["typeid"].asInt() == 101) {
            EXPECT_EQ(role("e5").soldier(101), infantry - lost["num"].asInt());
        }
    }
    EXPECT_EQ(reply["soldierInfo"].size(), reply["costInfos"].size())
        << "the new count of every type that lost soldiers";
}

TEST_F(DevEventRulesTest, TheSweepSaysWhenTheEnergyOrTheTimesRunOut) {
    LoopbackWebSocketClient& client = loggedIn("e6");
    // One for the city's fight and three for the sweeps below; the adventure's fight in between
    // takes a challenge time and no energy.
    role("e6").setAttr(102, 4 * DevBattleRules::ENERGY_COST);
    fight(client, 1, FIRST_CITY);
    fight(client, 2, FIRST_STAGE);
    std::vector<int64_t> next;
    for (int i = 0; i < 3; ++i) next.push_back(sweep(client, 1, FIRST_CITY)["continue"].asInt());
    // 0 means another sweep is possible and 1 that the energy has run out; the third sweep still
    // succeeds and already tells that a fourth cannot be paid for.
    EXPECT_EQ(next, (std::vector<int64_t>{0, 0, 1}));
    EXPECT_EQ(sweep(client, 1, FIRST_CITY)["rs"], Value(DevEventRules::NO_ENERGY));
    // Five times of the adventure, one taken by its fight.
    next.clear();
    for (int i = 0; i < 4; ++i) next.push_back(sweep(client, 2, FIRST_STAGE)["continue"].asInt());
    // Here the reason is 4, for the times. These sweeps go through with the energy used up, as an
    // adventure does not need it.
    EXPECT_EQ(next, (std::vector<int64_t>{0, 0, 0, 4}));
    EXPECT_EQ(sweep(client, 2, FIRST_STAGE)["rs"], Value(DevEventRules::NO_TIMES));
}

TEST_F(DevEventRulesTest, ChallengeTimesArePricedBoughtWithGoldAndBegunAnewEachDay) {
    LoopbackWebSocketClient& client = loggedIn("e7");
    const Value price = times(client, 1);
    EXPECT_EQ(price["money"], Value(DevEventRules::TIMES_PRICE));
    EXPECT_EQ(price["type"], Value(1));
    EXPECT_EQ(role("e7").attr(206), 1000) << "asking costs nothing";
    const Value bought = times(client, 2);
    EXPECT_EQ(bought["rs"], Value(0));
    // The times bought are added to the day's five, which gives the 8 in the list below; the
    // second entry keeps its 5.
    EXPECT_EQ(bought["advanceTimes"], Value(5 + DevEventRules::TIMES_BOUGHT));
    EXPECT_EQ(role("e7").attr(206), 1000 - DevEventRules::TIMES_PRICE);
    EXPECT_EQ(call(client, 6, 60106)["info"].toJson(),
              R"([{"id":1,"times":8},{"id":2,"times":5}])");
    // One gold below the price: the purchase is refused and the gold stays.
    role("e7").setAttr(206, DevEventRules::TIMES_PRICE - 1);
    EXPECT_EQ(times(client, 2)["rs"], Value(DevEventRules::CANNOT_PAY));
    EXPECT_EQ(role("e7").attr(206), DevEventRules::TIMES_PRICE - 1);

    // Moves the clock a whole day on. The bought times do not carry over, so the first entry falls
    // from 8 back to 5.
    advance(24 * 3600);
    EXPECT_EQ(call(client, 6, 60106)["info"].toJson(), R"([{"id":1,"times":5},{"id":2,"times":5}])")
        << "a new day begins with the table's times";
}

}  // namespace
}  // namespace devservertest
