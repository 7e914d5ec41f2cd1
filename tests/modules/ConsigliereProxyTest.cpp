// The counsellor store over the shipped tables: the full list and the change
// push, the lists by quality, the catalogue's marks and rows of three, the
// best free counsellor for a team, the draw prices and which replies are
// raised on what result.
#include "game/proxy/ConsigliereProxy.h"

#include <gtest/gtest.h>

#include <optional>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
namespace P = game::PlayerPowerDefine;

// The record has the shape the server sends. "num" counts the copies held and "fightnum" the
// posted ones among them, so num less fightnum copies are free; with the default of 0 the whole
// stack is free.
Value counsellor(int64_t typeId, int64_t quality, int64_t num, int64_t fightnum = 0) {
    return Value::map({{"typeId", typeId}, {"quilty", quality}, {"num", num}, {"fightnum", fightnum}});
}

// The order of the records is kept, so comparing with a literal list checks the store's sorting as
// well as its contents.
std::vector<int64_t> typesOf(const Value& records) {
    std::vector<int64_t> types;
    for (const Value& record : records.items()) types.push_back(record["typeId"].asInt());
    return types;
}

class ConsigliereProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The journal checks further down count entries for these six events. A test that expects
    // another event has to add it here first.
    ConsigliereProxyTest() {
        listen({AppEvent::PROXY_GET_CONINFO, AppEvent::PROXY_ADVANCED, AppEvent::PROXY_UPGRADE,
                AppEvent::PROXY_RESOLVE, AppEvent::PROXY_ONEKEY, AppEvent::PROXY_CONSIGRECRUIT});
    }
    // Feeds a full list through the login path with a good result code. The journal and the calls
    // are cleared after it, not before, so whatever the login itself raises is not counted against
    // the push or reply under test.
    void login(Value counsellors) {
        store.initSyncData(Value::map({{"rs", 0}, {"adviserinfo", counsellors}}));
        journal.clear();
        calls.clear();
    }
    // Must stay above soldiers: members are built in the order they are declared, and the fake's
    // initialiser is handed this vector to write its calls into.
    std::vector<std::string> calls;
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    modulestest::FakeSoldier& soldiers = add(engine::make<modulestest::FakeSoldier>(calls));
    game::ConsigliereProxy& store = add(engine::make<game::ConsigliereProxy>());
};

// The records go in unsorted and come out by type. Grouping is checked with the quality asked for,
// which is not always the quality of the records returned.
TEST_F(ConsigliereProxyTest, TheFullListIsSortedGroupedByQualityAndCounted) {
    login(Value::list({counsellor(501, 5, 1), counsellor(201, 2, 3, 1), counsellor(101, 1, 2),
                       counsellor(405, 4, 1), counsellor(102, 1, 1)}));
    EXPECT_EQ(typesOf(store.getAllInfo()), (std::vector<int64_t>{101, 102, 201, 405, 501}));
    // Copies are added up, not types, and posted ones count too: 1 + 3 + 2 + 1 + 1 = 8 for five
    // types.
    EXPECT_EQ(store.getAllNum(), 8);
    // Asking for 0 gives the whole list. Qualities 4 and 5 share one group, and 4, 5 and 7 all
    // return it; a quality with nothing held, such as 3, gives an empty list.
    struct Case { int64_t asked; std::vector<int64_t> types; } cases[] = {
        {0, {101, 102, 201, 405, 501}}, {1, {101, 102}}, {2, {201}}, {3, {}},
        {4, {405, 501}}, {5, {405, 501}}, {7, {405, 501}}};
    for (const Case& c : cases) EXPECT_EQ(typesOf(store.getQuiltyById(c.asked)), c.types) << c.asked;
    // The store adds its table row's order and grade to each record.
    EXPECT_EQ(store.getConsuById(405)["sort"], Value(405));
    EXPECT_EQ(store.getConsuById(405)["level"], Value(1));
    // A type that is not held reads as null, so a caller has to check before using its fields.
    EXPECT_TRUE(store.getConsuById(301).isNull());
}

