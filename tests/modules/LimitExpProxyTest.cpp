// The limited expedition's store: the state the 60100 reply brings with the
// sweep's countdown, the confirmation asked when it runs out, and a refused
// confirmation that is not asked again.
#include "game/proxy/LimitExpProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::LimitExpProxy;

// Builds a 60100 reply that the store accepts (rs 0). Only ismop and moptime vary between calls;
// the other fields stay fixed so that a test can recognise the stored record, for example by its
// fightCount of 2.
Value info(int64_t ismop, int64_t moptime) {
    return Value::map({{"rs", 0}, {"id", 4003}, {"maxId", 4005}, {"ismop", ismop}, {"moptime", moptime},
                       {"fightCount", 2}, {"backCount", 1}});
}

class LimitExpProxyTest : public modulestest::PlayerDataFixture {
protected:
    LimitExpProxyTest() { listen({AppEvent::PROXY_LIMIT_INFO_UPDATE}); }

    int64_t secondsLeft() const { return store.getRemainTime(store.getTimeKey()); }
    // The confirmations sent over `seconds`, each answered with `answer`.
    int confirmationsOver(int seconds, const Value& answer) {
        // Counts how often the store asks, and plays the server by answering each request within
        // the same second, so the next second already runs on the answer's countdown.
        int sent = 0;
        for (int s = 0; s < seconds; ++s) {
            // Taken before the second passes, because the confirmation goes out during it; older
            // messages are not counted again.
            const std::size_t before = game.channel.sent.size();
            second();
            for (std::size_t i = before; i < game.channel.sent.size(); ++i) {
                if (game.channel.sent[i]["cmdId"].asInt() != LimitExpProxy::SWEEP_CONFIRM) continue;
                ++sent;
                store.syncNetRecv(LimitExpProxy::SWEEP_CONFIRM, answer);
            }
        }
        return sent;
    }

    LimitExpProxy& store = add(engine::make<LimitExpProxy>());
};

TEST_F(LimitExpProxyTest, TheStateReplySetsTheSweepsCountdownOnlyWhileASweepRuns) {
    EXPECT_TRUE(store.getExinfos().isNull()) << "before the first reply";
    store.syncNetRecv(60100, info(1, 95));
    EXPECT_EQ(secondsLeft(), 95);
    EXPECT_EQ(store.getExinfos()["fightCount"], Value(2));
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_limit_info_update:{}"});

    store.syncNetRecv(60100, info(0, 0));
    EXPECT_EQ(secondsLeft(), 95) << "no sweep reported leaves the countdown alone";
    // This reply would set 10 seconds if rs were not checked first, since its ismop is 1. The
    // record is not replaced either: ismop stays 0 from the last accepted reply.
    store.syncNetRecv(60100, Value::map({{"rs", -1}, {"ismop", 1}, {"moptime", 10}}));
    EXPECT_EQ(secondsLeft(), 95) << "a refusal changes nothing";
    EXPECT_EQ(store.getExinfos()["ismop"], Value(0));
    store.syncNetRecv(60100, info(1, 0));
    EXPECT_EQ(secondsLeft(), 0);
    EXPECT_EQ(store.remainTimeCount(), 0u) << "0 seconds leave no countdown";

    store.resetAttr();
    EXPECT_TRUE(store.getExinfos().isNull()) << "logout";
    // The id passed here must not reach the message.
    store.onTriggerNet60100Req(Value::map({{"id", 3}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map()) << "always an empty record";
}

TEST_F(LimitExpProxyTest, ARunOutSweepIsConfirmedUntilTheServerSaysItIsOver) {
    store.syncNetRecv(60100, info(1, 2));
    EXPECT_EQ(confirmationsOver(2, Value::map({{"rs", 0}, {"moptime", 4}})), 1);
    EXPECT_EQ(secondsLeft(), 4) << "the server still counts";
    // The 4 seconds set by the previous answer run out within these 5, which gives one
    // confirmation; its moptime of -1 ends the countdown, so the remaining time stays quiet.
    EXPECT_EQ(confirmationsOver(5, Value::map({{"rs", 0}, {"moptime", -1}})), 1);
    EXPECT_EQ(store.remainTimeCount(), 0u) << "over";
    EXPECT_EQ(confirmationsOver(10, Value::map({{"rs", 0}, {"moptime", -1}})), 0);
}

TEST_F(LimitExpProxyTest, ARefusedConfirmationIsNotAskedAgain) {
    testsupport::LogCapture log;
    store.syncNetRecv(60100, info(1, 1));
    // One second of countdown leaves 59 more in which a repeated request would raise the count
    // above 1.
    EXPECT_EQ(confirmationsOver(60, Value::map({{"rs", -3}})), 1);
    EXPECT_EQ(store.remainTimeCount(), 0u);
    EXPECT_EQ(log.count("扫荡确认被拒"), 1u);
    EXPECT_EQ(log.count("自动断线"), 0u) << "the connection stays";
}

}  // namespace
