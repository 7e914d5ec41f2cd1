/*
 * Runs one game state: its scene and layers, its registry of modules, and the popups, timers and
 * messages they share. An open event passes the sub-package check and the texture preload before
 * showModule creates or reuses the module; closing hides it, and finalizing removes it from the
 * registry. _moduleList holds what exists, _showModuleMap what counts as open, and _showModuleList
 * the opening order that decides which screens are visible. enter must run before other calls,
 * because it sets the game and the message centre. finalize takes the state apart in roughly the
 * reverse order, and update releases modules left hidden too long.
 */
#include "game/states/GameBaseState.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/TimelineCache.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/event/MsgCenter.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicProxy.h"
#include "game/Game.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

namespace {

// Carries a name alone; the source module, extra message and callback fields are absent.
engine::Value moduleRecord(const std::string& name) { return engine::Value::map({{"moduleName", name}}); }

// The scenes the toolbar switches the city with.
bool isScene(const std::string& name) {
    return name == ModuleName::MapModule || name == ModuleName::LegionSceneModule;
}

// Modules on the top and pop-up layers, whose visibility resetModuleView leaves alone.
bool spared(const framework::BasicModule& m) {
    return m.uiLayerName == ModuleLayer::UI_TOP_LAYER || m.uiLayerName == ModuleLayer::UI_POP_LAYER;
}

}  // namespace

GameBaseState::GameBaseState(std::string kind, std::string name)
    : BaseState(std::move(kind)), _name(std::move(name)) {}

GameBaseState::~GameBaseState() = default;

// Whole seconds of wall time, shared by the loading view's minimum time and the idle release.
int64_t GameBaseState::nowSeconds() const { return _game->services().clock().wallSeconds(); }

// The owner must be the Game: the cast is used at once without a check. _isExit is cleared here so
// that a state entered again accepts delayed calls.
void GameBaseState::enter(engine::Ref* owner, const engine::Value& /*data*/) {
    _isExit = false;
    _game = dynamic_cast<Game*>(owner);
    _msgCenter = &_game->getMsgCenter();
    initialize();
}

// The managers come first, then the scene, the listeners and the modules. Until createScene has
// run there is no _gameLayer, so a message or loading view asked for by a manager's init is
// dropped. The debug hook comes last because it attaches to a layer.
void GameBaseState::initialize() {
    Services& services = _game->services();
    _game->sdkManager().setGameState(this);
    services.countDownManager().init();
    _game->httpRequestManager().init();
    services.timerManager().init();
    _game->moduleJumpManager().init(*this, *_msgCenter);
    // The reward manager needs the role data and is left without init when no such proxy exists.
    if (auto* role = proxy<RoleAccess>()) _game->rewardManager().init(*role);
    _game->effectQueueManager().init(this);
    if (GuideRunner* guides = _game->guides()) guides->init(*this);
    createScene();
    addEventHandler();
    registerModules();
    addDebugConsoleHook();
}

void GameBaseState::createScene() {
    _gameScene = engine::Scene::create();
    engine::Director& director = _game->director();
    // With a scene already running, the old one is replaced and its textures are marked for
    // release. The first scene has nothing before it to release.
    if (director.getRunningScene()) {
        director.replaceScene(_gameScene);
        screenDropped();
    } else {
        director.runWithScene(_gameScene);
    }
    _gameLayer = std::make_unique<GameLayer>(_gameScene.get());
}

void GameBaseState::addDebugConsoleHook() {
    if (!_game->services().host().isDevelopmentPlatform()) return;
    _debugKeyListener = engine::EventListenerKeyboard::create();
    _debugKeyListener->onKeyReleased = [this](engine::KeyCode key) { onDebugKey(key); };
    // The listener is tied to the pop-up layer, so finalize removes it before that layer goes.
    _game->director().getTouchDispatcher().addEventListenerWithSceneGraphPriority(
        _debugKeyListener, _gameLayer->getLayer(GameLayer::popLayer));
}

void GameBaseState::onDebugKey(engine::KeyCode key) {
    if (key != engine::KeyCode::D) return;
    // Each release of D makes a new console in place of the one before.
    _debugConsole = createDebugConsole();
    // An error inside the console is reported and the state goes on.
    engine::guarded("debug console", [this] { _debugConsole->init(*this); });
}

void GameBaseState::exit(engine::Ref* /*owner*/, const engine::Value& /*data*/) {
    _isExit = true;
    finalize();
}

