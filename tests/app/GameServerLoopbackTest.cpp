// The local game-server simulation in the state's slot, between the real
// channel over a loopback WebSocket and the test game server, with the
// client's system proxy as its clock: requests forwarded and sent again,
// the launch, local replies ahead of the server, the server's answers
// weighed, the client countdown's trigger, the paid auto-upgrade, and the
// slot emptied with its state.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/module/GameServerInterface.h"
#include "game/events/AppEvent.h"
#include "game/net/GameTransportRegistry.h"
#include "game/net/NetChannel.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SystemProxy.h"
#include "game/states/GameBaseState.h"
#include "server/ServerFixture.h"
#include "server/core/GameServer.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "shell/ShellFixture.h"
#include "support/FramePump.h"
#include "support/TestGameServer.h"

namespace apptest {
namespace {

using engine::Value;
using game::AppEvent;
using servertest::attr;
using servertest::building;
using servertest::city;
using servertest::timer;
using servertest::upgrade;
using Strings = std::vector<std::string>;

// "module command rs" of a record ("-" without rs).
std::string line(int64_t mId, int64_t cmdId, const Value& record) {
    // The result is compared whole against literals in the tests, so one space and the order
    // module, command, rs matter: command 100001 of module 10 with rs 0 gives "10 100001 0", and
    // without rs "10 100001 -".
    return std::to_string(mId) + " " + std::to_string(cmdId) + " " +
           (record.has("rs") ? std::to_string(record["rs"].asInt()) : std::string("-"));
}

// The state that holds the simulation; its toasts go to a journal.
class SimulationState : public game::GameBaseState {
public:
    // The journal is kept by reference, so its owner has to outlive the state.
    explicit SimulationState(Strings& journal)
        : GameBaseState("SimulationState", "Test"), _journal(journal) {}
    void showSysMessage(const std::string& content, const Value& colour, int fontSize) override {
        // Only the text is journalled, and the base class still gets the call, so the toast takes
        // its usual course.
        _journal.push_back("sys " + content);
        GameBaseState::showSysMessage(content, colour, fontSize);
    }

private:
    Strings& _journal;
};

// A test calls connect() first, then launchModel() if it needs the model, and from then on
// sendNet() and the pumpUntil helpers. Before launchModel() the simulation sits in the slot
// without a model, which the first test uses to check plain forwarding.
class GameServerLoopbackTest : public shelltest::ShellFixture {
protected:
    GameServerLoopbackTest() {
        // An ofstream creates no directories, so without this the tables below would not be
        // written. Each stream is a temporary, closed at the end of its statement, so the tables
        // are complete on disk before the game is made.
        std::filesystem::create_directories(tables.path() / "excelConfig");
        for (const auto& [name, text] : servertest::cityTables()) {
            std::ofstream(tables.file("excelConfig/" + name + ".json")) << text;
        }
        files.addSearchPath(tables.path().string(), true);
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        game::registerGameTransports(setup.transports);
        setup.extraStates["Test"] = [this] {
            return engine::RefPtr<framework::BaseState>(engine::make<SimulationState>(journal));
        };
        setup.isOpenTestState = true;
        // connect() casts the proxy under this name to SystemProxy with an unchecked static_cast,
        // so name and type have to change together. The same holds for "Role" below, which the
        // second test casts to RoleProxy.
        setup.proxies["System"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<game::SystemProxy>());
        };
        setup.proxies["Role"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<game::RoleProxy>());
        };
    }

