/*
 * FakeGame ties the fakes together: it owns the channel, the state, the audio, the effect queue
 * and the SDK manager, and hands them out through the game interface. It also gives the state a
 * pointer back to itself, so a proxy asked of the state is looked up in the game's map. Tests set
 * the public fields before running the code and read the recorded lists afterwards.
 */
#pragma once
// Stand-ins for the shell's game object, network channel and game state, as
// far as the framework's base classes use them: the channel and the state
// record what they were asked to do; the game's audio plays on a null backend;
// the effect queue runs on the services' timers for the fake state, and the
// SDK calls go to the services' host.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameServerInterface.h"
#include "framework/module/GameStateInterface.h"
#include "framework/module/NetChannelInterface.h"
#include "game/manager/AudioManager.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/SDKManager.h"
#include "game/manager/Services.h"

namespace frameworktest {

// Nothing goes out; calls are appended to one list per kind. Order is kept within a list, but not
// between, say, sent and loading.
class FakeChannel : public framework::NetChannelInterface {
public:
    void onSend(const engine::Value& request) override { sent.push_back(request); }
    void errorCodeHandler(int64_t cmdId, const engine::Value& record) override {
        errorCodes.push_back(std::to_string(cmdId) + " " + record.toJson());
    }
    void showLoading() override { loading.push_back("show"); }
    void hideLoading() override { loading.push_back("hide"); }
    void deliver(int mId, int64_t cmdId, const engine::Value& record) override {
        // Packs the three arguments into one map, so a test can compare a delivery with a single
        // Value.
        delivered.push_back(engine::Value::map({{"mId", mId}, {"cmdId", cmdId}, {"data", record}}));
    }
    std::vector<engine::Value> sent;
    std::vector<std::string> errorCodes;
    std::vector<std::string> loading;
    std::vector<engine::Value> delivered;
};

// Actions go into the one list calls, so a test can check their order across methods. Plain
// questions such as getLayer or isModuleShow leave no entry there.
class FakeState : public framework::GameStateInterface {
public:
    void showSysMessage(const std::string& content, const engine::Value&, int) override {
        calls.push_back("showSysMessage " + content);
    }
    void showLoading(const std::string& text, const engine::Value&) override {
        calls.push_back("showLoading " + text);
    }
    void hideLoading(const engine::Callback&) override { calls.push_back("hideLoading"); }
    component::UIMessageBox* showMessageBox(const std::string& content, const engine::Callback& ok,
                                            const engine::Callback&, const std::string&,
                                            const std::string&) override {
        calls.push_back("showMessageBox " + content);
        // Kept so that a test can confirm the box itself by calling lastOk. The second callback
        // isn't kept, so cancelling can't be played this way.
        lastOk = ok;
        return messageBox;
    }
    engine::Node* getLayer(const std::string&) override { return layer; }
    bool isModuleShow(const std::string& name) const override { return name == shownModule; }
    std::string getCurShowModuleName() const override { return shownModule; }
    void openModulePanel(const std::string& moduleName, const std::string& panelName) override {
        calls.push_back("openModulePanel " + moduleName + " " + panelName);
    }
    framework::GameInterface* getGame() override { return game; }
    framework::BasicProxy* getProxy(const std::string& key) override;
    framework::BasicModule* getModule(const std::string&) override { return nullptr; }
    void setMask(bool on) override { calls.push_back(on ? "setMask on" : "setMask off"); }
    void hideAllLayerExcept(const std::string& a, const std::string& b) override {
        calls.push_back("hideAllLayerExcept " + a + " " + b);
    }
    void resetLayers() override { calls.push_back("resetLayers"); }
    void resetInitState() override { calls.push_back("resetInitState"); }
    void gameLogout() override { calls.push_back("gameLogout"); }
    // A real state always has a kit: a suite whose code reaches it sets one.
    framework::UiKit& getUiKit() override {
        if (!uiKit) {
            // ADD_FAILURE marks the test as failed but doesn't leave the function. The throw does,
            // as there is no kit to return a reference to.
            ADD_FAILURE() << "the fake state was asked for its UI kit and has none";
            throw std::logic_error("FakeState has no UI kit");
        }
        return *uiKit;
    }
    bool isGuideRunning() const override { return false; }
    void triggerGuide(int guideId, bool force) override {
        // For example "triggerGuide 5 force", or "triggerGuide 5" without force.
        calls.push_back("triggerGuide " + std::to_string(guideId) + (force ? " force" : ""));
    }
    framework::GameServerInterface* getGameServer() override { return gameServer.get(); }
    void setGameServer(const engine::RefPtr<framework::GameServerInterface>& server) override {
        // Holds a reference, so the raw pointer from getGameServer stays valid until another
        // server is set or the state goes.
        gameServer = server;
    }

    std::vector<std::string> calls;
    // What showMessageBox hands back.
    component::UIMessageBox* messageBox = nullptr;
    // The confirmation of the last box asked for.
    engine::Callback lastOk;
    std::string shownModule;
    // What every layer name gives; none unless the test sets one.
    engine::Node* layer = nullptr;
    // Set by FakeGame's constructor. It stays null when a suite uses the state alone, and getProxy
    // then returns null.
    framework::GameInterface* game = nullptr;
    framework::UiKit* uiKit = nullptr;  // set by the suites that build panels
    engine::RefPtr<framework::GameServerInterface> gameServer;
};

// Members are built in the order of their declaration and destroyed in reverse, and several take
// earlier ones as arguments. Reordering them would hand out references to objects that don't exist
// yet.
class FakeGame : public framework::GameInterface {
    // First: the audio below plays on its files and clock.
    game::Services& _services;

public:
    explicit FakeGame(game::Services& services) : _services(services) {
        // Runs once all members are built, so the queue's init gets a finished state.
        state.game = this;
        effects->init(&state);
    }
    // The queue lets go of the state while the state still exists, as members are destroyed after
    // this body.
    ~FakeGame() override { effects->finalize(); }

    framework::GameStateInterface* getCurState() override { return &state; }
    framework::NetChannelInterface* getNetChannel() override { return &channel; }
    framework::BasicProxy* getProxy(const std::string& key) override {
        // Uses find, so asking for an unknown key gives null and adds no entry. The map doesn't
        // own its proxies: the test must keep them alive.
        auto it = proxies.find(key);
        return it == proxies.end() ? nullptr : it->second;
    }
    game::Services& services() override { return _services; }
    game::AudioManager& audioManager() override { return audio; }
    game::EffectQueueManager& effectQueueManager() override { return *effects; }
    game::SDKManager& sdkManager() override { return sdk; }

    FakeChannel channel;
    FakeState state;
    std::map<std::string, framework::BasicProxy*> proxies;
    engine::MainQueue mainQueue;
    // A plain pointer for tests to look at the backend. The unique_ptr in audioEngine's
    // initializer takes ownership, so it must not be deleted here and is valid only as long as the
    // engine keeps it.
    engine::NullAudioBackend* audioBackend = new engine::NullAudioBackend();
    engine::AudioEngine audioEngine{_services.files(), mainQueue,
                                    std::unique_ptr<engine::AudioBackend>(audioBackend)};
    game::AudioManager audio{audioEngine, _services.gameConfig(), _services.clock()};
    engine::RefPtr<game::EffectQueueManager> effects =
        engine::make<game::EffectQueueManager>(_services.timerManager());
    game::SDKManager sdk{_services};
};

// inline lets several test sources include this header without defining the function twice.
inline framework::BasicProxy* FakeState::getProxy(const std::string& key) {
    return game ? game->getProxy(key) : nullptr;
}

}  // namespace frameworktest
