// The development server's item use: resources added by the item's effect
// times the count, a timed item's buff pushed, the recruit book's hero, the
// new count in the reply, and refusals that change nothing.
#include "support/devserver/DevItemRules.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevItemRules;

// Each test logs in under an account name of its own and gets its goods either from the shop,
// through withGoods, or straight into the role with setItem. An item is then used by command, and
// the checks read the reply, the pushes and the count left.
struct DevItemRulesTest : DevServerFixture {
    LoopbackWebSocketClient& withGoods(const std::string& account, int64_t shopRow, int64_t num) {
        LoopbackWebSocketClient& client = loggedIn(account);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A failed purchase
        // is therefore reported here, and the test still runs on without the goods.
        EXPECT_EQ(call(client, 10, 100008, Value::map({{"id", shopRow}, {"num", num}}))["rs"],
                  Value(0));
        return client;
    }
    // Sends the plain use, 90001. Uses that carry a name or a message go through 90004 and 90006
    // and are called directly by their tests.
    Value use(LoopbackWebSocketClient& client, int64_t item, const Value& num) {
        return call(client, 9, 90001, Value::map({{"typeId", item}, {"num", num}}));
    }
};

TEST_F(DevItemRulesTest, AResourceItemAddsItsAmountTimesTheCount) {
    // Shop row 26 sells 1003 (10,000 iron) at 45; a new role holds 5,000 iron.
    LoopbackWebSocketClient& client = withGoods("i1", 26, 3);
    const Value reply = use(client, 1003, Value(2));
    EXPECT_EQ(reply["rs"], Value(0));
    // The reply carries what is left, 3 bought less 2 used, and not the number used.
    EXPECT_EQ(reply["iteminfos"].toJson(), R"([{"typeid":1003,"num":1}])");
    // The pushed value is the new total and not the gain: 5,000 + 2 x 10,000 = 25,000.
    EXPECT_EQ(pushed(20002)["diffs"].toJson(), R"([{"typeid":202,"value":25000}])");
}

TEST_F(DevItemRulesTest, ATimedItemStartsItsBuff) {
    // Shop row 21 sells 3031 (iron yield +50 for four hours) at 20.
    LoopbackWebSocketClient& client = withGoods("i2", 21, 1);
    EXPECT_EQ(use(client, 3031, Value(1))["rs"], Value(0));
    // The buff has just begun, so the remaining time still equals the full time, 14,400 seconds
    // being four hours.
    EXPECT_EQ(
        pushed(90003)["itemBuffInfo"].toJson(),
        R"([{"itemId":3031,"type":3,"powerId":70,"remainTime":14400,"time":14400,"value":50}])");
}

TEST_F(DevItemRulesTest, ABuffGoesOutInTheScaleOfItsGainsRow) {
    // The gains row of attack (28) shows `change` 10000 as 100 %, the one of
    // iron yield (70) shows 100 as 100 %: 20 % and 50 % in their own scales.
    struct Case {
        int64_t item;
        int64_t powerId, value;
    };
    LoopbackWebSocketClient& client = loggedIn("i4");
    // The three items are used by one role in a row. The third gives another power than the two
    // before it, so the record read below has to belong to the item just used and not to an
    // earlier buff.
    for (const Case& c : {Case{3091, 28, 2000}, Case{3092, 28, 2000}, Case{3031, 70, 50}}) {
        SCOPED_TRACE(c.item);
        // Put straight into the role, so the test does not depend on what the shop sells.
        server.role("i4")->setItem(static_cast<int>(c.item), 1);
        // Stops the test when the use fails, since the record read next would then not come from
        // this item.
        ASSERT_EQ(use(client, c.item, Value(1))["rs"], Value(0));
        const Value buff = pushed(90003)["itemBuffInfo"][0];
        EXPECT_EQ(buff["powerId"], Value(c.powerId));
        EXPECT_EQ(buff["value"], Value(c.value));
    }
}

