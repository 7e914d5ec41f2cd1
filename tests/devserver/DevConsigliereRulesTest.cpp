// The development server's counsellors: the new role's copies in the role
// data and 260000, draws paid by type with their next prices, advances and
// the one-key advance of free copies for stones or gold, upgrades along the
// level steps and resolves of free copies. Every change is pushed as 20007
// `adviserInfos`.
#include "support/devserver/DevConsigliereRules.h"

#include <map>

#include "DevServerFixture.h"
#include "support/devserver/DevCounsellors.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevConsigliereRules;
using Rules = DevConsigliereRules;

// The tests put copies, items and gold directly into one role's state, send requests of command
// group 26 and read the outcome from the reply, the pushes and the state. The references are bound
// after the login, in declaration order, and point at the server's live objects, so a change made
// through them counts for the next request. A copy is free unless it is posted, and the posted
// number is set through setFightnum. Pushes belong to the last call, so they must be read before
// the next request is sent.
struct DevConsigliereRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("k1");
    testsupport::DevRole& role = *server.world().role("k1");
    testsupport::DevCounsellors& counsellors = role.state<testsupport::DevCounsellors>();

    // typeId -> num of the last call's counsellor push.
    std::map<int64_t, int64_t> pushedCounsellors() const {
        std::map<int64_t, int64_t> counts;
        // `num` is the number held after the call, not the gain, and a type that did not change
        // need not appear.
        for (const Value& a : pushed(20007)["adviserInfos"].items()) counts[a["typeId"].asInt()] = a["num"].asInt();
        return counts;
    }
    int64_t pushedAttr(int id) const {
        for (const Value& d : pushed(20002)["diffs"].items()) {
            if (d["typeid"].asInt() == id) return d["value"].asInt();
        }
        // Tells an attribute that was not pushed from one pushed as 0, which several tests expect
        // after spending everything.
        return -1;
    }
    Value advanceSix(int64_t quality, std::vector<int64_t> types) {
        // The request names one type id per copy, so three copies of 101 are sent as 101 three
        // times.
        Value ids = Value::list();
        for (int64_t t : types) ids.push(t);
        return call(c, 26, 260001, Value::map({{"quilty", quality}, {"typeIds", ids}}));
    }
};

TEST_F(DevConsigliereRulesTest, ANewRoleHoldsItsCounsellorsAndThePrices) {
    const Value data = call(c, 2, 20000);
    EXPECT_EQ(data["adviserinfo"].toJson(),
              R"([{"typeId":101,"num":3,"fightnum":0,"quilty":1},{"typeId":102,"num":3,"fightnum":0,"quilty":1},)"
              R"({"typeId":201,"num":1,"fightnum":0,"quilty":2}])");
    // The first entry holds the gold prices and the second the tael prices, for one draw and for
    // five.
    EXPECT_EQ(data["costInfos"].toJson(),
              R"([{"onceprice":20,"fiveprice":110},{"onceprice":1000,"fiveprice":4500}])");
    EXPECT_EQ(call(c, 26, 260000)["adviserinfo"].size(), 3u);
}

TEST_F(DevConsigliereRulesTest, ADrawIsPaidByItsTypeAndRaisesTheGoldPrice) {
    const Value five = call(c, 26, 260005, Value::map({{"type", 1}, {"num", 5}}));
    ASSERT_EQ(five["rs"].asInt(), 0);
    EXPECT_EQ(five["getids"].size(), 5u);
    // What a new role holds. It has to be taken off because the push carries totals: 101 pushed as
    // 5 would mean two drawn.
    const std::map<int64_t, int64_t> before{{101, 3}, {102, 3}, {201, 1}};
    int64_t drawn = 0;
    for (const auto& [typeId, num] : pushedCounsellors())
        drawn += num - (before.count(typeId) ? before.at(typeId) : 0);
    EXPECT_EQ(drawn, 5) << "the push holds every copy drawn";
    EXPECT_EQ(pushedAttr(206), 1000 - 110);
    EXPECT_EQ(five["costInfos"][0].toJson(), R"({"onceprice":25,"fiveprice":135})") << "the sixth draw costs 25";

    EXPECT_EQ(call(c, 26, 260005, Value::map({{"type", 2}, {"num", 1}}))["rs"].asInt(), 0);
    EXPECT_EQ(pushedAttr(201), 5000 - 1000);
    // An unknown payment type, a number of draws that is neither one nor five, and 24 gold against
    // the price of 25 that the five draws led to.
    struct Case { int64_t type, num, gold; int rs; } refused[] = {
        {3, 1, 1000, Rules::BAD_REQUEST}, {1, 2, 1000, Rules::BAD_REQUEST}, {1, 1, 24, Rules::PAY_SHORT}};
    for (const Case& r : refused) {
        role.setAttr(206, r.gold);
        EXPECT_EQ(call(c, 26, 260005, Value::map({{"type", r.type}, {"num", r.num}}))["rs"].asInt(), r.rs);
        EXPECT_TRUE(pushedCounsellors().empty());
    }
    role.setAttr(206, 25);
    EXPECT_EQ(call(c, 26, 260005, Value::map({{"type", 1}, {"num", 1}}))["rs"].asInt(), 0) << "the gold equal to the price";
}

