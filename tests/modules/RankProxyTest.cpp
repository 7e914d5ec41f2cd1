// The leaderboards' store: boards replaced by type from the login record
// and each answer, no request within 300 s of the last stored answer, and a
// value shown as its type shows it.
#include "game/proxy/RankProxy.h"

#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using game::RankProxy;

// Rows are named p1, p2 and so on, with values falling from 99. The differing row counts and own
// ranks let a test tell which of two boards of one type is stored.
Value board(int64_t type, int64_t rows, int64_t ownRank) {
    Value list = Value::list();
    for (int64_t r = 1; r <= rows; ++r)
        list.push(Value::map({{"typeId", type}, {"rank", r}, {"name", "p" + std::to_string(r)}, {"rankValue", 100 - r}}));
    return Value::map({{"typeId", type}, {"powerRankInfo", list}, {"myRank", Value::map({{"rank", ownRank}})}});
}

// Member initialisers run before the constructor's body, so the proxy is already added when the
// journal starts to record its update event.
class RankProxyTest : public modulestest::PlayerDataFixture {
protected:
    RankProxyTest() { listen({game::AppEvent::PROXY_RANK_INFO_UPDATE}); }
    RankProxy& ranks = add(engine::make<RankProxy>());
};

// The limit is inclusive: at 300 s a request is still held back, at 301 s it goes out.
TEST_F(RankProxyTest, NoRequestWithinThreeHundredSecondsOfTheLastAnswerTheLoginIncluded) {
    ranks.initSyncData(Value::map({{"rankinfos", Value::list({board(1, 2, 5)})}}));
    EXPECT_EQ(journal.size(), 1u);
    step(300);
    ranks.onTriggerNet210000Req();
    EXPECT_TRUE(sentCommands().empty()) << "300 s after the login";
    step(1);
    // Two calls in a row both send, because only a stored answer restarts the wait. The "type"
    // argument does not reach the request, whose body stays an empty map.
    ranks.onTriggerNet210000Req(Value::map({{"type", 4}}));
    ranks.onTriggerNet210000Req();
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{210000, 210000})) << "an unanswered request holds nothing back";
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map());

    // The clock has not moved since the two requests, yet a third is now held back: storing this
    // answer began a new wait.
    ranks.syncNetRecv(210000, Value::map({{"rs", 0}, {"rankListInfo", Value::list({board(4, 1, 0)})}}));
    ranks.onTriggerNet210000Req();
    EXPECT_EQ(sentCommands().size(), 2u) << "the answer is the last refresh";
}

// Type 1 shrinks from three rows to one and its own rank changes from 2 to 7, so old rows are
// replaced and not merged. Type 8 comes without rows and type 5 never comes, which gives an empty
// list and a null own standing.
TEST_F(RankProxyTest, AnAnswerReplacesTheBoardsItCarriesAndKeepsTheOthers) {
    ranks.initSyncData(Value::map({{"rankinfos", Value::list({board(1, 3, 2), board(3, 2, 1)})}}));
    ranks.syncNetRecv(210000,
                      Value::map({{"rs", 0}, {"rankListInfo", Value::list({board(1, 1, 7),
                                                                          Value::map({{"typeId", 8}})})}}));
    EXPECT_EQ(ranks.getRankList(1).size(), 1u);
    EXPECT_EQ(ranks.getPlayerData(1)["rank"], Value(7));
    EXPECT_EQ(ranks.getRankList(3).size(), 2u) << "a type the answer lacks keeps its rows";
    EXPECT_EQ(ranks.getRankList(8), Value::list()) << "absent rows are an empty list";
    EXPECT_TRUE(ranks.getPlayerData(5).isNull());
    // The reset clears both the boards and the time of the last refresh. The request that follows
    // goes out with no time having passed.
    ranks.resetAttr();
    EXPECT_EQ(ranks.getRankList(3), Value::list());
    ranks.onTriggerNet210000Req();
    EXPECT_EQ(sentCommands(), std::vector<int64_t>{210000}) << "logout forgets the last refresh";
}

// Types 1 and 8 shorten to three significant digits, so 99999 rounds up to "100K" and 1500 keeps
// its zero as "1.50K". Types 5, 6 and 7 hold hundredths of a percent and drop trailing zeros: 1250
// gives "12.5%", but 1205 keeps "12.05%". Type 3 is shown as it is.
TEST(RankValueTest, AValueIsShownAsItsTypeShowsIt) {
    struct Case {
        int64_t type, value;
        const char* shown;
    };
    const Case cases[] = {{1, 1234567, "1.23M"}, {1, 99999, "100K"}, {1, 999, "999"}, {8, 1500, "1.50K"},
                          {5, 1234, "12.34%"}, {6, 5000, "50%"}, {7, 1250, "12.5%"}, {7, 1205, "12.05%"},
                          {3, 1234567, "1234567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value));
        EXPECT_EQ(RankProxy::showValue(c.type, c.value), c.shown);
    }
}

}  // namespace
