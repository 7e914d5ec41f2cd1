// The development server's ordnance: a new role's parts and pieces in its
// role data, compounding with universal pieces, wearing into an open slot
// (the part there going to the warehouse) and taking off, strengthening at
// the level's rate, remoulding with and without the keep-level papers,
// evolving a quality-4 part and resolving parts and pieces. Every change is
// pushed as 20007 `odInfos`/`odpInfos`; a refusal pushes no ordnance.
#include "support/devserver/DevOrdnanceRules.h"

#include <map>

#include "DevServerFixture.h"
#include "support/devserver/DevOrdnance.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevOrdnance;
using testsupport::DevOrdnanceRules;
using testsupport::DevRole;

// A new role's parts (NewRole.json), numbered in order.
const Value CAVALRY_1 = DevRole::idBytes(1), INFANTRY_1 = DevRole::idBytes(2), CAVALRY_2 = DevRole::idBytes(3);

// The members are set up in the order they are declared: the login makes the role, and the role
// then gives its ordnance. Both references are to the server's live state, so a test can arrange
// levels, items and parts directly and the next request works with them. GoogleTest builds a new
// fixture for every test, so none sees another's changes.
struct DevOrdnanceRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("o1");
    DevRole& role = *server.world().role("o1");
    DevOrdnance& ordnance = role.state<DevOrdnance>();

    // The part records the last call pushed, by id.
    std::map<std::string, Value> pushedParts() const {
        // Keyed by the text of the id, so a part pushed twice in one call shows its last record.
        // An empty map means that no part was pushed, which is how the tests recognise a refusal.
        std::map<std::string, Value> out;
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& part : r.fields["odInfos"].items()) out[part["id"].asText()] = part;
        }
        return out;
    }
    std::map<int64_t, int64_t> pushedPieces() const {
        // Maps a piece's typeid to the count held after the call, not to the change: a kind that
        // was used up appears with 0 and is not missing.
        std::map<int64_t, int64_t> out;
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& piece : r.fields["odpInfos"].items()) out[piece["typeid"].asInt()] = piece["num"].asInt();
        }
        return out;
    }
    // Sends an ordnance request and keeps just its result code. The pushes have to be read with
    // pushedParts() or pushedPieces() before the next call, as those look at the last call alone.
    int64_t rs(uint32_t cmdId, const Value& fields) { return call(c, 13, cmdId, fields)["rs"].asInt(); }
    static Value byId(const Value& id) { return Value::map({{"id", id}}); }
};

TEST_F(DevOrdnanceRulesTest, ANewRolesPartsAndPiecesAreInItsRoleData) {
    const Value data = call(c, 2, 20000);
    ASSERT_EQ(data["odInfos"].size(), 3u);
    const Value first = data["odInfos"][0];
    EXPECT_EQ(first["id"], CAVALRY_1);
    EXPECT_EQ(first["typeid"].asInt(), 1101);
    EXPECT_EQ(first["type"].asInt(), 1);
    EXPECT_EQ(first["part"].asInt(), 1);
    EXPECT_EQ(first["quality"].asInt(), 2);
    EXPECT_EQ(first["position"].asInt(), 0);
    EXPECT_EQ(first["strength"].asInt(), 7) << "70 of life / 10";
    ASSERT_EQ(data["odpInfos"].size(), 3u);
    // These two pieces of 131 are what the compound test starts from.
    EXPECT_EQ(data["odpInfos"][1]["typeid"].asInt(), 131);
    EXPECT_EQ(data["odpInfos"][1]["num"].asInt(), 2);
}

TEST_F(DevOrdnanceRulesTest, ACompoundTakesItsOwnPiecesFirstAndUniversalOnesForTheRest) {
    struct Case {
        const char* what;
        int64_t kind;
        int64_t rs;
    } refused[] = {{"the universal piece", 301, DevOrdnanceRules::BAD_REQUEST},
                   {"an evolve piece", 315, DevOrdnanceRules::BAD_REQUEST},
                   {"1 of 3 and no universal piece to spare", 101, DevOrdnanceRules::TOO_FEW}};
    // Without universal pieces the one piece of 101 cannot be made up to three, so the third case
    // fails for want of pieces and not for its kind.
    ordnance.setPieces(301, 0);
    for (const Case& r : refused) {
        EXPECT_EQ(rs(130102, Value::map({{"typeid", r.kind}})), r.rs) << r.what;
        EXPECT_TRUE(pushedParts().empty()) << r.what;
    }
    ordnance.setPieces(301, 4);
    // 131 needs 3: both own pieces and one universal piece.
    EXPECT_EQ(rs(130102, Value::map({{"typeid", 131}})), 0);
    const auto parts = pushedParts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.begin()->second["typeid"].asInt(), 2401);
    EXPECT_EQ(parts.begin()->second["position"].asInt(), 0);
    // Own pieces go first: 131 falls from 2 to 0 and the missing one comes from 301, 4 - 1 = 3.
    // Taking universal pieces first would have left 131 at 2 and 301 at 1.
    EXPECT_EQ(pushedPieces(), (std::map<int64_t, int64_t>{{131, 0}, {301, 3}}));
}

