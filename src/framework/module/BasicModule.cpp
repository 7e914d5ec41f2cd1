/*
 * Takes a screen through show and hide. showModule creates the root node on the first call and
 * then, at once or after a jump effect, reaches delayShowModule, which puts the root on its layer
 * and builds the module, or restores its subscriptions on a later show. After that the open hook
 * and the view run with the caller's data. hideModule makes the root invisible but leaves it on
 * its layer, so the next show skips the building step. Most other calls go through the game state
 * or the notification centre, and do nothing or return an empty result while that pointer is null.
 */
#include "framework/module/BasicModule.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/BasicView.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "framework/module/UiKit.h"
#include "game/const/GlobalConfig.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"

namespace framework {

namespace {
// How far to the side of its home position the root starts a slide; showAction gives it a sign.
constexpr double SLIDE_DISTANCE = 640;
constexpr double SLIDE_SECONDS = 0.2;
constexpr int LOW_LEVEL_Z_ORDER = 100;
constexpr int SUPER_LEVEL_Z_ORDER = 400;
constexpr int JUMP_EFFECT_Z_ORDER = 10000;
constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
}  // namespace

BasicModule::BasicModule(const std::string& /*stateName*/, std::string kind)
    : Ref(std::move(kind)) {}

BasicModule::~BasicModule() = default;

void BasicModule::finalize() {
    if (_view) _view->finalize();
}

// The pointer is stored before the null test, so passing null lets go of the current view and
// wires nothing.
void BasicModule::setView(const engine::RefPtr<BasicView>& view) {
    _view = view;
    if (!_view) return;
    _view->addEventListener(HIDE_SELF_EVENT,
                            engine::Callback::of<&BasicModule::onHideSelfHandler>(this));
    _view->addEventListener(SHOW_OTHER_EVENT,
                            engine::Callback::of<&BasicModule::onShowOtherHandler>(this));
}

// Does not hide anything itself: it posts a close request carrying this module's name and leaves
// the hiding to whoever handles the event.
void BasicModule::onHideSelfHandler() {
    sendNotification(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
                     engine::Value::map({{"moduleName", name}}));
}

// The value is passed on unopened, so a record ends up nested under the moduleName key.
void BasicModule::onShowOtherHandler(const engine::Value& moduleName) {
    sendNotification(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
                     engine::Value::map({{"moduleName", moduleName}}));
}

// Null until a game state is set and that state has a game, so callers test the result before use.
game::Services* BasicModule::services() const {
    GameInterface* game = _gameState ? _gameState->getGame() : nullptr;
    return game ? &game->services() : nullptr;
}

BasicProxy* BasicModule::getProxy(const std::string& key) const {
    return _gameState ? _gameState->getProxy(key) : nullptr;
}

// Unsubscribes but leaves both lists untouched, since showModuleResetEvent rebuilds the
// subscriptions from them. Proxies are looked up by name on each pass, and one that is not found
// is skipped.
void BasicModule::hideModuleRemoveEvent() {
    for (const auto& r : _moduleEventList) {
        if (_msgCenter) _msgCenter->removeEventListener(r.mainevent, r.subevent, r.fun);
    }
    for (const auto& r : _proxyEventList) {
        if (BasicProxy* proxy = getProxy(r.proxyName))
            proxy->removeEventListener(r.subevent, r.fun);
    }
}

// Replays both lists in the order the subscriptions were first made. It is the counterpart of
// hideModuleRemoveEvent and relies on that method having left the records in place.
void BasicModule::showModuleResetEvent() {
    for (const auto& r : _moduleEventList) {
        if (_msgCenter) _msgCenter->addEventListener(r.mainevent, r.subevent, r.fun);
    }
    for (const auto& r : _proxyEventList) {
        if (BasicProxy* proxy = getProxy(r.proxyName)) proxy->addEventListener(r.subevent, r.fun);
    }
}

void BasicModule::addEventListener(const engine::Value& mainEvent, const engine::Value& subEvent,
                                   const engine::Callback& fun, bool remember) {
    if (_msgCenter) _msgCenter->addEventListener(mainEvent, subEvent, fun);
    // Recorded even when there is no centre yet, so a later showModuleResetEvent can still
    // register it. With remember false a hide leaves the listener active, and the caller has to
    // remove it.
    if (remember) _moduleEventList.push_back({mainEvent, subEvent, fun});
}

void BasicModule::removeEventListener(const engine::Value& mainEvent, const engine::Value& subEvent,
                                      const engine::Callback& fun) {
    if (_msgCenter) _msgCenter->removeEventListener(mainEvent, subEvent, fun);
}

void BasicModule::addProxyEventListener(const std::string& proxyName, const std::string& subEvent,
                                        const engine::Callback& fun, bool remember) {
    if (BasicProxy* proxy = getProxy(proxyName)) proxy->addEventListener(subEvent, fun);
    // As with module events, the record is kept even if the proxy was not found just now.
    if (remember) _proxyEventList.push_back({proxyName, subEvent, fun});
}

void BasicModule::removeProxyEventListener(const std::string& proxyName,
                                           const std::string& subEvent,
                                           const engine::Callback& fun) {
    if (BasicProxy* proxy = getProxy(proxyName)) proxy->removeEventListener(subEvent, fun);
}

void BasicModule::sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                                   const engine::Value& data) {
    if (_msgCenter) _msgCenter->sendNotification(mainEvent, subEvent, data);
}