TEST_F(DevItemRulesTest, TheRecruitBookGivesItsHero) {
    LoopbackWebSocketClient& client = loggedIn("h1");
    testsupport::DevRole& role = *server.role("h1");
    role.setItem(4051, 1);
    // Counted before the use and compared with one more afterwards, so the check does not depend
    // on how many heroes a new role has.
    const std::size_t held = role.state<testsupport::DevHeroes>().heroes().size();
    const Value reply = use(client, 4051, Value(1));
    EXPECT_EQ(reply["rs"], Value(0));
    // An item used up is still reported, with the count 0, so that the client can drop it.
    EXPECT_EQ(reply["iteminfos"].toJson(), R"([{"typeid":4051,"num":0}])");
    EXPECT_EQ(role.state<testsupport::DevHeroes>().heroes().size(), held + 1);
    const Value told = pushed(20007)["heros"];
    ASSERT_EQ(told.size(), 1u) << "the new hero is pushed";
    EXPECT_EQ(told[0]["heroId"], Value(8));
}

TEST_F(DevItemRulesTest, RefusalsChangeNothing) {
    LoopbackWebSocketClient& client = withGoods("i3", 26, 1);
    struct Case {
        int64_t item;
        Value num;
        int rs;
    };
    // The role holds a single 1003. MAX_USE + 1 is also more than it holds, yet it answers
    // BAD_COUNT: the range of the count is judged before the holdings.
    for (const Case& c : {Case{1003, Value(2), DevItemRules::NOT_HELD},
                          Case{1003, Value(0), DevItemRules::BAD_COUNT},
                          Case{1003, Value(DevItemRules::MAX_USE + 1), DevItemRules::BAD_COUNT},
                          Case{1012, Value(1), DevItemRules::NOT_HELD},
                          Case{3134, Value(1), DevItemRules::CANNOT}}) {  // no upgrade runs
        SCOPED_TRACE(c.item);
        EXPECT_EQ(use(client, c.item, c.num)["rs"], Value(c.rs));
        EXPECT_TRUE(pushed(20002).isNull());
        EXPECT_TRUE(pushed(20007).isNull());
    }
    // The one 1003 bought at the start can still be used, which shows that the refusals above did
    // not spend it.
    EXPECT_EQ(use(client, 1003, Value(1))["iteminfos"].toJson(), R"([{"typeid":1003,"num":0}])");
    // The item is given first, so that the refusal can come from its effect and not from its
    // absence.
    server.role("i3")->setItem(3111, 1);
    EXPECT_EQ(use(client, 3111, Value(1))["rs"], Value(DevItemRules::NO_EFFECT));
}

TEST_F(DevItemRulesTest, AUseWithANameRenamesOrNeedsItsTarget) {
    // This account exists to hold a name that is already taken.
    loggedIn("n0");
    server.role("n0")->name = "已有名";
    LoopbackWebSocketClient& client = loggedIn("n1");
    testsupport::DevRole& role = *server.role("n1");
    role.name = "旧名字";
    role.setItem(3351, 5);
    role.setItem(3371, 5);
    struct Case {
        int64_t item;
        const char* name;
        int rs;
    };
    // The order matters, since the accepted rename to 新名字 changes the role for the cases after it.
    // 3351 renames the role and so needs a free name; 3371 needs the name of an existing player,
    // so the taken name that 3351 refuses is the one that 3371 accepts.
    for (const Case c :
         {Case{3351, "ab", DevItemRules::CANNOT}, Case{3351, "有外挂啊", DevItemRules::CANNOT},
          Case{3351, "已有名", DevItemRules::NAME_TAKEN}, Case{3351, "新名字", 0},
          Case{3371, "无名氏", DevItemRules::NO_SUCH_PLAYER}, Case{3371, "马超", 0},
          Case{3371, "已有名", 0}, Case{3331, "新名字", DevItemRules::NOT_HELD}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.item));
        const Value reply =
            call(client, 9, 90004, Value::map({{"typeId", c.item}, {"name", c.name}}));
        EXPECT_EQ(reply["rs"], Value(c.rs));
    }
    EXPECT_EQ(role.name, "新名字");
    // One of the four uses of 3351 was accepted, so 5 becomes 4. For 3371 two of three were, so 5
    // becomes 3: a refusal costs no item.
    EXPECT_EQ(role.item(3351), 4);
    EXPECT_EQ(role.item(3371), 3);
}

