/*
 * Builds the services of a run in dependency order inside the constructor, then routes time and
 * messages to the proxies. The one-second tick and a received message both walk a copy of the
 * proxy list in registration order, and role data that proxies take in steps is drained before the
 * next message is handed out. Construction only selects the first state; startGame() enters it.
 * finalize() undoes the wiring while the services still exist, since the members are destroyed
 * only after it.
 */
#include "game/Game.h"

#include <malloc.h>

#include <algorithm>

#include "component/IconPopups.h"
#include "engine/host/Host.h"
#include "engine/scene/Director.h"
#include "framework/log/Logger.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/CityAccess.h"
#include "game/states/LoginState.h"
#include "game/states/SceneState.h"
#include "game/states/UpdateState.h"

namespace game {

// Keeps references to `services` and `setup`, so both must outlive this Game. Much of the body
// depends on its order: a service is made before whatever is given a reference to it.
Game::Game(Services& services, const GameSetup& setup, GameEngine engine)
    : Ref("Game"),
      _services(services),
      _setup(setup),
      _engine(std::move(engine)),
      _rewards(services.configData()) {
    _cityDialogs = setup.cityDialogs;
    GameConfig& config = _services.gameConfig();
    config.startGameTime = _services.clock().wallSeconds();
    readDeviceInfo();
    _sdk = std::make_unique<SDKManager>(_services);
    const GameBuildSettings& build = _services.buildSettings();
    _sdk->initSDKInfo(engine::Value::map({
        {"appid", build.appid},
        {"appKey", build.appKey},
        {"merchantId", "1"},
        {"md5Key", build.md5Key},
        {"gameIdForQuen", build.gameIdForQuen},
        {"gameNameForQuen", "Ravelor IOS正版"},
    }));
    // Has to follow readDeviceInfo(): the choice to show the frame statistics reads the
    // packageInfo stored there.
    applyEngineSettings();

    // Kept in a member because finalize() needs the same callback to unschedule it.
    _gameSecondSchedule = engine::Callback::of<&Game::onSecond>(this);
    engine::Scheduler::Options every;
    every.interval = 1;
    every.scaled = false;
    _services.scheduler().schedule(_gameSecondSchedule, every, this);

    _msgCenter = std::make_unique<framework::MsgCenter>();
    auto transport = _setup.transports.find(_setup.transport);
    _netChannel = engine::make<NetChannel>(_services, transport == _setup.transports.end()
                                                          ? nullptr
                                                          : transport->second(_engine.director));
    _netChannel->setMsgCenter(_msgCenter.get(), this);
    // The channel connects on demand: this event leads to onStartConnect(), which launches it.
    _msgCenter->addEventListener(engine::Value(std::string(AppEvent::NET_EVENT)),
                                 engine::Value(std::string(AppEvent::NET_START_CONNECT)),
                                 engine::Callback::of<&Game::onStartConnect>(this));
    _http = std::make_unique<engine::HttpClient>(_engine.director);
    _httpRequests = std::make_unique<HttpRequestManager>(*_http);
    _effectQueue = engine::make<EffectQueueManager>(_services.timerManager());
    _textures = std::make_unique<TextureManager>(_services.files(), _engine.graphics,
                                                 _services.timerManager());
    _audio = std::make_unique<AudioManager>(_engine.audio, config, _services.clock());
    _audio->installNativeHooks(_services.host());
    _layoutReader = std::make_unique<engine::LayoutReader>(_services.files());
    // Takes the audio manager and the layout reader's animations, so both have to be made above.
    _componentUtils = engine::make<component::ComponentUtils>(_services.timerManager(), *_audio,
                                                              config, _layoutReader->animations());
    _filterWords = std::make_unique<FilterWordManager>(_services.configData());
    _spineModelPool = engine::make<component::SpineModelPool>(
        _services.timerManager(), _services.files(), _engine.director.getClock());
    _spineEffectPool = engine::make<component::SpineEffectPool>(
        _services.timerManager(), _services.files(), _engine.director.getClock());
    // Dereferences the pointers on the spot, so a service added to this list must be made before
    // this line.
    _uiServices = std::make_unique<component::UiServices>(component::UiServices{
        *_layoutReader, *_textures, _services.timerManager(), *_componentUtils, _services.files(),
        *_audio, *_filterWords, _services.configData(), _services.random(), *_spineModelPool,
        *_spineEffectPool});
    _uiKit = std::make_unique<component::GameUiKit>(*_uiServices);
    _versionManager = std::make_unique<VersionManager>(_services.files());
    // The factory gets a Game that has no states, proxies or telemetry yet: getProxy() would
    // answer null, and getCurBaseState() would go through a state machine that is still null.
    if (_setup.guides) _guides = _setup.guides(*this);

    buildStates();
    // The order of this table, not of the setup's map, fixes the registration order and with it
    // the order in which proxies see messages and ticks. A key without a factory is skipped, and a
    // factory whose key is not in the table is not called.
    for (const auto& entry : GameProxyMap::entries) {
        auto factory = _setup.proxies.find(std::string(entry.key));
        if (factory != _setup.proxies.end()) registerProxy(factory->second());
    }
    _zorbLog = std::make_unique<ZorbLog>(_services, _services.phoneInfo().getPhoneInfo(), build);
    _zorbLog->logActiveLog();
}

// Finalises before any member is destroyed, so proxies and states shut down while the centre and
// the UI services are still there.
Game::~Game() { finalize(); }

// Parses the device text into a map. Text that does not parse to a map is logged here, which is
// why the parser's own logging is off, and is replaced by an empty map, so the defaults below
// apply: packageInfo 1 and localVersion 0.
void Game::readDeviceInfo() {
    GameConfig& config = _services.gameConfig();
    engine::JsonLimits limits;
    limits.logFailure = false;
    std::string why;
    engine::Value record = engine::parseJson(_services.phoneInfo().readDeviceText(), &why, limits);
    if (!record.isMap()) {
        framework::logger::error("~~~~~~~initPhoneInfo解析失败~~~~~~~~~~~~~~~");
        record = engine::Value::map();
    }
    // Without a token from the SDK a typed account logs in as anyone: only a
    // build that allows it lets the device record switch that mode on.
    if (!_services.buildSettings().allowAutoLoginDebug) record.set("autoLoginDebug", false);
    // Stored only after autoLoginDebug has been settled, so the phone information never holds a
    // value the build does not allow.
    _services.phoneInfo().init(record, _engine.director.getFrameSize());
    config.setPackageInfo(static_cast<int>(record["packageInfo"].asInt(1)));
    config.localVersion = record["localVersion"].asInt(0);
}

void Game::applyEngineSettings() {
    const GameConfig& config = _services.gameConfig();
    // The director takes seconds per frame: a frameRate of 60 gives about 0.0167.
    _engine.director.setAnimationInterval(1.0 / config.frameRate);
    // A phone's screen is filled and what overflows is cut; a desktop window of
    // any shape shows the whole design area with bars beside it, so nothing of
    // the role bar or the toolbar is lost to a window the player resized.
    _engine.director.setDesignResolutionSize(
        engine::Size(engine::Director::DESIGN_WIDTH, engine::Director::DESIGN_HEIGHT),
        _services.host().isDevelopmentPlatform() ? engine::ResolutionPolicy::ShowAll
                                                 : engine::ResolutionPolicy::NoBorder);
    // Kinds 2, 4 and 5 hide the statistics line; the default kind 1 shows it.
    const int kind = config.packageInfo;
    if (_engine.showStats) _engine.showStats(kind != 2 && kind != 4 && kind != 5);
}

void Game::buildStates() {
    _stateMap["Login"] = engine::make<LoginState>();
    _stateMap["Scene"] = engine::make<SceneState>();
    _stateMap["UpdateState"] = engine::make<UpdateState>();
    // Runs after the built-in states are stored, so an extra state registered as "Login" would
    // replace the built-in one.
    for (const auto& [name, factory] : _setup.extraStates) _stateMap[name] = factory();
    _stateMachine = std::make_unique<framework::StateMachine>(this);
    // Both conditions are needed: with the flag set but no "Test" state registered, the run still
    // starts in "UpdateState".
    const bool test = _setup.isOpenTestState && _stateMap.count("Test");
    _stateMachine->setCurState(_stateMap[test ? "Test" : "UpdateState"].get());
}

void Game::startGame() {
    framework::BaseState* first = _stateMachine->getCurState();
    if (first) first->enter(this, engine::Value());
}

// The flag is set before any work, so a second call, such as the destructor's after an explicit
// one, returns at once.
void Game::finalize() {
    if (_finalized) return;
    _finalized = true;
    // The tick stops first, so update() cannot reach states or proxies that are already finalised.
    _services.scheduler().unschedule(_gameSecondSchedule);
    _netChannel->finalize();
    _stateMachine->finalize();
    // The popups pointer refers to one of the proxies, so it is dropped before they are finalised
    // and released.
    _componentUtils->setIconPopups(nullptr);
    for (auto& proxy : _proxyList) proxy->finalize();
    _msgCenter->finalize();
    _componentUtils->finalize();
    // The map holds plain pointers into objects that the list owns, so it is emptied first.
    _proxyMap.clear();
    _proxyList.clear();
    _stateMap.clear();
    _stateMachine->setCurState(nullptr);
}

void Game::reLoadGame() {
    if (_engine.reLoadGame) _engine.reLoadGame();
}

// Null both when no state is current and when the current one does not implement the interface.
framework::GameStateInterface* Game::getCurState() {
    return dynamic_cast<framework::GameStateInterface*>(_stateMachine->getCurState());
}

// False at each missing link: no current state, no scene module in it, or a module that does not
// offer CityAccess.
bool Game::isCityEntered() {
    framework::GameStateInterface* state = getCurState();
    auto* city = dynamic_cast<CityAccess*>(
        state ? state->getModule(std::string(ModuleName::MainSceneModule)) : nullptr);
    return city && city->isEnterScene();
}

bool Game::isSceneStateCurrent() const {
    const auto* state = dynamic_cast<const GameBaseState*>(getCurBaseState());
    return state && state->getName() == GameStates::Scene;
}

void Game::exitApp() { _sdk->exitApp(); }

// Looks up by the name a proxy reports through getProxyName(), which need not be the key its
// factory was found under. An unknown name gives null.
framework::BasicProxy* Game::getProxy(const std::string& key) {
    auto it = _proxyMap.find(key);
    return it == _proxyMap.end() ? nullptr : it->second;
}

framework::BaseState* Game::getState(const std::string& name) const {
    auto it = _stateMap.find(name);
    return it == _stateMap.end() ? nullptr : it->second.get();
}

void Game::changeState(framework::BaseState* state) { _stateMachine->changeState(state); }

// The centre and the Game are set before registerNetEvents(), so a proxy can use both while it
// registers.
void Game::registerProxy(const engine::RefPtr<framework::BasicProxy>& proxy) {
    proxy->setMsgCenter(_msgCenter.get());
    proxy->setGame(this);
    proxy->registerNetEvents();
    // A store that answers the icons' detail taps answers them for the Game's life.
    if (auto* popups = dynamic_cast<component::IconPopups*>(proxy.get()))
        _componentUtils->setIconPopups(popups);
    // With two proxies of the same name, lookups find the later one, but the list keeps both alive
    // and both go on receiving messages and ticks.
    _proxyMap[proxy->getProxyName()] = proxy.get();
    _proxyList.push_back(proxy);
}

// Finishes the stepped role data first, so a handler does not see half of it. If one proxy needs
// three steps and another one, the loop takes three rounds. It relies on syncStep() clearing
// syncPending() in the end; otherwise it would not return.
void Game::recvNet(int64_t cmdId, const engine::Value& data) {
    while (isRecvPending()) takeRecvStep();
    // Copies: a handler may not change the list, but a proxy must stay alive through its turn.
    const auto proxies = _proxyList;
    for (const auto& proxy : proxies) proxy->syncNetRecv(cmdId, data);
    // A second pass, so that every proxy has handled the message before the first
    // afterInitSyncData() runs and may read from another proxy.
    if (cmdId == AppEvent::NET_M2_C20000) {
        for (const auto& proxy : proxies) proxy->afterInitSyncData();
    }
    if (cmdId == AppEvent::NET_M3_C30103) {
        for (const auto& proxy : proxies) proxy->resetCountSyncData();
    }
}

bool Game::isRecvPending() const {
    return std::any_of(_proxyList.begin(), _proxyList.end(),
                       [](const auto& proxy) { return proxy->syncPending(); });
}

void Game::takeRecvStep() {
    const auto proxies = _proxyList;
    for (const auto& proxy : proxies) {
        // Asked again for each proxy, since those that are done must not be stepped further while
        // others still are.
        if (proxy->syncPending()) proxy->syncStep();
    }
}

// Walks the live list, unlike the other passes, so resetAttr() must not register a proxy.
void Game::gameLogout() {
    for (const auto& proxy : _proxyList) proxy->resetAttr();
}

void Game::onSecond() { update(); }

void Game::onStartConnect() { _netChannel->lanuch(); }

// Proxies tick before the state, so the state works with this second's data. A current state that
// is not a GameBaseState gets no tick.
void Game::update() {
    const auto proxies = _proxyList;
    for (const auto& proxy : proxies) proxy->update();
    if (auto* state = dynamic_cast<GameBaseState*>(_stateMachine->getCurState())) state->update();
    // The counter is raised after the test, so from 0 the first report comes on the 22nd tick,
    // when it reads 21. The reset and the increment below leave it at 1, so later reports follow
    // every 21 ticks.
    if (_memoryTicks > MEMORY_REPORT_TICKS) {
        const struct mallinfo2 heap = mallinfo2();
        // uordblks counts allocated bytes, so 1048576 is printed as 1024.00 KB.
        framework::logger::error("---not-error--memory in use: %.2f KB",
                                 static_cast<double>(heap.uordblks) / 1024.0);
        framework::logger::info(std::string(51, '-'));
        _memoryTicks = 0;
    }
    ++_memoryTicks;
}

}  // namespace game
