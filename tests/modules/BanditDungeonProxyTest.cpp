// Bandit camps by tile, their rest countdowns and the replies that move, re-arm or end them.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/BanditDungeonProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::BanditDungeonProxy;

// A rest of 0 stands for a camp with no countdown, so tests that don't care about resting leave
// out the last two arguments.
Value camp(int64_t id, int64_t x, int64_t y, int64_t rest = 0, int64_t eventId = 1) {
    return Value::map(
        {{"id", id}, {"x", x}, {"y", y}, {"eventId", eventId}, {"remainRestTime", rest}});
}

class BanditDungeonProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The journal holds this one event as name and payload, so a test that compares the whole
    // journal also proves how often the update was raised.
    BanditDungeonProxyTest() { listen({AppEvent::PROXY_BANDIT_DUNGEON_UPDATE}); }

    void roleData(std::initializer_list<Value> camps) {
        bandits.syncNetRecv(20000, Value::map({{"banditDungeonInfos", Value::list(camps)}}));
    }
    // An empty tile gives a null record whose id falls back to -1, which no camp in these tests
    // uses, so one comparison covers both a missing and a wrong camp.
    int64_t idAt(int64_t x, int64_t y) const { return bandits.getBanditDungeon(x, y)["id"].asInt(-1); }
    // Counts over everything sent so far, so a test that repeats rounds has to clear the channel
    // between them.
    std::size_t restRequests() const {
        std::size_t n = 0;
        for (int64_t cmd : sentCommands()) n += cmd == 340000;
        return n;
    }

    BanditDungeonProxy& bandits = add(engine::make<BanditDungeonProxy>());
};

TEST_F(BanditDungeonProxyTest, CampsStandOnOneTileEachAndMoveByTheirId) {
    EXPECT_FALSE(bandits.getOneBanditPosition()) << "no camp known, no position";
    roleData({camp(1, 10, 12), camp(2, 40, 3)});
    EXPECT_EQ(idAt(10, 12), 1);
    EXPECT_EQ(idAt(40, 3), 2);
    EXPECT_TRUE(bandits.getBanditDungeon(12, 10).isNull());
    const auto one = bandits.getOneBanditPosition();
    ASSERT_TRUE(one);
    EXPECT_EQ(bandits.getOneBanditPosition(), one) << "the same camp while nothing changes";

    // Camp 1 arrives again with x 11 in place of 10. The old tile must go empty, so a record has
    // to be matched by its id before it is filed under its new tile.
    bandits.syncNetRecv(340002, Value::map({{"infos", Value::list({camp(1, 11, 12)})}}));
    EXPECT_TRUE(bandits.getBanditDungeon(10, 12).isNull()) << "the camp left its old tile";
    EXPECT_EQ(idAt(11, 12), 1);
    // The single entry belongs to the 340002 push; the 20000 role data loaded earlier raised no
    // update.
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_bandit_dungeon_update:{}"}));

    bandits.syncNetRecv(340002, Value::map({{"infos", Value::list({camp(3, 40, 3)})}}));
    EXPECT_EQ(idAt(40, 3), 3) << "another camp's record for the tile replaces camp 2";

    bandits.resetAttr();
    EXPECT_FALSE(bandits.getOneBanditPosition());
}

TEST_F(BanditDungeonProxyTest, TheRestTimeArmsEndsOrKeepsTheCountdown) {
    roleData({camp(1, 10, 12, 90)});
    second();
    EXPECT_EQ(bandits.getRemainRestTime(1), 89);
    struct Case {
        int64_t rest;
        int64_t countdown;
    };
    // The cases run in order on one camp, each starting from the countdown the last one left. From
    // 89, a rest of -1 keeps 89, 30 sets 30, -5 keeps that 30, and 0 ends it: a negative rest
    // leaves the countdown alone and zero removes it.
    const Case cases[] = {{-1, 89}, {30, 30}, {-5, 30}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        bandits.updateBanditDungeon(camp(1, 10, 12, c.rest));
        EXPECT_EQ(bandits.getRemainRestTime(1), c.countdown);
    }
    EXPECT_EQ(bandits.remainTimeCount(), 0u);
    // Runs on past the end, since a countdown that was merely set to zero could still send its
    // question on a later second.
    for (int s = 0; s < 5; ++s) second();
    EXPECT_EQ(restRequests(), 0u) << "a rest ended by its record asks nothing";
    EXPECT_EQ(bandits.getRemainRestTime(99), 0);
}

TEST_F(BanditDungeonProxyTest, RestsEndingTogetherAskOncePerCamp) {
    // Camps 1 and 2 run out on the same second, while camp 3 with 60 left must not join them.
    roleData({camp(1, 10, 12, 2), camp(2, 40, 3, 2), camp(3, 5, 5, 60)});
    second();
    EXPECT_EQ(restRequests(), 0u);
    second();
    ASSERT_EQ(game.channel.sent.size(), 2u);
    EXPECT_EQ(game.channel.sent[0].toJson(), R"({"moduleId":34,"cmdId":340000,"obj":{"id":1}})");
    EXPECT_EQ(game.channel.sent[1]["obj"]["id"], Value(2));
}