// Packs the three parts into one request under the keys moduleId, cmdId and obj. Nothing goes to
// the network from here; the request leaves as a notification.
void BasicModule::sendServerMessage(int moduleId, int64_t cmdId, const engine::Value& record) {
    delaySendServerMessage(
        engine::Value::map({{"moduleId", moduleId}, {"cmdId", cmdId}, {"obj", record}}));
}

// Adds no wait of its own despite the name: the notification is posted during this call.
void BasicModule::delaySendServerMessage(const engine::Value& request) {
    sendNotification(std::string(game::AppEvent::NET_EVENT),
                     std::string(game::AppEvent::NET_SEND_DATA), request);
}

void BasicModule::showModule(const engine::Value& data, const engine::Callback& then,
                             bool noAnimation) {
    // Set before any animation, so isModuleVisible() is already true while the jump effect still
    // plays.
    logicVisible = true;
    if (!parent) {
        parent = engine::Node::create();
        parent->setProperty("module", engine::Value(static_cast<const engine::Ref*>(this)));
    } else {
        // On a repeat show the old content is hidden until the remaining steps run, so it does not
        // appear ahead of the jump effect.
        parent->setVisible(false);
    }
    // Holds data and then by value because with an animation it runs from a timer, after
    // showModule has returned.
    auto rest = [this, data, then] {
        parent->setVisible(true);
        delayShowModule(data);
        if (then) then();
    };
    // The animated path returns early and hands the remaining steps to the timer. With
    // noAnimation, or another show type, they finish before showModule returns.
    if (showActionType == game::ModuleShowType::Animation && !noAnimation) {
        showModuleAnimation(engine::Callback::bind(this, rest, "BasicModule.showModule"));
        return;
    }
    rest();
}

void BasicModule::delayShowModule(const engine::Value& data) {
    // First show: the root joins its layer before initModule, which creates the view and
    // subscribes. Later shows re-add the remembered subscriptions instead, and only if hides drop
    // them. Both paths finish before onOpenModule, so the hook can count on active listeners.
    if (!_onLayer) {
        // Looked up by module name, so name has to be set before the first show.
        isTimeFinalize = game::ModuleLoadMap::find(name) != nullptr;
        addToLayer();
        initModule();
    } else if (hideRemoveEvent) {
        showModuleResetEvent();
    }
    // Just these two levels change the z-order; at another level the root keeps the one it has.
    if (moduleLevel == game::ModuleLevel::LOW_LEVEL) parent->setLocalZOrder(LOW_LEVEL_Z_ORDER);
    if (moduleLevel == game::ModuleLevel::SUPER_LEVEL) parent->setLocalZOrder(SUPER_LEVEL_Z_ORDER);
    isHideModule = false;
    // Runs before the view's hook, so for LEFT and RIGHT the root is already shifted and sliding
    // when onShowView starts.
    onOpenModule(data);
    if (_view) _view->onShowView(data);
}

