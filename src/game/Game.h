#pragma once
// The application object, one per run of the game code (a reload builds a
// new one). It reads the device information, applies the engine settings,
// owns the notification centre, the state machine with the game states, one
// instance of every proxy, and the UI services the states and panels draw on
// (textures, audio, the layout reader, the touch operations and the UI kit),
// drives everything that counts in seconds through its one-second driver,
// and offers every received message to every proxy. It also owns the SDK
// calls, the HTTP client with the request service on it, the publisher
// telemetry, the reward groups and the effect queue; the states bind the
// per-state ones to themselves while they run.
//
// The engine parts (director, graphics caches, audio engine) belong to the
// executable and outlive every Game; the services context belongs to
// GameMain and is rebuilt with the Game on a reload.
//
// finalize() stops the driver and finalises the state machine (and with it
// the current state), every proxy and the centre, in that order; it is
// idempotent and runs from the destructor too.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/GameUiKit.h"
#include "component/SpineEffectPool.h"
#include "component/SpineModelPool.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphics.h"
#include "engine/ui/LayoutReader.h"
#include "framework/event/MsgCenter.h"
#include "framework/fms/StateMachine.h"
#include "framework/module/GameInterface.h"
#include "game/GameSetup.h"
#include "game/log/ZorbLog.h"
#include "game/manager/AudioManager.h"
#include "game/manager/CityDialogs.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/FilterWordManager.h"
#include "game/manager/HttpRequestManager.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/RewardManager.h"
#include "game/manager/SDKManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/VersionManager.h"
#include "game/net/NetChannel.h"
#include "game/net/NetChannelHost.h"
#include "game/net/ProtoFiles.h"

namespace game {

// The engine parts a Game draws on.
struct GameEngine {
    engine::Director& director;
    engine::Graphics& graphics;
    engine::AudioEngine& audio;
    // Shows or hides the frame-statistics line; may be empty (no renderer).
    std::function<void(bool)> showStats;
    // Rebuilds the game after a patch (the boot's reLoadGame); may be empty.
    std::function<void()> reLoadGame;
};

class Game : public engine::Ref, public framework::GameInterface, public NetChannelHost {
public:
    // The memory line is written on the tick after this many.
    static constexpr int MEMORY_REPORT_TICKS = 20;

    Game(Services& services, const GameSetup& setup, GameEngine engine);
    ~Game() override;

    // Enters the first state with this Game as owner.
    void startGame();
    void finalize();

    framework::MsgCenter& getMsgCenter() { return *_msgCenter; }
    // The current state as the framework sees it; null before startGame.
    framework::GameStateInterface* getCurState() override;
    // NetChannelHost: the city's entry flag is its scene module's.
    bool isCityEntered() override;
    bool isSceneStateCurrent() const override;
    void exitApp() override;
    framework::NetChannelInterface* getNetChannel() override { return _netChannel.get(); }
    NetChannel& netChannel() { return *_netChannel; }
    framework::BasicProxy* getProxy(const std::string& key) override;
    Services& services() override { return _services; }

    framework::BaseState* getCurBaseState() const { return _stateMachine->getCurState(); }
    // Null for a name without a state.
    framework::BaseState* getState(const std::string& name) const;
    // Nothing when `state` is current already.
    void changeState(framework::BaseState* state);

    void registerProxy(const engine::RefPtr<framework::BasicProxy>& proxy);
    // A message arriving while the role data is still taken in steps (only
    // the simulation delivers then) waits until it is whole.
    void recvNet(int64_t cmdId, const engine::Value& data) override;
    // Whether a proxy still takes the role data's lists.
    bool isRecvPending() const override;
    // One frame's share of each proxy still taking them.
    void takeRecvStep() override;
    // Logout: every proxy drops its data.
    void gameLogout();
    // The one-second tick.
    void update();