// Can run twice, or before enter. The steps above the second guard bear repetition, and once
// _gameLayer has been reset the guard ends any further call.
void GameBaseState::finalize() {
    _isExit = true;
    _screenDroppedAt.reset();
    // The frame check is bound to this state and must not fire after it has been taken apart.
    if (_game)
        _game->director().getScheduler().unschedule(
            engine::Callback::of<&GameBaseState::unloadDroppedScreen>(this));
    if (_gameServer) {
        _gameServer->finalize();
        _gameServer = nullptr;
    }
    if (!_game || !_gameLayer) return;
    // The listeners go first, so that a module finalized below cannot open or close another one
    // through this state's events.
    removeHandler();
    if (GuideRunner* guides = _game->guides()) guides->finalize();
    _game->layoutReader().animations().releaseAll();
    _game->engine().audio.stopAllEffects();
    _game->engine().audio.stopBackgroundMusic();
    if (auto* armatures = engine::ArmatureDataManager::current()) armatures->clear();
    if (auto* timelines = engine::TimelineCache::current()) timelines->clear();
    if (_uiSysMessage) _uiSysMessage->finalize();
    _uiSysMessage = nullptr;
    if (_uiLoading) _uiLoading->finalize();
    _uiLoading.reset();
    if (_uiDownloading) _uiDownloading->finalize();
    _uiDownloading.reset();
    // The list holds life records, not the boxes: the object is null once a box has gone, and the
    // cast then skips it.
    for (const auto& life : _messageBoxes) {
        if (auto* box = dynamic_cast<component::UIMessageBox*>(life->object)) box->finalize();
    }
    _messageBoxes.clear();
    _debugConsole.reset();
    // The copy keeps the loop valid and the modules alive even if a finalizer changes the
    // registry.
    const auto modules = _moduleList;
    for (const auto& [name, module] : modules) {
        // A registered module that was never initialised has nothing to take apart.
        if (!module->isInit) continue;
        framework::logger::error("~~~~~~~~~释放模块~~~:%s~~~~~~", name);
        module->finalize();
    }
    _game->componentUtils().finalize();
    _moduleList.clear();
    _showModuleMap.clear();
    _showFreeModuleMap.clear();
    _moduleConfigMap.clear();
    _showModuleList.clear();
    // Removed while the layer it is attached to still exists.
    if (_debugKeyListener) {
        _game->director().getTouchDispatcher().removeEventListener(_debugKeyListener.get());
        _debugKeyListener = nullptr;
    }
    // The layers go after the modules and popups that were placed on them.
    _gameLayer->finalize();
    _gameLayer.reset();
    Services& services = _game->services();
    // The managers are finalized after the modules, whose own finalizers can therefore still reach
    // them.
    services.countDownManager().finalize();
    _game->httpRequestManager().finalize();
    services.timerManager().finalize();
    _game->moduleJumpManager().finalize();
    _game->rewardManager().finalize();
    _game->effectQueueManager().finalize();
    _gameScene = nullptr;
}

// Whatever is added here must be removed in removeHandler with the same group, event and method,
// or the message centre would keep calling a state that has ended.
void GameBaseState::addEventHandler() {
    _msgCenter->addEventListener(std::string(AppEvent::MODULE_EVENT),
                                 std::string(AppEvent::MODULE_OPEN_EVENT),
                                 engine::Callback::of<&GameBaseState::showModuleCheck>(this));
    _msgCenter->addEventListener(std::string(AppEvent::MODULE_EVENT),
                                 std::string(AppEvent::MODULE_LOADING_OPEN_EVENT),
                                 engine::Callback::of<&GameBaseState::showModuleByLoading>(this));
    _msgCenter->addEventListener(std::string(AppEvent::MODULE_EVENT),
                                 std::string(AppEvent::MODULE_CLOSE_EVENT),
                                 engine::Callback::of<&GameBaseState::closeModule>(this));
    _msgCenter->addEventListener(std::string(AppEvent::MODULE_EVENT),
                                 std::string(AppEvent::MODULE_FINALIZE_EVENT),
                                 engine::Callback::of<&GameBaseState::finalizeModule>(this));
    _msgCenter->addEventListener(std::string(AppEvent::STATE_EVENT),
                                 std::string(AppEvent::STATE_CHANGE_EVENT),
                                 engine::Callback::of<&GameBaseState::changeState>(this));
}