// A client tells refusals apart only by their codes: refusals of different
// kinds never share one, whichever command gives them.
TEST_F(DevItemRulesTest, RefusalsOfDifferentKindsAnswerDifferentCodes) {
    loggedIn("c0");
    server.role("c0")->name = "已有名";
    LoopbackWebSocketClient& client = loggedIn("c1");
    testsupport::DevRole& role = *server.role("c1");
    // 3361 is left out on purpose, for the case of a named use with nothing held. The others are
    // held, so that their refusals come from something else than a missing item.
    const std::vector<int> held = {1003, 3111, 3134, 3331, 3351, 3371, 4101};
    for (int item : held) role.setItem(item, 1);
    struct Case {
        const char* kind;
        uint32_t cmdId;
        int64_t item;
        Value detail;  // the count of a 90001, the name of a 90004
        int rs;
    };
    const Case cases[] = {
        {"a bad count", 90001, 1003, Value(0), DevItemRules::BAD_COUNT},
        {"fewer held", 90001, 1003, Value(2), DevItemRules::NOT_HELD},
        {"fewer held", 90004, 3361, Value("新名字"), DevItemRules::NOT_HELD},
        {"no usable effect", 90001, 3111, Value(1), DevItemRules::NO_EFFECT},
        {"cannot be done", 90001, 3134, Value(1), DevItemRules::CANNOT},  // no upgrade runs
        {"cannot be done", 90004, 3351, Value("ab"), DevItemRules::CANNOT},
        {"a name taken", 90004, 3351, Value("已有名"), DevItemRules::NAME_TAKEN},
        {"no such player", 90004, 3371, Value("无名氏"), DevItemRules::NO_SUCH_PLAYER},
        {"no legion", 90004, 3331, Value("新军团"), DevItemRules::NO_LEGION},
        {"no legion", 90007, 4101, Value(), DevItemRules::NO_LEGION},
    };
    // Collects under each code the kinds of refusal that gave it. The same kind from two commands
    // falls together in the set, such as "fewer held" from 90001 and 90004, while two different
    // kinds would make a set of 2 and fail below.
    std::map<int64_t, std::set<std::string>> kindsByCode;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.item));
        Value request = Value::map({{"typeId", c.item}});
        // The detail goes under the key its command reads. A 90007 carries the item alone, which
        // is why its detail is a null value.
        if (c.cmdId == 90001) request.set("num", c.detail);
        if (c.cmdId == 90004) request.set("name", c.detail);
        const Value rs = call(client, 9, c.cmdId, request)["rs"];
        EXPECT_EQ(rs, Value(c.rs));
        kindsByCode[rs.asInt()].insert(c.kind);
    }
    for (const auto& [code, kinds] : kindsByCode)
        EXPECT_EQ(kinds.size(), 1u) << "kinds sharing " << code;
    // Since each case is a refusal, the one piece given of each item has to be there still.
    for (int item : held) EXPECT_EQ(role.item(item), 1) << item << " is still held";
}

// A legion's rename card renames the legion of a role that has one, under
// the name rule.
TEST_F(DevItemRulesTest, ALegionRenameNeedsALegion) {
    LoopbackWebSocketClient& client = loggedIn("c2");
    testsupport::DevRole& role = *server.role("c2");
    role.setItem(3331, 2);
    auto rename = [&](const char* name) {
        return call(client, 9, 90004, Value::map({{"typeId", 3331}, {"name", name}}))["rs"];
    };
    EXPECT_EQ(rename("新军团"), Value(DevItemRules::NO_LEGION));
    // Attribute 216 tells the legion of a role. Setting it is enough for the rename card, so the
    // test founds no legion.
    role.setAttr(216, 7);
    EXPECT_EQ(rename("ab"), Value(DevItemRules::CANNOT));
    // Neither refusal, the one without a legion and the one by the name rule, has spent a card.
    EXPECT_EQ(role.item(3331), 2);
    EXPECT_EQ(rename("新军团"), Value(0));
    EXPECT_EQ(role.item(3331), 1);
}

