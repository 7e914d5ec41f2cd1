// The development server's skills: a step needs the next player level and as
// many books as its row says (type 1 pays 9 gold a missing book), the levels
// go into the role data, and the reset costs 58 gold.
#include "support/devserver/DevSkillRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

constexpr int LEVEL = 110, GOLD = 206;
constexpr int BOOK = testsupport::DevSkillRules::SKILL_BOOK;

struct DevSkillRulesTest : DevServerFixture {
    testsupport::DevRole& role() { return *server.role("r1"); }
    Value up(LoopbackWebSocketClient& c, int64_t id, int64_t type) {
        return call(c, 12, 120001, Value::map({{"skillId", id}, {"type", type}}));
    }
};

TEST_F(DevSkillRulesTest, AStepTakesTheLevelAndTheBooksOfItsRow) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    struct Case {
        int64_t level, books, gold, type, rs, booksLeft, goldLeft;
    };
    // Skill 1 stands at level 10 before each case: the step needs level 11 and 11 books.
    for (const Case& c : {Case{10, 20, 0, 0, -3, 20, 0}, Case{11, 4, 100, 0, -4, 4, 100},
                          Case{11, 4, 62, 1, -5, 4, 62}, Case{11, 4, 63, 1, 0, 0, 0},
                          Case{11, 12, 0, 0, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.books) + "/" + std::to_string(c.gold));
        role().state<testsupport::DevSkills>().levels[1] = 10;
        role().setAttr(LEVEL, c.level);
        role().setItem(BOOK, c.books);
        role().setAttr(GOLD, c.gold);
        const Value reply = up(client, 1, c.type);
        EXPECT_EQ(reply["rs"], Value(c.rs));
        EXPECT_EQ(role().item(BOOK), c.booksLeft);
        EXPECT_EQ(role().attr(GOLD), c.goldLeft);
        if (c.rs == 0) {
            EXPECT_EQ(reply["skillInfo"], Value::map({{"skillId", 1}, {"level", 11}}));
        }
    }
}

TEST_F(DevSkillRulesTest, TheLevelsAreInTheRoleDataAndTheResetCostsGold) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    role().setAttr(LEVEL, 5);
    role().setItem(BOOK, 1);
    EXPECT_EQ(up(client, 3, 0)["rs"], Value(0));
    EXPECT_EQ(up(client, 13, 0)["rs"], Value(-1)) << "there are twelve skills";
    EXPECT_EQ(call(client, 2, 20000)["skillInfos"].toJson(), R"([{"skillId":3,"level":1}])");
    role().setAttr(GOLD, 57);
    EXPECT_EQ(call(client, 12, 120002)["rs"], Value(-1));
    role().setAttr(GOLD, 58);
    const Value reset = call(client, 12, 120002);
    EXPECT_EQ(reset["rs"], Value(0));
    EXPECT_EQ(reset["skillInfo"].toJson(), R"([{"skillId":3,"level":0}])");
    EXPECT_EQ(role().attr(GOLD), 0);
}

}  // namespace
}  // namespace devservertest
