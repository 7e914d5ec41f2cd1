// The development server's equipment lottery: a new role's kinds in its role
// data and in 150000, a free draw and its rest, paid single draws and the
// multi-draw of kind 3 with the sure top-quality item, every drawn item in
// the storage by 20007, the refusals, and the same draws for the same role.
// The treasure hunts: the histories every role sees, hunts that are free,
// take tickets or are refused, tickets bought with gold, the free normal hunt
// coming back, and the hero hunt from its start to its end.
#include "support/devserver/DevLotteryRules.h"

#include <map>

#include "DevServerFixture.h"
#include "support/devserver/DevLottery.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTreasure.h"

namespace devservertest {
namespace {

using testsupport::DevLottery;
using testsupport::DevLotteryRules;
using testsupport::DevTreasure;

// These tests send the equipment lottery's and the treasure hunts' requests as a client and
// compare the replies, the pushes that follow and the role's own gold and items. The lottery and
// the hunts share message numbers: 150000 answers for both the lottery and the normal hunt, and
// 150001 draws equipment or lists the special hunt's history, depending on whether a type is sent.
// Several tests walk a table of steps on one role, so a row's expected values rest on the rows
// above it. Rests and endings follow the server clock, which the tests move by hand.
constexpr int GOLD = 206, CAPACITY = 119, NORMAL_TICKET = 4014, SPECIAL_TICKET = 4042, HERO_TICKET = 4043;

struct DevLotteryRulesTest : DevServerFixture {
    // Declared before role, so that the login has run when the role is looked up and dereferenced.
    LoopbackWebSocketClient& c = loggedIn("l1");
    testsupport::DevRole& role = *server.role("l1");

    Value draw(int64_t type) { return call(c, 15, 150001, Value::map({{"type", type}})); }
    // The equipment type ids the last call stored, in push order.
    std::vector<int64_t> stored() const {
        // Joins the items of several 20007 pushes into one list, so the result can be compared
        // with the reply's equips item by item.
        std::vector<int64_t> out;
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& item : r.fields["equipinfos"].items()) out.push_back(item["typeid"].asInt());
        }
        return out;
    }
    // The reply gives type ids only, so the quality is read from the role's config tables.
    int64_t quality(int64_t typeId) {
        return role.tables().byId("WarriorsConfig", typeId)["quality"].asInt();
    }
    Value hunt(int64_t type, int64_t num) {
        return call(c, 15, 150002, Value::map({{"type", type}, {"num", num}}));
    }
    // The items the last call's 20007 pushes made, as {typeid: num}.
    std::map<int64_t, int64_t> made() const {
        // A type id pushed twice keeps its last number. That suits the callers, since num is the
        // total the role then holds and not the amount gained.
        std::map<int64_t, int64_t> out;
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& item : r.fields["itemList"].items()) out[item["typeid"].asInt()] = item["num"].asInt();
        }
        return out;
    }
    // Reads the free hunts left from fresh role data: the normal hunt's count first, then the
    // special hunt's.
    Value frees() { return call(c, 2, 20000)["actorInfo"]["tanbaoFrees"]; }
};

TEST_F(DevLotteryRulesTest, ANewRoleHasAFreeDrawOfTheFirstTwoKindsAndTheThirdResting) {
    const Value data = call(c, 2, 20000);
    const Value expected = Value::list({
        Value::map({{"type", 1}, {"freeTimes", 1}, {"time", 0}, {"cost", 20}, {"willNum", 0}}),
        Value::map({{"type", 2}, {"freeTimes", 1}, {"time", 0}, {"cost", 50}, {"willNum", 0}}),
        Value::map({{"type", 3}, {"freeTimes", 0}, {"time", 86400}, {"cost", 100}, {"willNum", 10}}),
    });
    EXPECT_EQ(data["equipLotterInfos"], expected);
    // The wait shown is worked out from the clock: 86400 seconds less these 400 leaves 86000 for
    // kind 3.
    advance(400);
    const Value refreshed = call(c, 15, 150000);
    EXPECT_EQ(refreshed["rs"].asInt(), 0);
    EXPECT_EQ(refreshed["equipLotterInfos"][2]["time"].asInt(), 86000);
}