    // Connected, with a simulation in the state's slot that the system proxy
    // ticks and hears every delivered timer notification for.
    void connect() {
        makeGame().startGame();
        // The address has to be in the config before NET_START_CONNECT goes out, which starts the
        // connection.
        services->gameConfig().server = server.host();
        services->gameConfig().port = server.port();
        send(AppEvent::NET_EVENT, AppEvent::NET_START_CONNECT, Value());
        ASSERT_TRUE(pump.pumpUntil([this] { return services->gameConfig().isConnected; }, 200));
        // The fixture keeps its own reference beside the state's slot, so the simulation can still
        // be examined after the state has ended and emptied the slot.
        simulation = engine::make<server::GameServer>(*services);
        game->getCurState()->setGameServer(simulation);
        auto& system = static_cast<game::SystemProxy&>(*game->getProxy("System"));
        system.addTimer(simulation.get());
        // A delivered message reaches heard and records only if its pair stands here. Command
        // 100004 does not, so the first test follows it through received() instead.
        for (auto [mId, cmdId] : std::vector<std::pair<int, int>>{{10, 100001},
                                                                  {10, 100000},
                                                                  {10, 100011},
                                                                  {2, 20000},
                                                                  {2, 20002},
                                                                  {2, 20007},
                                                                  {3, 30000}}) {
            listen(mId, cmdId);
        }
        // A second listener on 3 30000, beside the journalling one. Capturing the reference binds
        // to the proxy itself and not to the local name, so the callback still works once
        // connect() has returned.
        game->getMsgCenter().addEventListener(
            Value(3), Value(30000), engine::Callback::lambda([&system](const Value& record) {
                system.onSysTimeResp(record);
            }));
    }
    void listen(int mId, int cmdId) {
        game->getMsgCenter().addEventListener(
            Value(mId), Value(cmdId),
            engine::Callback::lambda([this, mId, cmdId](const Value& record) {
                // Both lists grow together, so records.back() is the record behind heard.back().
                // Tests that read records clear both lists.
                heard.push_back(line(mId, cmdId, record));
                records.push_back(record);
            }));
    }
    // The role data answers the waited 20000, then the server's full timer
    // notification launches the model.
    void launchModel(const Value& role = city(),
                     const Value& timers = servertest::timerNotify(
                         {timer(13, 2, 0, NOW + 900, 900), timer(3, 9, 2, NOW + 60, 60)})) {
        // With rs 0 set here the delivered reply reads "2 20000 0", the text awaited below.
        Value reply = role;
        reply.set("rs", 0);
        // The answer is set before the request goes out, so the server has it ready. The timers
        // are pushed only after the role reply was heard, as the launch needs both in that order.
        server.answer(2, 20000, reply);
        game->netChannel().onSend(
            Value::map({{"moduleId", 2}, {"cmdId", 20000}, {"obj", Value::map()}}));
        ASSERT_TRUE(pumpUntilHeard("2 20000 0"));
        server.push(3, 30000, timers);
        ASSERT_TRUE(pump.pumpUntil([this] { return simulation->getGameProxy() != nullptr; }, 200));
    }
    // Through the simulation, as an encoded one-request frame.
    void sendNet(int mId, int64_t cmdId, const Value& obj) {
        // The channel gets the request twice, as plain fields in obj and as the encoded frame in
        // data. For module 10 and command 100001 the message name is "M10.M100001.C2S".
        const std::string name = "M" + std::to_string(mId) + ".M" + std::to_string(cmdId) + ".C2S";
        const std::string body = services->protoRegistry().encode(name, obj).bytes;
        const std::string frame = game::NetFrame::sendFrame(1, {{mId, cmdId, body}});
        game->netChannel().sendNet(
            Value::map({{"mId", mId}, {"cmdId", cmdId}, {"obj", obj}, {"data", frame}}));
    }
    std::size_t received(uint32_t cmdId) const {
        // Adds one for each match over everything the server has received, whatever the module.
        // The count isn't reset between steps, so a test expects running totals.
        std::size_t n = 0;
        for (const auto& [message, fields] : server.received()) n += message.cmdId == cmdId;
        return n;
    }
    bool pumpUntilHeard(const std::string& what) {
        // Looks through all of heard, not only what arrives from now on. If the same line may have
        // come earlier, clear heard first or the wait ends at once.
        return pump.pumpUntil([&] { return std::count(heard.begin(), heard.end(), what) > 0; },
                              200);
    }
    // Until the channel has handed the simulation the server's message of the command.
    bool pumpUntilAnswered(int mId, int64_t cmdId, std::size_t times = 1) {
        // Answers that the simulation holds back never reach heard, so the wait goes by the
        // channel's log line, which has to match this text exactly. The parameter times is a total
        // since the log began, not a number of new answers.
        const std::string text = "=====no==error==s--->c(" + std::to_string(mId) + " " +
                                 std::to_string(cmdId) + ")==clientProxy:false==";
        return pump.pumpUntil([&] { return logged(text) >= times; }, 200);
    }
    // Lines of the game's log file that hold the text.
    std::size_t logged(const std::string& text) const {
        const std::string all = logFileText();
        std::size_t n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++n;
        return n;
    }
    // Dereferences the model, so it may be called only after launchModel() has succeeded.
    server::GameProxy& model() { return *simulation->getGameProxy(); }
    int level(int type, int index) {
        return model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(type,
                                                                                         index);
    }

