/*
 * Builds panels on demand from registered factories and passes them a timed update while the view
 * is on show. construct fills the factory table before initView runs; onShowView then starts the
 * timer, and onCloseView or finalize stops it. Each timer firing enters update, which decides
 * whether a full second has built up before it reaches the visible panels. The module is looked up
 * through the root node's "module" property at each use, and the methods that forward to it return
 * null or empty, or do nothing, when it is absent.
 */
#include "framework/module/BasicView.h"

#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/GameStateInterface.h"
#include "game/manager/Services.h"

namespace framework {

namespace {
// Panels receive this fixed amount however much time has built up, so a step of 2 seconds still
// reports 1000.
constexpr int PANEL_UPDATE_MS = 1000;
}

BasicView::BasicView(const engine::RefPtr<engine::Node>& rootNode, std::string kind)
    : EventDispatcher(std::move(kind)), _parent(rootNode) {}

BasicView::~BasicView() = default;

// Kept out of the constructor because virtual calls made there would not reach the subclass
// overrides. Registration comes first so that initView can already request panels.
void BasicView::construct() {
    registerPanels();
    initView();
}

void BasicView::finalize() {
    EventDispatcher::finalize();
    stopTimer();
    for (auto& [name, panel] : _panelMap) panel->finalize();
}

void BasicView::onCloseView() { stopTimer(); }

void BasicView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                           bool refreshShown) {
    startTimer();
    if (data.has("panelName")) {
        const std::string panelName = data["panelName"].asText();
        BasicPanel* main = getPanel(getMainPanelName());
        // The panel is shown directly only when there is no main panel or it has no such tab to
        // select.
        if (!main || !main->changeTabSelectByName(panelName)) {
            if (BasicPanel* panel = getPanel(panelName)) panel->show();
        }
    }
    if (refreshShown && isInit.value_or(true)) {
        // Iterates over a copy, since a handler may call showPanel or hidePanel, and erasing the
        // current name would invalidate the iterator.
        for (const std::string& name : std::set<std::string>(_showPanelMap)) {
            if (BasicPanel* panel = getPanel(name)) panel->onShowHandler(engine::Value());
        }
    }
}

void BasicView::startTimer() {
    if (game::Services* s = services()) {
        s->timerManager().add(_updateDt, engine::Callback::of<&BasicView::update>(this), this, -1);
    }
}

void BasicView::stopTimer() {
    if (game::Services* s = services()) {
        // The callback and target must match the pair given to add in startTimer, as they identify
        // the timer to remove.
        s->timerManager().remove(engine::Callback::of<&BasicView::update>(this), this);
    }
}

void BasicView::addChild(const engine::RefPtr<engine::Node>& node) { _parent->addChild(node); }

void BasicView::setVisible(bool visible) { _parent->setVisible(visible); }

bool BasicView::isVisible() const { return _parent->isVisible(); }

bool BasicView::isModuleVisible() const {
    BasicModule* module = getModule();
    return module && module->isModuleVisible();
}

// Registering a name again replaces its factory, but a panel already created under that name stays
// in use.
void BasicView::registerPanel(const std::string& panelName, PanelFactory factory) {
    _panelClassMap[panelName] = std::move(factory);
}

bool BasicView::isPanelRegister(const std::string& panelName) const {
    return _panelClassMap.count(panelName) > 0;
}

// The map keeps the reference and callers borrow the pointer. A factory must return a non-null
// panel, because finalize and update dereference every entry, and must not request its own name,
// because the entry is added only after it returns.
BasicPanel* BasicView::getPanel(const std::string& panelName) {
    if (auto it = _panelMap.find(panelName); it != _panelMap.end()) return it->second.get();
    auto cls = _panelClassMap.find(panelName);
    if (cls == _panelClassMap.end()) return nullptr;
    engine::RefPtr<BasicPanel> panel = cls->second(*this, panelName);
    _panelMap[panelName] = panel;
    return panel.get();
}

void BasicView::setLocalData(const std::string& key, const engine::Value& value, bool global) {
    if (BasicModule* module = getModule()) module->setLocalData(key, value, global);
}

std::optional<std::string> BasicView::getLocalData(const std::string& key, bool global) const {
    BasicModule* module = getModule();
    return module ? module->getLocalData(key, global) : std::nullopt;
}

BasicProxy* BasicView::getProxy(const std::string& key) const {
    BasicModule* module = getModule();
    return module ? module->getProxy(key) : nullptr;
}

BasicPanel* BasicView::getModulePanel(const std::string& moduleName,
                                      const std::string& panelName) const {
    BasicModule* module = getModule();
    return module ? module->getModulePanel(moduleName, panelName) : nullptr;
}

void BasicView::setModuleVisible(const std::string& moduleName, bool visible) {
    BasicModule* module = getModule();
    BasicModule* other = module ? module->getModule(moduleName) : nullptr;
    if (other) other->setVisible(visible);
}

// At a time scale of 4 each firing adds 0.25, so three firings only count and the fourth reaches 1
// and updates the panels. At 0.5 the step is 2 and every firing updates them. Any excess over 1 is
// dropped by the reset.
void BasicView::update() {
    game::Services* s = services();
    const double scale = s ? s->clock().timeScale() : 1;
    // The timer runs on scaled time: one firing is 1 / scale real seconds.
    const double step = scale > 0 ? 1 / scale : 1;
    if (_curCountTime + step < 1) {
        _curCountTime += step;
        return;
    }
    _curCountTime = 0;
    // The copy holds a reference to each panel during the pass, and panels created by an update
    // wait for the next one.
    for (auto& [name, panel] : std::map<std::string, engine::RefPtr<BasicPanel>>(_panelMap)) {
        if (panel->isVisible()) panel->update(PANEL_UPDATE_MS);
    }
}

std::string BasicView::getTextWord(int id) const {
    BasicModule* module = getModule();
    return module ? module->getTextWord(id) : std::string();
}

void BasicView::showSysMessage(const std::string& text, const engine::Value& colour, int fontSize) {
    if (BasicModule* module = getModule()) module->showSysMessage(text, colour, fontSize);
}

component::UIMessageBox* BasicView::showMessageBox(const std::string& content,
                                                   const engine::Callback& ok,
                                                   const engine::Callback& cancel,
                                                   const std::string& okText,
                                                   const std::string& cancelText) {
    BasicModule* module = getModule();
    return module ? module->showMessageBox(content, ok, cancel, okText, cancelText) : nullptr;
}

engine::Node* BasicView::getLayer(const std::string& layerName) const {
    BasicModule* module = getModule();
    return module ? module->getLayer(layerName) : nullptr;
}

std::string BasicView::getMainPanelName() const {
    BasicModule* module = getModule();
    return module ? module->getMainPanelName() : std::string();
}

GameStateInterface* BasicView::getState() const {
    BasicModule* module = getModule();
    return module ? module->getGameState() : nullptr;
}

void BasicView::setMask(bool on) {
    if (BasicModule* module = getModule()) module->setMask(on);
}

// The cast also gives null when the property holds some other kind of object, which the callers'
// null checks cover.
BasicModule* BasicView::getModule() const {
    return dynamic_cast<BasicModule*>(_parent->getProperty("module").asObject());
}

game::Services* BasicView::services() const {
    BasicModule* module = getModule();
    return module ? module->services() : nullptr;
}

}  // namespace framework