    engine::Director& director() { return _engine.director; }
    GameEngine& engine() { return _engine; }
    const GameSetup& setup() const { return _setup; }
    // The game protocol's descriptors, in the services' registry.
    ProtoFiles& protoFiles() { return _netChannel->protoFiles(); }
    TextureManager& textureManager() { return *_textures; }
    AudioManager& audioManager() override { return *_audio; }
    SDKManager& sdkManager() override { return *_sdk; }
    engine::HttpClient& httpClient() { return *_http; }
    HttpRequestManager& httpRequestManager() { return *_httpRequests; }
    ZorbLog& zorbLog() { return *_zorbLog; }
    component::ComponentUtils& componentUtils() { return *_componentUtils; }
    component::SpineModelPool& spineModelPool() { return *_spineModelPool; }
    component::SpineEffectPool& spineEffectPool() { return *_spineEffectPool; }
    engine::LayoutReader& layoutReader() { return *_layoutReader; }
    component::GameUiKit& uiKit() { return *_uiKit; }
    // What the overlays and boxes of the states draw on.
    component::UiServices& uiServices() { return *_uiServices; }
    // Bound to the current state while it runs.
    ModuleJumpManager& moduleJumpManager() { return _moduleJump; }
    CityDialogs& cityDialogs() { return _cityDialogs; }
    RewardManager& rewardManager() { return _rewards; }
    EffectQueueManager& effectQueueManager() override { return *_effectQueue; }
    // The tutorial's runner, or null when the setup makes none.
    GuideRunner* guides() { return _guides.get(); }
    VersionManager& versionManager() { return *_versionManager; }
    // Asks the boot to rebuild the game; this Game is finalised at once.
    void reLoadGame();
    // What lives as long as this run of the game code and no longer: the hot
    // update's watchdog retries and the sub-package groups downloaded.
    int& versionRetryNumber() { return _versionRetryNumber; }
    std::map<int, bool>& subcontractFinish() { return _subcontractFinish; }
    // Proxies in registration order.
    const std::vector<engine::RefPtr<framework::BasicProxy>>& proxies() const { return _proxyList; }

private:
    void onSecond();
    void onStartConnect();
    void readDeviceInfo();
    void applyEngineSettings();
    void buildStates();

    Services& _services;
    const GameSetup& _setup;
    GameEngine _engine;
    std::unique_ptr<framework::MsgCenter> _msgCenter;
    engine::RefPtr<NetChannel> _netChannel;
    std::unique_ptr<framework::StateMachine> _stateMachine;
    std::map<std::string, engine::RefPtr<framework::BaseState>> _stateMap;
    std::map<std::string, framework::BasicProxy*> _proxyMap;
    std::vector<engine::RefPtr<framework::BasicProxy>> _proxyList;
    std::unique_ptr<TextureManager> _textures;
    std::unique_ptr<AudioManager> _audio;
    std::unique_ptr<engine::LayoutReader> _layoutReader;
    engine::RefPtr<component::ComponentUtils> _componentUtils;
    engine::RefPtr<component::SpineModelPool> _spineModelPool;
    engine::RefPtr<component::SpineEffectPool> _spineEffectPool;
    std::unique_ptr<FilterWordManager> _filterWords;
    std::unique_ptr<component::UiServices> _uiServices;
    std::unique_ptr<component::GameUiKit> _uiKit;
    std::unique_ptr<SDKManager> _sdk;
    // The request service sends on the client, which is made before it and outlives it.
    std::unique_ptr<engine::HttpClient> _http;
    std::unique_ptr<HttpRequestManager> _httpRequests;
    std::unique_ptr<ZorbLog> _zorbLog;
    ModuleJumpManager _moduleJump;
    CityDialogs _cityDialogs;
    RewardManager _rewards;
    engine::RefPtr<EffectQueueManager> _effectQueue;
    std::unique_ptr<GuideRunner> _guides;
    std::unique_ptr<VersionManager> _versionManager;
    int _versionRetryNumber = 0;
    std::map<int, bool> _subcontractFinish;
    engine::Callback _gameSecondSchedule;
    int _memoryTicks = 0;
    bool _finalized = false;
};

}  // namespace game
