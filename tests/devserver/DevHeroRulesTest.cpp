// The development server's heroes: a new role's two heroes in its role data,
// placing and taking off, feeding by the level table up to lvmax, star-ups
// with their items and copies, strategics and formations raised for items,
// formations unlocked by the barracks, swaps, and the heroes and formations
// in the battle's fight values. Every hero change is pushed as 20007 `heros`.
#include "support/devserver/DevHeroRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevHeroes;
using testsupport::DevHeroRules;

// The tests drive the hero commands through the client of account h1 and read the outcome from the
// pushes that follow a call. They reach into DevHeroes to set up states that would otherwise take
// many commands, such as a high level, and then send the command under test.
struct DevHeroRulesTest : DevServerFixture {
    // The default member initialisers below run before this body, so `c` is already logged in when
    // the role data is asked for.
    DevHeroRulesTest() {
        const Value data = call(c, 2, 20000);
        // Hero 1 goes to `first` and whatever else is listed goes to `second`. With more than two
        // heroes in the role data the last one that is not hero 1 would win, so `second` relies on
        // a new role having two.
        for (const Value& h : data["heroInfo"].items()) (h["heroId"].asInt() == 1 ? first : second) = h["heroDbId"];
        formations = data["formationInfo"];
    }
    testsupport::DevRole& role() { return *server.world().role("h1"); }
    DevHeroes& heroes() { return role().state<DevHeroes>(); }
    // The last call's pushed record of a hero, or null.
    Value pushedHero(const Value& heroDbId) const {
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& h : r.fields["heros"].items()) {
                if (h["heroDbId"] == heroDbId) return h;
            }
        }
        return Value();
    }
    // Looks through the item lists of the replies whatever their command. -1 means the item was
    // not pushed, which keeps it apart from a pushed count of 0 for an item used up.
    int64_t pushedItem(int id) const {
        for (const Reply& r : following()) {
            for (const Value& i : r.fields["itemList"].items()) {
                if (i["typeid"].asInt() == id) return i["num"].asInt();
            }
        }
        return -1;
    }
    // A push the server sent on its own, ahead of the last call's reply.
    Value pushedBefore(uint32_t cmdId) const {
        for (const Reply& r : pushes) {
            if (r.cmdId == cmdId) return r.fields;
        }
        return Value();
    }
    // Sends a command of module 30 and keeps just its result code. What else the command caused
    // stays readable through pushedHero and pushedItem until the next call.
    int64_t rs(uint32_t cmdId, const Value& fields) { return call(c, 30, cmdId, fields)["rs"].asInt(); }
    // Serves both as the whole request of 300000 and as one entry of the swap list of 300005.
    // Position 0 takes the hero off.
    Value place(const Value& id, int64_t position) {
        return Value::map({{"heroId", id}, {"position", position}});
    }
    // Rewrites level and star and leaves the hero's other fields, such as its experience, as they
    // were. The returned record is a copy: a test that changes it further has to store it again
    // with setHero.
    Value withLevel(const Value& id, int64_t level, int64_t star = 0) {
        Value hero = heroes().hero(id);
        hero.set("heroLv", level);
        hero.set("heroStar", star);
        heroes().setHero(hero);
        // Empties the journal of the edit just made, so that it is not mixed with the changes of
        // the command under test.
        role().journal().clear();
        return hero;
    }

    // Declared ahead of the values because members are initialised in this order, and the
    // constructor body needs the login done.
    LoopbackWebSocketClient& c = loggedIn("h1");
    Value first, second, formations;
};

TEST_F(DevHeroRulesTest, ANewRoleHasTwoHeroesOnNoPositionAndNoFormation) {
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    const Value hero = heroes().hero(first);
    EXPECT_EQ(hero["heroLv"].asInt(), 1);
    EXPECT_EQ(hero["heroStar"].asInt(), 0);
    EXPECT_EQ(hero["heroPosition"].asInt(), 0);
    // Shows that `second` holds a real hero of its own, hero 3, and not a leftover of the
    // constructor's fallback.
    EXPECT_EQ(heroes().hero(second)["heroId"].asInt(), 3);
    EXPECT_EQ(formations.size(), 0u);
}