TEST_F(DevConsigliereRulesTest, AnAdvanceTakesSixFreeCopiesOfTheQualityAndStonesOrGold) {
    // `posted` is how many copies of 101 are posted; `stones` is the number of item 4023.
    struct Case {
        const char* what;
        int64_t quality;
        std::vector<int64_t> types;
        int64_t posted, stones, gold;
        int rs;
    } cases[] = {
        {"five copies", 1, {101, 101, 101, 102, 102}, 0, 1, 1000, Rules::BAD_REQUEST},
        {"another quality", 2, {101, 101, 101, 102, 102, 102}, 0, 1, 1000, Rules::BAD_REQUEST},
        {"a posted copy", 1, {101, 101, 101, 102, 102, 102}, 1, 1, 1000, Rules::TOO_FEW_COPIES},
        {"no stone and 14 gold", 1, {101, 101, 101, 102, 102, 102}, 0, 0, 14, Rules::PAY_SHORT},
    };
    for (const Case& r : cases) {
        SCOPED_TRACE(r.what);
        // Set anew for each case, so the posted copy of one case does not reach the next. With one
        // posted, two of the three copies of 101 are free while the request names three.
        counsellors.setFightnum(101, r.posted);
        role.setItem(4023, r.stones);
        role.setAttr(206, r.gold);
        EXPECT_EQ(advanceSix(r.quality, r.types)["rs"].asInt(), r.rs);
        EXPECT_EQ(counsellors.num(101), 3);
    }
    counsellors.setFightnum(101, 0);
    // The last case left no stones, so the one needed must be bought; 15 gold is one more than the
    // 14 just refused.
    role.setAttr(206, 15);
    const Value reply = advanceSix(1, {101, 101, 101, 102, 102, 102});
    ASSERT_EQ(reply["rs"].asInt(), 0);
    const int64_t won = reply["newid"].asInt();
    // The copy won is drawn from the types of quality 2, so the test accepts the whole range.
    EXPECT_GE(won, 201);
    EXPECT_LE(won, 206);
    const auto counts = pushedCounsellors();
    EXPECT_EQ(counts.at(101), 0);
    EXPECT_EQ(counts.at(102), 0);
    // A new role already holds one 201, so winning another makes two; the other types start from
    // none.
    EXPECT_EQ(counts.at(won), won == 201 ? 2 : 1);
    EXPECT_EQ(pushedAttr(206), 0) << "the missing stone bought for 15 gold";
}

TEST_F(DevConsigliereRulesTest, TheOneKeyAdvanceTakesEverySixFreeCopiesAndBuysTheStonesShort) {
    counsellors.add(202, 12);
    counsellors.add(203, 1);
    // Without this the copy of 203 would be free as well and could be used up by the advance.
    counsellors.setFightnum(203, 1);
    role.setItem(4023, 1);
    role.setAttr(206, 100);
    // Thirteen copies of quality 2 free: two advances of 2 stones, 3 bought.
    const Value reply = call(c, 26, 260006, Value::map({{"quilty", 2}}));
    ASSERT_EQ(reply["rs"].asInt(), 0);
    EXPECT_EQ(reply["newids"].size(), 2u);
    // Two advances need four stones and one is held, so three are bought: 100 - 45 leaves 55 gold.
    EXPECT_EQ(pushedAttr(206), 100 - 3 * 15);
    // Twelve of the thirteen are used. The sum is compared so that it does not matter which type
    // the remaining copy has.
    EXPECT_EQ(counsellors.num(201) + counsellors.num(202), 1);
    EXPECT_EQ(counsellors.num(203), 1) << "the posted copy stays";
    EXPECT_EQ(call(c, 26, 260006, Value::map({{"quilty", 2}}))["rs"].asInt(), Rules::TOO_FEW_COPIES);
    EXPECT_EQ(call(c, 26, 260006, Value::map({{"quilty", 5}}))["rs"].asInt(), Rules::BAD_REQUEST);
}

