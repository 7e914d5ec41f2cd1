// The development server's legions: the scripted legions listed to an
// account without one, joining at once or by the leader's approval, the
// membership told as the legion attribute and name, the members placed by
// capacity and by contribution, creating for gold, the member actions by
// job, the edit, contributions up to the day's cap, the leader's level-ups
// of the legion and the science building, a tech raised by its gifts up to
// the building's level, the shop's exchanges for the contribution within
// the day's limits and the treasure drawn for the day, the members' events
// in the intelligence, a help request answered by a scripted member,
// shortening the upgrade, and a scripted member's request left to the
// accounts to help.
#include "support/devserver/DevLegionRules.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "DevServerFixture.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevLegionRules;
using testsupport::DevRole;
using Rules = DevLegionRules;

// Ids of role attributes, as setAttr, attr and the diffs of the 20002 push use them.
constexpr int LEGION_ID = 216, GOLD = 206, HIGHEST_CAPACITY = 30;

// The player k1, without a legion at the start. The tests join the scripted legion that admits at
// once when a plain member is enough, and found a legion of their own, alone or through the second
// account k2, when leader's rights are needed.
struct DevLegionRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("k1");
    DevRole& role = *server.world().role("k1");

    // Asks for the list anew on each call, so the applyState read from the result is the current
    // one. Null when no legion has that name.
    Value legionNamed(const std::string& name) {
        for (const Value& l : call(c, 22, 220100)["shortInfos"].items())
            if (l["name"].asText() == name) return l;
        return Value();
    }
    // Reads the id's bytes with the lowest first: the bytes 01 02 give 1 + 2 x 256 = 513. The cast
    // to unsigned char keeps a byte from 0x80 up from spreading its sign over the higher bits. The
    // id may have at most eight bytes, the width of the result.
    static uint64_t idOf(const Value& bytes) {
        uint64_t id = 0;
        const std::string_view raw = bytes.textRef();
        for (std::size_t i = 0; i < raw.size(); ++i) id |= uint64_t{static_cast<unsigned char>(raw[i])} << (8 * i);
        return id;
    }
    // The new value of an attribute in the last attribute push. -1 means it was not pushed, since
    // 0 is a real value: the legion attribute after leaving.
    int64_t pushedAttr(int id) const {
        for (const Value& d : pushed(20002)["diffs"].items())
            if (d["typeid"].asInt() == id) return d["value"].asInt();
        return -1;
    }
};

TEST_F(DevLegionRulesTest, TheScriptedLegionsTakeAtOnceOrByApproval) {
    const Value open = legionNamed("西凉铁骑");
    const Value approval = legionNamed("虎豹骑");
    ASSERT_FALSE(open.isNull());
    ASSERT_FALSE(approval.isNull());
    EXPECT_EQ(call(c, 22, 220101, Value::map({{"id", approval["id"]}}))["detailInfo"]["leaderName"], Value("张辽"));
    EXPECT_EQ(call(c, 22, 220200)["rs"].asInt(), Rules::NOT_ALLOWED) << "no legion yet";

    // In the request, type 1 applies and type 2 withdraws. In the reply, 1 says the application
    // waits, 2 that it is withdrawn and 3 that the role has joined at once.
    const Value applied = call(c, 22, 220102, Value::map({{"id", approval["id"]}, {"type", 1}}));
    EXPECT_EQ(applied["type"], Value(1));
    EXPECT_EQ(role.attr(LEGION_ID), 0);
    EXPECT_EQ(legionNamed("虎豹骑")["applyState"], Value(1));
    EXPECT_EQ(call(c, 22, 220102, Value::map({{"id", approval["id"]}, {"type", 2}}))["type"], Value(2));
    EXPECT_EQ(legionNamed("虎豹骑")["applyState"], Value(0));

    const Value joined = call(c, 22, 220102, Value::map({{"id", open["id"]}, {"type", 1}}));
    EXPECT_EQ(joined["type"], Value(3));
    // The attribute holds a number derived from the legion's id and not the id itself, so the test
    // derives it the same way.
    EXPECT_EQ(pushedAttr(LEGION_ID), testsupport::DevLegions::attributeOf(idOf(open["id"])));
    EXPECT_EQ(pushed(20201)["name"], Value("西凉铁骑"));
    const Value mine = call(c, 22, 220200);
    EXPECT_EQ(mine["mineInfo"]["mineJob"], Value(5));
    EXPECT_EQ(mine["mineInfo"]["curNum"], Value(6));
    // A set, because members may share a job. The player has come in with job 5.
    std::set<int64_t> jobs;
    for (const Value& m : mine["memberInfos"].items()) jobs.insert(m["job"].asInt());
    EXPECT_EQ(jobs, (std::set<int64_t>{1, 2, 5, 6, 7}));
    EXPECT_EQ(call(c, 2, 20000)["actorInfo"]["legionName"], Value("西凉铁骑")) << "the role data keeps it";
    // A role that has a legion cannot apply to another.
    EXPECT_EQ(call(c, 22, 220102, Value::map({{"id", approval["id"]}, {"type", 1}}))["rs"].asInt(), Rules::NOT_ALLOWED);

    // A member may not edit, name jobs or remove; leaving tells the role it has none.
    struct Case { uint32_t cmd; Value fields; } refused[] = {
        {220210, Value::map({{"notice", "x"}, {"updateList", Value::list({4})}})},
        {220220, Value::map({{"infos", Value::list({Value::map({{"index", 1}, {"name", "x"}})})}})},
        {220201, Value::map({{"id", mine["memberInfos"][0]["id"]}, {"type", 1}})},
    };
    for (const Case& r : refused) EXPECT_EQ(call(c, 22, r.cmd, r.fields)["rs"].asInt(), Rules::NOT_ALLOWED) << r.cmd;
    // Type 3 with the role's own id is leaving, which a plain member may do, while the type 1
    // above, aimed at another member, is refused.
    EXPECT_EQ(call(c, 22, 220201, Value::map({{"id", DevRole::idBytes(role.playerId())}, {"type", 3}}))["rs"].asInt(), 0);
    EXPECT_EQ(pushedAttr(LEGION_ID), 0);
    EXPECT_EQ(pushed(20201)["name"], Value(""));
}

