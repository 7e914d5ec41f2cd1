// The system proxy as the clock of a local game-server simulation: the
// once-a-second count of the notified timers, the pause after a timer ran
// out, what each kind of notification keeps, and the launch on the first
// full notification after a role data, with the role proxy's copy of it.
#include <gtest/gtest.h>

#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/GameServerInterface.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SystemProxy.h"

namespace {

using engine::Value;
using Remains = std::map<std::string, int64_t>;
using Strings = std::vector<std::string>;

// Writes down just the launches and triggers as text, in the order they come. The other overrides
// do nothing, so a call to one of them never shows in the expected lists.
class RecordingSimulation : public framework::GameServerInterface {
public:
    RecordingSimulation() : GameServerInterface("RecordingSimulation") {}
    void launch(const Value& m20000, const Value& m30000) override {
        // The text is the first value's tag and the number of timers in the second, so "launch
        // first 2" tells both which role data and which notification the launch was given.
        calls.push_back("launch " + m20000["tag"].asText() + " " +
                        std::to_string(m30000["timeInfos"].size()));
    }
    void setNetChannel(framework::NetChannelInterface*) override {}
    void setTransceiver(framework::NetSender*) override {}
    void onSendNetMsg(const Value&) override {}
    void onRespNetMsg(const Value&) override {}
    void onTrigger30000() override { calls.push_back("trigger"); }
    Value getCanAutoLevelBuild() override { return Value::list(); }
    void finalize() override {}
    Strings calls;
};

// The three numbers give the key a timer is held under: timer(3, 1, 1, 3) is read back as "3_1_1".
// The seconds go under the named field; the tests send both remainTime and lestime and expect the
// same kind of remains from either.
Value timer(int kind, int small, int other, int64_t seconds, const char* field = "remainTime") {
    return Value::map(
        {{"bigtype", kind}, {"smalltype", small}, {"othertype", other}, {field, seconds}});
}

// The flag is the key that tells the kinds of notification apart; a null flag leaves the
// notification without one.
Value notify(std::vector<Value> entries, const char* flag) {
    Value n = Value::map({{"type", 0}, {"timeInfos", Value::listOf(std::move(entries))}});
    if (flag) n.set(flag, true);
    return n;
}

class SystemProxyTimerTest : public frameworktest::ServicesFixture {
protected:
    SystemProxyTimerTest() {
        services->timerManager().init();
        services->countDownManager().init();
        proxy->setMsgCenter(&centre);
        proxy->setGame(&game);
        proxy->registerNetEvents();
        proxy->addTimer(simulation.get());
        role->setMsgCenter(&centre);
        role->setGame(&game);
        game.proxies["Role"] = role.get();
    }
    // Both proxies are finalized here because the body runs before the members are destroyed,
    // while the message centre and the game they were given still exist.
    ~SystemProxyTimerTest() override {
        proxy->finalize();
        role->finalize();
        proxy = nullptr;
        role = nullptr;
    }
    // The role data every proxy is handed.
    void roleData(const char* tag) {
        const Value data = Value::map({{"tag", tag}});
        role->initSyncData(data);
        proxy->initSyncData(data);
    }

