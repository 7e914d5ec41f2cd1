/*
 * Checks how a proxy counts down remaining times, hands ended ones over for confirmation and
 * routes server replies to handlers. A countdown is pushed under a key and may carry a command,
 * data and a callback; update() then looks for ended ones once a second. Ended entries of one
 * command go out in one call and are repeated every 3 seconds until replaced or removed, and the
 * tenth time acts on the connection. The two proxies share one centre and one fake game, which
 * separates what belongs to a proxy from what is common.
 */
#include <gtest/gtest.h>

#include "FakeGame.h"
#include "ServicesFixture.h"
#include "TestListener.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicProxy.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using frameworktest::joined;

// A proxy with handlers for two commands; it notes what reaches it.
class BuildingProxy : public framework::BasicProxy {
public:
    // The name is the key under which the game finds the proxy. The number given to GC_NET_HANDLER
    // has to match that of an onTriggerNet...Resp method of this class.
    BuildingProxy() : BasicProxy("BuildingProxy") {
        proxyName = "Building";
        GC_NET_HANDLER(280002);
        GC_NET_HANDLER(90001);
    }

    void onTriggerNet280002Resp(const Value& data) { journal.push_back("280002 " + data.toJson()); }
    void onTriggerNet90001Resp(const Value&) { journal.push_back("90001"); }
    void initSyncData(const Value& roleData) override {
        // The base empties the countdowns here, so a proxy that overrides this must still call it.
        BasicProxy::initSyncData(roleData);
        journal.push_back("initSyncData " + roleData.toJson());
    }
    // The confirming request of ended upgrades: one call per group.
    void onLvUpEnd(const Value& list) { handOvers.push_back(list.toJson()); }

    std::vector<std::string> journal;
    std::vector<std::string> handOvers;
};

class PlainProxy : public framework::BasicProxy {
public:
    PlainProxy() : BasicProxy("PlainProxy") { proxyName = "Plain"; }
};

class BasicProxyTest : public frameworktest::ServicesFixture {
protected:
    BasicProxyTest() {
        // The two proxies are of different classes, and a braced list needs one element type;
        // hence the casts to the base.
        for (framework::BasicProxy* p : {static_cast<framework::BasicProxy*>(proxy.get()),
                                         static_cast<framework::BasicProxy*>(plain.get())}) {
            p->setMsgCenter(&centre);
            p->setGame(&game);
            p->registerNetEvents();
            game.proxies[p->getProxyName()] = p;
        }
        // Ended countdowns are handed over only while this is set, so tests that expect a
        // hand-over rely on it.
        config.isConnected = true;
    }
    // Both are finalized while the centre, the game and the services still exist, and only then
    // released.
    ~BasicProxyTest() override {
        proxy->finalize();
        plain->finalize();
        proxy = nullptr;
        plain = nullptr;
    }

    engine::Callback lvUpEnd() {
        return engine::Callback::of<&BuildingProxy::onLvUpEnd>(proxy.get());
    }
    // One second of the game's driver: time moves on, then the proxy's pass runs.
    void second() {
        // Time has to move before the pass, so a countdown of 10 reads 0 in the tenth pass and is
        // handed over at second 10, not 11.
        step(1);
        proxy->update();
    }

    // Declared first because config and game are initialised from it, and members are set up in
    // the order of their declaration.
    game::Services& svc = makeServices();
    game::GameConfig& config = svc.gameConfig();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{svc};
    engine::RefPtr<BuildingProxy> proxy = engine::make<BuildingProxy>();
    engine::RefPtr<PlainProxy> plain = engine::make<PlainProxy>();
};