TEST_F(DevLegionRulesTest, AnApplicantJoinsWhenTheLeaderAccepts) {
    LoopbackWebSocketClient& leader = loggedIn("k2");
    // One gold short of the 50 that founding costs; the leader below gets exactly 50 and is left
    // with 0.
    role.setAttr(GOLD, 49);
    EXPECT_EQ(call(c, 22, 220103, Value::map({{"joinway", 2}, {"way", 1}, {"name", "蜀汉"}}))["rs"].asInt(),
              Rules::FULL_OR_SHORT);
    server.world().role("k2")->setAttr(GOLD, 50);
    const Value made = call(leader, 22, 220103, Value::map({{"joinway", 2}, {"way", 1}, {"name", "蜀汉"}}));
    ASSERT_EQ(made["rs"].asInt(), 0);
    EXPECT_EQ(pushedAttr(GOLD), 0);
    // This role is still short of gold, yet the refusal is the one for the name: a taken name is
    // judged before the price.
    EXPECT_EQ(call(c, 22, 220103, Value::map({{"joinway", 1}, {"way", 1}, {"name", "蜀汉"}}))["rs"].asInt(),
              Rules::NOT_ALLOWED) << "the name is taken";

    // The legion was founded with joinway 2, by approval, so the application waits instead of
    // joining. With joinway 1, as in the intelligence test, the same request joins at once.
    EXPECT_EQ(call(c, 22, 220102, Value::map({{"id", made["legionId"]}, {"type", 1}}))["type"], Value(1));
    EXPECT_EQ(call(leader, 22, 220205)["num"], Value(1));
    ASSERT_EQ(call(leader, 22, 220202)["applyInfos"].size(), 1u);
    const Value accepted =
        call(leader, 22, 220203, Value::map({{"id", DevRole::idBytes(role.playerId())}, {"type", 1}}));
    EXPECT_EQ(accepted["memberInfo"]["name"], Value(role.name));
    // The applicant's own role changes although the accepting call came from the leader's client.
    EXPECT_EQ(role.attr(LEGION_ID), testsupport::DevLegions::attributeOf(idOf(made["legionId"])));
    EXPECT_EQ(call(c, 22, 220200)["mineInfo"]["name"], Value("蜀汉"));

    // The leader's edit comes back with its keys; only named jobs are given.
    const Value edit = call(leader, 22, 220210, Value::map({{"notice", "兴复汉室"}, {"joinCond1", 20},
                                                            {"updateList", Value::list({2, 4})}}));
    EXPECT_EQ(edit["notice"], Value("兴复汉室"));
    // Read through the other member's client, so the edit has reached the legion and not just the
    // leader's reply.
    EXPECT_EQ(call(c, 22, 220200)["mineInfo"]["joinCond1"], Value(20));
    const Value giveJob = Value::map({{"type", 1}, {"id", DevRole::idBytes(role.playerId())}, {"job", 1}});
    // Job 1 has no name yet, so it cannot be given. The same request succeeds once 220220 has
    // named it.
    EXPECT_EQ(call(leader, 22, 220221, giveJob)["rs"].asInt(), Rules::NOT_ALLOWED);
    call(leader, 22, 220220, Value::map({{"infos", Value::list({Value::map({{"index", 1}, {"name", "先锋"}})})}}));
    EXPECT_EQ(call(leader, 22, 220221, giveJob)["job"], Value(1));
}