    // Timers carry absolute end times, so the tests build them on the pinned clock: NOW + 60 ends
    // once step() has moved the game 60 s on.
    static constexpr int64_t NOW = static_cast<int64_t>(shelltest::PINNED_WALL_TIME);
    testsupport::TempFolder tables;
    testsupport::TestGameServer server{stage.director};
    // Declared after the server and so destroyed before it, which matters because the pump's wait
    // set calls into the server.
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
    engine::RefPtr<server::GameServer> simulation;
    Strings heard;
    std::vector<Value> records;
};

TEST_F(GameServerLoopbackTest, BeforeLaunchRequestsAreForwardedAndTheFullNotificationLaunches) {
    connect();
    server.answer(10, 100001, Value::map({{"rs", 0}}));
    sendNet(10, 100001, upgrade(1, 1));
    ASSERT_TRUE(pumpUntilAnswered(10, 100001));
    EXPECT_EQ(heard, Strings{"10 100001 0"})
        << "nothing is simulated: the server's answer is delivered";
    // 16 s is past the 15 s after which an unanswered request is repeated, so a count still at 1
    // shows that the answer cancelled the repeat.
    step(16);
    pump.pumpFrames(4);
    EXPECT_EQ(received(100001), 1u) << "an answered request is not sent again";

    const Value speedUp =
        Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}, {"useType", 1}});
    // No answer is set for 100004, so the request stays open. 14.5 s is short of the limit, one
    // second more crosses it, and 20 s after that would show a third sending if the repeat
    // recurred.
    sendNet(10, 100004, speedUp);
    ASSERT_TRUE(pump.pumpUntil([&] { return received(100004) == 1; }, 200));
    step(14.5);
    pump.pumpFrames(4);
    EXPECT_EQ(received(100004), 1u);
    step(1);
    ASSERT_TRUE(pump.pumpUntil([&] { return received(100004) == 2; }, 200)) << "again at 15 s";
    step(20);
    pump.pumpFrames(4);
    EXPECT_EQ(received(100004), 2u) << "once per send";

    heard.clear();
    records.clear();
    launchModel();
    EXPECT_TRUE(game->netChannel().waitEntries().empty());
    step(5);
    pump.pumpFrames(4);
    EXPECT_EQ(received(20000), 1u) << "the waited request was answered, so never sent again";
    EXPECT_TRUE(services->gameConfig().isConnected);
    // launchModel() ends with the timer push, so the last record is that notification, and its two
    // timeInfos are the two default timers.
    const Value notification = records.back();
    EXPECT_TRUE(notification["fromAllServer"].asBool());
    EXPECT_EQ(notification["timeInfos"].size(), 2u) << "unfiltered";
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getBuildings().size(), 7u);
    EXPECT_EQ(level(9, 2), 9);
    EXPECT_TRUE(model().get<server::TimerdbProxy>().isHasTypeId(3, 9, 2));
}

TEST_F(GameServerLoopbackTest, LocalRepliesComeFirstAndTheServersAnswersAreWeighed) {
    connect();
    launchModel(city({attr(202, 15), attr(120, 4)}));
    server.answer(10, 100001, Value::map({{"rs", 0}}));
    heard.clear();
    // sendNet() is followed by no pumping before the checks below, so whatever heard holds by then
    // was produced inside the call. The unchanged request count confirms that the server had no
    // part in it.
    const std::size_t before = server.requests().size();
    sendNet(10, 100001, upgrade(1, 1));
    EXPECT_EQ(heard, (Strings{"2 20002 -", "3 30000 -", "2 20007 -", "10 100001 0", "2 20002 -"}));
    auto& role = static_cast<game::RoleProxy&>(*game->getProxy("Role"));
    // The role began with 15 of attribute 202, so the upgrade cost 11. The remaining 4 cause the
    // local refusal in the next step.
    EXPECT_EQ(role.getRoleAttrValue(202), 4) << "the role proxy has the spent iron";
    EXPECT_EQ(server.requests().size(), before) << "all of it before the request left";
    // Without this wait the count below would hold trivially, since the server's answer might not
    // have arrived yet.
    ASSERT_TRUE(pumpUntilAnswered(10, 100001));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "10 100001 0"), 1)
        << "the agreeing answer is not delivered";
    EXPECT_EQ(received(100000), 0u);

    // Four iron left: the barracks is refused here, built there.
    server.answer(
        10, 100000,
        Value::map({{"rs", 1},
                    {"buildingInfos", Value::list({building(1, 1, 3, 360), building(9, 2, 10),
                                                   building(4, 8, 2)})}}));
    heard.clear();
    journal.clear();
    // The server still answers 100001 with rs 0 from above, while the simulation says -4. The
    // mismatch is logged once and makes the simulation ask for the buildings with 100000.
    sendNet(10, 100001, upgrade(9, 2));
    EXPECT_EQ(heard, Strings{"10 100001 -4"});
    EXPECT_EQ(journal, Strings{"sys 资源不足，无法升级"}) << "the local code's text";
    ASSERT_TRUE(pumpUntilHeard("10 100000 1"))
        << "the buildings asked for again reach the listeners";
    EXPECT_EQ(logged("=======客户端的操作逻辑rs与服务器不一致！cmd:100001"), 1u);
    EXPECT_EQ(received(100000), 1u);
    EXPECT_EQ(heard, (Strings{"10 100001 -4", "10 100000 1"})) << "the server's 0 is not delivered";
    EXPECT_EQ(level(9, 2), 10) << "the model took the server's buildings";
    // Three is the length of the list in the server's answer, so the model's buildings are
    // replaced, not merged.
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getBuildings().size(), 3u);

    // Paid with gold here, refused there: the player sees the refusal.
    server.answer(10, 100001, Value::map({{"rs", -4}}));
    // "10 100001 -4" was already heard in the step before, so without clearing the wait below
    // would end before the server's refusal came.
    heard.clear();
    journal.clear();
    sendNet(10, 100001, upgrade(4, 8, 2));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "10 100001 0"), 1);
    ASSERT_TRUE(pumpUntilHeard("10 100001 -4"));
    EXPECT_EQ(journal, Strings{"sys 资源不足，无法升级"}) << "the refusal's text";
    // The total is 2 because the earlier mismatch already caused one such request.
    EXPECT_TRUE(pump.pumpUntil([&] { return received(100000) == 2; }, 200));
}

