// The development server's world-map answers to items: locating a player by
// name (found, not on the map, unknown) and moving the city to a free tile.
#include "support/devserver/DevMapRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevMapRules;

struct DevMapRulesTest : DevServerFixture {};

TEST_F(DevMapRulesTest, ALocateAnswersTheTileOfThePlayerNamed) {
    loggedIn("m0");
    // Written before the search from m1, which can find this role by its new name and no longer by
    // the old one.
    server.role("m0")->name = "张飞";
    LoopbackWebSocketClient& client = loggedIn("m1");
    testsupport::DevRole& role = *server.role("m1");
    // Three are held and four searches made. The two finds take one each, 3 - 2 = 1, so the two
    // refusals must cost nothing.
    role.setItem(3341, 3);
    struct Case {
        const char* name;
        int rs;
    };
    // 马超 is a scripted player with a fixed tile, 张飞 the role m0. 貂蝉 is known but has no tile,
    // which is answered differently from a name nobody has.
    for (const Case c : {Case{"马超", 0}, Case{"貂蝉", DevMapRules::NOT_ON_MAP},
                         Case{"无名氏", DevMapRules::NOT_FOUND}, Case{"张飞", 0}}) {
        SCOPED_TRACE(c.name);
        const Value reply =
            call(client, 8, 80006, Value::map({{"typeId", 3341}, {"name", c.name}}));
        EXPECT_EQ(reply["rs"], Value(c.rs));
        if (std::string(c.name) == "马超") {
            EXPECT_EQ(reply["x"], Value(120));
            EXPECT_EQ(reply["y"], Value(45));
        }
    }
    EXPECT_EQ(role.item(3341), 1) << "spent on a find only";
}

TEST_F(DevMapRulesTest, ARelocationMovesTheCityToAFreeTile) {
    LoopbackWebSocketClient& client = loggedIn("m2");
    // Asked before any item is held, so the refusal comes from the empty bag.
    EXPECT_EQ(call(client, 8, 80011)["rs"], Value(DevMapRules::NO_ITEM));
    testsupport::DevRole& role = *server.role("m2");
    role.setItem(3301, 2);
    const Value first = call(client, 8, 80011);
    ASSERT_EQ(first["rs"], Value(0));
    const Value second = call(client, 8, 80011);
    ASSERT_EQ(second["rs"], Value(0));
    // Comparing the whole answers lets a change in either coordinate count as a move.
    EXPECT_NE(first.toJson(), second.toJson());
    EXPECT_EQ(role.item(3301), 0);
    // The push tells the count left in the bag, 0, and not the one item spent.
    EXPECT_EQ(pushed(20007)["itemList"].toJson(), R"([{"typeid":3301,"num":0}])");
    // The city stands where it moved: another player finds it there.
    server.role("m2")->name = "关羽";
    LoopbackWebSocketClient& other = loggedIn("m3");
    server.role("m3")->setItem(3341, 1);
    // The find must give the tile of the second move; the first tile was left again.
    const Value found = call(other, 8, 80006, Value::map({{"typeId", 3341}, {"name", "关羽"}}));
    EXPECT_EQ(found["x"], second["x"]);
    EXPECT_EQ(found["y"], second["y"]);
}

}  // namespace
}  // namespace devservertest