TEST_F(DevLegionRulesTest, MembersArePlacedByCapacityAndByContribution) {
    // Far above the scripted members, so that the role must come first by capacity.
    role.setAttr(HIGHEST_CAPACITY, 1000000);
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    role.setAttr(GOLD, 10);
    // One gift makes the role the only one with a contribution, so it must come first in that
    // ranking too.
    ASSERT_EQ(call(c, 22, 220008, Value::map({{"power", 200}}))["rs"].asInt(), 0);
    // The member list is copied once, so both rankings are checked on the same answer.
    const std::vector<Value> members = call(c, 22, 220200)["memberInfos"].items();
    for (const char* place : {"capityrank", "devoterank"}) {
        SCOPED_TRACE(place);
        const char* by = std::string_view(place) == "capityrank" ? "capacity" : "devote";
        std::set<int64_t> places;
        for (const Value& m : members) {
            places.insert(m[place].asInt());
            if (m["name"] == Value(role.name)) {
                EXPECT_EQ(m[place], Value(1)) << "the strongest and only giver";
            }
            for (const Value& other : members) {
                // Compares the pairs that differ. Members with equal values, such as those who
                // have given nothing, may stand in either order, but the checks after the loops
                // still want a place for each.
                if (m[by].asInt() > other[by].asInt()) {
                    EXPECT_LT(m[place].asInt(), other[place].asInt());
                }
            }
        }
        // As many different places as members, the lowest being 1 and the highest their number,
        // means the places run from 1 up without a gap or a tie.
        EXPECT_EQ(places.size(), members.size()) << "one member a place";
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), static_cast<int64_t>(members.size()));
    }
}

TEST_F(DevLegionRulesTest, ContributionsCostByTheTablesUpToTheDaysCap) {
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    role.setAttr(GOLD, 1000);
    int64_t paid = 0;
    for (int n = 1; n <= 30; ++n) {
        ASSERT_EQ(call(c, 22, 220008, Value::map({{"power", 200}}))["rs"].asInt(), 0) << n;
        // The price rises by 5 after every five gifts: 5 for the first to the fifth, 10 from the
        // sixth, 30 for the last five. Thirty gifts cost 5 x 5 x 21 = 525, which leaves 475 of the
        // 1,000 gold.
        paid += 5 * ((n + 4) / 5);
    }
    EXPECT_EQ(role.attr(GOLD), 1000 - paid);
    // With 475 gold left the role could still pay, so this refusal is the day's cap on gifts.
    EXPECT_EQ(call(c, 22, 220008, Value::map({{"power", 200}}))["rs"].asInt(), Rules::FULL_OR_SHORT);
    const Value science = call(c, 22, 220009, Value::map({{"techId", 1}, {"power", 200}}));
    EXPECT_EQ(science["rs"].asInt(), 0) << "the science counts apart";
    EXPECT_EQ(science["techInfo"]["myContribute"], Value(1 + 5 * 21)) << "30 gold gifts give 105, then 1";
}

