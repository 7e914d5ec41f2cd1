// Battle start requests with the choice not to watch, the replies that open
// the replay (or do not), the world-boss hold, the acknowledgement and the
// speed flag.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "game/events/AppEvent.h"
#include "game/net/ProtoFiles.h"
#include "game/proxy/BattleProxy.h"
#include "game/proxy/DungeonXProxy.h"
#include "modules/battle/core/BattleRecord.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::BattleProxy;

// Calls BattleProxy directly, with replies handed to syncNetRecv() in place of a server. What the
// proxy does is read from three records: the channel's sent messages, the journal of events and
// module openings, and the state's calls, where system messages land. Tests that loop over cases
// mostly take a new proxy from freshProxy(), which empties these records and rewrites the stored
// choices. The world-boss tests stay on one proxy, because what they check is how its hold carries
// over from call to call. The keys here are the ones freshProxy() resets.
const std::vector<std::string> STORE_KEYS = {"isAutoBattle", "isAutoExperience", "isAutoBytype6"};

Value troops() { return Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 10}})}); }

// Has no saveTraffic on purpose: the proxy adds it, and that is what the request tests look for.
Value request(int64_t type) {
    return Value::map({{"type", type}, {"id", 3001}, {"infos", troops()}});
}

Value reply(int64_t rc, int64_t id, int64_t type) {
    return Value::map(
        {{"rc", rc}, {"battle", Value::map({{"id", id}, {"type", type}})}, {"saveTraffic", 0}});
}

class BattleProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The member proxies below are built before this body runs, so the journal misses anything
    // they might announce while being created.
    BattleProxyTest() {
        listen({AppEvent::PROXY_BATTLE_END});
        listenModuleOpens();
    }

    // A fresh proxy over a store holding only `stored`, with nothing sent yet.
    BattleProxy& freshProxy(const std::map<std::string, std::string>& stored = {}) {
        // Each key is overwritten before the wanted ones are set, because the store is shared and
        // a "yes" from an earlier case would otherwise carry over.
        for (const std::string& key : STORE_KEYS) svc.localDB().setValueForKey(key, "");
        for (const auto& [key, value] : stored) svc.localDB().setValueForKey(key, value);
        game.channel.sent.clear();
        journal.clear();
        game.state.calls.clear();
        // Added after the records are emptied, so a message sent or a module opened by the new
        // proxy itself would show up in the checks.
        return add(engine::make<BattleProxy>());
    }

    // Messages are compared as JSON text, so the order of their fields counts as well as the
    // values.
    std::vector<std::string> sentJson() const {
        std::vector<std::string> sent;
        for (const Value& message : game.channel.sent) sent.push_back(message.toJson());
        return sent;
    }

    // The journal line of a replay being opened. The whole reply travels in battleData, so a field
    // lost or changed on the way breaks the comparison.
    static std::string opened(int64_t rc, int64_t id, int64_t type) {
        return "open:" +
               Value::map({{"moduleName", "BattleModule"},
                           {"extraMsg", Value::map({{"battleData", reply(rc, id, type)}})}})
                   .toJson();
    }

    BattleProxy& battles = add(engine::make<BattleProxy>());
    // The legion fight goes out through the legion dungeon's store.
    game::DungeonXProxy& legionDungeon = add(engine::make<game::DungeonXProxy>());
};