TEST_F(GameServerLoopbackTest,
       TheClientCountdownTriggersThePassAndThePaidAutoUpgradeStopsTheSimulation) {
    connect();
    launchModel();
    server.answer(10, 100001, Value::map({{"rs", 0}}));
    sendNet(10, 100001, upgrade(1, 1));
    // The answer has to arrive before time is moved on. An open request would be sent again after
    // 15 s and spoil the total of 2 expected for 100001 further down.
    ASSERT_TRUE(pumpUntilAnswered(10, 100001));
    heard.clear();
    records.clear();
    // The pass may come a tick after the countdown's end, while the upgrade has a second left.
    step(362);
    // Guards the iterator arithmetic below, which is undefined with fewer than three entries. Only
    // the tail is compared, as timers that ran out earlier may have left lines before it.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(Strings(heard.end() - 3, heard.end()),
              (Strings{"3 30000 -", "2 20007 -", "10 100000 0"}));
    EXPECT_EQ(records.back()["buildingInfos"][0]["level"].asInt(), 4) << "the command centre rose";
    EXPECT_EQ(level(1, 1), 4);
    EXPECT_EQ(level(9, 2), 10) << "the barracks' level-up ran out at 60 s";

    heard.clear();
    sendNet(10, 100011, Value::map());
    sendNet(10, 100001, upgrade(4, 8));
    EXPECT_TRUE(heard.empty()) << "while the paid auto-upgrade runs nothing is simulated";
    ASSERT_TRUE(
        pump.pumpUntil([&] { return received(100011) == 1 && received(100001) == 2; }, 200));
    // The clock is more than 362 s past NOW, so timers built on NOW + 30 would already be over
    // when pushed.
    const int64_t now = model().serverTime();
    server.push(3, 30000,
                servertest::timerNotify(
                    {timer(3, 4, 8, now + 30, 30), timer(39, 0, 0, now + 14400, 14400)}));
    // The first 30000 came from launchModel(), so the push just made is the second.
    ASSERT_TRUE(pumpUntilAnswered(3, 30000, 2));
    EXPECT_EQ(records.back()["timeInfos"].size(), 2u);
    EXPECT_TRUE(model().get<server::TimerdbProxy>().isHasTypeId(3, 4, 8))
        << "the server's timers replace the store";
    // This timer was due at NOW + 900 and had not run out, so its absence comes from the
    // replacement and not from expiry.
    EXPECT_FALSE(model().get<server::TimerdbProxy>().isHasTypeId(13, 2, 0));

    // Fetched before the change, because afterwards getCurState() no longer leads to the state
    // whose slot is checked.
    framework::GameStateInterface* state = game->getCurState();
    send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
    EXPECT_EQ(state->getGameServer(), nullptr) << "the state's end empties its slot";
    EXPECT_EQ(simulation->getModule(10), nullptr) << "and finalizes the simulation";
}

}  // namespace
}  // namespace apptest