TEST_F(DevLegionRulesTest, TheLeaderRaisesTheLegionAndThenTheScienceOnceTheirPointsSuffice) {
    role.setAttr(GOLD, 5000);
    ASSERT_EQ(call(c, 22, 220103, Value::map({{"name", "新军"}, {"way", 1}, {"joinway", 1}}))["rs"].asInt(), 0);
    const Value raise = Value::map({{"opt", 1}});
    EXPECT_EQ(call(c, 22, 220007, raise)["rs"].asInt(), Rules::FULL_OR_SHORT) << "no points yet";
    // Thirty gold gifts bring 105 points, level 1 needs 100.
    for (int n = 1; n <= 30; ++n) call(c, 22, 220008, Value::map({{"power", 200}}));
    // Without `opt` the command just shows the legion; with `opt` 1 it raises it.
    EXPECT_EQ(call(c, 22, 220007)["armyInfo"]["armyLv"], Value(1)) << "the points alone raise nothing";
    const Value raised = call(c, 22, 220007, raise);
    EXPECT_EQ(raised["armyInfo"]["armyLv"], Value(2));
    // The level's 100 points are taken from the 105 and the remaining 5 are kept towards the 150
    // of the next level.
    EXPECT_EQ(raised["armyInfo"]["allBuild"], Value(5));
    EXPECT_EQ(raised["armyInfo"]["buildNeed"], Value(150));

    // Tech 2 needs 100 at level 0, so it takes all thirty.
    for (int n = 1; n <= 30; ++n)
        ASSERT_EQ(call(c, 22, 220009, Value::map({{"techId", 2}, {"power", 200}}))["rs"].asInt(), 0) << n;
    // The science building has points of its own, from the tech gifts, which likewise bring 105
    // and leave 5 after the raise.
    const Value science = call(c, 22, 220010, raise);
    EXPECT_EQ(science["techInfo"]["techLv"], Value(2));
    EXPECT_EQ(science["techInfo"]["allBuild"], Value(5));
    EXPECT_EQ(call(c, 22, 220010, raise)["rs"].asInt(), Rules::FULL_OR_SHORT) << "the points are spent";
    // Turns the list of buildings into a map from id to level, with the ids as text for its keys,
    // so the checks do not depend on the order of the list.
    Value levels = Value::map();
    for (const Value& b : call(c, 22, 220000)["info"].items()) levels.set(std::to_string(b["id"].asInt()), b["level"]);
    EXPECT_EQ(levels["1"], Value(2));
    EXPECT_EQ(levels["2"], Value(2));
}

TEST_F(DevLegionRulesTest, AMemberMayNotRaiseAndATechRisesByItsGiftsUpToTheSciencesLevel) {
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    role.setAttr(GOLD, 5000);
    // The right is judged first: this member is refused for its job, whatever points the legion
    // has.
    EXPECT_EQ(call(c, 22, 220007, Value::map({{"opt", 1}}))["rs"].asInt(), Rules::NOT_ALLOWED);
    EXPECT_EQ(call(c, 22, 220010, Value::map({{"opt", 1}}))["rs"].asInt(), Rules::NOT_ALLOWED);
    // Tech 99 does not exist, which is a bad request; tech 12 is known but not open to this
    // legion, which is answered by another code.
    struct Case { int64_t techId; int rs; } refused[] = {{99, Rules::BAD_REQUEST}, {12, Rules::NOT_ALLOWED}};
    for (const Case& r : refused)
        EXPECT_EQ(call(c, 22, 220009, Value::map({{"techId", r.techId}, {"power", 200}}))["rs"].asInt(), r.rs) << r.techId;
    // Tech 1 needs 50 at level 0: ten gold gifts give 15, the next 35 more.
    Value reply;
    // The gifts give 1, 2, 3 and 4 points, five times each, so the twentieth brings the sum to
    // exactly 50. That is why the tech stands at level 1 with no experience over.
    for (int n = 1; n <= 20; ++n) reply = call(c, 22, 220009, Value::map({{"techId", 1}, {"power", 200}}));
    ASSERT_EQ(reply["rs"].asInt(), 0);
    EXPECT_EQ(reply["techId"], Value(1));
    const Value tech = reply["techInfo"]["subTech"][0];
    EXPECT_EQ(tech["subTechLv"], Value(1));
    EXPECT_EQ(tech["subTechExp"], Value(0));
    EXPECT_EQ(call(c, 22, 220009, Value::map({{"techId", 1}, {"power", 200}}))["rs"].asInt(), Rules::NOT_ALLOWED)
        << "at the science building's level";
}