// Each callback is built again from the same method and object, which is how the centre recognises
// the one to remove.
void GameBaseState::removeHandler() {
    _msgCenter->removeEventListener(std::string(AppEvent::MODULE_EVENT),
                                    std::string(AppEvent::MODULE_OPEN_EVENT),
                                    engine::Callback::of<&GameBaseState::showModuleCheck>(this));
    _msgCenter->removeEventListener(
        std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_LOADING_OPEN_EVENT),
        engine::Callback::of<&GameBaseState::showModuleByLoading>(this));
    _msgCenter->removeEventListener(std::string(AppEvent::MODULE_EVENT),
                                    std::string(AppEvent::MODULE_CLOSE_EVENT),
                                    engine::Callback::of<&GameBaseState::closeModule>(this));
    _msgCenter->removeEventListener(std::string(AppEvent::MODULE_EVENT),
                                    std::string(AppEvent::MODULE_FINALIZE_EVENT),
                                    engine::Callback::of<&GameBaseState::finalizeModule>(this));
    _msgCenter->removeEventListener(std::string(AppEvent::STATE_EVENT),
                                    std::string(AppEvent::STATE_CHANGE_EVENT),
                                    engine::Callback::of<&GameBaseState::changeState>(this));
}

// ---- the registry

void GameBaseState::registerModule(const std::string& name,
                                   const engine::RefPtr<framework::BasicModule>& module) {
    // Name, message centre and state are set before the module is first shown. Registering a name
    // again replaces the module held under it.
    _moduleList[name] = module;
    module->name = name;
    module->setMsgCenter(_msgCenter);
    module->setGameState(this);
}

void GameBaseState::addModuleConfig(const std::string& name, const std::string& url, int extras) {
    // A second call for the same name overwrites the first.
    _moduleConfigMap[name] = {url, extras};
}

// An unknown name gives an empty string, which showModule treats as a module that does not exist.
std::string GameBaseState::getModuleConfig(const std::string& name) const {
    auto it = _moduleConfigMap.find(name);
    return it == _moduleConfigMap.end() ? std::string() : it->second.url;
}

// The key of the module's sub-package; 0, also given for an unknown name, means there is nothing
// to check.
int GameBaseState::getModuleExtraConfig(const std::string& name) const {
    auto it = _moduleConfigMap.find(name);
    return it == _moduleConfigMap.end() ? 0 : it->second.extras;
}

std::vector<std::string> GameBaseState::getShowModuleNameList() const {
    std::vector<std::string> names;
    // The names come in the map's order, not in the order of opening.
    for (const auto& [name, module] : _showModuleMap) names.push_back(name);
    return names;
}

// Finds hidden modules as well as open ones; null until the module's first opening has registered
// it.
framework::BasicModule* GameBaseState::getModule(const std::string& moduleName) {
    auto it = _moduleList.find(moduleName);
    return it == _moduleList.end() ? nullptr : it->second.get();
}

bool GameBaseState::isModuleShow(const std::string& moduleName) const {
    return _showModuleMap.count(moduleName) > 0;
}

// The name opened last. A source module hidden by the one it opened stays in this list, although
// isModuleShow says no for it.
std::string GameBaseState::getCurShowModuleName() const {
    return _showModuleList.empty() ? std::string() : _showModuleList.back();
}

framework::GameInterface* GameBaseState::getGame() { return _game; }

framework::BasicProxy* GameBaseState::getProxy(const std::string& key) {
    return _game ? _game->getProxy(key) : nullptr;
}

// ---- opening

void GameBaseState::showModuleCheck(const engine::Value& record) {
    const std::string name = record["moduleName"].asText();
    // A full package already holds every module, so its key is 0 and the check is skipped.
    const int key = _game->services().gameConfig().isFullPackage ? 0 : getModuleExtraConfig(name);
    // The downloader is fetched, and so created, only when a check is really needed. Without a
    // downloader in the setup the module is loaded directly.
    SubPackageCheck* check = key == 0 || _game->services().host().isDevelopmentPlatform() ? nullptr
                                                                                          : getUIDownloading();
    if (!check) {
        preLoadModule(record);
        return;
    }
    check->checkModule(
        name,
        engine::Callback::bind(
            this, [this, record](const engine::Value& ok) { afterSubPackageCheck(record, ok.asBool()); },
            "checkModule"),
        key);
}

// Continues the opening once the check has answered; on a failure it only logs, and the module
// stays closed.
void GameBaseState::afterSubPackageCheck(const engine::Value& record, bool ok) {
    if (ok) {
        preLoadModule(record);
        return;
    }
    framework::logger::error("=============模块：%s  分包出现错误==========", record["moduleName"].asText());
}

SubPackageCheck* GameBaseState::getUIDownloading() {
    // Created on first need and kept until finalize; null when the setup provides no factory.
    if (!_uiDownloading && _game->setup().downloader) _uiDownloading = _game->setup().downloader(*this);
    return _uiDownloading.get();
}