void BasicModule::hideModule() {
    logicVisible = false;
    // A module that was never shown has no root; it just gets logicVisible cleared, and no close
    // time or hooks.
    if (!parent) return;
    if (game::Services* s = services()) lastCloseTime = s->clock().wallSeconds();
    isHideModule = true;
    parent->setVisible(false);
    // The view closes while the remembered subscriptions are still active; onHideModule runs after
    // they are dropped when hideRemoveEvent is set. Moving these calls changes which events each
    // hook can still receive.
    if (_view) _view->onCloseView();
    if (hideRemoveEvent) hideModuleRemoveEvent();
    onHideModule();
}

void BasicModule::resetInitState() {
    if (_gameState) _gameState->resetInitState();
}

void BasicModule::setVisible(bool visible) {
    if (parent) parent->setVisible(visible);
}

void BasicModule::setLocalZOrder(int z) {
    if (parent) parent->setLocalZOrder(z);
}

// An override that does not call this base version loses the slide.
void BasicModule::onOpenModule(const engine::Value& /*data*/) {
    if (showActionType == game::ModuleShowType::LEFT ||
        showActionType == game::ModuleShowType::RIGHT) {
        showAction();
    }
}

void BasicModule::onModuleLoadComplete() { setVisible(true); }

// Asks the root node, not logicVisible. During the jump effect of a repeat show it is false
// although isModuleVisible() is true.
bool BasicModule::isVisible() const { return parent && parent->isVisible(); }

void BasicModule::initModule() { isInit = true; }

void BasicModule::addToLayer() {
    engine::Node* layer = getCurLayer();
    if (layer) layer->addChild(parent);
    // Set whether or not a layer was found, so delayShowModule does not run initModule a second
    // time.
    _onLayer = true;
}

engine::Node* BasicModule::getLayer(const std::string& layerName) const {
    return _gameState ? _gameState->getLayer(layerName) : nullptr;
}

void BasicModule::hideAllLayerExcept(const std::string& keep1, const std::string& keep2) {
    if (_gameState) _gameState->hideAllLayerExcept(keep1, keep2);
}

void BasicModule::resetLayers() {
    if (_gameState) _gameState->resetLayers();
}

void BasicModule::gameLogout() {
    if (_gameState) _gameState->gameLogout();
}

bool BasicModule::isModuleShow(const std::string& moduleName) const {
    return _gameState && _gameState->isModuleShow(moduleName);
}

BasicPanel* BasicModule::getPanel(const std::string& panelName) {
    return _view ? _view->getPanel(panelName) : nullptr;
}

engine::Node* BasicModule::getWidget(const std::string& panelName, const std::string& widgetName,
                                     bool force) {
    // The running slide blocks the lookup even with force, which lifts just the panel visibility
    // test below.
    if (!_view || _runShowModuleAction) return nullptr;
    BasicPanel* panel = _view->getPanel(panelName);
    if (!panel || (!panel->isVisible() && !force)) return nullptr;
    return panel->getStoredWidget(widgetName);
}

void BasicModule::resetWidget(const std::string& panelName, const std::string& widgetName) {
    if (!_view) return;
    if (BasicPanel* panel = _view->getPanel(panelName)) panel->resetStoredWidget(widgetName);
}

BasicModule* BasicModule::getModule(const std::string& moduleName) const {
    return _gameState ? _gameState->getModule(moduleName) : nullptr;
}

BasicPanel* BasicModule::getModulePanel(const std::string& moduleName,
                                        const std::string& panelName) const {
    BasicModule* module = getModule(moduleName);
    return module ? module->getPanel(panelName) : nullptr;
}

void BasicModule::setLocalData(const std::string& key, const engine::Value& value, bool global) {
    if (game::Services* s = services()) s->localDB().setValueForKey(key, value, global);
}

std::optional<std::string> BasicModule::getLocalData(const std::string& key, bool global) const {
    game::Services* s = services();
    return s ? s->localDB().getValueForKey(key, global) : std::nullopt;
}