TEST_F(DevLegionRulesTest, TheShopSellsForTheContributionWithinTheDaysLimitsAndTheTreasureOfTheDay) {
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    // Reduces the shop's answer to pairs of a row and how often the role has taken it today; the
    // number goes up with each purchase.
    auto offered = [&](const Value& reply) {
        std::vector<std::pair<int64_t, int64_t>> rows;
        for (const Value& e : reply["canGet"].items()) rows.emplace_back(e["canGetId"].asInt(), e["num"].asInt());
        return rows;
    };
    // opt 1 buys, while opt 0 with id 0 just lists. Type 0 is the fixed shop and type 1 the
    // treasure.
    auto exchange = [&](int64_t type, int64_t id) {
        return call(c, 22, 220002, Value::map({{"id", id}, {"opt", 1}, {"type", type}}));
    };
    const Value fixed = call(c, 22, 220002, Value::map({{"id", 0}, {"opt", 0}, {"type", 0}}));
    EXPECT_EQ(fixed["legionlv"], Value(3));
    EXPECT_EQ(offered(fixed), (std::vector<std::pair<int64_t, int64_t>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}))
        << "the rows of legion levels up to 3";
    EXPECT_EQ(exchange(0, 1)["rs"].asInt(), Rules::FULL_OR_SHORT) << "no contribution yet";

    // Given straight to the role, because earning 1,000 points by gifts would run into the day's
    // cap.
    role.state<testsupport::DevLegionDay>().contribute = 1000;
    const int64_t held = role.item(3092);
    Value bought;
    for (int n = 1; n <= 3; ++n) bought = exchange(0, 1);
    ASSERT_EQ(bought["rs"].asInt(), 0);
    EXPECT_EQ(bought["myContribute"], Value(1000 - 3 * 150));
    EXPECT_EQ(offered(bought)[0], (std::pair<int64_t, int64_t>{1, 3}));
    EXPECT_EQ(role.item(3092), held + 3);
    // The role still has 550 contribution and row 1 costs 150, so the first refusal comes from the
    // limit of 3 and not from the price.
    struct Case { int64_t type, id; int rs; } refused[] = {
        {0, 1, Rules::FULL_OR_SHORT},  // its 3 of the day
        {0, 5, Rules::NOT_ALLOWED},    // legion level 4
        {0, 99, Rules::BAD_REQUEST},
        {2, 1, Rules::BAD_REQUEST},
    };
    for (const Case& r : refused) EXPECT_EQ(exchange(r.type, r.id)["rs"].asInt(), r.rs) << r.type << " " << r.id;
    EXPECT_EQ(role.state<testsupport::DevLegionDay>().contribute, 550) << "refusals cost nothing";

    // The treasure: rows drawn for the day, each within its own limit; a row not drawn is answered 100.
    const std::vector<std::pair<int64_t, int64_t>> treasure =
        offered(call(c, 22, 220002, Value::map({{"id", 0}, {"opt", 0}, {"type", 1}})));
    ASSERT_EQ(treasure.size(), Rules::TREASURE_OFFER);
    std::set<int64_t> drawn;
    for (auto [id, num] : treasure) drawn.insert(id);
    // The same number in the set as in the list: no row is drawn twice.
    EXPECT_EQ(drawn.size(), Rules::TREASURE_OFFER);
    // Looks for the lowest row id outside the draw, since the rows of the day are not known
    // beforehand. It ends because the draw is finite.
    int64_t other = 1;
    while (drawn.count(other)) ++other;
    EXPECT_EQ(exchange(1, other)["rs"].asInt(), Rules::TREASURE_REDRAWN);
    testsupport::DevLegions& legions = server.world().states().get<testsupport::DevLegions>();
    // The level is written into the legion itself, to reach a row of level 14 without the raises
    // before it.
    legions.legionOf(role.playerId())->level = 14;
    role.state<testsupport::DevLegionDay>().contribute = 400;
    const Value hero = exchange(0, 11);
    ASSERT_EQ(hero["rs"].asInt(), 0) << "a hero at legion level 14";
    // The purchase has to arrive as a hero push and not as an item count.
    ASSERT_FALSE(pushed(20007).isNull());
    EXPECT_EQ(pushed(20007)["heros"][0]["heroId"], Value(105));

    // The local midnight starts the day's counts again (the clock starts at 08:00).
    director.getClock().jumpWall(16 * 3600);
    advance(1);
    EXPECT_EQ(offered(call(c, 22, 220002, Value::map({{"id", 0}, {"opt", 0}, {"type", 0}})))[0],
              (std::pair<int64_t, int64_t>{1, 0}));
}