// Textures are loaded ahead only for the first opening of a module listed in ModuleLoadMap. One
// already registered, or without an entry, is shown at once.
void GameBaseState::preLoadModule(const engine::Value& record) {
    const std::string name = record["moduleName"].asText();
    const ModuleLoadEntry* entry = ModuleLoadMap::find(name);
    if (!entry || _moduleList.count(name)) {
        showModule(record);
        return;
    }
    // The loading view covers the wait; afterPreload arranges for it to be hidden.
    showLoading("", engine::Value());
    std::vector<std::string> textures(entry->textures.begin(), entry->textures.end());
    std::vector<std::string> plists(entry->plists.begin(), entry->plists.end());
    _game->textureManager().preLoadImage(
        textures, plists, engine::Callback::bind(this, [this, record] { afterPreload(record); }, "preLoadModule"));
}

void GameBaseState::afterPreload(const engine::Value& record) {
    // The preload can end after the state was left, when the layers and registry are gone.
    if (_isExit) return;
    showModule(record);
    // Scheduled whether or not showModule opened anything, so a refused module does not leave the
    // loading view up.
    _game->services().timerManager().addOnce(
        HIDE_LOADING_AFTER_PRELOAD_MS, engine::Callback::of<&GameBaseState::hideLoadingAfterPreload>(this), this);
}

// Gives the timer a method without arguments that it can be bound to.
void GameBaseState::hideLoadingAfterPreload() { hideLoading(engine::Callback()); }

// Creates or reuses the module, closes the open ones it displaces, records it as open and shows
// it. Opening one that is already open only updates its source and raises it.
void GameBaseState::showModule(const engine::Value& record) {
    const std::string name = record["moduleName"].asText();
    if (auto* role = proxy<RoleAccess>()) {
        // A function not yet open for this role ends the opening silently. Without role data the
        // check is skipped.
        if (!_game->services().configData().isFuncOpen(*role, name)) return;
    }
    framework::logger::info("--打开模块:%s---", name);
    engine::RefPtr<framework::BasicModule> module(getModule(name));
    if (!module) {
        const std::string url = getModuleConfig(name);
        // The class name is what follows the last dot: "a.b.MapModule" gives "MapModule". Without
        // a dot, rfind returns npos, adding 1 wraps it to 0, and the whole text is used.
        const std::string className = url.substr(url.rfind('.') + 1);
        auto factory = _game->setup().modules.find(className);
        // An empty url and a class without a factory are handled alike: log it, bring the city
        // back if need be, and register nothing.
        if (url.empty() || factory == _game->setup().modules.end()) {
            framework::logger::error("%s--模块不存在---", name);
            keepTheCityFor(name);
            return;
        }
        module = factory->second(_name);
        registerModule(name, module);
    }
    // Set before the already-open check, so closing returns to whichever module asked last.
    module->srcModule = record["srcModule"].asText();
    module->srcExtraMsg = record["srcExtraMsg"];
    bool ordered = false;
    // An initialised module is raised here, even when it is already open and the method ends just
    // below. A new one is raised after its first showModule.
    if (module->isInit) {
        autoSetZOrder(*module);
        ordered = true;
    }
    if (isModuleShow(name)) {
        framework::logger::info("--模块已打开:%s---", name);
        return;
    }
    // closeModule erases from _showModuleMap, so the loop runs over a copy.
    const auto shown = _showModuleMap;
    for (const auto& [otherName, other] : shown) {
        if (otherName == name) continue;
        // A module closes those of its own level or higher. If neither FREE_LEVEL nor SUPER_LEVEL
        // is involved, opening level 2 closes open modules of levels 2 and 3 and keeps level 1.
        if (other->moduleLevel >= module->moduleLevel && other->moduleLevel != ModuleLevel::FREE_LEVEL &&
            other->moduleLevel != ModuleLevel::SUPER_LEVEL) {
            closeModule(moduleRecord(otherName));
        }
    }
    // Entered before the module is shown, so isModuleShow already says yes while it sets itself
    // up.
    _showModuleMap[name] = module.get();
    _showModuleList.push_back(name);
    module->showModule(record["extraMsg"], engine::Callback(), record["isPerLoad"].asBool());
    // Without a show animation the covered screens can be hidden at once. Otherwise that waits
    // SHOW_DELAY_MS, so they remain behind the new module while it comes in.
    if (module->showActionType == ModuleShowType::NONE) {
        resetModuleView(true);
    } else {
        _game->services().timerManager().addOnce(
            SHOW_DELAY_MS, engine::Callback::of<&GameBaseState::delayResetModuleView>(this), this);
    }
    if (!ordered) autoSetZOrder(*module);
    if (!module->srcModule.empty()) {
        if (framework::BasicModule* src = getModule(module->srcModule)) {
            // The source stops counting as open at once but is hidden only after the delay. Its
            // name stays in _showModuleList, so it keeps its place when closing this module brings
            // it back.
            _showModuleMap.erase(module->srcModule);
            engine::RefPtr<framework::BasicModule> keep(src);
            _game->services().timerManager().addOnce(
                SHOW_DELAY_MS, engine::Callback::bind(src, [src] { src->hideModule(); }, "hideSourceModule"), this);
        }
    }
    // Remembered separately so that resetInitState can close the free modules.
    if (module->moduleLevel == ModuleLevel::FREE_LEVEL) _showFreeModuleMap[name] = 1;
    // Despite its name it runs last, after the module has been shown; it is not called when the
    // opening was refused or the module was already open.
    const engine::Callback beforeCall = record["beforeCall"].asFunction();
    if (beforeCall) beforeCall();
}