TEST_F(DevHeroRulesTest, AHeroTakesAnOpenPositionFromTheOneStandingThere) {
    EXPECT_EQ(rs(300000, place(first, 1)), 0);
    EXPECT_EQ(pushedHero(first)["heroPosition"].asInt(), 1);
    // The second hero takes position 1 from the first, so one command changes two heroes, and the
    // push has to carry both: the new holder at 1 and the displaced one at 0.
    EXPECT_EQ(rs(300000, place(second, 1)), 0);
    EXPECT_EQ(pushedHero(second)["heroPosition"].asInt(), 1);
    EXPECT_EQ(pushedHero(first)["heroPosition"].asInt(), 0);
    // The cases rest on the state reached above: the second hero stands on position 1 and the
    // first on none. No case may change it, or the ones after it would test something else.
    struct Case {
        const char* what;
        Value request;
    } refused[] = {
        {"position 3 is closed at barracks level 1", place(first, 3)},
        {"taking off a hero on no position", place(first, 0)},
        {"a hero the role does not hold", place(Value(testsupport::DevRole::idBytes(99)), 2)},
        {"the position it stands on", place(second, 1)},
    };
    for (const Case& r : refused) {
        EXPECT_EQ(rs(300000, r.request), DevHeroRules::BAD_REQUEST) << r.what;
        EXPECT_TRUE(following().empty()) << r.what;
    }
    // Taking off comes last, because the final refused case needs the second hero still standing
    // on its position.
    EXPECT_EQ(rs(300000, place(second, 0)), 0);
    EXPECT_EQ(pushedHero(second)["heroPosition"].asInt(), 0);
}

TEST_F(DevHeroRulesTest, FeedingClimbsByTheLevelTableUpToLvmaxAndTheFedAreGone) {
    // upType 1 feeds the heroes in `useids` to `heroId`; upType 2, used by the star test, raises
    // the star.
    auto feed = [&](const Value& hero, Value useids) {
        return Value::map({{"heroId", hero}, {"upType", 1}, {"useids", useids}});
    };
    EXPECT_EQ(rs(300001, feed(first, Value::list())), DevHeroRules::TOO_FEW);
    EXPECT_EQ(rs(300001, feed(first, Value::list({first}))), DevHeroRules::BAD_REQUEST) << "itself";
    // The second hero is placed just to show that a hero on a position cannot be fed, then taken
    // off again so that the same request succeeds below.
    rs(300000, place(second, 2));
    EXPECT_EQ(rs(300001, feed(first, Value::list({second}))), DevHeroRules::BAD_REQUEST) << "a placed hero";
    rs(300000, place(second, 0));

    // A white hero of level 1 gives 100: 50 to level 2, 50 kept towards its 75.
    EXPECT_EQ(rs(300001, feed(first, Value::list({second}))), 0);
    EXPECT_EQ(pushedHero(first)["heroLv"].asInt(), 2);
    EXPECT_EQ(pushedHero(first)["heroExp"].asInt(), 50);
    EXPECT_EQ(pushedHero(second)["heroId"].asInt(), 0) << "the fed hero is gone";
    EXPECT_TRUE(heroes().hero(second).isNull());

    // A card of 15000 one level below lvmax 35: the hero stops there with nothing kept.
    withLevel(first, 34);
    const Value card = Value(heroes().addHero(108));
    EXPECT_EQ(rs(300001, feed(first, Value::list({card}))), 0);
    EXPECT_EQ(pushedHero(first)["heroLv"].asInt(), 35);
    EXPECT_EQ(pushedHero(first)["heroExp"].asInt(), 0);
    const Value another = Value(heroes().addHero(101));
    // At lvmax the feeding is refused as such, even though the list holds a card.
    EXPECT_EQ(rs(300001, feed(first, Value::list({another}))), DevHeroRules::TOP_LEVEL);
    EXPECT_EQ(rs(300000, place(another, 1)), DevHeroRules::BAD_REQUEST) << "a card is never placed";
}