TEST_F(DevOrdnanceRulesTest, WearingNeedsTheSlotOpenAndSendsTheWornPartOfTheSlotToTheWarehouse) {
    EXPECT_EQ(rs(130104, byId(CAVALRY_1)), DevOrdnanceRules::SLOT_LOCKED) << "slot 1 opens at level 18";
    EXPECT_TRUE(pushedParts().empty());
    // Attribute 110 is the role's level; 18 is just enough for slot 1.
    role.setAttr(110, 18);
    EXPECT_EQ(rs(130104, byId(CAVALRY_1)), 0);
    EXPECT_EQ(pushedParts().at(CAVALRY_1.asText())["position"].asInt(), 1);
    EXPECT_EQ(rs(130104, byId(CAVALRY_1)), DevOrdnanceRules::BAD_REQUEST) << "worn already";
    // Another slot of the kind leaves slot 1 alone; another part of slot 1 takes its place.
    EXPECT_EQ(rs(130104, byId(CAVALRY_2)), 0);
    // One record means that just the part put on has changed. Had CAVALRY_1 been sent to the
    // warehouse, it would have been pushed as well.
    EXPECT_EQ(pushedParts().size(), 1u);
    // A 2101 fits the same slot as CAVALRY_1, a 1101. Wearing it changes two parts in one call,
    // and both are pushed: the new one at position 1, the old one at 0.
    const Value better = Value(ordnance.addPart(2101));
    EXPECT_EQ(rs(130104, byId(better)), 0);
    EXPECT_EQ(pushedParts().at(better.asText())["position"].asInt(), 1);
    EXPECT_EQ(pushedParts().at(CAVALRY_1.asText())["position"].asInt(), 0);

    // CAVALRY_1 was displaced above and lies in the warehouse, so there is nothing to take off.
    EXPECT_EQ(rs(130105, byId(CAVALRY_1)), DevOrdnanceRules::BAD_REQUEST) << "not worn";
    EXPECT_EQ(rs(130105, byId(better)), 0);
    EXPECT_EQ(pushedParts().at(better.asText())["position"].asInt(), 0);
}