TEST_F(BasicProxyTest, PushingZeroRemovesAndAPlainCountdownEndsWithoutACall) {
    // Zero means removal, and removing an unknown key does nothing. A missing key reads as 0, the
    // same as an ended one.
    proxy->pushRemainTime("missing", 0);
    EXPECT_EQ(proxy->remainTimeCount(), 0u);
    EXPECT_EQ(proxy->getRemainTime("missing"), 0);

    proxy->pushRemainTime("ArenaProxy_RemainTime", 5);
    std::vector<int64_t> seen;
    // Each value is read before its second passes, so the first is the full 5. The fifth pass sees
    // 0 and drops the entry; the last two zeros are those of a missing key.
    for (int i = 0; i < 7; ++i) {
        seen.push_back(proxy->getRemainTime("ArenaProxy_RemainTime"));
        second();
    }
    EXPECT_EQ(seen, (std::vector<int64_t>{5, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(proxy->remainTimeCount(), 0u) << "gone after the first pass that saw 0";
    EXPECT_TRUE(proxy->handOvers.empty());
}

TEST_F(BasicProxyTest, ATimeAlreadyPastRemovesLikeZeroAndIsNeverHandedOver) {
    proxy->pushRemainTime("Pro1_1", 30, 280007, Value(1), lvUpEnd());
    // A negative time must take the running 30 s entry away. Had it been stored as already ended,
    // the ten passes below would have handed it over.
    proxy->pushRemainTime("Pro1_1", -5, 280007, Value(1), lvUpEnd());
    EXPECT_EQ(proxy->remainTimeCount(), 0u);
    for (int i = 0; i < 10; ++i) second();
    EXPECT_TRUE(proxy->handOvers.empty());
}

TEST_F(BasicProxyTest, EndedCountdownsOfOneCommandAreHandedOverTogetherEvery3Seconds) {
    proxy->pushRemainTime("LvUp1_1", 10, 280001, Value::map({{"slot", 1}}), lvUpEnd());
    proxy->pushRemainTime("LvUp1_2", 10, 280001, Value::map({{"slot", 2}}), lvUpEnd());
    // This one ends 2 seconds after the others and keeps its own 3-second rhythm, although the
    // command is the same: the first two go at 10, 13 and 16, this one at 12 and 15. Its empty
    // value adds nothing to the list, so the callback gets [].
    proxy->pushRemainTime("LvUp2_1", 12, 280001, Value(), lvUpEnd());
    std::vector<std::string> timeline;
    for (int t = 1; t <= 16; ++t) {
        second();
        // Cleared after every second, so each line carries the second in which its call was made.
        for (const auto& h : proxy->handOvers) timeline.push_back(std::to_string(t) + " " + h);
        proxy->handOvers.clear();
    }
    const std::string both = R"([{"slot":1},{"slot":2}])";
    EXPECT_EQ(timeline, (std::vector<std::string>{"10 " + both, "12 []", "13 " + both, "15 []",
                                                  "16 " + both}));
}

TEST_F(BasicProxyTest, AReplacedEntryStartsAfresh) {
    proxy->pushRemainTime("LvUp1_1", 2, 280001, Value(1), lvUpEnd());
    second();
    second();
    ASSERT_EQ(proxy->handOvers.size(), 1u);
    // syncTime is set by the hand-over, and the entry stays in the store afterwards, waiting to be
    // replaced or repeated.
    const auto* entry = proxy->findRemainTime("LvUp1_1");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->syncTime.has_value());

    proxy->pushRemainTime("LvUp1_1", 60, 280001, Value(1), lvUpEnd());
    // Looked up again, since the push may have put another entry in the place of the old one. The
    // marks of the earlier hand-over must be gone with it.
    entry = proxy->findRemainTime("LvUp1_1");
    EXPECT_FALSE(entry->syncTime.has_value());
    EXPECT_FALSE(entry->syncCount.has_value());
    for (int i = 0; i < 5; ++i) second();
    EXPECT_EQ(proxy->handOvers.size(), 1u);
}

TEST_F(BasicProxyTest, NothingIsHandedOverWhileDisconnected) {
    config.isConnected = false;
    proxy->pushRemainTime("LvUp1_1", 1, 280001, Value(1), lvUpEnd());
    for (int i = 0; i < 5; ++i) second();
    EXPECT_TRUE(proxy->handOvers.empty());
    // Four further passes did not raise the count, so time spent offline does not bring the tenth
    // attempt nearer. After reconnecting, the very next pass hands the entry over.
    EXPECT_EQ(proxy->findRemainTime("LvUp1_1")->syncCount, 1);
    config.isConnected = true;
    second();
    EXPECT_EQ(proxy->handOvers, std::vector<std::string>{"[1]"});
}

TEST_F(BasicProxyTest, TheTenthHandOverDropsTheConnection) {
    testsupport::LogCapture log;
    const std::string failure = "=========同步请求失败10次了==自动断线====:280001============";
    proxy->pushRemainTime("LvUp1_1", 1, 280001, Value(1), lvUpEnd());
    const int64_t mark = config.lastHeartbeatTime;
    second();  // the first hand-over
    // The first hand-over comes at second 1 and the rest every 3 seconds, so 27 seconds add nine
    // and the tenth falls at second 28.
    for (int i = 0; i < 27; ++i) second();
    EXPECT_EQ(proxy->handOvers.size(), 10u) << "27 s after the first";
    EXPECT_EQ(log.count(failure), 1u);
    // The proxy does not clear isConnected itself; it moves the last heartbeat 180 back.
    EXPECT_EQ(config.lastHeartbeatTime, mark - 180);

    // From the tenth on, this no longer waits 3 seconds: each of the two passes logs and takes off
    // another 180, three times in all. It ends once isConnected is false.
    second();
    second();
    EXPECT_EQ(log.count(failure), 3u) << "every second while still connected";
    EXPECT_EQ(config.lastHeartbeatTime, mark - 3 * 180);
    config.isConnected = false;
    second();
    EXPECT_EQ(log.count(failure), 3u);
}

TEST_F(BasicProxyTest, RepliesReachTheHandlerOfTheirCommandOnly) {
    testsupport::LogCapture log;
    proxy->syncNetRecv(280002, Value::map({{"rs", 0}}));
    // One command with a handler, one without, and two sent to a proxy that has registered
    // neither.
    proxy->syncNetRecv(280003, Value::map({{"rs", 0}}));
    plain->syncNetRecv(280002, Value());
    plain->syncNetRecv(90001, Value());
    EXPECT_EQ(joined(proxy->journal), R"(280002 {"rs":0})");
    EXPECT_TRUE(log.lines().empty()) << "a reply without a handler is ignored silently";
    // BuildingProxy does not register 20000 itself; the handler comes with the base.
    EXPECT_TRUE(proxy->hasNetHandler(20000));
    EXPECT_FALSE(plain->hasNetHandler(280002));
}

TEST_F(BasicProxyTest, TheFullRoleDataEmptiesTheCountdownsThroughInitSyncData) {
    proxy->pushRemainTime("Pro", 100);
    plain->pushRemainTime("Pro", 100);
    proxy->syncNetRecv(20000, Value::map({{"level", 3}}));
    // PlainProxy has no override, so this shows that the base version alone empties the store.
    plain->syncNetRecv(20000, Value::map({{"level", 3}}));
    EXPECT_EQ(joined(proxy->journal), R"(initSyncData {"level":3})");
    EXPECT_EQ(proxy->remainTimeCount(), 0u);
    EXPECT_EQ(plain->remainTimeCount(), 0u);
}

TEST_F(BasicProxyTest, RepliesToASentCommandLogTheirDelayOnTheMonotonicClock) {
    testsupport::LogCapture log;
    // A reply can arrive unasked, and without a send time there is nothing to measure from.
    proxy->syncNetRecv(90001, Value());
    EXPECT_TRUE(log.lines().empty()) << "never sent: no delay line";

    proxy->syncNetReq(9, 90001, Value::map({{"id", 4}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0].toJson(), R"({"moduleId":9,"cmdId":90001,"obj":{"id":4}})");
    step(0.25);
    proxy->syncNetRecv(90001, Value());
    step(0.5);
    // The send time is kept after the first reply, so this one is measured from the same request:
    // 250 + 500 = 750 ms.
    proxy->syncNetRecv(90001, Value());  // a push of the same command
    EXPECT_EQ(log.at(engine::LogLevel::Error),
              (std::vector<std::string>{"=====90001操作延迟:250.000000==========",
                                        "=====90001操作延迟:750.000000=========="}));
}

TEST_F(BasicProxyTest, ProxyEventsAreSharedByEveryProxy) {
    std::vector<std::string> heard;
    auto listener = engine::make<frameworktest::TestListener>("module", heard);
    listener->recordData();
    proxy->addEventListener("proxy_update_building", listener->callback());
    // Sent through the other proxy, yet heard: listeners belong to the shared centre, not to the
    // proxy they were added through. For the same reason either proxy can remove them.
    plain->sendNotification("proxy_update_building", 7);
    proxy->sendNotification("proxy_update_building", 8);
    EXPECT_EQ(joined(heard), "module:7 module:8");
    EXPECT_EQ(centre.listenerCount("PROXY_EVENT", "proxy_update_building"), 1u);
    plain->removeEventListener("proxy_update_building", listener->callback());
    EXPECT_EQ(centre.listenerCount("PROXY_EVENT", "proxy_update_building"), 0u);
}

TEST_F(BasicProxyTest, RequestsToTheStateAndTheChannel) {
    std::vector<std::string> heard;
    auto listener = engine::make<frameworktest::TestListener>("state", heard);
    listener->recordData();
    centre.addEventListener("state_event", "state_change_event", listener->callback());
    centre.addEventListener("module_event", "module_open_event", listener->callback());

    // This call and the next go out as centre notifications, the two that are heard. The others
    // reach the fake channel or the fake state directly.
    proxy->changeState("Login");
    proxy->showModule(Value::map({{"moduleName", "BagModule"}}));
    proxy->errorCodeHandler(280002, -3);
    proxy->showSysMessage("hello");
    proxy->showLoading();
    proxy->hideLoading();
    // Set by hand because showModule only raised an event, which nothing here turns into an open
    // module.
    game.state.shownModule = "BagModule";

    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(game.channel.errorCodes, std::vector<std::string>{R"(280002 {"rs":-3})"});
    // The double blank comes from showLoading having been called without a text, followed by the
    // separator of joined.
    EXPECT_EQ(joined(game.state.calls), "showSysMessage hello showLoading  hideLoading");
    EXPECT_TRUE(proxy->isModuleShow("BagModule"));
    EXPECT_EQ(proxy->getCurShowModuleName(), "BagModule");
    EXPECT_EQ(proxy->getProxy("Plain"), plain.get());
}

TEST_F(BasicProxyTest, LocalDataGoesThroughTheLocalStore) {
    config.serverId = "12";
    proxy->setLocalData("isAutoBattle1", "yes");
    // The last argument leaves the server out of the key: the value is stored under "L" plus the
    // name, as read below. Reading has to pass the same flag. The number 12 comes back as text.
    proxy->setLocalData("lastLoginServer", 12, true);
    EXPECT_EQ(proxy->getLocalData("isAutoBattle1"), "yes");
    EXPECT_EQ(proxy->getLocalData("lastLoginServer", true), "12");
    EXPECT_EQ(svc.store().getString("LlastLoginServer"), "12");
}

TEST_F(BasicProxyTest, ResetAndFinalizeEmptyTheStore) {
    proxy->pushRemainTime("a", 10);
    proxy->resetAttr();
    EXPECT_EQ(proxy->remainTimeCount(), 0u);
    plain->pushRemainTime("b", 10);
    // The fixture finalizes this proxy again at the end, so finalize has to bear a second call.
    plain->finalize();
    EXPECT_EQ(plain->remainTimeCount(), 0u);
    EXPECT_EQ(plain->getProxyName(), "");
}

}  // namespace
