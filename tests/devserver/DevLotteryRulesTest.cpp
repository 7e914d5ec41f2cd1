// The development server's equipment lottery: a new role's kinds in its role
// data and in 150000, a free draw and its rest, paid single draws and the
// multi-draw of kind 3 with the sure top-quality item, every drawn item in
// the storage by 20007, the refusals, and the same draws for the same role.
#include "support/devserver/DevLotteryRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevLottery.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace devservertest {
namespace {

using testsupport::DevLottery;
using testsupport::DevLotteryRules;

constexpr int GOLD = 206, CAPACITY = 119;

struct DevLotteryRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("l1");
    testsupport::DevRole& role = *server.role("l1");

    Value draw(int64_t type) { return call(c, 15, 150001, Value::map({{"type", type}})); }
    // The equipment type ids the last call stored, in push order.
    std::vector<int64_t> stored() const {
        std::vector<int64_t> out;
        for (const Reply& r : following()) {
            if (r.cmdId != 20007) continue;
            for (const Value& item : r.fields["equipinfos"].items()) out.push_back(item["typeid"].asInt());
        }
        return out;
    }
    int64_t quality(int64_t typeId) {
        return role.tables().byId("WarriorsConfig", typeId)["quality"].asInt();
    }
};

TEST_F(DevLotteryRulesTest, ANewRoleHasAFreeDrawOfTheFirstTwoKindsAndTheThirdResting) {
    const Value data = call(c, 2, 20000);
    const Value expected = Value::list({
        Value::map({{"type", 1}, {"freeTimes", 1}, {"time", 0}, {"cost", 20}, {"willNum", 0}}),
        Value::map({{"type", 2}, {"freeTimes", 1}, {"time", 0}, {"cost", 50}, {"willNum", 0}}),
        Value::map({{"type", 3}, {"freeTimes", 0}, {"time", 86400}, {"cost", 100}, {"willNum", 10}}),
    });
    EXPECT_EQ(data["equipLotterInfos"], expected);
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
    EXPECT_EQ(stored(), std::vector<int64_t>{result["equips"][0].asInt()});
    EXPECT_LE(quality(result["equips"][0].asInt()), 2);
    EXPECT_TRUE(pushed(20002).isNull()) << "no gold taken";
    EXPECT_EQ(result["equipLotterInfos"][0]["freeTimes"].asInt(), 0);
    EXPECT_EQ(result["equipLotterInfos"][0]["time"].asInt(), 600);

    EXPECT_EQ(draw(1)["rs"].asInt(), 0);
    EXPECT_EQ(role.attr(GOLD), 980) << "the next one is paid";
    advance(600);
    EXPECT_EQ(call(c, 15, 150000)["equipLotterInfos"][0]["freeTimes"].asInt(), 1);
    EXPECT_EQ(draw(1)["rs"].asInt(), 0);
    EXPECT_EQ(role.attr(GOLD), 980);
}

TEST_F(DevLotteryRulesTest, EveryTenthDrawOfTheThirdKindWithoutATopItemBringsOne) {
    role.setAttr(GOLD, 100000);
    role.setAttr(CAPACITY, 1000);
    const Value multi = draw(DevLotteryRules::MULTI_DRAW);
    EXPECT_EQ(multi["type"].asInt(), 4);
    EXPECT_EQ(multi["equips"].size(), 9u);
    EXPECT_EQ(stored().size(), 9u);
    EXPECT_EQ(role.attr(GOLD), 100000 - 900) << "nine times the price, never free";

    std::vector<int64_t> qualities;
    for (const Value& id : multi["equips"].items()) qualities.push_back(quality(id.asInt()));
    for (int i = 0; i < 11; ++i) {
        const Value more = draw(DevLotteryRules::MULTI_DRAW);
        for (const Value& id : more["equips"].items()) qualities.push_back(quality(id.asInt()));
    }
    int sinceTop = 0;
    for (int64_t q : qualities) {
        EXPECT_GE(q, 3);
        sinceTop = q >= DevLottery::TOP_QUALITY ? 0 : sinceTop + 1;
        ASSERT_LT(sinceTop, DevLottery::SURE_AFTER);
    }
}

TEST_F(DevLotteryRulesTest, ARefusedDrawChangesNothing) {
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
        EXPECT_TRUE(stored().empty());
        EXPECT_EQ(role.attr(GOLD), r.gold);
    }
}

TEST_F(DevLotteryRulesTest, TheSameRoleDrawsTheSameItems) {
    role.setAttr(GOLD, 10000);
    const Value first = draw(DevLotteryRules::MULTI_DRAW)["equips"];

    // A second server of its own, started afresh.
    struct Server : DevServerFixture {
        void TestBody() override {}
    } again;
    LoopbackWebSocketClient& other = again.loggedIn("l1");
    again.server.role("l1")->setAttr(GOLD, 10000);
    EXPECT_EQ(again.call(other, 15, 150001, Value::map({{"type", 4}}))["equips"], first);
}

TEST_F(DevLotteryRulesTest, WithoutATypeTheRequestIsTheSpecialHuntsHistory) {
    const Value reply = call(c, 15, 150001);
    EXPECT_EQ(reply["rs"].asInt(), 0);
    EXPECT_FALSE(reply.has("equips"));
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(call(c, 2, 20000)["equipLotterInfos"][0]["freeTimes"].asInt(), 1);
}

}  // namespace
}  // namespace devservertest