TEST_F(DevOrdnanceRulesTest, AStrengthenCostsItsSilverAndMetalsAndSucceedsAtTheLevelsRate) {
    EXPECT_EQ(rs(130107, Value::map({{"id", CAVALRY_1}, {"num", 0}})), DevOrdnanceRules::SILVER_SHORT)
        << "20500 silver at level 0";
    // A new role's 5000 silver is short of the 20500 asked, and the refusal leaves it untouched.
    EXPECT_EQ(role.attr(201), 5000);
    role.setAttr(201, 1'000'000'000);
    // Level 0 succeeds always.
    EXPECT_EQ(rs(130107, Value::map({{"id", CAVALRY_1}, {"num", 0}})), 0);
    EXPECT_EQ(pushedParts().at(CAVALRY_1.asText())["strgthlv"].asInt(), 1);
    EXPECT_EQ(role.attr(201), 1'000'000'000 - 20500);
    // num is the count of metals to spend. Asking for one with none held is refused and not
    // lowered to what the bag has.
    EXPECT_EQ(rs(130107, Value::map({{"id", CAVALRY_1}, {"num", 1}})), DevOrdnanceRules::BAD_REQUEST)
        << "no metal held";

    // Level 60 succeeds at 30 %: fourteen metals make it sure, and every roll costs.
    Value part = ordnance.part(CAVALRY_1);
    // part() is read into a copy, so the new level counts only once setPart() has stored it.
    part.set("strgthlv", 60);
    ordnance.setPart(part);
    role.setItem(4019, 14);
    // The metals have to cover the 70 points between 30 % and a sure success, and all fourteen are
    // spent.
    EXPECT_EQ(rs(130107, Value::map({{"id", CAVALRY_1}, {"num", 14}})), 0);
    EXPECT_EQ(role.item(4019), 0);
    int failed = 0, passed = 0;
    // Which try succeeds is left to the roll, so the loop counts both outcomes and checks what
    // must hold for each. A success raises the level for the next try, which is why the silver is
    // only required to fall and not by a fixed sum.
    for (int i = 0; i < 20; ++i) {
        const int64_t silver = role.attr(201);
        const int64_t result = rs(130107, Value::map({{"id", CAVALRY_1}, {"num", 0}}));
        EXPECT_LT(role.attr(201), silver);
        if (result == DevOrdnanceRules::STRENGTHEN_FAILED) {
            ++failed;
            // A failed roll leaves the part as it was, so no part is pushed, though the silver is
            // gone.
            EXPECT_TRUE(pushedParts().empty());
        } else {
            ++passed;
            EXPECT_EQ(result, 0);
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(passed, 0);

    // Read again because the tries above have changed the stored part since the earlier copy was
    // taken.
    part = ordnance.part(CAVALRY_1);
    part.set("strgthlv", 80);
    ordnance.setPart(part);
    EXPECT_EQ(rs(130107, Value::map({{"id", CAVALRY_1}, {"num", 0}})), DevOrdnanceRules::TOP_LEVEL);
}

TEST_F(DevOrdnanceRulesTest, AChangedPartIsToldAfterTheSilverAndItemsItCost) {
    role.setAttr(201, 1'000'000);
    // Only the first entry spells out std::pair: it fixes the element type that the other braces
    // are converted to.
    for (auto [item, count] : {std::pair{4015, 100}, {4016, 100}, {4017, 500}, {4018, 50000}, {4019, 1}})
        role.setItem(item, count);
    // Level 0 strengthens for sure.
    struct Case { uint32_t cmdId; Value request; std::vector<std::string> order; } cases[] = {
        {130107, Value::map({{"id", CAVALRY_1}, {"num", 1}}), {"attributes", "items", "parts"}},
        {130108, Value::map({{"id", CAVALRY_1}, {"type", 0}}), {"items", "parts"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cmdId);
        ASSERT_EQ(rs(k.cmdId, k.request), 0);
        std::vector<std::string> order;
        for (const Reply& r : following()) {
            if (r.cmdId == 20002) order.push_back("attributes");
            // Items and parts share command 20007, so the presence of odInfos tells the two pushes
            // apart.
            if (r.cmdId == 20007) order.push_back(r.fields.has("odInfos") ? "parts" : "items");
        }
        EXPECT_EQ(order, k.order);
    }
}

TEST_F(DevOrdnanceRulesTest, ARemouldLosesUpToThreeStrengthenLevelsUnlessFivePapersKeepThem) {
    // Type 0 remoulds without papers; type 1 spends five papers to keep the strengthen level.
    const Value remould = Value::map({{"id", CAVALRY_1}, {"type", 0}});
    EXPECT_EQ(rs(130108, remould), DevOrdnanceRules::TOO_FEW) << "no remould items";
    for (auto [item, count] : {std::pair{4015, 100}, {4016, 100}, {4017, 500}, {4018, 50000}})
        role.setItem(item, count);
    // Level 2 would fall to -1 and stops at 0. Level 5 falls to 2 with type 0, and its five papers
    // stay in the bag. With type 1 it stays 5 and the papers go. Four papers are one short, so the
    // last case must change nothing.
    struct Case {
        int64_t strgthlv, type, papers;
        int64_t rs, strgthlvAfter, papersAfter;
    } cases[] = {{2, 0, 0, 0, 0, 0}, {5, 0, 5, 0, 2, 5}, {5, 1, 5, 0, 5, 0}, {5, 1, 4, DevOrdnanceRules::TOO_FEW, 5, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.strgthlv << "/" << k.type << "/" << k.papers);
        Value part = ordnance.part(CAVALRY_1);
        part.set("strgthlv", k.strgthlv);
        // Starting from remould level 0 again makes every case a first remould at the same price
        // of 2500 steel.
        part.set("remoulv", 0);
        ordnance.setPart(part);
        role.setItem(4020, k.papers);
        // Taken anew in each case, since the stock shrinks with every remould that succeeds.
        const int64_t steel = role.item(4018);
        EXPECT_EQ(rs(130108, Value::map({{"id", CAVALRY_1}, {"type", k.type}})), k.rs);
        EXPECT_EQ(ordnance.part(CAVALRY_1)["strgthlv"].asInt(), k.strgthlvAfter);
        EXPECT_EQ(ordnance.part(CAVALRY_1)["remoulv"].asInt(), k.rs == 0 ? 1 : 0);
        EXPECT_EQ(role.item(4020), k.papersAfter);
        EXPECT_EQ(role.item(4018), k.rs == 0 ? steel - 2500 : steel);
    }
}

TEST_F(DevOrdnanceRulesTest, AQualityFourPartEvolvesFromRemouldFourAndReturnsItsRemouldItems) {
    // The last two arguments are strengthen level 7 and remould level 3, one short of what
    // evolving needs.
    const Value purple = Value(ordnance.addPart(3101, 0, 7, 3));
    EXPECT_EQ(rs(130109, byId(purple)), DevOrdnanceRules::BAD_REQUEST) << "remould level 3";
    EXPECT_EQ(rs(130109, byId(CAVALRY_1)), DevOrdnanceRules::BAD_REQUEST) << "quality 2";
    Value part = ordnance.part(purple);
    part.set("remoulv", 4);
    ordnance.setPart(part);
    // Quality and remould level are now right, so the refusal changes from BAD_REQUEST to TOO_FEW:
    // the pieces are missing.
    EXPECT_EQ(rs(130109, byId(purple)), DevOrdnanceRules::TOO_FEW);
    // The pieces and the silver are set to the exact price, so all three must end at 0 below.
    ordnance.setPieces(311, 10);
    ordnance.setPieces(315, 5);
    role.setAttr(201, 200000);
    EXPECT_EQ(rs(130109, byId(purple)), 0);
    // The part is found under its old id: evolving changes the part in place from 3101 to 4101 and
    // does not replace it with a new one. The strengthen level stays and the remould level starts
    // again at 0.
    const Value evolved = pushedParts().at(purple.asText());
    EXPECT_EQ(evolved["typeid"].asInt(), 4101);
    EXPECT_EQ(evolved["quality"].asInt(), 5);
    EXPECT_EQ(evolved["strgthlv"].asInt(), 7);
    EXPECT_EQ(evolved["remoulv"].asInt(), 0);
    EXPECT_EQ(pushedPieces(), (std::map<int64_t, int64_t>{{311, 0}, {315, 0}}));
    EXPECT_EQ(role.attr(201), 0);
    // No remould was paid for in this test, as level 4 was written straight into the part. What
    // comes back therefore follows from the part's level and not from a record of items spent.
    EXPECT_EQ(role.item(4015), 155);
    EXPECT_EQ(role.item(4018), 76000);
}

TEST_F(DevOrdnanceRulesTest, ResolvingReturnsTheTablesSilverAndItems) {
    role.setAttr(110, 18);
    Value part = ordnance.part(CAVALRY_1);
    // One strengthen level gives the resolve some silver to return, and nothing was paid for it
    // here.
    part.set("strgthlv", 1);
    ordnance.setPart(part);
    ASSERT_EQ(rs(130104, byId(CAVALRY_2)), 0);
    // One worn part refuses the whole list. CAVALRY_1 must survive this, as it is resolved by
    // itself below.
    EXPECT_EQ(rs(130106, Value::map({{"id", Value::list({CAVALRY_1, CAVALRY_2})}})), DevOrdnanceRules::BAD_REQUEST)
        << "a worn part";
    EXPECT_EQ(rs(130106, Value::map({{"id", Value::list()}})), DevOrdnanceRules::BAD_REQUEST);
    EXPECT_EQ(rs(130106, Value::map({{"id", Value::list({CAVALRY_1})}})), 0);
    // A part that is gone is pushed once more under its id with typeid 0, which tells the client
    // to drop it.
    EXPECT_EQ(pushedParts().at(CAVALRY_1.asText())["typeid"].asInt(), 0);
    // 14350 is 70 % of the 20500 that a strengthen from level 0 costs.
    EXPECT_EQ(role.attr(201), 5000 + 14350);
    EXPECT_EQ(role.item(4018), 50);

    ordnance.setPieces(131, 4);
    // The cases run on one stock and depend on their order. Type 1 resolves a single piece: 4 - 1
    // = 3 left, and 50 + 100 = 150 steel. Type 2 resolves all of the kind: three pieces bring 300
    // more, 450. After that nothing is left to resolve, and an empty list is refused too.
    struct Case {
        int64_t type;
        Value kinds;
        int64_t rs, left, steel;
    } cases[] = {{1, Value::list({131}), 0, 3, 150},
                 {2, Value::list({131}), 0, 0, 450},
                 {2, Value::list({131}), DevOrdnanceRules::BAD_REQUEST, 0, 450},
                 {1, Value::list(), DevOrdnanceRules::BAD_REQUEST, 0, 450}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        EXPECT_EQ(rs(130103, Value::map({{"type", k.type}, {"typeid", k.kinds}})), k.rs);
        EXPECT_EQ(ordnance.pieces(131), k.left);
        EXPECT_EQ(role.item(4018), k.steel);
    }
}

}  // namespace
}  // namespace devservertest