TEST_F(DevLotteryRulesTest, AFreeDrawCostsNothingAndTheKindRestsUntilItsNextOne) {
    const Value result = draw(1);
    EXPECT_EQ(result["rs"].asInt(), 0);
    EXPECT_EQ(result["type"].asInt(), 1);
    ASSERT_EQ(result["equips"].size(), 1u);
    // The stored item must be the one the reply names, and there must be just one.
    EXPECT_EQ(stored(), std::vector<int64_t>{result["equips"][0].asInt()});
    EXPECT_LE(quality(result["equips"][0].asInt()), 2);
    EXPECT_TRUE(pushed(20002).isNull()) << "no gold taken";
    EXPECT_EQ(result["equipLotterInfos"][0]["freeTimes"].asInt(), 0);
    EXPECT_EQ(result["equipLotterInfos"][0]["time"].asInt(), 600);

    EXPECT_EQ(draw(1)["rs"].asInt(), 0);
    // A new role has 1000 gold and kind 1 costs 20, which leaves 980.
    EXPECT_EQ(role.attr(GOLD), 980) << "the next one is paid";
    advance(600);
    EXPECT_EQ(call(c, 15, 150000)["equipLotterInfos"][0]["freeTimes"].asInt(), 1);
    EXPECT_EQ(draw(1)["rs"].asInt(), 0);
    // The gold still stands at 980, so the draw after the rest was free again.
    EXPECT_EQ(role.attr(GOLD), 980);
}

TEST_F(DevLotteryRulesTest, EveryTenthDrawOfTheThirdKindWithoutATopItemBringsOne) {
    // Twelve multi-draws cost 10800 gold and store 108 items besides the four of a new role. Both
    // limits are set well above that, so that no draw is refused.
    role.setAttr(GOLD, 100000);
    role.setAttr(CAPACITY, 1000);
    const Value multi = draw(DevLotteryRules::MULTI_DRAW);
    EXPECT_EQ(multi["type"].asInt(), 4);
    EXPECT_EQ(multi["equips"].size(), 9u);
    EXPECT_EQ(stored().size(), 9u);
    EXPECT_EQ(role.attr(GOLD), 100000 - 900) << "nine times the price, never free";

    // The qualities are kept in draw order over all twelve multi-draws, because a run without a
    // top item can begin in one multi-draw and go on into the next.
    std::vector<int64_t> qualities;
    for (const Value& id : multi["equips"].items()) qualities.push_back(quality(id.asInt()));
    for (int i = 0; i < 11; ++i) {
        const Value more = draw(DevLotteryRules::MULTI_DRAW);
        for (const Value& id : more["equips"].items()) qualities.push_back(quality(id.asInt()));
    }
    int sinceTop = 0;
    for (int64_t q : qualities) {
        EXPECT_GE(q, 3);
        // Counts the draws since the last top item and starts again at zero when one comes. The
        // count may never reach SURE_AFTER, wherever the run began.
        sinceTop = q >= DevLottery::TOP_QUALITY ? 0 : sinceTop + 1;
        ASSERT_LT(sinceTop, DevLottery::SURE_AFTER);
    }
}

TEST_F(DevLotteryRulesTest, ARefusedDrawChangesNothing) {
    // Each row sets gold and capacity before its draw. The shortages miss by one: 899 gold where
    // nine draws at 100 need 900, 99 where one needs 100, and eight free places for nine items.
    // Kind 3 is used for the single draw because a new role has no free one there that would hide
    // the missing gold.
    struct Case {
        const char* what;
        int64_t gold;
        int64_t capacity;
        int64_t type;
        int64_t rs;
    } cases[] = {
        {"an unknown type", 1000, 50, 5, DevLotteryRules::BAD_REQUEST},
        {"899 gold for the multi-draw", 899, 50, 4, DevLotteryRules::GOLD_SHORT},
        {"99 gold for a paid draw of kind 3", 99, 50, 3, DevLotteryRules::GOLD_SHORT},
        {"room for eight", 1000, 4 + 8, 4, DevLotteryRules::STORAGE_FULL},
    };
    for (const Case& r : cases) {
        SCOPED_TRACE(r.what);
        role.setAttr(GOLD, r.gold);
        role.setAttr(CAPACITY, r.capacity);  // the new role stores four items
        EXPECT_EQ(draw(r.type)["rs"].asInt(), r.rs);
        // A refusal must come before anything is stored, even when part of the draw would have
        // fitted.
        EXPECT_TRUE(stored().empty());
        EXPECT_EQ(role.attr(GOLD), r.gold);
    }
}