// The city may have closed for the scene, and the toolbar has switched to it:
// a frame later, when the screen that asked for it has had its say (role
// creation closes right after asking), the city comes back unless a
// full-screen module covers the screen.
void GameBaseState::keepTheCityFor(const std::string& missingScene) {
    // Only the Scene state has the city to return to, and only the two toolbar scenes take its
    // place.
    if (_name != GameStates::Scene || !isScene(missingScene)) return;
    _game->services().timerManager().addOnce(
        0, engine::Callback::of<&GameBaseState::returnToTheCity>(this), this);
}

void GameBaseState::returnToTheCity() {
    // The state may have been left between the request and this call.
    if (_isExit) return;
    for (const auto& [name, module] : _showModuleMap)
        if (module->isFullScreen) return;
    // Sent as an ordinary open event, so the city passes the same checks as any other module.
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     moduleRecord(std::string(ModuleName::MainSceneModule)));
}

// A registered module is shown at once. A new one waits LOADING_OPEN_DELAY_MS and then takes the
// full path, sub-package check included.
void GameBaseState::showModuleByLoading(const engine::Value& record) {
    if (getModule(record["moduleName"].asText())) {
        showModule(record);
        return;
    }
    _game->services().timerManager().addOnce(
        LOADING_OPEN_DELAY_MS,
        engine::Callback::bind(this, [this, record] { showModuleCheck(record); }, "showModuleByLoading"), this);
}

// Raises a module above those ordered before it by giving it the next number: after one at 5, the
// next gets 6. Modules on other layers keep their order.
void GameBaseState::autoSetZOrder(framework::BasicModule& module) {
    if (module.uiLayerName != ModuleLayer::UI_3_LAYER) return;
    ++_startLocalZOrder;
    module.setLocalZOrder(_startLocalZOrder);
}

// The form without arguments that the show timer needs; keepTop is true because the module has
// just been shown.
void GameBaseState::delayResetModuleView() { resetModuleView(true); }

// Finds the topmost full-screen module in the opening order and hides what lies below it. For A
// (full), B, C (full), D, the top is C: A and B are hidden unless spared, and D is left alone.
// With no full-screen module, every listed one that is not spared is made visible.
void GameBaseState::resetModuleView(bool keepTop) {
    if (_name != GameStates::Scene) return;
    int top = -1;
    // Searched from the end, so the full-screen module opened last is found first.
    for (int i = static_cast<int>(_showModuleList.size()) - 1; i >= 0; --i) {
        framework::BasicModule* m = getModule(_showModuleList[static_cast<std::size_t>(i)]);
        if (m && m->isFullScreen) {
            top = i;
            break;
        }
    }
    // After a close, the new top may still be hidden from when it was covered, so it is shown
    // again. An opening passes keepTop and leaves the top to its own showing.
    if (top >= 0 && !keepTop) getModule(_showModuleList[static_cast<std::size_t>(top)])->setVisible(true);
    // Stops short of the top; modules opened above it keep their present visibility.
    const int end = top >= 0 ? top : static_cast<int>(_showModuleList.size());
    for (int i = 0; i < end; ++i) {
        framework::BasicModule* m = getModule(_showModuleList[static_cast<std::size_t>(i)]);
        if (m && !spared(*m)) m->setVisible(top < 0);
    }
}

// ---- closing

void GameBaseState::removeFromStack(const std::string& name) {
    // Removes only the earliest entry. A name can stand here twice when a source module, no longer
    // counted as open, is opened again.
    for (auto it = _showModuleList.begin(); it != _showModuleList.end(); ++it) {
        if (*it == name) {
            _showModuleList.erase(it);
            return;
        }
    }
}