TEST_F(DevHeroRulesTest, AStarNeedsItsLevelItemsAndCopiesAndOpensItsStrategics) {
    const Value starUp = Value::map({{"heroId", first}, {"upType", 2}});
    // At level 1 and without items the answer is the missing level, so the level is judged before
    // the items.
    EXPECT_EQ(rs(300001, starUp), DevHeroRules::LEVEL_SHORT);
    withLevel(first, 20);
    EXPECT_EQ(rs(300001, starUp), DevHeroRules::TOO_FEW) << "no item 4045";
    // Of these 20, 2 are left after the star-up below, so the first star costs 18.
    role().setItem(4045, 20);
    EXPECT_EQ(rs(300001, starUp), 0);
    EXPECT_EQ(pushedHero(first)["heroStar"].asInt(), 1);
    EXPECT_EQ(pushedHero(first)["strategicsInfo"].toJson(), R"([{"strategicsId":101,"strategicsLv":1}])");
    EXPECT_EQ(pushedItem(4045), 2);
    // With 2 of item 4045 left the role could not pay for a star like the first, yet the answer is
    // the ceiling: starmax is judged before the cost.
    EXPECT_EQ(rs(300001, starUp), DevHeroRules::TOP_LEVEL) << "starmax 1";

    // Green hero 8's second star also eats one copy of it at star 0.
    const Value green = Value(heroes().addHero(8));
    withLevel(green, 30, 1);
    // Plenty of the item, so that the refusal below can come from the missing copy alone; both
    // shortages share the code TOO_FEW.
    role().setItem(4045, 100);
    const Value greenUp = Value::map({{"heroId", green}, {"upType", 2}});
    EXPECT_EQ(rs(300001, greenUp), DevHeroRules::TOO_FEW) << "no copy";
    // The copy on position 2 is added before the spare one. Taking simply the first match would
    // eat the placed copy, which the last check rules out.
    const Value placedCopy = Value(heroes().addHero(8, 2));
    const Value spareCopy = Value(heroes().addHero(8));
    EXPECT_EQ(rs(300001, greenUp), 0);
    EXPECT_EQ(pushedHero(green)["heroStar"].asInt(), 2);
    EXPECT_EQ(pushedHero(spareCopy)["heroId"].asInt(), 0) << "the copy on no position goes first";
    EXPECT_FALSE(heroes().hero(placedCopy).isNull());
}

TEST_F(DevHeroRulesTest, StrategicsRiseForTheirNextLevelsItems) {
    const Value raise = Value::map({{"heroId", first}, {"strategicsId", 101}});
    EXPECT_EQ(rs(300003, raise), DevHeroRules::BAD_REQUEST) << "not learned";
    Value hero = withLevel(first, 20);
    // The strategic is written into the record by hand to skip the star-up that would open it. The
    // record has to be stored again, since `hero` is a copy.
    hero.set("strategicsInfo", Value::list({Value::map({{"strategicsId", 101}, {"strategicsLv", 1}})}));
    heroes().setHero(hero);
    role().journal().clear();
    EXPECT_EQ(rs(300003, raise), DevHeroRules::TOO_FEW);
    // Exactly the cost of level 2, 11 and 4, so both counts must be pushed as 0 and not merely
    // reduced.
    role().setItem(4045, 11);
    role().setItem(4046, 4);
    EXPECT_EQ(rs(300003, raise), 0);
    EXPECT_EQ(pushedHero(first)["strategicsInfo"][0]["strategicsLv"].asInt(), 2);
    EXPECT_EQ(pushedItem(4045), 0);
    EXPECT_EQ(pushedItem(4046), 0);
}