// Without a root there is nothing to run the action on, so fn is dropped rather than called at
// once.
void BasicModule::delayCallback(double seconds, const engine::Callback& fn) {
    if (!parent) return;
    parent->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(fn)));
}

// Needs an existing root. With home x at 0, RIGHT starts at 640 and LEFT at -640, and both reach 0
// in 0.2 seconds. A type other than RIGHT is treated like LEFT.
void BasicModule::showAction() {
    _runShowModuleAction = true;
    const double direction = showActionType == game::ModuleShowType::RIGHT ? 1 : -1;
    // Taken once and kept: a show that begins in the middle of a slide would otherwise record a
    // shifted position as home.
    if (!_homePosition) _homePosition = parent->getPosition();
    const engine::Vec2 home = *_homePosition;
    parent->setPosition(home.x + SLIDE_DISTANCE * direction, home.y);
    parent->runAction(engine::Sequence::create(
        engine::MoveTo::create(SLIDE_SECONDS, home),
        engine::CallFunc::create(engine::Callback::of<&BasicModule::finishShowAction>(this))));
}

// Puts the root exactly on its home position and lets getWidget answer again. It relies on
// showAction having filled _homePosition.
void BasicModule::finishShowAction() {
    parent->setPosition(*_homePosition);
    _runShowModuleAction = false;
}

void BasicModule::showModuleAnimation(const engine::Callback& then) {
    if (_gameState) {
        const engine::Director& director = *engine::Director::current();
        const engine::Size visible = director.getVisibleSize();
        const engine::Vec2 origin = director.getVisibleOrigin();
        // The effect is centred in the visible area: an origin of (0, 20) and a size of 640 by 960
        // give (320, 500).
        _gameState->getUiKit().playTimelineEffect(
            std::string(game::GlobalConfig::moduleJumpAnimationName), getLayer("topLayer"),
            {origin.x + visible.width / 2, origin.y + visible.height / 2}, JUMP_EFFECT_Z_ORDER);
    }
    // The mask goes on before the timer starts and is lifted by endModuleAnimation.
    setMask(true);
    if (game::Services* s = services()) {
        s->timerManager().addOnce(game::GlobalConfig::moduleJumpAnimationDelay,
                                  engine::Callback::of<&BasicModule::endModuleAnimation>(this),
                                  this, {engine::Value(then)});
    }
}

// Receives the argument list given to addOnce, whose single entry is the callback. The mask is
// lifted after the callback, so it also covers the work of opening the module.
void BasicModule::endModuleAnimation(const engine::Value& args) {
    engine::Callback then = args.at(0).asFunction();
    if (then) then();
    setMask(false);
}

void BasicModule::update() {
    if (_view) _view->update();
}

// An id without a text gives an empty string.
std::string BasicModule::getTextWord(int id) const {
    return std::string(game::TextWords::getTextWord(id).value_or(""));
}

void BasicModule::showSysMessage(const std::string& text, const engine::Value& colour,
                                 int fontSize) {
    if (_gameState) _gameState->showSysMessage(text, colour, fontSize);
}

component::UIMessageBox* BasicModule::showMessageBox(const std::string& content,
                                                     const engine::Callback& ok,
                                                     const engine::Callback& cancel,
                                                     const std::string& okText,
                                                     const std::string& cancelText) {
    if (!_gameState) return nullptr;
    return _gameState->showMessageBox(content, ok, cancel, okText, cancelText);
}

// uiLayerName is read when addToLayer asks for the layer, so set it before the first show;
// changing it later does not move the root.
engine::Node* BasicModule::getCurLayer() const { return getLayer(uiLayerName); }

std::string BasicModule::getMainPanelName() const {
    std::string out = name;
    const std::string from = "Module";
    const std::string to = "Panel";
    // For "RoleModule" the match is at 4, the text becomes "RolePanel" and the search goes on from
    // 9, the end of the string. Stepping past the inserted text means it is not scanned again. A
    // name without "Module" comes back unchanged.
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
        out.replace(at, from.size(), to);
        at += to.size();
    }
    return out;
}

void BasicModule::setMask(bool on) {
    if (_gameState) _gameState->setMask(on);
}

}  // namespace framework