TEST_F(DevLegionRulesTest, TheIntelligenceTellsTheMembersComingGoingAndJobsAtTheirTimes) {
    LoopbackWebSocketClient& leader = loggedIn("k2");
    DevRole& founder = *server.world().role("k2");
    founder.setAttr(GOLD, 50);
    const Value made = call(leader, 22, 220103, Value::map({{"joinway", 1}, {"way", 1}, {"name", "蜀汉"}}));
    ASSERT_EQ(made["rs"].asInt(), 0);
    // Founding the legion leaves no event, so the four events checked below come from the four
    // actions that follow.
    EXPECT_EQ(call(leader, 22, 220300)["stinfos"].size(), 0u);

    const Value me = Value(DevRole::idBytes(role.playerId()));
    call(c, 22, 220102, Value::map({{"id", made["legionId"]}, {"type", 1}}));
    call(leader, 22, 220220, Value::map({{"infos", Value::list({Value::map({{"index", 1}, {"name", "先锋"}})})}}));
    ASSERT_EQ(call(leader, 22, 220221, Value::map({{"type", 1}, {"id", me}, {"job", 1}}))["rs"].asInt(), 0);
    // Type 2 hands the leadership over. The new leader can then remove the founder with type 1 in
    // the next call, which a plain member may not do, so the two calls cannot change places.
    ASSERT_EQ(call(leader, 22, 220201, Value::map({{"id", me}, {"type", 2}}))["rs"].asInt(), 0);
    ASSERT_EQ(call(c, 22, 220201, Value::map({{"id", DevRole::idBytes(founder.playerId())}, {"type", 1}}))["rs"].asInt(), 0);

    std::vector<std::string> events;
    for (const Value& r : call(c, 22, 220300)["stinfos"].items()) {
        // Each event becomes one text of its kind, the acting name, the other name and the job. An
        // event without a second name shows two spaces in a row, as the expected texts do.
        events.push_back(std::to_string(r["smalltype"].asInt()) + " " + r["info1"]["name"].asText() + " " +
                         r["info2"]["name"].asText() + " " + std::to_string(r["job"].asInt()));
        EXPECT_EQ(r["bigtype"], Value(2));
        // Seconds since 1970: the bound tells a real date from a count that starts with the
        // server.
        EXPECT_GT(r["time"].asInt(), 1600000000) << "a wall-clock time";
    }
    // The oldest event comes first: joining (3), the job given (7), the leadership handed over (6)
    // and the removal (5).
    EXPECT_EQ(events, (std::vector<std::string>{"3 " + role.name + "  0", "7 " + role.name + "  1",
                                                "6 " + founder.name + " " + role.name + " 0",
                                                "5 " + role.name + " " + founder.name + " 0"}));
}

TEST_F(DevLegionRulesTest, TheWelfareIsClaimedOnceADayWithItsNeedAndTheLeaderRaisesIt) {
    role.setAttr(GOLD, 5000);
    ASSERT_EQ(call(c, 22, 220103, Value::map({{"name", "新军"}, {"way", 1}, {"joinway", 1}}))["rs"].asInt(), 0);
    const Value first = call(c, 22, 220012);
    EXPECT_EQ(first["panelInfo"]["welfarelv"], Value(1));
    EXPECT_EQ(first["panelInfo"]["buildNeed"], Value(50));
    EXPECT_EQ(first["panelInfo"]["canGetId"], Value(1));
    EXPECT_EQ(first["iscangetWelf"].asInt(), 0);
    // Type 3 claims the welfare of the level in canGetId, and type 2, used further down, raises
    // the welfare.
    const Value claim = Value::map({{"type", 3}, {"canGetId", 1}});
    EXPECT_EQ(call(c, 22, 220013, claim)["rs"].asInt(), Rules::FULL_OR_SHORT) << "no contribution yet";

    for (int n = 1; n <= 10; ++n) call(c, 22, 220008, Value::map({{"power", 200}}));
    // The welfare stands at level 1, so the reward of level 2 cannot be asked for, even with a
    // contribution.
    EXPECT_EQ(call(c, 22, 220013, Value::map({{"type", 3}, {"canGetId", 2}}))["rs"].asInt(), Rules::BAD_REQUEST);
    const int64_t tael = role.attr(201), food = role.attr(205);
    const Value claimed = call(c, 22, 220013, claim);
    EXPECT_EQ(claimed["rs"].asInt(), 0);
    EXPECT_EQ(claimed["iscangetWelf"], Value(1));
    EXPECT_EQ(role.attr(201), tael + 20000);
    EXPECT_EQ(role.attr(205), food + 20000);
    EXPECT_EQ(call(c, 22, 220013, claim)["rs"].asInt(), Rules::NOT_ALLOWED) << "once a day";

    const Value up = Value::map({{"type", 2}});
    // Ten gifts have brought 5 x 1 + 5 x 2 = 15 points.
    EXPECT_EQ(call(c, 22, 220013, up)["rs"].asInt(), Rules::FULL_OR_SHORT) << "short of 50 points";
    // Goes on from the eleventh gift, as the points of a gift depend on how many were given that
    // day. After thirty the legion has the 105 points from which the raise takes 50.
    for (int n = 11; n <= 30; ++n) call(c, 22, 220008, Value::map({{"power", 200}}));
    const Value raised = call(c, 22, 220013, up);
    EXPECT_EQ(raised["panelInfo"]["welfarelv"], Value(2));
    EXPECT_EQ(raised["panelInfo"]["allBuild"], Value(105 - 50));
    EXPECT_EQ(raised["panelInfo"]["buildNeed"], Value(100));

    // Thirty gifts are thirty activity points, which rank the one member; level 1 shares nothing.
    const Value activity = call(c, 22, 220012);
    EXPECT_EQ(activity["panelInfo"]["type1"], Value(30));
    EXPECT_EQ(activity["panelInfo"]["activityValue"], Value(30));
    EXPECT_EQ(activity["panelInfo"]["activityLv"], Value(1));
    ASSERT_EQ(activity["menberInfo"].size(), 1u);
    EXPECT_EQ(activity["menberInfo"].at(0)["activityvalue"], Value(30));
    EXPECT_EQ(activity["menberInfo"].at(0)["activityrank"], Value(1));
    // At activity level 1 there is nothing to share out, so the request is refused.
    EXPECT_EQ(call(c, 22, 220015)["rs"].asInt(), Rules::FULL_OR_SHORT);
}