void GameBaseState::removeFromStackAll(const std::string& name) {
    // Every entry goes, because the module itself is leaving the registry and its name would lead
    // nowhere.
    std::erase(_showModuleList, name);
}

// Brings back the module that opened the closing one, with the message kept from that opening.
// Nothing happens if there was no source or it has since been released.
void GameBaseState::showSourceModule(framework::BasicModule& closing) {
    framework::BasicModule* src = closing.srcModule.empty() ? nullptr : getModule(closing.srcModule);
    if (!src) return;
    _showModuleMap[closing.srcModule] = src;
    // Calls the module directly, not this state's showModule, so no other module is closed and the
    // name is not listed again.
    src->showModule(closing.srcExtraMsg);
}

// Hides a module and returns to its source. It stays registered, so the next opening reuses it
// until update finds it idle for too long.
void GameBaseState::closeModule(const engine::Value& record) {
    const std::string name = record["moduleName"].asText();
    framework::logger::info("--关闭模块:%s---", name);
    // Holds the module through the delayed hide below, even if the registry lets it go in the
    // meantime.
    engine::RefPtr<framework::BasicModule> module(getModule(name));
    if (!module) {
        framework::logger::error("%s--模块不存在---", name);
        return;
    }
    _showModuleMap.erase(name);
    removeFromStack(name);
    framework::BasicModule* src = module->srcModule.empty() ? nullptr : getModule(module->srcModule);
    showSourceModule(*module);
    // Visibility is worked out after the hide, once the name has already left the stack.
    auto hide = [this, module] {
        module->hideModule();
        resetModuleView(false);
    };
    // A source that comes back with an animation gets SHOW_DELAY_MS first; until then the closing
    // module stays up, so no gap shows.
    if (src && src->showActionType != ModuleShowType::NONE) {
        _game->services().timerManager().addOnce(SHOW_DELAY_MS,
                                                 engine::Callback::bind(this, hide, "closeModule"), this);
    } else {
        hide();
    }
    if (module->moduleLevel == ModuleLevel::FREE_LEVEL) _showFreeModuleMap.erase(name);
}

// Closes and destroys in one step: unlike closeModule it drops the module from the registry, so
// the next opening builds a new one.
void GameBaseState::finalizeModule(const engine::Value& record) {
    const std::string name = record["moduleName"].asText();
    framework::logger::info("--~~~~关闭释放模块:%s-~~~~~~~--", name);
    engine::RefPtr<framework::BasicModule> module(getModule(name));
    if (!module) {
        framework::logger::error("%s--模块不存在---", name);
        return;
    }
    _showModuleMap.erase(name);
    removeFromStackAll(name);
    module->finalize();
    // The local reference keeps the module alive past this line, for its source and level are
    // still read below.
    _moduleList.erase(name);
    screenDropped();
    resetModuleView(false);
    showSourceModule(*module);
    if (module->moduleLevel == ModuleLevel::FREE_LEVEL) _showFreeModuleMap.erase(name);
}

void GameBaseState::changeState(const engine::Value& record) {
    // An unknown state name changes nothing.
    if (framework::BaseState* state = _game->getState(record["stateName"].asText())) _game->changeState(state);
}

// ---- released screens

void GameBaseState::screenDropped() {
    // Notes the current frame. Another drop while a release is pending moves the mark forward, so
    // the wait starts again.
    _screenDroppedAt = _game->director().getTotalFrames();
    // Checked every frame: once a frame's sweep has freed the screen's nodes
    // (whichever phase of a frame, or no frame, let them go), the uploads go,
    // before the next screen's own come in.
    _game->director().getScheduler().schedule(
        engine::Callback::of<&GameBaseState::unloadDroppedScreen>(this),
        engine::Scheduler::Options{}, this);
}

void GameBaseState::unloadDroppedScreen() {
    // Waits until more than one frame has passed: dropped in frame 100, it returns in 100 and 101
    // and unloads in 102.
    if (_screenDroppedAt && _game->director().getTotalFrames() <= *_screenDroppedAt + 1) return;
    _game->director().getScheduler().unschedule(
        engine::Callback::of<&GameBaseState::unloadDroppedScreen>(this));
    // With nothing pending, the check has just unscheduled itself and is done.
    if (!_screenDroppedAt) return;
    _screenDroppedAt.reset();
    _game->engine().graphics.textures().unloadUnused();
}

// ---- timed release

