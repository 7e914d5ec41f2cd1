// The development server's leaderboards: the roles and the scripted players
// ranked best first on each board, with the asking role's own row, in the
// answer and in the role data.
#include "support/devserver/DevRankRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

struct DevRankRulesTest : DevServerFixture {
    static Value boardOf(const Value& boards, int64_t type) {
        for (const Value& b : boards.items())
            if (b["typeId"] == Value(type)) return b;
        return Value();
    }
};

TEST_F(DevRankRulesTest, RolesAndScriptedPlayersAreRankedBestFirstWithTheOwnRow) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    loggedIn("c2");
    testsupport::DevRole& first = *server.world().role("c1");
    testsupport::DevRole& second = *server.world().role("c2");
    first.name = "曹操";
    second.name = "刘备";
    first.setAttr(30, 30000);
    second.setAttr(30, 40000);

    const Value reply = call(client, 21, 210000);
    EXPECT_EQ(reply["rs"], Value(0));
    const Value capacity = boardOf(reply["rankListInfo"], 1);
    std::vector<std::string> names;
    for (const Value& row : capacity["powerRankInfo"].items()) names.push_back(row["name"].asText());
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "刘备");
    EXPECT_EQ(names[1], "曹操");
    EXPECT_EQ(names[2], "黄忠") << "the scripted city of the highest level";
    EXPECT_EQ(capacity["myRank"]["rank"], Value(2));
    EXPECT_EQ(capacity["myRank"]["rankValue"], Value(30000));
    for (int64_t type : {3, 4, 8}) EXPECT_TRUE(boardOf(reply["rankListInfo"], type).isMap()) << type;
    EXPECT_EQ(boardOf(call(client, 2, 20000)["rankinfos"], 1)["myRank"]["rank"], Value(2));
}

}  // namespace
}  // namespace devservertest