    // Members are built in the order they are declared, so the services must stand before the game
    // that is constructed from them.
    game::Services& servicesMade = makeServices();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{servicesMade};
    engine::RefPtr<game::SystemProxy> proxy = engine::make<game::SystemProxy>();
    engine::RefPtr<game::RoleProxy> role = engine::make<game::RoleProxy>();
    engine::RefPtr<RecordingSimulation> simulation = engine::make<RecordingSimulation>();
};

TEST_F(SystemProxyTimerTest, TimersCountDownEachSecondAndTheFirstToRunOutPausesTheCount) {
    step(3);
    EXPECT_TRUE(simulation->calls.empty()) << "nothing to count before a notification";
    // Traced over the next three seconds: 3 and 10 become 1 and 8 after two. On the third the
    // first timer reaches 0, leaves the list and raises one trigger, while the other still gets
    // its tick down to 7.
    proxy->onSysTimeResp(
        notify({timer(3, 1, 1, 3), timer(6, 0, 0, 10, "lestime")}, "fromAllServer"));
    step(2);
    EXPECT_EQ(proxy->timerRemains(), (Remains{{"3_1_1", 1}, {"6_0_0", 8}}));
    step(1);
    EXPECT_EQ(proxy->timerRemains(), (Remains{{"6_0_0", 7}}));
    EXPECT_EQ(simulation->calls, Strings{"trigger"});
    step(3);
    EXPECT_EQ(proxy->timerRemains(), (Remains{{"6_0_0", 7}}))
        << "paused until the next notification";
    EXPECT_EQ(simulation->calls, Strings{"trigger"});
    // Without any entry this kind leaves 6_0_0 in place, yet it ends the pause: one second later 7
    // has become 6.
    proxy->onSysTimeResp(notify({}, "fromClient"));
    step(1);
    EXPECT_EQ(proxy->timerRemains(), (Remains{{"6_0_0", 6}}));
}

TEST_F(SystemProxyTimerTest, EachKindOfNotificationKeepsItsOwnShareOfTheTimers) {
    struct Case {
        const char* name;
        Value notification;
        Remains held;
        Strings calls;
    };
    Value autoLeveling = notify({timer(13, 0, 0, 30)}, "fromSysServer");
    autoLeveling.set("isAutoLeveling", true);
    Value reset = timer(10, 2, 1, 9);
    reset.set("isReset", 1);
    const Case cases[] = {
        {"the simulation's drops the building timers it no longer lists",
         notify({timer(10, 2, 1, 50)}, "fromClient"),
         {{"10_2_1", 50}, {"6_0_0", 100}},
         {}},
        {"the server's filtered one drops the other kinds it no longer lists",
         notify({timer(13, 0, 0, 30, "lestime")}, "fromSysServer"),
         {{"3_1_1", 100}, {"10_2_1", 100}, {"13_0_0", 30}},
         {}},
        {"the same while the paid auto-upgrade runs drops every unlisted one",
         autoLeveling,
         {{"13_0_0", 30}},
         {}},
        {"a full one replaces them, and a vanished building timer is a trigger",
         notify({timer(6, 0, 0, 90)}, "fromAllServer"),
         {{"6_0_0", 90}},
         {"trigger"}},
        {"a full one that keeps the building timers",
         notify({timer(3, 1, 1, 70), timer(10, 2, 1, 70)}, "fromAllServer"),
         {{"3_1_1", 70}, {"10_2_1", 70}},
         {}},
        {"a reset entry is not kept",
         notify({timer(3, 1, 1, 5), reset}, "fromClient"),
         {{"3_1_1", 5}, {"6_0_0", 100}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same three timers at 100. This full notification may itself
        // record a call, depending on what the case before left, so the calls are cleared before
        // the one under test.
        proxy->onSysTimeResp(notify(
            {timer(3, 1, 1, 100), timer(10, 2, 1, 100), timer(6, 0, 0, 100)}, "fromAllServer"));
        simulation->calls.clear();
        proxy->onSysTimeResp(c.notification);
        EXPECT_EQ(proxy->timerRemains(), c.held);
        EXPECT_EQ(simulation->calls, c.calls);
    }
}

TEST_F(SystemProxyTimerTest, TheFirstFullNotificationAfterARoleDataLaunchesTheSimulation) {
    Strings heard;
    auto note = engine::Callback::lambda([&] { heard.push_back("auto"); });
    proxy->addEventListener(std::string(game::AppEvent::TIME_AUTO_UPGRATE), note);
    proxy->onSysTimeResp(notify({timer(39, 0, 0, 5)}, "fromAllServer"));
    EXPECT_TRUE(simulation->calls.empty()) << "no role data yet";
    EXPECT_EQ(heard, Strings{"auto"});
    roleData("first");
    // A filtered notification must not use up the launch. The expected "launch first 2" carries
    // two timers, so it can only stem from the full one on the next line.
    proxy->onSysTimeResp(notify({timer(6, 0, 0, 5)}, "fromSysServer"));
    proxy->onSysTimeResp(notify({timer(6, 0, 0, 5), timer(3, 1, 1, 9)}, "fromAllServer"));
    // The empty full list makes 3_1_1 vanish, which gives the trigger; a second launch needs new
    // role data.
    proxy->onSysTimeResp(notify({}, "fromAllServer"));
    EXPECT_EQ(simulation->calls, (Strings{"launch first 2", "trigger"}));
    roleData("again");
    proxy->onSysTimeResp(notify({timer(6, 0, 0, 5)}, "fromAllServer"));
    EXPECT_EQ(simulation->calls.back(), "launch again 1");
}

}  // namespace