TEST_F(BanditDungeonProxyTest, RepliesToTheRestQuestion) {
    struct Case {
        const char* name;
        Value reply;
        int64_t campAt11;  // the id on tile (11, 12), -1 for none
        int64_t countdown;
    };
    // Only the first two replies carry a full record, so only they can move the camp. The third
    // gives just an id and a new rest, and a refusal may come with or without the id.
    const Case cases[] = {
        {"new state", Value::map({{"rs", 0}, {"banditInfo", camp(1, 11, 12, 0, 2)}}), 1, 0},
        {"new state resting",
         Value::map({{"rs", 0}, {"banditInfo", camp(1, 11, 12, 45)}}), 1, 45},
        {"still resting", Value::map({{"rs", -2}, {"id", 1}, {"remainRestTime", 30}}), -1, 30},
        {"refused", Value::map({{"rs", -3}}), -1, 0},
        {"refused naming the camp", Value::map({{"rs", 5}, {"id", 1}}), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rest of 1 runs out on the next second, so every case starts with exactly one question
        // waiting for its reply.
        roleData({camp(1, 10, 12, 1)});
        game.channel.sent.clear();
        second();
        ASSERT_EQ(restRequests(), 1u);
        journal.clear();
        bandits.syncNetRecv(340000, c.reply);
        EXPECT_EQ(idAt(11, 12), c.campAt11);
        // The two sides agree when the camp is on exactly one of the tiles: on (10, 12) if the
        // case expects -1 at (11, 12), and gone from there otherwise.
        EXPECT_EQ(idAt(10, 12) == 1, c.campAt11 < 0) << "the camp moves only with its record";
        EXPECT_EQ(bandits.getRemainRestTime(1), c.countdown);
        EXPECT_EQ(journal, (std::vector<std::string>{"proxy_bandit_dungeon_update:{}"}));
        // Puts camp 1 back on its first tile with rest 0, which also ends the 45 or 30 seconds
        // some replies start, so nothing runs over into the next case.
        bandits.updateBanditDungeon(camp(1, 10, 12));
    }
}

TEST_F(BanditDungeonProxyTest, ARefusedRestQuestionIsNotRepeatedUntilTheConnectionDrops) {
    roleData({camp(1, 10, 12, 1), camp(2, 40, 3, 1)});
    second();
    ASSERT_EQ(restRequests(), 2u);
    // Camp 2 gets 100 seconds and the 40 that follow leave it 60, so it has no reason to ask
    // again. Any further question would have to come from camp 1, whose refusal names no camp.
    bandits.syncNetRecv(340000, Value::map({{"rs", -2}, {"id", 2}, {"remainRestTime", 100}}));
    bandits.syncNetRecv(340000, Value::map({{"rs", -7}}));
    // Taken after the refusal and compared after the 40 seconds, so the waiting question must not
    // touch the heartbeat time either.
    const int64_t heartbeat = svc.gameConfig().lastHeartbeatTime;
    for (int s = 0; s < 40; ++s) second();
    EXPECT_EQ(restRequests(), 2u) << "no second, let alone tenth, sending";
    EXPECT_EQ(svc.gameConfig().lastHeartbeatTime, heartbeat);
    EXPECT_EQ(bandits.getRemainRestTime(2), 60) << "the re-armed camp keeps its countdown";
    EXPECT_EQ(idAt(10, 12), 1) << "the camp itself stays";
}

TEST_F(BanditDungeonProxyTest, AnAttackCarriesThePlaybackSwitchAndASuccessSaysBattle) {
    const Value infos = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}}),
                                     Value::map({{"post", 9}, {"typeid", 3}, {"num", 1}})});
    bandits.onTriggerNet340001Req(Value::map({{"id", 4}, {"infos", infos}, {"saveTraffic", 1}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["cmdId"], Value(340001));
    EXPECT_EQ(game.channel.sent[0]["obj"]["saveTraffic"], Value(1));
    EXPECT_EQ(game.channel.sent[0]["obj"]["infos"][1]["post"], Value(9));

    // The refused reply carries a complete record on purpose: with rs -4 it must be ignored, and
    // the same record is taken once rs is 0.
    bandits.syncNetRecv(340001, Value::map({{"rs", -4}, {"banditInfo", camp(4, 7, 7, 600)}}));
    EXPECT_TRUE(journal.empty()) << "a refused attack changes and raises nothing";
    EXPECT_TRUE(bandits.getBanditDungeon(7, 7).isNull());
    bandits.syncNetRecv(340001, Value::map({{"rs", 0}, {"banditInfo", camp(4, 7, 7, 600)}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_bandit_dungeon_update:\"battle\""}));
    EXPECT_EQ(bandits.getRemainRestTime(4), 600);
}

}  // namespace