void GameBaseState::update() {
    if (_isExit) return;
    const int64_t now = nowSeconds();
    // The names are collected first because timeFinalizeModule erases from _moduleList, which
    // would break the loop over it.
    std::vector<std::string> idle;
    for (const auto& [name, module] : _moduleList) {
        const ModuleLoadEntry* entry = ModuleLoadMap::find(name);
        // Only hidden modules with a load entry, marked for timed release and closed at least
        // once, can expire. With a time of 60 and a close at 1000, it stays at 1060 and goes at
        // 1061.
        if (entry && module->isHideModule && module->isTimeFinalize && module->lastCloseTime > 0 &&
            now - module->lastCloseTime > entry->time) {
            idle.push_back(name);
        }
    }
    for (const auto& name : idle) timeFinalizeModule(name);
}

// The name must be registered and have a load entry, for both are used unchecked; update picks
// only such names. No source module is brought back, since this one was already hidden.
void GameBaseState::timeFinalizeModule(const std::string& name) {
    framework::logger::info("--~timeFinalizeModule~~~关闭释放模块:%s-~~~~~~~--", name);
    engine::RefPtr<framework::BasicModule> module(getModule(name));
    _showModuleMap.erase(name);
    removeFromStackAll(name);
    module->finalize();
    _moduleList.erase(name);
    screenDropped();
    const ModuleLoadEntry* entry = ModuleLoadMap::find(name);
    engine::Graphics& graphics = _game->engine().graphics;
    // Undoes the preload: the sprite frames go first, then the textures. The module has left the
    // registry, so its next opening loads them again.
    for (auto plist : entry->plists) graphics.spriteFrames().removeSpriteFramesFromFile(std::string(plist));
    for (auto texture : entry->textures) graphics.textures().removeTextureForKey(std::string(texture));
}

// ---- state services

void GameBaseState::showSysMessage(const std::string& content, const engine::Value& colour, int fontSize) {
    // Before the scene exists, or after finalize, the message is dropped.
    if (!_gameLayer) return;
    // One message view is made on first use and shared by all later messages.
    if (!_uiSysMessage) {
        _uiSysMessage = engine::make<component::UISysMessage>(_game->uiServices(),
                                                            _gameLayer->getLayer(GameLayer::popLayer));
    }
    // A size of 0 or less is passed as an empty Value, meaning that none was given.
    _uiSysMessage->show(content, colour, fontSize > 0 ? engine::Value(fontSize) : engine::Value());
}

void GameBaseState::showLoading(const std::string& text, const engine::Value& type) {
    if (!_gameLayer) return;
    if (!_uiLoading) {
        _uiLoading = std::make_unique<component::UILoading>(_game->uiServices(),
                                                            _gameLayer->getLayer(GameLayer::popLayer));
    }
    // Each call restarts the minimum showing time, even when the view is already up.
    _loadingTime = nowSeconds();
    _uiLoading->show(text, type);
}

// Hides the loading view, but not before it has been up for LOADING_MIN_SECONDS, and calls `then`
// after the hide. If no loading view was ever made, it returns without calling `then`.
void GameBaseState::hideLoading(const engine::Callback& then) {
    if (!_uiLoading) return;
    const double elapsed = static_cast<double>(nowSeconds() - _loadingTime);
    auto hide = [this, then] {
        // Checked again because finalize may have destroyed the view during the delay.
        if (_uiLoading) _uiLoading->hide();
        if (then) then();
    };
    if (elapsed >= LOADING_MIN_SECONDS) {
        hide();
        return;
    }
    // The rest of the minimum, rounded to whole milliseconds: with a minimum of 1.5 s and 1 s
    // elapsed, 500 ms remain.
    const auto delayMs = static_cast<int64_t>((LOADING_MIN_SECONDS - elapsed) * 1000 + 0.5);
    _game->services().timerManager().addOnce(delayMs, engine::Callback::bind(this, hide, "hideLoading"), this);
}

component::UIMessageBox* GameBaseState::showMessageBox(const std::string& content, const engine::Callback& ok,
                                                       const engine::Callback& cancel, const std::string& okTitle,
                                                       const std::string& cancelTitle) {
    // Callers must expect null when the state has no layers.
    if (!_gameLayer) return nullptr;
    // An open box keeps itself alive until one of its buttons frees it.
    auto box = engine::make<component::UIMessageBox>(_game->uiServices(),
                                                     _gameLayer->getLayer(GameLayer::uiTopLayer));
    box->show(content, ok, cancel, okTitle, cancelTitle);
    // Forgets boxes that are already gone, so the list does not grow with every message.
    std::erase_if(_messageBoxes, [](const auto& life) { return life->object == nullptr; });
    _messageBoxes.push_back(box->life());
    // The pointer does not own the box, so it must not be used once a button has closed it.
    return box.get();
}

