// The development server's item use: resources added by the item's effect
// times the count, a timed item's buff pushed, the new count in the reply,
// and refusals that change nothing.
#include "support/devserver/DevItemRules.h"

#include "DevServerFixture.h"

namespace devservertest {
namespace {

using testsupport::DevItemRules;

struct DevItemRulesTest : DevServerFixture {
    LoopbackWebSocketClient& withGoods(const std::string& account, int64_t shopRow, int64_t num) {
        LoopbackWebSocketClient& client = loggedIn(account);
        EXPECT_EQ(call(client, 10, 100008, Value::map({{"id", shopRow}, {"num", num}}))["rs"],
                  Value(0));
        return client;
    }
    Value use(LoopbackWebSocketClient& client, int64_t item, const Value& num) {
        return call(client, 9, 90001, Value::map({{"typeId", item}, {"num", num}}));
    }
};

TEST_F(DevItemRulesTest, AResourceItemAddsItsAmountTimesTheCount) {
    // Shop row 26 sells 1003 (10,000 iron) at 45; a new role holds 5,000 iron.
    LoopbackWebSocketClient& client = withGoods("i1", 26, 3);
    const Value reply = use(client, 1003, Value(2));
    EXPECT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(reply["iteminfos"].toJson(), R"([{"typeid":1003,"num":1}])");
    EXPECT_EQ(pushed(20002)["diffs"].toJson(), R"([{"typeid":202,"value":25000}])");
}

TEST_F(DevItemRulesTest, ATimedItemStartsItsBuff) {
    // Shop row 21 sells 3031 (iron yield +50 for four hours) at 20.
    LoopbackWebSocketClient& client = withGoods("i2", 21, 1);
    EXPECT_EQ(use(client, 3031, Value(1))["rs"], Value(0));
    EXPECT_EQ(pushed(90003)["itemBuffInfo"].toJson(),
              R"([{"itemId":3031,"type":3,"powerId":70,"remainTime":14400,"time":14400,"value":50}])");
}

TEST_F(DevItemRulesTest, RefusalsChangeNothing) {
    LoopbackWebSocketClient& client = withGoods("i3", 26, 1);
    struct Case {
        int64_t item;
        Value num;
        int rs;
    };
    for (const Case& c : {Case{1003, Value(2), DevItemRules::NOT_HELD},
                          Case{1003, Value(0), DevItemRules::BAD_COUNT},
                          Case{1003, Value(DevItemRules::MAX_USE + 1), DevItemRules::BAD_COUNT},
                          Case{1012, Value(1), DevItemRules::NOT_HELD},
                          Case{3134, Value(1), DevItemRules::NO_EFFECT}}) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(use(client, c.item, c.num)["rs"], Value(c.rs));
        EXPECT_TRUE(pushed(20002).isNull());
        EXPECT_TRUE(pushed(20007).isNull());
    }
    EXPECT_EQ(use(client, 1003, Value(1))["iteminfos"].toJson(), R"([{"typeid":1003,"num":0}])");
}

}  // namespace
}  // namespace devservertest