TEST_F(DevHeroRulesTest, TheBarracksUnlocksFormationsWhichRiseForItemsUpToLvmax) {
    const Value raise = Value::map({{"formationId", 101}});
    EXPECT_EQ(rs(300002, raise), DevHeroRules::BAD_REQUEST) << "locked";
    // The level is set straight on the buildings, without an upgrade, so the heroes have to be
    // settled below before the unlocked formations show.
    for (auto* b : role().state<testsupport::DevCity>().buildings()) {
        if (b->type == DevHeroes::BARRACKS) b->level = 14;
    }
    heroes().settle(0);
    role().setItem(4048, 15);
    // The unlocked formations go out ahead of this reply and still show 101 at level 1; the raise
    // itself then takes it to 2.
    const Value reply = call(c, 30, 300002, raise);
    EXPECT_EQ(reply.toJson(), R"({"rs":0,"Id":101})");
    EXPECT_EQ(pushedBefore(300004)["formationInfo"].toJson(),
              R"([{"formationId":101,"formationLv":1},{"formationId":102,"formationLv":1}])")
        << "barracks level 14 unlocks the formations of 12 and 14";
    EXPECT_EQ(heroes().formations().at(101), 2);
    EXPECT_EQ(pushedItem(4048), 0);
    EXPECT_EQ(rs(300002, raise), DevHeroRules::TOO_FEW);
    heroes().setFormation(101, 10);
    // No item 4048 is left here either, so lvmax is judged before the items.
    EXPECT_EQ(rs(300002, raise), DevHeroRules::TOP_LEVEL);
    EXPECT_EQ(call(c, 2, 20000)["formationInfo"].toJson(),
              R"([{"formationId":101,"formationLv":10},{"formationId":102,"formationLv":1}])");
}

TEST_F(DevHeroRulesTest, ASwapMovesEveryListedHeroOrNone) {
    rs(300000, place(first, 1));
    auto swap = [&](std::initializer_list<std::pair<Value, int64_t>> moves) {
        Value list = Value::list();
        for (const auto& [id, position] : moves) list.push(place(id, position));
        return Value::map({{"heroPositionInfo", list}});
    };
    // Position 1 is held by the first hero, which the list does not mention. A single placing with
    // 300000 would push it off, while a swap refuses to leave two heroes on one position.
    EXPECT_EQ(rs(300005, swap({{second, 1}})), DevHeroRules::BAD_REQUEST) << "two on position 1";
    EXPECT_EQ(rs(300005, swap({{first, 3}})), DevHeroRules::BAD_REQUEST) << "position 3 is closed";
    EXPECT_TRUE(following().empty());
    // The second hero moves onto the position the first one leaves in the same request, so the
    // list is judged by where its heroes end up.
    EXPECT_EQ(rs(300005, swap({{first, 2}, {second, 1}})), 0);
    EXPECT_EQ(pushedHero(first)["heroPosition"].asInt(), 2);
    EXPECT_EQ(pushedHero(second)["heroPosition"].asInt(), 1);
}

TEST_F(DevHeroRulesTest, ThePostsHeroAndTheFormationsStrengthenItsSoldiersInBattle) {
    role().setSoldier(101, 200);
    role().journal().clear();
    auto stackOnPost1 = [&] {
        const Value reply = call(c, 5, 50000,
                                 Value::map({{"type", 1},
                                             {"id", 3002},
                                             {"infos", Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 200}})})},
                                             {"saveTraffic", 1}}));
        return reply["battle"]["puppets"][0]["attr"];
    };
    // The cases build on one another, since nothing is undone between them: first bare soldiers,
    // then the hero, then the formation on top of the hero.
    struct Case {
        const char* what;
        int64_t formationLevel;  // of formation 101 (infantry, grade 1), 0 locked
        bool heroOnPost;
        // Hit points of one soldier. The stack of 200 therefore shows 44,000, then 53,600 with the
        // hero's 48 (4893 / 100, rounded down), then 69,600 with the formation's 80.
        int64_t hpEach;
        int64_t heroId;
    } cases[] = {
        {"neither", 0, false, 220, 0},
        // Hero 1 at level 1: 4050 + 843 hit points, a hundredth of which per soldier.
        {"hero 1 on the post", 0, true, 220 + 48, 1},
        {"formation 101 at level 2 too", 2, true, 220 + 48 + 80, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Level 0 means the formation stays locked, so nothing is stored for it.
        if (k.formationLevel) heroes().setFormation(101, k.formationLevel);
        if (k.heroOnPost) {
            Value hero = heroes().hero(first);
            // Position 1 belongs to post 1, where the soldiers of the request stand.
            hero.set("heroPosition", 1);
            heroes().setHero(hero);
        }
        role().journal().clear();
        const Value stack = stackOnPost1();
        EXPECT_EQ(stack["hp"].asInt(), 200 * k.hpEach);
        EXPECT_EQ(stack["heroId"].asInt(), k.heroId);
    }
}

}  // namespace
}  // namespace devservertest