TEST_F(BattleProxyTest, StartRequestsCarryTheChoiceNotToWatch) {
    const std::string troopsJson = troops().toJson();
    auto battleRequest = [&](int type, int saveTraffic) {
        return R"({"moduleId":5,"cmdId":50000,"obj":{"type":)" + std::to_string(type) +
               R"(,"id":3001,"infos":)" + troopsJson + R"(,"saveTraffic":)" +
               std::to_string(saveTraffic) + "}}";
    };
    // The legion request differs in shape as well as in number: it has no type, and infos comes
    // before id.
    auto legionRequest = [&](int saveTraffic) {
        return R"({"moduleId":27,"cmdId":270002,"obj":{"infos":)" + troopsJson +
               R"(,"id":3001,"saveTraffic":)" + std::to_string(saveTraffic) + "}}";
    };
    struct Case {
        const char* name;
        int type;
        std::map<std::string, std::string> stored;
        bool notWatch;  // set by the line-up screen before the request
        std::string sent;
    };
    // A stored "yes" under the type's own key gives 1. For a level, so does the screen's choice,
    // and a stored "no" does not overrule it. Type 1 reads isAutoBattle, type 2 isAutoExperience
    // and type 6 isAutoBytype6. The arena request sends 0 and empties infos even though the caller
    // passed troops.
    const std::vector<Case> cases = {
        {"level, nothing chosen", 1, {}, false, battleRequest(1, 0)},
        {"level, chosen on the line-up screen", 1, {}, true, battleRequest(1, 1)},
        {"level, a stored yes", 1, {{"isAutoBattle", "yes"}}, false, battleRequest(1, 1)},
        {"level, a stored no keeps the screen's choice",
         1,
         {{"isAutoBattle", "no"}},
         true,
         battleRequest(1, 1)},
        {"explore reads its own key", 2, {{"isAutoBattle", "yes"}}, false, battleRequest(2, 0)},
        {"explore, a stored yes", 2, {{"isAutoExperience", "yes"}}, false, battleRequest(2, 1)},
        {"world reads no key", 4, {{"isAutoBattle", "yes"}}, false, battleRequest(4, 0)},
        {"arena whatever is chosen",
         3,
         {{"isAutoBattle", "yes"}, {"isAutoExperience", "yes"}},
         true,
         R"({"moduleId":5,"cmdId":50000,"obj":{"type":3,"id":3001,"infos":[],"saveTraffic":0}})"},
        {"legion, its own stored yes", 6, {{"isAutoBytype6", "yes"}}, false, legionRequest(1)},
        {"legion ignores the screen's choice and the campaign's key",
         6,
         {{"isAutoBattle", "yes"}},
         true,
         legionRequest(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleProxy& proxy = freshProxy(c.stored);
        proxy.setIsAutoBattle(c.notWatch);
        // A capture for each case keeps the legion's log line from being found in a case of
        // another type.
        testsupport::LogCapture log;
        proxy.startBattleReq(request(c.type));
        EXPECT_EQ(sentJson(), std::vector<std::string>{c.sent});
        EXPECT_EQ(log.has("军团副本请求战斗 id=3001"), c.type == 6);
    }
}

TEST_F(BattleProxyTest, TheChoiceCoversOneBattleAndAStoredYesEveryBattle) {
    // The screen's choice is spent by the reply: the first request carries 1, the refusal with rc
    // -2 clears it, and the second carries 0.
    BattleProxy& chosen = freshProxy();
    chosen.setIsAutoBattle(true);
    chosen.startBattleReq(request(1));
    chosen.syncNetRecv(50000, reply(-2, 0, 1));  // even a refused battle uses the choice up
    chosen.startBattleReq(request(1));
    ASSERT_EQ(game.channel.sent.size(), 2u);
    EXPECT_EQ(game.channel.sent[0]["obj"]["saveTraffic"], Value(1));
    EXPECT_EQ(game.channel.sent[1]["obj"]["saveTraffic"], Value(0));

    // A stored "yes" is read again for each request, so three battles send 1 three times although
    // replies arrive in between.
    BattleProxy& stored = freshProxy({{"isAutoBattle", "yes"}});
    for (int battle = 0; battle < 3; ++battle) {
        stored.startBattleReq(request(1));
        stored.syncNetRecv(50000, reply(0, 10 + battle, 1));
    }
    ASSERT_EQ(game.channel.sent.size(), 3u);
    for (const Value& sent : game.channel.sent) EXPECT_EQ(sent["obj"]["saveTraffic"], Value(1));
}

TEST_F(BattleProxyTest, RepliesOpenTheReplayOnlyWithAReadableBattle) {
    const std::string unreadable = "showSysMessage 这操作好像有点不对劲~";
    struct Case {
        const char* name;
        Value reply;
        std::vector<std::string> opens;
        std::vector<std::string> messages;
        int64_t battleId;
    };
    // A code of 0, 1 or 2 with a readable battle opens the replay and sets the current id. A
    // refusal with rc -1 does nothing visible, even though its battle is readable. The message
    // appears only when rc is 0 but the battle is absent or is a string.
    const std::vector<Case> cases = {
        {"victory", reply(0, 7, 1), {opened(0, 7, 1)}, {}, 7},
        {"defeat", reply(1, 8, 2), {opened(1, 8, 2)}, {}, 8},
        {"closed without a result", reply(2, 9, 1), {opened(2, 9, 1)}, {}, 9},
        {"refused", reply(-1, 7, 1), {}, {}, 0},
        {"no battle", Value::map({{"rc", 0}}), {}, {unreadable}, 0},
        {"a battle that is not a record",
         Value::map({{"rc", 0}, {"battle", "x"}}),
         {},
         {unreadable},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a new proxy an id of 0 means the reply set nothing; a shared one could still hold
        // the id of the case before.
        BattleProxy& proxy = freshProxy();
        proxy.syncNetRecv(50000, c.reply);
        EXPECT_EQ(journal, c.opens);
        EXPECT_EQ(game.state.calls, c.messages);
        EXPECT_EQ(proxy.getCurBattleId(), c.battleId);
        EXPECT_TRUE(game.channel.sent.empty()) << "no acknowledgement goes out by itself";
    }
}

// startWorldBossAttack() arms the hold, a good reply of type 7 is then kept instead of opened, and
// getWorldBossBattle() opens it and disarms. The journal's size follows this: 1 after the level
// battle, still 1 while battle 3 is held, 2 once it is fetched, 3 when battle 4 opens directly.
TEST_F(BattleProxyTest, TheWorldBossHoldKeepsOnlyAWorldBossBattle) {
    battles.startWorldBossAttack();
    battles.syncNetRecv(50000, reply(0, 1, 1));
    EXPECT_EQ(journal, std::vector<std::string>{opened(0, 1, 1)}) << "another type opens at once";
    battles.syncNetRecv(50000, reply(-1, 2, 7));
    battles.syncNetRecv(50000, reply(0, 3, 7));
    EXPECT_EQ(journal.size(), 1u) << "the hold stayed armed and keeps the boss battle";
    // The id changes when the battle arrives, not when it opens.
    EXPECT_EQ(battles.getCurBattleId(), 3);
    battles.getWorldBossBattle();
    EXPECT_EQ(journal.back(), opened(0, 3, 7));
    battles.getWorldBossBattle();
    EXPECT_EQ(journal.size(), 2u) << "a held battle opens once";

    battles.syncNetRecv(50000, reply(0, 4, 7));
    EXPECT_EQ(journal.back(), opened(0, 4, 7)) << "the hold is disarmed";

    battles.startWorldBossAttack();
    battles.syncNetRecv(50000, reply(-1, 5, 7));
    battles.getWorldBossBattle();
    EXPECT_EQ(journal.size(), 3u) << "a refused boss battle is not held";
    battles.syncNetRecv(50000, reply(0, 6, 7));
    EXPECT_EQ(journal.back(), opened(0, 6, 7)) << "nothing held still disarms";
}

TEST_F(BattleProxyTest, ADroppedWorldBossBattleNeverOpensLater) {
    struct Case {
        const char* what;
        bool arrivedBeforeTheDrop;
    };
    // Both orders matter. A battle that has arrived must be thrown away by the drop, and one still
    // on its way must be swallowed when it comes, or it would open over whatever the player is
    // doing by then.
    for (const Case& c : {Case{"held when dropped", true}, Case{"still on its way", false}}) {
        SCOPED_TRACE(c.what);
        journal.clear();
        battles.startWorldBossAttack();
        if (c.arrivedBeforeTheDrop) battles.syncNetRecv(50000, reply(0, 1, 7));
        battles.dropWorldBossBattle();
        if (!c.arrivedBeforeTheDrop) battles.syncNetRecv(50000, reply(0, 1, 7));
        battles.getWorldBossBattle();
        EXPECT_TRUE(journal.empty());
        battles.syncNetRecv(50000, reply(0, 2, 7));
        EXPECT_EQ(journal, std::vector<std::string>{opened(0, 2, 7)}) << "the hold is disarmed";
    }
    journal.clear();
    battles.startWorldBossAttack();
    battles.dropWorldBossBattle();
    // A new attack must cancel the pending drop. Otherwise battle 3 would be taken for the late
    // reply of the dropped attack and lost.
    battles.startWorldBossAttack();
    battles.syncNetRecv(50000, reply(0, 3, 7));
    battles.getWorldBossBattle();
    EXPECT_EQ(journal, std::vector<std::string>{opened(0, 3, 7)}) << "a new attack keeps its own battle";
}

TEST_F(BattleProxyTest, TheAcknowledgementNamesTheBattleAndItsReplyEndsIt) {
    battles.syncNetRecv(50000, reply(0, 42, 1));
    // The id comes from the proxy, so the 42 in the message shows that the reply before it set the
    // current battle.
    battles.onTriggerNet50001Req(Value::map({{"id", battles.getCurBattleId()}}));
    EXPECT_EQ(sentJson(),
              std::vector<std::string>{R"({"moduleId":5,"cmdId":50001,"obj":{"id":42}})"});
    battles.syncNetRecv(50001, Value::map({{"rs", 0}, {"extra", 1}}));
    // The reply is passed on whole: extra, which the proxy has no need to know, arrives with rs.
    EXPECT_EQ(journal.back(), R"(proxy_battle_end:{"rs":0,"extra":1})");
}

TEST_F(BattleProxyTest, LogoutTurnsTheSpeedFlagOnAgainAndForgetsTheBattle) {
    EXPECT_TRUE(battles.isAaccelerate());
    battles.syncNetRecv(50000, reply(0, 42, 2));
    // Switched off first, since the flag is on by default and a reset that did nothing would pass
    // otherwise.
    battles.setAaccelerate(false);
    battles.resetAttr();
    EXPECT_TRUE(battles.isAaccelerate());
    EXPECT_EQ(battles.getCurBattleId(), 0);
    // Only the id is forgotten; the type of the last battle stays readable after the reset.
    EXPECT_EQ(battles.getCurBattleType(), std::optional<int64_t>(2));
}

// The reply as the channel decodes it, from the bytes of one with 100,000
// rounds: the proxy's caps leave the record's 1,000 to open the replay with.
TEST_F(BattleProxyTest, AHundredThousandRoundReplyReachesTheProxyCutToTheRecordsRounds) {
    BattleProxy& proxy = freshProxy();
    engine::FileUtils descriptors;
    descriptors.setSearchPaths({testsupport::binaryDir() + "/generated-res"});
    game::ProtoFiles protoFiles{descriptors, svc.protoRegistry()};
    // The messages of module 5 must be registered before encode() and decode() can find them by
    // name.
    ASSERT_TRUE(protoFiles.registerProto(5));
    Value rounds = Value::list();
    for (int i = 0; i < 100'000; ++i) rounds.push(Value::map({{"index", 11}, {"skillId", 401}}));
    Value sent = reply(0, 9, 1);
    sent["battle"].set("rounds", rounds);
    const engine::ProtoEncoded bytes = svc.protoRegistry().encode("M5.M50000.S2C", sent);
    ASSERT_TRUE(bytes.ok) << bytes.error;
    const engine::ProtoDecoded decoded = svc.protoRegistry().decode("M5.M50000.S2C", bytes.bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    // Cutting the list is not an error: decoding still succeeds and names the shortened field in
    // cut.
    EXPECT_EQ(decoded.cut, std::vector<std::string>{"rounds"});
    // Hides the helper of the same name for the rest of this test and receives the event's record.
    // The listener holds a reference to it, so it is removed before this local goes out of scope.
    Value opened;
    const auto open = engine::Callback::lambda([&opened](const Value& record) { opened = record; });
    centre.addEventListener(Value("module_event"), Value("module_open_event"), open);
    proxy.syncNetRecv(50000, decoded.value);
    // Removal takes the same callback object that was added, which is why it is kept in a
    // variable.
    centre.removeEventListener(Value("module_event"), Value("module_open_event"), open);
    EXPECT_EQ(opened["extraMsg"]["battleData"]["battle"]["rounds"].size(),
              battleCore::BattleRecord::MAX_ROUNDS);
}

}  // namespace