void GameBaseState::openModulePanel(const std::string& moduleName, const std::string& panelName) {
    // An open module is also in the registry, because both release paths erase it from both maps;
    // that is why getModule needs no null check here.
    if (!isModuleShow(moduleName)) return;
    if (framework::BasicPanel* panel = getModule(moduleName)->getPanel(panelName)) panel->show();
}

engine::Node* GameBaseState::getLayer(const std::string& layerName) {
    // Null before the scene is created and after finalize, so callers must check.
    return _gameLayer ? _gameLayer->getLayer(layerName) : nullptr;
}

void GameBaseState::setMask(bool on) {
    if (_gameLayer) _gameLayer->setMask(on);
}

void GameBaseState::hideAllLayerExcept(const std::string& keep1, const std::string& keep2) {
    if (_gameLayer) _gameLayer->hideAllLayerExcept(keep1, keep2);
}

void GameBaseState::resetLayers() {
    if (_gameLayer) _gameLayer->resetLayers();
}

// Needs the message centre set by enter; the caller must remove the listener with the same group,
// event and callback.
void GameBaseState::addEventListener(const engine::Value& group, const engine::Value& event,
                                     const engine::Callback& fn) {
    _msgCenter->addEventListener(group, event, fn);
}

void GameBaseState::removeEventListener(const engine::Value& group, const engine::Value& event,
                                        const engine::Callback& fn) {
    _msgCenter->removeEventListener(group, event, fn);
}

void GameBaseState::addProxyEventListener(const std::string& proxyName, const std::string& event,
                                          const engine::Callback& fn) {
    // An unknown proxy name is ignored, so the listener is simply not added.
    if (framework::BasicProxy* proxy = getProxy(proxyName)) proxy->addEventListener(event, fn);
}

void GameBaseState::removeProxyEventListener(const std::string& proxyName, const std::string& event,
                                             const engine::Callback& fn) {
    if (framework::BasicProxy* proxy = getProxy(proxyName)) proxy->removeEventListener(event, fn);
}

void GameBaseState::sendNotification(const engine::Value& group, const engine::Value& event,
                                     const engine::Value& data) {
    _msgCenter->sendNotification(group, event, data);
}

// Sends nothing by itself: it wraps the command in one record and raises NET_SEND_DATA for the
// network side to pick up.
void GameBaseState::sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record) {
    sendNotification(
        std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SEND_DATA),
        engine::Value::map({{"moduleId", moduleId}, {"cmdId", cmdId}, {"obj", record}}));
}

bool GameBaseState::isGuideRunning() const {
    // Also answers no before enter and when the game has no guide runner.
    GuideRunner* guides = _game ? _game->guides() : nullptr;
    return guides && guides->isStartGuide();
}

void GameBaseState::triggerGuide(int guideId, bool force) {
    if (GuideRunner* guides = _game ? _game->guides() : nullptr) guides->trigger(guideId, force);
}

void GameBaseState::gameEventLog(int64_t eventId) {
    sendServerMessage(1, 10002, engine::Value::map({{"eventId", eventId}}));
}

// The account name is cleared and the SDK logged out first, then the connection is told to close,
// and the Game's own logout comes last.
void GameBaseState::gameLogout() {
    _game->services().gameConfig().accountName = "";
    _game->sdkManager().sdkLogOut();
    sendNotification(std::string(AppEvent::NET_EVENT),
                     std::string(AppEvent::NET_HAND_CLOSE_CONNECT), engine::Value::map());
    _game->gameLogout();
}

void GameBaseState::resetInitState() {
    // Closing a free module erases it from this map, so the loop runs over a copy.
    const auto free = _showFreeModuleMap;
    for (const auto& [name, flag] : free) {
        // The role info and the toolbar stay open through the reset.
        if (name == ModuleName::RoleInfoModule || name == ModuleName::ToolbarModule) continue;
        sendNotification(std::string(AppEvent::MODULE_EVENT),
                         std::string(AppEvent::MODULE_CLOSE_EVENT), moduleRecord(name));
    }
    // The city itself stays open; only its two building panels are hidden, if they exist.
    if (framework::BasicModule* city = getModule(std::string(ModuleName::MainSceneModule))) {
        for (const char* panel : {"BuildingUpPanel", "BuildingCreatePanel"}) {
            if (framework::BasicPanel* p = city->getPanel(panel)) p->hide();
        }
    }
}

framework::UiKit& GameBaseState::getUiKit() { return _game->uiKit(); }

}  // namespace game