// One push covers the four ways a record can be treated: merged, dropped, ignored and added. The
// groups, the total and the catalogue marks must all agree with the list afterwards.
TEST_F(ConsigliereProxyTest, APushMergesCountsAddsNewTypesAndDropsTypesAtZero) {
    login(Value::list({counsellor(501, 5, 2, 1), counsellor(101, 1, 2)}));
    // Taken before the push so that the checks can tell an update in place from a replacement.
    // Anyone holding the record sees the new counts without asking the store again.
    Value held = store.getConsuById(501);
    store.onNewInfoResp(Value::list({
        // A pushed record's other fields are not taken over.
        Value::map({{"typeId", 501}, {"quilty", 1}, {"num", 4}, {"fightnum", 2}}),
        counsellor(101, 1, 0),   // gone
        counsellor(202, 2, 0),   // never held: nothing to drop
        counsellor(301, 3, 1),   // new
    }));
    EXPECT_EQ(typesOf(store.getAllInfo()), (std::vector<int64_t>{301, 501}));
    EXPECT_TRUE(store.getConsuById(501).sameStorage(held)) << "the held record itself changes";
    EXPECT_EQ(held["num"], Value(4));
    EXPECT_EQ(held["fightnum"], Value(2));
    EXPECT_EQ(held["quilty"], Value(5));
    EXPECT_EQ(held["level"], Value(1));
    // 4 copies of 501 and 1 of 301; the dropped type no longer adds its 2.
    EXPECT_EQ(store.getAllNum(), 5);
    EXPECT_EQ(typesOf(store.getQuiltyById(1)), std::vector<int64_t>{});
    EXPECT_EQ(typesOf(store.getQuiltyById(3)), std::vector<int64_t>{301});
    // The push called 501 quality 1, yet it stays in the group of 4 and 5, because the held
    // quality decides the grouping.
    EXPECT_EQ(typesOf(store.getQuiltyById(4)), std::vector<int64_t>{501});
    // The catalogue's mark follows the push at once, in both directions: cleared for the dropped
    // type and set for the new one.
    EXPECT_EQ(store.getDataById(101)["isHave"], Value(false));
    EXPECT_EQ(store.getDataById(301)["isHave"], Value(true));
    ASSERT_EQ(journal.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the entry begins
    // with the event's name and leaves whatever follows it unchecked.
    EXPECT_EQ(journal[0].rfind(std::string(AppEvent::PROXY_GET_CONINFO), 0), 0u) << journal[0];
    // One call is expected for the whole push of four records, not one for each record.
    EXPECT_EQ(calls, std::vector<std::string>{"Soldier.soldierMaxFightChange"}) << "a posted counsellor's values change";

    // A push that changes nothing is still raised.
    store.onNewInfoResp(Value::list({counsellor(777, 1, 0)}));
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(typesOf(store.getAllInfo()), (std::vector<int64_t>{301, 501}));
}

// The cases run from the level gate through each tie-break in turn, and each pair of records
// differs in the property that has to decide.
TEST_F(ConsigliereProxyTest, TheBestFreeCounsellorIsByQualityThenGradeThenType) {
    struct Case {
        const char* what;
        int64_t level;
        Value held;
        // Three outcomes are told apart: no value when the level is too low or nothing is held, 0
        // when counsellors are held but no copy is free, and otherwise the type. A caller that
        // treats 0 as a type would post a counsellor that does not exist.
        std::optional<int64_t> best;
    } cases[] = {
        {"below level 24 none is offered", 23, Value::list({counsellor(501, 5, 1)}), std::nullopt},
        {"no counsellor held", 24, Value::list(), std::nullopt},
        {"every copy posted", 24, Value::list({counsellor(501, 5, 2, 2), counsellor(101, 1, 1, 1)}), 0},
        {"the higher type at equal quality and grade", 30,
         Value::list({counsellor(414, 4, 1), counsellor(410, 4, 1)}), 414},
        {"the higher grade first", 30, Value::list({counsellor(410, 4, 1), counsellor(403, 4, 1)}), 403},
        {"quality over grade", 30, Value::list({counsellor(432, 4, 1), counsellor(501, 5, 1)}), 501},
        {"a posted best gives way", 30, Value::list({counsellor(501, 5, 1, 1), counsellor(101, 1, 3, 1)}), 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role.setRoleAttrValue(P::POWER_level, c.level);
        // The full list has to replace the one before it: the second case raises the level to 24
        // with an empty list, and would find the first case's 501 if records were left over.
        login(c.held);
        EXPECT_EQ(store.getMaxConsuId(), c.best);
    }
    role.setRoleAttrValue(P::POWER_level, 30);
    login(Value::list({counsellor(501, 5, 1)}));
    EXPECT_EQ(store.getMaxConsuId(), std::optional<int64_t>(501));
    // Dropping the last type leaves nothing held, so the answer is no value rather than the 0
    // given when all copies are posted.
    store.onNewInfoResp(Value::list({counsellor(501, 5, 0)}));
    EXPECT_EQ(store.getMaxConsuId(), std::nullopt) << "all resolved";
}

// The catalogue lists types whether held or not, so its sizes come from the shipped table and
// change when that table does.
TEST_F(ConsigliereProxyTest, TheCatalogueIsMarkedAndCutIntoRowsOfThree) {
    login(Value::list({counsellor(102, 1, 1)}));
    const Value rows = store.getConsigType(1);
    ASSERT_EQ(rows.size(), 2u) << "six quality-1 types";
    std::vector<int64_t> first;
    for (const Value& row : rows[0].items()) first.push_back(row["ID"].asInt());
    EXPECT_EQ(first, (std::vector<int64_t>{101, 102, 103}));
    // Row 0, place 1 is type 102, the one held; its neighbour 101 shows that the mark is set for
    // each type and not for the row.
    EXPECT_EQ(rows[0][1]["isHave"], Value(true));
    EXPECT_EQ(rows[0][0]["isHave"], Value(false));
    EXPECT_EQ(store.getConsigType(4).size(), 24u) << "72 types of quality 4 and 5";
    // 92 types make 30 full rows and a last one of 2, hence 31. The group of 4 and 5 divides
    // evenly: 72 / 3 = 24.
    EXPECT_EQ(store.getConsigType(0).size(), 31u) << "92 types";

    // The edges of the cut: a remainder gets a short last row, an exact multiple adds no empty row
    // after it, and an empty list gives no rows at all.
    struct Cut { std::size_t items; std::vector<std::size_t> rows; } cuts[] = {
        {7, {3, 3, 1}}, {6, {3, 3}}, {2, {2}}, {0, {}}};
    for (const Cut& c : cuts) {
        Value list = Value::list();
        for (std::size_t i = 0; i < c.items; ++i) list.push(Value(static_cast<int64_t>(i)));
        const Value cut = game::ConsigliereProxy::infoToThree(list);
        std::vector<std::size_t> sizes;
        for (const Value& row : cut.items()) sizes.push_back(row.size());
        EXPECT_EQ(sizes, c.rows) << c.items;
        if (c.items == 7) {
            // The order runs on from row to row: two full rows take the values 0 to 5, so row 2
            // begins with 6.
            EXPECT_EQ(cut[2][0], Value(6));
        }
    }
}

// A screen reads the new prices when it hears of a draw, so storing them must come before the
// event. The test looks at the store from inside a listener to prove that order.
TEST_F(ConsigliereProxyTest, PricesAreTheServersAndADrawIsRaisedAfterItsPricesAreStored) {
    const Value first = Value::list({Value::map({{"onceprice", 20}, {"fiveprice", 95}}),
                                     Value::map({{"onceprice", 200}, {"fiveprice", 950}})});
    store.initSyncData(Value::map({{"rs", 0}, {"costInfos", first}}));
    EXPECT_EQ(store.getRecruitInfo(), first);
    EXPECT_TRUE(journal.empty()) << "a login without counsellors raises nothing";

    const Value next = Value::list({Value::map({{"onceprice", 21}, {"fiveprice", 96}})});
    Value seen;
    // The lambda reads the store while the event is being raised. If the store raised first and
    // stored afterwards, seen would hold the old prices and the check after the good reply would
    // fail.
    store.addEventListener(AppEvent::PROXY_CONSIGRECRUIT,
                           engine::Callback::lambda([&](const Value&) { seen = store.getRecruitInfo(); }));
    // The refused reply carries prices on purpose: the result code alone must keep them out. As
    // seen stays null, the refusal did not raise the draw event either.
    store.onTriggerNet260005Resp(Value::map({{"rs", 1}, {"costInfos", next}}));
    EXPECT_EQ(store.getRecruitInfo(), first) << "a refused draw keeps the prices";
    EXPECT_TRUE(seen.isNull());
    store.onTriggerNet260005Resp(
        Value::map({{"rs", 0}, {"type", 1}, {"getids", Value::list({101})}, {"costInfos", next}}));
    EXPECT_EQ(seen, next);
    // The other command follows the same rule: its refusal brings the login's prices, and those of
    // the last good draw stay.
    store.onTriggerNet260004Resp(Value::map({{"rs", 3}, {"costInfos", first}}));
    EXPECT_EQ(store.getRecruitInfo(), next);

    role.setRoleAttrValue(P::POWER_gold, 45);
    EXPECT_TRUE(store.coinIsEnough(45)) << "a price equal to the gold passes";
    EXPECT_FALSE(store.coinIsEnough(46));
}

// A reply's result code does not decide alone whether an event is raised; that depends on the
// command. Changing this affects screens that wait for a reply, refused or not.
TEST_F(ConsigliereProxyTest, RepliesAreRaisedAsTheirScreensNeedThem) {
    login(Value::list({counsellor(101, 1, 1)}));
    // Four commands raise their event even on the failing code 7, so a listener has to read the
    // code itself. The full list and the draw stay silent when refused, and 260004 raises none of
    // the watched events even on success.
    struct Case { int64_t command; int64_t rs; std::string_view event; } cases[] = {
        {260001, 7, AppEvent::PROXY_ADVANCED}, {260002, 7, AppEvent::PROXY_UPGRADE},
        {260003, 7, AppEvent::PROXY_RESOLVE},  {260006, 7, AppEvent::PROXY_ONEKEY},
        {260000, 7, {}},                       {260005, 7, {}},
        {260004, 0, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each command, so that the size check counts the entries of this reply alone.
        journal.clear();
        store.syncNetRecv(c.command, Value::map({{"rs", c.rs}}));
        if (c.event.empty()) {
            EXPECT_TRUE(journal.empty()) << c.command;
        } else {
            ASSERT_EQ(journal.size(), 1u) << c.command;
            EXPECT_EQ(journal[0].rfind(std::string(c.event), 0), 0u) << journal[0];
        }
    }
    EXPECT_EQ(typesOf(store.getAllInfo()), std::vector<int64_t>{101}) << "a refused full list changes nothing";

    store.onTriggerNet260001Req(Value::map({{"quilty", 1}, {"typeIds", Value::list({101})}}));
    store.onTriggerNet260003Req(Value::map({{"typeids", Value::list({101})}, {"type", 1}}));
    // Requests go out one for each call and in the order of the calls; neither waits for a reply
    // to the other.
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{260001, 260003}));
    EXPECT_EQ(game.channel.sent[0]["moduleId"], Value(26));
}

}  // namespace