TEST_F(DevLegionRulesTest, TheDaysGiftsAndWelfareStartAgainAtLocalMidnightAndTheContributionStays) {
    role.setAttr(GOLD, 50000);
    ASSERT_EQ(call(c, 22, 220103, Value::map({{"name", "新军"}, {"way", 1}, {"joinway", 1}}))["rs"].asInt(), 0);
    const Value gold = Value::map({{"power", 200}});
    for (int n = 1; n <= 30; ++n) ASSERT_EQ(call(c, 22, 220008, gold)["rs"].asInt(), 0) << n;
    EXPECT_EQ(call(c, 22, 220008, gold)["rs"].asInt(), Rules::FULL_OR_SHORT) << "the day's 30 gold gifts";
    const Value claim = Value::map({{"type", 3}, {"canGetId", 1}});
    ASSERT_EQ(call(c, 22, 220013, claim)["rs"].asInt(), 0);
    // Taken after the claim, so that what comes later can be compared with a settled value.
    const int64_t contribution = role.state<testsupport::DevLegionDay>().contribute;

    // The clock starts at 08:00: sixteen hours on is the next local day.
    director.getClock().jumpWall(16 * 3600);
    advance(1);
    EXPECT_EQ(call(c, 22, 220012)["panelInfo"]["type1"], Value(0)) << "no gift yet today";
    EXPECT_EQ(call(c, 22, 220013, claim)["rs"].asInt(), 0) << "today's welfare";
    EXPECT_EQ(call(c, 22, 220008, gold)["rs"].asInt(), 0) << "the first gold gift of the day";
    EXPECT_EQ(call(c, 22, 220012)["panelInfo"]["type1"], Value(1));
    // Greater and not equal, because today's first gift adds to it. If the change of day had
    // cleared the contribution, that single gift could not exceed the sum of yesterday's thirty.
    EXPECT_GT(role.state<testsupport::DevLegionDay>().contribute, contribution) << "yesterday's contribution is kept";
}