TEST_F(DevConsigliereRulesTest, AnUpgradeSpendsTheStepsItemsAndBuysTheShortOnesWhereAllowed) {
    counsellors.add(401, 1);
    role.setItem(4024, 250);
    role.setItem(4012, 40);
    // The step takes 100 of item 4012 and 40 are held, so the 60 missing cost 60 * 9 = 540 gold,
    // exactly what is given here.
    role.setAttr(206, 60 * 9);
    EXPECT_EQ(call(c, 26, 260002, Value::map({{"typeId", 401}}))["rs"].asInt(), 0);
    EXPECT_EQ(pushedCounsellors(), (std::map<int64_t, int64_t>{{401, 0}, {402, 1}}));
    EXPECT_EQ(pushedAttr(206), 0) << "60 of item 4012 bought at 9";
    EXPECT_EQ(role.item(4024), 0);

    counsellors.add(521, 1);
    role.setItem(4024, 1500);
    role.setItem(4012, 300);
    role.setItem(4013, 30);
    // Plenty of gold, so the refusal below comes from the item that gold cannot replace.
    role.setAttr(206, 5000);
    EXPECT_EQ(call(c, 26, 260002, Value::map({{"typeId", 521}}))["rs"].asInt(), Rules::TOO_FEW_ITEMS)
        << "item 4026 is never bought";
    role.setItem(4026, 1);
    EXPECT_EQ(call(c, 26, 260002, Value::map({{"typeId", 521}}))["rs"].asInt(), 0);
    EXPECT_EQ(counsellors.num(522), 1);
    EXPECT_EQ(call(c, 26, 260002, Value::map({{"typeId", 404}}))["rs"].asInt(), Rules::BAD_REQUEST) << "the last grade";
    // The single copy of 401 became a 402 in the first upgrade.
    EXPECT_EQ(call(c, 26, 260002, Value::map({{"typeId", 401}}))["rs"].asInt(), Rules::TOO_FEW_COPIES) << "none held";
}

TEST_F(DevConsigliereRulesTest, AResolveGivesTheItemsOfEveryFreeCopyOrOfOne) {
    // Leaves two of the three copies of 101 free.
    counsellors.setFightnum(101, 1);
    // Starts from zero, so the number read later is what the resolve gave: 100 for the two copies
    // of 101 and 100 for the copy of 201.
    role.setItem(4024, 0);
    EXPECT_EQ(call(c, 26, 260003, Value::map({{"typeids", Value::list({101, 201})}, {"type", 0}}))["rs"].asInt(), 0);
    EXPECT_EQ(pushedCounsellors(), (std::map<int64_t, int64_t>{{101, 1}, {201, 0}}));
    EXPECT_EQ(role.item(4024), 2 * 50 + 100) << "two free copies of 101 and one of 201";
    // Type 1 resolves a single copy, so 102 goes from 3 to 2, where type 0 took all the free ones.
    EXPECT_EQ(call(c, 26, 260003, Value::map({{"typeids", Value::list({102})}, {"type", 1}}))["rs"].asInt(), 0);
    EXPECT_EQ(counsellors.num(102), 2);
    // In turn: the one copy of 101 left is posted, no type is named, and two types are named where
    // a single copy is to be resolved.
    struct Case { Value ids; int64_t type; int rs; } refused[] = {
        {Value::list({101}), 0, Rules::TOO_FEW_COPIES},
        {Value::list(), 0, Rules::BAD_REQUEST},
        {Value::list({102, 101}), 1, Rules::BAD_REQUEST}};
    for (const Case& r : refused)
        EXPECT_EQ(call(c, 26, 260003, Value::map({{"typeids", r.ids}, {"type", r.type}}))["rs"].asInt(), r.rs);
}

}  // namespace
}  // namespace devservertest
