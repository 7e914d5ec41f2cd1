// The development server's purchases: goods of a shop row at its gold price
// times the count, an item of the resource item list bought and used at
// once, and the refusals that leave the gold and the bag as they were.
#include "support/devserver/DevShopRules.h"

#include "DevServerFixture.h"

namespace devservertest {
namespace {

struct DevShopRulesTest : DevServerFixture {
    // The value of an attribute in the last call's 20002, or -1 when not pushed.
    int64_t pushedAttr(int id) const {
        for (const Value& d : pushed(20002)["diffs"].items()) {
            if (d["typeid"].asInt() == id) return d["value"].asInt();
        }
        return -1;
    }
    int64_t pushedItem(int id) const {
        for (const Value& i : pushed(20007)["itemList"].items()) {
            if (i["typeid"].asInt() == id) return i["num"].asInt();
        }
        return -1;
    }
};

TEST_F(DevShopRulesTest, GoodsCostTheirPriceTimesTheCount) {
    struct Case {
        std::string account;
        int64_t id, num;
        int rs;
        int64_t goldAfter, item, held;
    };
    // A new role holds 1000 gold; row 25 sells item 1036 at 45, row 2 item 1045 at 3588.
    for (const Case& c : {Case{"s1", 25, 2, 0, 910, 1036, 2},
                          Case{"s2", 34, 100, 0, 500, 1028, 100},
                          Case{"s3", 2, 1, testsupport::DevShopRules::GOLD_SHORT, -1, 1045, -1},
                          Case{"s4", 25, 0, testsupport::DevShopRules::BAD_REQUEST, -1, 1036, -1},
                          Case{"s5", 25, 101, testsupport::DevShopRules::BAD_REQUEST, -1, 1036, -1},
                          Case{"s6", 999, 1, testsupport::DevShopRules::BAD_REQUEST, -1, 0, -1}}) {
        SCOPED_TRACE(c.account);
        LoopbackWebSocketClient& client = loggedIn(c.account);
        const Value reply = call(client, 10, 100008, Value::map({{"id", c.id}, {"num", c.num}}));
        EXPECT_EQ(reply["rs"], Value(c.rs));
        EXPECT_EQ(pushedAttr(206), c.goldAfter);
        EXPECT_EQ(pushedItem(static_cast<int>(c.item)), c.held);
    }
}

TEST_F(DevShopRulesTest, AResourceItemIsBoughtAndUsedAtOnce) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    // Row 3 of the list: item 1036 (10,000 tael) at 45 gold; a new role holds 5,000 tael.
    EXPECT_EQ(call(client, 10, 100007, Value::map({{"id", 3}}))["rs"], Value(0));
    EXPECT_EQ(pushedAttr(206), 955);
    EXPECT_EQ(pushedAttr(201), 15000);
    EXPECT_EQ(pushedItem(1036), -1) << "nothing stays in the bag";

    // Row 5: 998 gold, more than the 955 left.
    EXPECT_EQ(call(client, 10, 100007, Value::map({{"id", 5}}))["rs"],
              Value(testsupport::DevShopRules::GOLD_SHORT));
    EXPECT_EQ(pushedAttr(206), -1);
    EXPECT_EQ(call(client, 10, 100007, Value::map({{"id", 78}}))["rs"],
              Value(testsupport::DevShopRules::BAD_REQUEST));
}

}  // namespace
}  // namespace devservertest
