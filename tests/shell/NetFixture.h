#pragma once
// A game connected to the test game server, for the tests of the channel and
// the transceiver. Its "Test" state notes what the network asks of it: the
// system messages ("sys <text>"), the overlay ("loading <text>", and
// "hidden" once it is really gone, after its minimum display) and the boxes
// ("box <text>"), keeping the boxes to press their buttons. The transport is
// the one the setup names: the WebSocket over loopback, or the in-process
// test transport.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "InProcessTransport.h"
#include "ShellFixture.h"
#include "component/UIMessageBox.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPath.h"
#include "game/events/AppEvent.h"
#include "game/net/GameTransportRegistry.h"
#include "game/net/WebSocketTransport.h"
#include "game/states/GameBaseState.h"
#include "support/FramePump.h"
#include "support/TestGameServer.h"

namespace shelltest {

class RecordingState : public game::GameBaseState {
public:
    explicit RecordingState(std::vector<std::string>& journal, std::string name = "Test")
        : GameBaseState("RecordingState", std::move(name)), _journal(journal) {}
    void showSysMessage(const std::string& content, const engine::Value& colour,
                        int fontSize) override {
        _journal.push_back("sys " + content);
        GameBaseState::showSysMessage(content, colour, fontSize);
    }
    void showLoading(const std::string& text, const engine::Value& type) override {
        _journal.push_back("loading " + text);
        shownAt = getOwnerGame()->services().clock().monotonic();
        GameBaseState::showLoading(text, type);
    }
    void hideLoading(const engine::Callback& then) override {
        GameBaseState::hideLoading(engine::Callback::lambda([this, then] {
            _journal.push_back("hidden");
            hiddenAt = getOwnerGame()->services().clock().monotonic();
            if (then) then();
        }));
    }
    component::UIMessageBox* showMessageBox(const std::string& content, const engine::Callback& ok,
                                            const engine::Callback& cancel,
                                            const std::string& okTitle,
                                            const std::string& cancelTitle) override {
        _journal.push_back("box " + content);
        component::UIMessageBox* box =
            GameBaseState::showMessageBox(content, ok, cancel, okTitle, cancelTitle);
        boxes.push_back(box);
        return box;
    }

    std::vector<component::UIMessageBox*> boxes;
    double shownAt = -1;
    double hiddenAt = -1;

private:
    std::vector<std::string>& _journal;
};

class NetFixture : public ShellFixture {
public:
    explicit NetFixture(const std::string& transport = game::WebSocketTransport::NAME) {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        game::registerGameTransports(setup.transports);
        setup.transports[InProcessTransport::NAME] = InProcessTransport::factory(server);
        setup.transport = transport;
        setup.extraStates["Test"] = [this] {
            auto state = engine::make<RecordingState>(journal, stateName);
            recording = state.get();
            return engine::RefPtr<framework::BaseState>(state);
        };
        setup.isOpenTestState = true;
    }

    game::NetChannel& connect() {
        makeGame().startGame();
        services->gameConfig().server = server.host();
        services->gameConfig().port = server.port();
        send(game::AppEvent::NET_EVENT, game::AppEvent::NET_START_CONNECT, engine::Value());
        EXPECT_TRUE(pump.pumpUntil([this] { return services->gameConfig().isConnected; }, 200));
        return game->netChannel();
    }
    void request(int64_t mId, int64_t cmdId, engine::Value obj = engine::Value::map()) {
        game->netChannel().onSend(
            engine::Value::map({{"moduleId", mId}, {"cmdId", cmdId}, {"obj", obj}}));
    }
    bool pumpUntilRequests(std::size_t n) {
        return pump.pumpUntil([&] { return server.requests().size() >= n; }, 200);
    }
    // The N field of every frame the server read.
    std::vector<uint32_t> counts() const {
        std::vector<uint32_t> out;
        for (const auto& r : server.requests()) out.push_back(r.count);
        return out;
    }
    std::size_t seen(const std::string& line) const {
        return std::count(journal.begin(), journal.end(), line);
    }
    // Counts the deliveries of one message from the first call on.
    int& listen(int64_t mId, int64_t cmdId) {
        auto [entry, fresh] = delivered.try_emplace({mId, cmdId}, 0);
        int& count = entry->second;
        if (fresh) {
            game->getMsgCenter().addEventListener(engine::Value(mId), engine::Value(cmdId),
                                                  engine::Callback::lambda([&count] { ++count; }));
        }
        return count;
    }
    // Taps a button of a built box ("okBtn", "cancelBtn").
    void press(component::UIMessageBox* box, const std::string& name) {
        ASSERT_TRUE(box && box->isBuilt());
        engine::Widget* button = engine::findWidgetByPath(box->skin()->getRootNode(),
                                                          "UISecLvPanelBg/mainPanel/panel/" + name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Size size = button->getContentSize();
        stage.director.getTouchDispatcher().tap(
            button->convertToWorldSpace({size.width / 2, size.height / 2}));
        stage.director.stepFrame(0.010);
    }

    testsupport::TestGameServer server{stage.director};
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
    RecordingState* recording = nullptr;
    std::string stateName = "Test";  // the name the recording state answers to
    std::map<std::pair<int64_t, int64_t>, int> delivered;
};

}  // namespace shelltest