TEST_F(DevItemRulesTest, ANoticeComesBackToItsSender) {
    LoopbackWebSocketClient& client = loggedIn("n2");
    testsupport::DevRole& role = *server.role("n2");
    role.name = "赵云";
    role.setItem(3381, 1);
    // An empty message is refused and the card kept: the role has one, and the next call still
    // succeeds with it.
    EXPECT_EQ(call(client, 9, 90006, Value::map({{"typeId", 3381}, {"mess", ""}}))["rs"],
              Value(DevItemRules::CANNOT));
    EXPECT_EQ(call(client, 9, 90006, Value::map({{"typeId", 3381}, {"mess", "集结"}}))["rs"],
              Value(0));
    // The notice names its sender and carries the item's id as its type.
    EXPECT_EQ(pushed(140008)["info"].toJson(), R"([{"name":"赵云","type":3381,"mess":"集结"}])");
    EXPECT_EQ(role.item(3381), 0);
}

TEST_F(DevItemRulesTest, AChestOpensWithItsKeyOrWithGold) {
    LoopbackWebSocketClient& client = loggedIn("n3");
    testsupport::DevRole& role = *server.role("n3");
    role.setItem(3161, 3);
    role.setItem(4001, 1);
    // Attribute 206 is gold. Sixty is enough for one opening at 50 and not for a second.
    role.setAttr(206, 60);
    // costType 1 pays with the key, item 4001, and costType 2 with gold.
    auto open = [&](int costType) {
        return call(client, 9, 90001,
                    Value::map({{"typeId", 3161}, {"num", 1}, {"costType", costType}}))["rs"];
    };
    EXPECT_EQ(open(1), Value(0));
    EXPECT_EQ(role.item(4001), 0);
    EXPECT_EQ(open(1), Value(DevItemRules::CANNOT)) << "no key left";
    EXPECT_EQ(open(2), Value(0));
    EXPECT_EQ(role.attr(206), 10);
    EXPECT_EQ(open(2), Value(DevItemRules::CANNOT)) << "short of gold";
    // Two of the four attempts opened a chest, so one of three is left, and attribute 201 below
    // has grown twice by 50,000 from the 5,000 of a new role.
    EXPECT_EQ(role.item(3161), 1);
    EXPECT_EQ(role.attr(201), 5000 + 2 * 50000);
}

TEST_F(DevItemRulesTest, ASpeedUpShortensTheRunningUpgrade) {
    LoopbackWebSocketClient& client = loggedIn("n4");
    testsupport::DevRole& role = *server.role("n4");
    role.setItem(4012, 2);
    // The refused use costs nothing: both items are still there for the upgrade below, after which
    // one is left.
    EXPECT_EQ(call(client, 9, 90001, Value::map({{"typeId", 4012}, {"num", 1}}))["rs"],
              Value(DevItemRules::CANNOT))
        << "nothing runs";
    // Resources well above the need, so that the upgrade cannot be refused for its price.
    role.setAttr(202, 100000);
    role.setAttr(203, 100000);
    role.setAttr(204, 100000);
    const Value start = Value::map(
        {{"type", 1},
         {"buildingShortInfos", Value::list({Value::map({{"buildingType", 1}, {"index", 1}})})}});
    ASSERT_EQ(call(client, 28, 280001, start)["buildingShortInfos"][0]["rs"], Value(0));
    // A reference into the role's city and not a copy, so the level read after the speed-up is the
    // current one.
    const testsupport::DevCity::Building& hall = *role.state<testsupport::DevCity>().building(1, 1);
    // Five minutes off the command centre's 160 s: the upgrade ends.
    EXPECT_EQ(call(client, 9, 90001, Value::map({{"typeId", 4012}, {"num", 1}}))["rs"], Value(0));
    EXPECT_EQ(hall.level, 2);
    EXPECT_EQ(pushed(280016)["buildingShortInfos"].toJson(),
              R"([{"rs":0,"buildingType":1,"index":1,"levelTime":0,"level":2}])");
    EXPECT_EQ(role.item(4012), 1);
}

}  // namespace
}  // namespace devservertest