TEST_F(DevLegionRulesTest, TheOnlineScriptedMembersGiveToTheHallOnTheServerClock) {
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    // Takes a picture of what each member has given, by name, and puts the legion's own points
    // under "(build)" so that one comparison covers both.
    auto devotes = [&] {
        std::map<std::string, int64_t> byName;
        const Value legion = call(c, 22, 220200);
        for (const Value& m : legion["memberInfos"].items()) byName[m["name"].asText()] = m["devote"].asInt();
        byName["(build)"] = legion["mineInfo"]["buildDegree"].asInt();
        return byName;
    };
    const std::map<std::string, int64_t> before = devotes();
    // One second short of the interval; the next second brings the gifts.
    advance(testsupport::DevLegions::SCRIPTED_GIFT_SECONDS - 1);
    EXPECT_EQ(devotes(), before) << "not yet";
    advance(1);
    const std::map<std::string, int64_t> after = devotes();
    int64_t gifts = 0;
    for (const auto& [name, devote] : after) {
        // This entry holds the legion's points and not a member, so it must not be counted as a
        // gift.
        if (name == "(build)") continue;
        const int64_t given = devote - before.at(name);
        // Within one interval an online scripted member gives once, and the others give nothing.
        EXPECT_TRUE(given == 0 || given == 1) << name;
        gifts += given;
    }
    EXPECT_GT(gifts, 0) << "some scripted member is online";
    EXPECT_EQ(after.at(role.name), before.at(role.name)) << "the account gives nothing by itself";
    // The legion's points grow by just what the counted gifts are worth, so no other source has
    // added to them.
    EXPECT_EQ(after.at("(build)"), before.at("(build)") + gifts * testsupport::DevLegions::SCRIPTED_GIFT_POINTS);
}

TEST_F(DevLegionRulesTest, AScriptedMemberAnswersAHelpRequestShorteningTheUpgrade) {
    // A request for help needs a running upgrade, here the one of building 1, which takes 160
    // seconds.
    Value upgrade = Value::map({{"type", 1}, {"buildingShortInfos",
                                              Value::list({Value::map({{"buildingType", 1}, {"index", 1}})})}});
    ASSERT_EQ(call(c, 28, 280001, upgrade)["rs"].asInt(), 0);
    const Value ask = Value::map({{"index", 1}, {"buildingType", 1}});
    EXPECT_EQ(call(c, 28, 280017, ask)["rs"].asInt(), -2) << "no legion";
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    EXPECT_EQ(call(c, 28, 280017, ask)["rs"].asInt(), 0);
    // The second ask for the same upgrade gets the same code, -2, as the one made without a
    // legion.
    EXPECT_EQ(call(c, 28, 280017, ask)["rs"].asInt(), -2) << "once per upgrade";
    EXPECT_EQ(call(c, 2, 20000)["helpInfos"].size(), 1u);

    // Drops what came before, so that the loop below finds the pushes of the answered request and
    // not older ones of the same commands.
    pushes.clear();
    advance(testsupport::DevLegions::HELP_DELAY);
    // The reply of this call is not needed; it gives the test a call after the waiting time,
    // before `pushes` is read.
    call(c, 22, 220205);
    Value shortened, helped;
    // Both variables are overwritten by later matches, so they end up with the latest push of each
    // command.
    for (const Reply& p : pushes) {
        if (p.cmdId == 280016) shortened = p.fields["buildingShortInfos"][0];
        if (p.cmdId == 220502) helped = p.fields["infos"][0];
    }
    ASSERT_FALSE(shortened.isNull());
    EXPECT_EQ(shortened["levelTime"], Value(160 - 3 - testsupport::DevLegions::HELP_SECONDS));
    EXPECT_EQ(helped["helpnum"], Value(1));
    EXPECT_EQ(call(c, 22, 220500)["infos"].size(), 2u) << "the player's and the scripted member's";
}

TEST_F(DevLegionRulesTest, AScriptedMembersRequestWaitsForTheAccountsHelp) {
    call(c, 22, 220102, Value::map({{"id", legionNamed("西凉铁骑")["id"]}, {"type", 1}}));
    // Read before the next call, while the pushes of joining are still the last ones.
    const Value open = pushed(220502)["infos"];
    ASSERT_EQ(open.size(), 1u) << "joining tells the legion's open requests";
    EXPECT_EQ(open[0]["name"], Value("马岱"));
    EXPECT_EQ(open[0]["helpnum"], Value(0));
    // Three times the delay after which a scripted member answers a player's request, so an answer
    // to this one would have shown by now.
    advance(3 * testsupport::DevLegions::HELP_DELAY);
    EXPECT_EQ(call(c, 22, 220500)["infos"][0]["helpnum"], Value(0)) << "no scripted member helps it";
    // The account helps by the request's id, taken from the push. The count of 1 that follows is
    // therefore its own help.
    EXPECT_EQ(call(c, 22, 220501, Value::map({{"ids", Value::list({open[0]["id"]})}}))["rs"].asInt(), 0);
    EXPECT_EQ(call(c, 22, 220500)["infos"][0]["helpnum"], Value(1));
}

}  // namespace
}  // namespace devservertest