TEST_F(DevLotteryRulesTest, TheSameRoleDrawsTheSameItems) {
    role.setAttr(GOLD, 10000);
    const Value first = draw(DevLotteryRules::MULTI_DRAW)["equips"];

    // A second server of its own, started afresh.
    struct Server : DevServerFixture {
        // GoogleTest leaves TestBody pure virtual, so a fixture needs this override before it can
        // be created as a plain object. The framework does not call SetUp on such an object, so it
        // has to be usable once constructed.
        void TestBody() override {}
    } again;
    LoopbackWebSocketClient& other = again.loggedIn("l1");
    // The draw needs 900 gold, and both roles are given the same amount so that they start alike.
    again.server.role("l1")->setAttr(GOLD, 10000);
    EXPECT_EQ(again.call(other, 15, 150001, Value::map({{"type", 4}}))["equips"], first);
}

TEST_F(DevLotteryRulesTest, WithoutATypeTheRequestIsTheSpecialHuntsHistory) {
    // Sent without fields: the missing type is what turns this from a draw into a history request.
    const Value reply = call(c, 15, 150001);
    EXPECT_EQ(reply["rs"].asInt(), 0);
    EXPECT_FALSE(reply.has("equips"));
    EXPECT_TRUE(stored().empty());
    // Kind 1 still has its free draw, so the request was not taken for a draw.
    EXPECT_EQ(call(c, 2, 20000)["equipLotterInfos"][0]["freeTimes"].asInt(), 1);
}

TEST_F(DevLotteryRulesTest, HuntsAreFreeThenTakeTicketsBoughtWithGold) {
    role.setAttr(GOLD, 1000);
    struct Step {
        const char* what;
        uint32_t cmd;
        int64_t type, num;
        int64_t rs;
        std::size_t finds;
        int64_t gold, tickets;  // after the step, of the kind's ticket
    };
    // The rows run in order on one role and carry gold and tickets forward. A ticket costs 15 gold
    // for the normal hunt and 45 for the special one: three take 1000 to 955, eight more take it
    // to 835, and a special ticket takes it to 790. Ten tickets are then just enough for the
    // ten-fold hunt and leave none.
    const Step steps[] = {
        {"the free normal hunt", 150002, 1, 1, 0, 1, 1000, 0},
        {"no free hunt left and no ticket", 150002, 1, 1, DevLotteryRules::TOKENS_SHORT, 0, 1000, 0},
        {"three tickets", 150003, 1, 3, 0, 0, 955, 3},
        {"a ticket's hunt", 150002, 1, 1, 0, 1, 955, 2},
        {"ten-fold with two", 150002, 1, 10, DevLotteryRules::TOKENS_SHORT, 0, 955, 2},
        {"eight more", 150003, 1, 8, 0, 0, 835, 10},
        {"ten-fold", 150002, 1, 10, 0, 10, 835, 0},
        {"the special hunt has no free one", 150002, 2, 1, DevLotteryRules::TOKENS_SHORT, 0, 835, 0},
        {"a special ticket", 150003, 2, 1, 0, 0, 790, 1},
        {"an unknown kind", 150002, 3, 1, DevLotteryRules::BAD_REQUEST, 0, 790, 0},
        {"more than ten tickets at once", 150003, 1, 11, DevLotteryRules::BAD_REQUEST, 0, 790, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const Value reply = call(c, 15, s.cmd, Value::map({{"type", s.type}, {"num", s.num}}));
        EXPECT_EQ(reply["rs"].asInt(), s.rs);
        EXPECT_EQ(reply["getid"].size(), s.finds);
        EXPECT_EQ(role.attr(GOLD), s.gold);
        // Type 2 is checked against the special ticket and other types, the unknown 3 included,
        // against the normal one.
        EXPECT_EQ(role.item(s.type == 2 ? SPECIAL_TICKET : NORMAL_TICKET), s.tickets);
        // A refused step is checked for its code, its empty finds and unchanged holdings; the
        // fields below belong to a successful reply.
        if (s.rs != 0) continue;
        EXPECT_EQ(reply["tanbaoNum"].asInt(), s.tickets);
        if (s.cmd == 150003) {
            EXPECT_FALSE(pushed(20002).isNull()) << "the cost goes out";
        }
        if (s.cmd == 150002) {
            // A ten-fold hunt can find the same type twice, so each find is compared with the
            // total held. The look-up with at() throws if a find had no push.
            const auto items = made();
            for (const Value& find : reply["getid"].items())
                EXPECT_EQ(items.at(find["typeid"].asInt()), role.item(find["typeid"].asInt()));
            EXPECT_EQ(reply["idlist"].size(), 9u);
        }
    }
}

TEST_F(DevLotteryRulesTest, ABuyForTheTenFoldHuntSaysSo) {
    role.setAttr(GOLD, 1000);
    // Seven tickets at 15 gold come to 105. The reply repeats autoTenBuy only when the request
    // carried it, as the second buy shows.
    const Value reply = call(c, 15, 150003, Value::map({{"type", 1}, {"num", 7}, {"autoTenBuy", 10}}));
    EXPECT_EQ(reply["autoTenBuy"].asInt(), 10);
    EXPECT_EQ(role.attr(GOLD), 1000 - 105);
    EXPECT_EQ(reply["taobaos"][0]["times"].asInt(), 1);
    EXPECT_FALSE(call(c, 15, 150003, Value::map({{"type", 1}, {"num", 1}})).has("autoTenBuy"));
}

TEST_F(DevLotteryRulesTest, TheFreeNormalHuntComesBackOnTheServerClock) {
    EXPECT_EQ(frees(), Value::list({1, 0}));
    hunt(1, 1);
    EXPECT_EQ(frees(), Value::list({0, 0}));
    // Stops one second short of the rest, so that the next second shows the free hunt returning
    // exactly at NORMAL_REST.
    advance(DevTreasure::NORMAL_REST - 1);
    EXPECT_EQ(frees(), Value::list({0, 0}));
    advance(1);
    EXPECT_EQ(frees(), Value::list({1, 0}));
}

TEST_F(DevLotteryRulesTest, EveryRoleSeesTheLatestFindsNewestFirst) {
    role.name = "寻宝者";
    const Value found = hunt(1, 1)["getid"][0];
    LoopbackWebSocketClient& other = loggedIn("t2");
    // The second role has tickets as well as its free hunt, so the count left tells which of the
    // two was used.
    server.role("t2")->setItem(NORMAL_TICKET, 2);
    server.role("t2")->name = "路人";
    call(other, 15, 150002, Value::map({{"type", 1}, {"num", 1}}));

    const Value normal = call(other, 15, 150000);
    EXPECT_EQ(normal["itemCount"].asInt(), 2) << "the free hunt went first";
    ASSERT_EQ(normal["histories"].size(), 2u);
    // The second role hunted last, so its find comes first and the first role's follows.
    EXPECT_EQ(normal["histories"][0]["name"].asText(), "路人");
    EXPECT_EQ(normal["histories"][1], Value::map({{"name", "寻宝者"}, {"reward", found}}));
    EXPECT_TRUE(call(c, 15, 150001)["histories"].empty()) << "the special hunt's is its own";
}

TEST_F(DevLotteryRulesTest, TheHeroHuntFromItsStartToItsEnd) {
    role.setAttr(GOLD, 10000);
    struct Step {
        const char* what;
        uint32_t cmd;
        int64_t index;
        int64_t rs;
        int64_t status, opened, refreshes;
        int64_t gold;  // spent by the step
    };
    // One hunt is followed through all rows, so status, opened and refreshes are running values
    // while gold is what the single row spends. After the free first card the price doubles from
    // 56 to 112, 224 and 448. The cards are opened out of order, since the price depends on how
    // many are open and not on which card is chosen.
    const Step steps[] = {
        {"no hunt yet", 150004, 0, 0, 0, 0, 0, 0},
        {"opening a card of no hunt", 150007, 1, DevLotteryRules::NO_HUNT, 0, 0, 0, 0},
        {"the first start is free", 150005, 0, 0, 1, 0, 0, 0},
        {"a second start while open", 150005, 0, DevLotteryRules::HUNT_OPEN, 1, 0, 0, 0},
        {"dealt anew", 150006, 0, 0, 1, 0, 1, 0},
        {"dealt anew", 150006, 0, 0, 1, 0, 2, 0},
        {"dealt anew", 150006, 0, 0, 1, 0, 3, 0},
        {"dealt anew a fourth time", 150006, 0, 0, 1, 0, 4, 0},
        {"a fifth time", 150006, 0, DevLotteryRules::BAD_REQUEST, 1, 0, 4, 0},
        {"the first card is free", 150007, 3, 0, 1, 1, 4, 0},
        {"the same card again", 150007, 3, DevLotteryRules::BAD_REQUEST, 1, 1, 4, 0},
        {"no card 10", 150007, 10, DevLotteryRules::BAD_REQUEST, 1, 1, 4, 0},
        {"the second", 150007, 1, 0, 1, 2, 4, 56},
        {"the third", 150007, 9, 0, 1, 3, 4, 112},
        {"the fourth", 150007, 5, 0, 1, 4, 4, 224},
        {"the fifth", 150007, 2, 0, 1, 5, 4, 448},
        {"a sixth", 150007, 4, DevLotteryRules::BAD_REQUEST, 1, 5, 4, 0},
        {"saved and closed", 150008, 0, 0, 0, 0, 0, 0},
        {"a later start is paid", 150005, 0, 0, 1, 0, 0, 28},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Read before each call, so the difference afterwards is the cost of this step alone.
        const int64_t gold = role.attr(GOLD);
        // An index of 0 stands for a request without that field.
        const Value reply = call(c, 15, s.cmd, s.index ? Value::map({{"index", s.index}}) : Value::map());
        EXPECT_EQ(reply["rs"].asInt(), s.rs);
        EXPECT_EQ(gold - role.attr(GOLD), s.gold);
        if (s.rs != 0) continue;
        const Value info = reply["info"];
        EXPECT_EQ(info["status"].asInt(), s.status);
        EXPECT_EQ(info["lotterytimes"].asInt(), s.opened);
        EXPECT_EQ(info["indexes"].size(), static_cast<std::size_t>(s.opened));
        EXPECT_EQ(info["rewards"].size(), static_cast<std::size_t>(s.opened));
        EXPECT_EQ(info["refreshtimes"].asInt(), s.refreshes);
        // The clock stands still during the table, so an open hunt always shows its full time and
        // a closed one shows 0.
        EXPECT_EQ(info["lasttime"].asInt(), s.status ? static_cast<int64_t>(DevTreasure::HERO_SECONDS) : 0);
        // The nine candidates depend on whether a hunt was ever started, not on whether one is
        // open: the first row expects none, while the row that saves and closes still expects
        // nine.
        EXPECT_EQ(info["candidates"].size(), info["opentimes"].asInt() > 0 ? 9u : 0u);
    }
    const Value state = call(c, 15, 150004);
    EXPECT_EQ(state["histories"].size(), 5u) << "the cards found";
    // Both starts count, the free one and the paid one; the start refused while a hunt was open
    // does not.
    EXPECT_EQ(state["info"]["opentimes"].asInt(), 2);
}

TEST_F(DevLotteryRulesTest, HeroTicketsPayBeforeGoldAndAHuntEndsWithItsTime) {
    // With no gold the first start and the first card still succeed, because both are free. The
    // second card is the first thing that has to be paid for.
    role.setAttr(GOLD, 0);
    call(c, 15, 150005);
    call(c, 15, 150007, Value::map({{"index", 1}}));
    EXPECT_EQ(call(c, 15, 150007, Value::map({{"index", 2}}))["rs"].asInt(), DevLotteryRules::GOLD_SHORT);
    // The same card is tried again after its refusal. It takes two of the three tickets and leaves
    // one for the later start.
    role.setItem(HERO_TICKET, 3);
    const Value opened = call(c, 15, 150007, Value::map({{"index", 2}}));
    EXPECT_EQ(opened["itemCount"].asInt(), 1) << "the second card's two tickets";
    const Value found = opened["info"]["rewards"][1];
    // At least the number found, since the role may already hold some of the same item.
    EXPECT_GE(role.item(found["typeid"].asInt32()), found["num"].asInt());

    // Nobody closes this hunt: once its full time has passed, the next look at it finds it ended.
    advance(DevTreasure::HERO_SECONDS);
    const Value ended = call(c, 15, 150004);
    EXPECT_EQ(ended["info"]["status"].asInt(), 0);
    EXPECT_EQ(ended["info"]["lasttime"].asInt(), 0);
    EXPECT_EQ(call(c, 15, 150005)["itemCount"].asInt(), 0) << "the next start takes a ticket";
}

TEST_F(DevLotteryRulesTest, TheSameRoleFindsTheSameThings) {
    const Value first = hunt(1, 1)["getid"];
    struct Server : DevServerFixture {
        void TestBody() override {}
    } again;
    LoopbackWebSocketClient& other = again.loggedIn("l1");
    // A new role's normal hunt is free, so neither server needs tickets or gold set up for the
    // finds to match.
    EXPECT_EQ(again.call(other, 15, 150002, Value::map({{"type", 1}, {"num", 1}}))["getid"], first);
}

}  // namespace
}  // namespace devservertest
