/*
 * Runs one panel of a view, from loading its layout to closing it. show loads the layout and
 * background on first use, runs the one-time setup, tells the view and calls the show hook; a
 * dialog then plays an opening animation. hide runs the closing steps at once, or after the
 * closing animation for a dialog. _isInitUI marks a loaded panel: it gates show, hide and
 * finalize, and finalize clears it so that a later show builds the panel again. Much of the rest
 * forwards to the view, or to the background when there is one.
 */
#include "framework/module/BasicPanel.h"

#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicView.h"
#include "framework/module/GameStateInterface.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/TwoLevelShells.h"
#include "game/manager/Services.h"

namespace framework {

namespace {
constexpr int BACKGROUND_CALL_DELAY_MS = 30;
constexpr uint8_t DIALOG_DIM_OPACITY = 100;
// An operation whose name contains this text passes the guard whether the panel is shown or not.
constexpr std::string_view ALWAYS_RUNS_MARK = "OpenFun";
}  // namespace

BasicPanel::BasicPanel(BasicView& view, std::string panelName, const engine::Value& background,
                       engine::Node* parent, bool tipLook, std::string kind)
    : Ref(std::move(kind)),
      _view(view),
      _parent(parent ? parent : view.getParent()),
      _panelName(std::move(panelName)),
      _isTipBg(tipLook) {
    // A number both requests a background and sets its content height, so even 0 shows one. Other
    // values are read as a plain yes or no and leave the height alone.
    if (background.isNumber()) {
        _bgContentHeight = background.asReal();
        _isShowPanelBg = true;
    } else {
        _isShowPanelBg = background.asBool();
    }
}

BasicPanel::~BasicPanel() = default;

// Decides whether a named operation may run. Allow lets it through on a hidden panel, None falls
// back to isVisible(), and a verdict that is neither refuses even on a visible panel.
bool BasicPanel::passGuard(std::string_view operation) {
    // A verdict counts for one call: it is reset here before the tests, so an operation that would
    // pass anyway uses it up too.
    const Verdict verdict = std::exchange(_verdict, Verdict::None);
    if (operation.find(ALWAYS_RUNS_MARK) != std::string_view::npos) return true;
    if (verdict == Verdict::Allow) return true;
    if (verdict == Verdict::None && isVisible()) return true;
    logger::info("=======%s没展示，%s方法我不执行==============", _panelName,
                 std::string(operation));
    return false;
}

void BasicPanel::initUI() {
    GameStateInterface* state = _view.getState();
    // Returning here leaves _isInitUI false, so show() gives up and the next show starts over.
    if (!state) return;
    UiKit& kit = state->getUiKit();
    _skin = kit.loadSkin(_panelName, _parent.get());
    engine::Node* root = _skin->getRootNode();
    if (!root) {
        // A missing or broken layout leaves the panel unshown; the next show tries again.
        logger::error("=======%s的布局没有读出来==============", _panelName);
        _skin.reset();
        return;
    }
    if (_isShowPanelBg) {
        // Above the background, which goes in at z-order 0.
        for (const auto& child : std::vector<engine::RefPtr<engine::Node>>(root->getChildren())) {
            // The loop walks a copy of the child list because reorderChild may rearrange the
            // root's own list. Children with a z-order other than 0 keep it.
            if (child->getLocalZOrder() == 0) root->reorderChild(child.get(), 1);
        }
        // A dialog's background is given the panel itself and the content height; the other kind
        // just gets a callback for its close action.
        if (isDialog()) {
            _uiPanelBg = kit.createSecLvPanelBg(root, *this, _isTipBg, _bgContentHeight);
        } else {
            _uiPanelBg = kit.createPanelBg(
                root, engine::Callback::of<&BasicPanel::onClosePanelHandler>(this));
        }
        _skin->setTouchEnabled(false);
    }
    // Set last, so a load that stopped early is not taken for a finished one.
    _isInitUI = true;
}

// Runs once per loaded layout, thus again after a finalize. registerEvents comes second and can
// use what initPanel has set up.
void BasicPanel::startInitPanel() {
    initPanel();
    registerEvents();
}

// A panel that was never loaded, or is already finalised, is left alone. The background goes first
// because it was built on the skin's root node.
void BasicPanel::finalize() {
    if (!_isInitUI) return;
    if (_uiPanelBg) _uiPanelBg->finalize();
    _uiPanelBg.reset();
    _skin->finalize();
    _skin.reset();
    _isInitUI = false;
}

// The base turns the background's title off; a panel that wants one calls setTitle afterwards.
void BasicPanel::initPanel() {
    if (_uiPanelBg) _uiPanelBg->setIsShowName(false);
}

// With a widget, its height becomes the tab control's down offset; null goes back to the default
// background size.
void BasicPanel::onTabChangeEvent(TabControlInterface& tabControl, engine::Node* widget) {
    if (!widget) {
        tabControl.resetTabBgSize();
    } else {
        tabControl.setDownOffset(widget->getContentSize().height);
    }
}

BasicPanel* BasicPanel::getPanel(const std::string& panelName) const {
    return _view.getPanel(panelName);
}

void BasicPanel::setTouchEnabled(bool on) {
    if (_skin) _skin->setTouchEnabled(on);
}

void BasicPanel::setEnabled(bool on) {
    if (_skin) _skin->setEnabled(on);
}

// Before the layout is loaded there is no root and the node is not added. addChildToView works
// without a layout, since it uses the parent node.
void BasicPanel::addChild(const engine::RefPtr<engine::Node>& node) {
    if (engine::Node* root = getPanelRoot()) root->addChild(node);
}

void BasicPanel::removeChild(engine::Node* node) {
    if (engine::Node* root = getPanelRoot()) root->removeChild(node);
}

void BasicPanel::addChildToView(const engine::RefPtr<engine::Node>& node) {
    _parent->addChild(node);
}

engine::Node* BasicPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

// If the path yields no text label, the call does nothing and reports nothing.
void BasicPanel::setText(std::string_view path, const std::string& text) const {
    if (auto* label = child<engine::Text>(path)) label->setString(text);
}

void BasicPanel::setText(engine::Node* from, std::string_view path, const std::string& text) {
    if (auto* label = child<engine::Text>(from, path)) label->setString(text);
}

void BasicPanel::show(const engine::Value& data, const std::string& prePanelName) {
    if (!_isInitUI) {
        initUI();
        // A failed load ends the show here: the view is not told and onShowHandler does not run.
        if (!_isInitUI) return;
        startInitPanel();
    }
    // Made visible before delayShowPanel, so isVisible() is already true inside onShowHandler and
    // guarded operations can run there.
    getPanelRoot()->setVisible(true);
    if (_uiPanelBg) _uiPanelBg->show();
    delayShowPanel(data, prePanelName);
    // Starts after onShowHandler, so the dialog's content is filled in before it begins to open.
    if (isDialog()) showAction();
}

// Tells the view first, then runs the hook, and hides the previous panel last, so the new panel is
// up before the old one goes.
void BasicPanel::delayShowPanel(const engine::Value& data, const std::string& prePanelName) {
    _view.showPanel(_panelName);
    onShowHandler(data);
    // With no name given, a _prePanel from an earlier show stays in place.
    if (prePanelName.empty()) return;
    BasicPanel* pre = _view.getPanel(prePanelName);
    // A panel whose layout was never loaded is neither hidden nor remembered as the one to return
    // to.
    if (pre && pre->isInitUI()) {
        _prePanel = pre;
        pre->hide();
    }
}

// Call it only with a loaded layout, since the root is used without a test. The dimming is taken
// off first and comes back when the opening has finished.
void BasicPanel::showAction(const engine::Callback& then) {
    using game::TwoLevelShells;
    engine::Node* root = getPanelRoot();
    if (_uiPanelBg) _uiPanelBg->setBgColorOpacity(0);
    root->setScale(TwoLevelShells::SCALE_MIN);
    root->setOpacity(TwoLevelShells::OPACITY_MIN);
    const double s = NodeUtils::getAdaptiveScale();
    const double d = std::abs(s - 1) / 6;
    const engine::Size size = root->getContentSize();
    // Half the width is corrected by the adaptive scale. At scale 1 the factor is 1 and a width of
    // 640 gives x = 320; at 1.3, d is 0.05, the factor 1.25 and x = 400. The height is not
    // corrected.
    root->setPosition(size.width / 2 * std::abs(s - d), size.height / 2);
    // The position above is meant for the middle of the root, so the anchor has to be there; the
    // scaling then works from the centre.
    root->setAnchorPoint({0.5, 0.5});
    root->runAction(engine::Sequence::create(
        TwoLevelShells::opening(),
        engine::CallFunc::create(engine::Callback::bind(this, [this, then] {
            // The caller's callback runs before the dimming returns.
            if (then) then();
            if (_uiPanelBg) _uiPanelBg->setBgColorOpacity(DIALOG_DIM_OPACITY);
        }))));
}

// Also needs a loaded layout. The dimming goes at once, while then waits for the closing animation
// to end.
void BasicPanel::hideAction(const engine::Callback& then) {
    if (_uiPanelBg) _uiPanelBg->setBgColorOpacity(0);
    getPanelRoot()->runAction(engine::Sequence::create(
        game::TwoLevelShells::closing(),
        engine::CallFunc::create(engine::Callback::bind(this, [then] {
            if (then) then();
        }))));
}

void BasicPanel::hide() {
    if (!_isInitUI) return;
    if (isDialog()) {
        // The closing animation runs first: the panel counts as visible until it ends.
        hideAction(engine::Callback::of<&BasicPanel::hideSteps>(this));
    } else {
        // Without an animation the panel is fully hidden when hide() returns.
        hideSteps();
    }
}

// The view and onHideHandler are called while the root is still visible, so operations guarded by
// visibility still pass inside the hook.
void BasicPanel::hideSteps() {
    _view.hidePanel(_panelName);
    onHideHandler();
    if (engine::Node* root = getPanelRoot()) root->setVisible(false);
    if (_uiPanelBg) _uiPanelBg->hide();
}

// Without a background, or before the layout is loaded, this and the next four methods do nothing.
void BasicPanel::setBgImg3Full() {
    if (_uiPanelBg) _uiPanelBg->setBgImg3Full();
}

void BasicPanel::setBgImg3Tab() {
    if (_uiPanelBg) _uiPanelBg->setBgImg3Tab();
}

void BasicPanel::setBgType(game::ModulePanelBgType type) {
    if (_uiPanelBg) _uiPanelBg->setBgType(type);
}

void BasicPanel::bgShow() {
    if (_uiPanelBg) _uiPanelBg->show();
}

void BasicPanel::stopBgMove() {
    if (_uiPanelBg) _uiPanelBg->stopBgMove();
}

void BasicPanel::addTouchEventListener(engine::Widget* widget, const engine::Callback& callback,
                                       const component::TouchOptions& options) {
    if (GameStateInterface* state = _view.getState()) {
        state->getUiKit().addTouchEventListener(widget, callback, options);
    }
}

// Animations are addressed by panel name plus action name, the same pair stopAction uses. Without
// a game state the answer is false.
bool BasicPanel::playAction(const std::string& actionName, const engine::Callback& onEnd) {
    GameStateInterface* state = _view.getState();
    return state && state->getUiKit().playAction(_panelName, actionName, onEnd);
}

void BasicPanel::stopAction(const std::string& actionName) {
    if (GameStateInterface* state = _view.getState()) {
        state->getUiKit().stopAction(_panelName, actionName);
    }
}

BasicProxy* BasicPanel::getProxy(const std::string& key) const { return _view.getProxy(key); }

// Goes back to the panel that delayShowPanel hid, if there is one. It is shown without data and
// without a previous name, so its own _prePanel link stays as it was.
void BasicPanel::onClosePanelHandler() {
    if (BasicPanel* pre = _prePanel.get()) pre->show();
}

void BasicPanel::dispatchEvent(const std::string& eventName, const engine::Value& data) {
    _view.dispatchEvent(eventName, data);
}

std::string BasicPanel::getTextWord(int id) const { return _view.getTextWord(id); }

void BasicPanel::showSysMessage(const std::string& text, const engine::Value& colour,
                                int fontSize) {
    _view.showSysMessage(text, colour, fontSize);
}

component::UIMessageBox* BasicPanel::showMessageBox(const std::string& content,
                                                    const engine::Callback& ok,
                                                    const engine::Callback& cancel,
                                                    const std::string& okText,
                                                    const std::string& cancelText) {
    return _view.showMessageBox(content, ok, cancel, okText, cancelText);
}

engine::Node* BasicPanel::getLayer(const std::string& layerName) const {
    return _view.getLayer(layerName);
}

void BasicPanel::setTitle(bool show, const std::string& name, bool isImage,
                          const std::string& extra) {
    if (_uiPanelBg) _uiPanelBg->setIsShowName(show, name, isImage, extra);
}

void BasicPanel::setLocalData(const std::string& key, const engine::Value& value, bool global) {
    _view.setLocalData(key, value, global);
}

std::optional<std::string> BasicPanel::getLocalData(const std::string& key, bool global) const {
    return _view.getLocalData(key, global);
}

// Null before the layout is loaded and again after finalize, so callers outside the show path test
// it.
engine::Node* BasicPanel::getPanelRoot() const { return _skin ? _skin->getRootNode() : nullptr; }

bool BasicPanel::isVisible() const {
    engine::Node* root = getPanelRoot();
    return _isInitUI && root && root->isVisible();
}

bool BasicPanel::isModuleVisible() const { return _view.isVisible(); }

BasicPanel* BasicPanel::getModulePanel(const std::string& moduleName,
                                       const std::string& panelName) const {
    return _view.getModulePanel(moduleName, panelName);
}

// Item 0 of the list serves as the model for further rows and is then hidden. It is not removed
// here, so code that counts or indexes items must allow for it. An empty list is left as it is.
void BasicPanel::initListView(engine::ListView* listView) {
    engine::Widget* first = listView->getItem(0);
    if (!first) return;
    listView->setItemModel(engine::RefPtr<engine::Widget>(first));
    first->setVisible(false);
}

// Moves the parent node together with whatever else hangs on it; setLocalZOrder moves this panel's
// root alone.
void BasicPanel::setParentZOrder(int z) { _parent->setLocalZOrder(z); }

void BasicPanel::setLocalZOrder(int z) {
    if (engine::Node* root = getPanelRoot()) root->setLocalZOrder(z);
}

void BasicPanel::setCloseBtnStatus(bool shown) {
    if (_uiPanelBg) _uiPanelBg->setCloseBtnStatus(shown);
}

engine::Node* BasicPanel::getCloseBtn() const {
    return _uiPanelBg ? _uiPanelBg->getCloseBtn() : nullptr;
}

engine::Node* BasicPanel::topAdaptivePanel() const {
    return _uiPanelBg ? _uiPanelBg->topAdaptivePanel() : nullptr;
}

// A result of 0 can simply mean that there is no background.
double BasicPanel::getBgTopY() const { return _uiPanelBg ? _uiPanelBg->getBgTopY() : 0; }

// The tab control is looked up on the module's main panel, found by name through the view. The
// main panel itself gets null here, even if it holds a tab control.
engine::Node* BasicPanel::getTabsPanel() const {
    const std::string mainName = _view.getMainPanelName();
    if (mainName == _panelName) return nullptr;
    BasicPanel* main = _view.getPanel(mainName);
    if (!main || !main->_tabControl) return nullptr;
    return main->_tabControl->getTabsPanel();
}

// False also when this panel has no tab control of its own.
bool BasicPanel::changeTabSelectByName(const std::string& panelName) {
    return _tabControl && _tabControl->setTabSelectByName(panelName);
}

void BasicPanel::setBgPanelZorder(int z) {
    if (_uiPanelBg) _uiPanelBg->setLocalZOrder(z);
}

// Shared by the three background setters below: waits 30 milliseconds, then runs op on the
// background that exists at that moment. Without services the call is dropped.
template <class Op>
void BasicPanel::delayBackgroundCall(engine::Node* widget, engine::Node* reference, Op op) {
    game::Services* s = _view.services();
    if (!s) return;
    // Weak references, because either node may be destroyed during the wait and the timer must not
    // keep it alive.
    engine::WeakRef<engine::Node> w(widget), r(reference);
    // Noted now because a null r later could mean either that no reference was given or that it
    // has since been destroyed.
    const bool hasReference = reference != nullptr;
    // A fresh lambda per call: repeated calls are separate timers and each runs.
    s->timerManager().addOnce(BACKGROUND_CALL_DELAY_MS,
                              engine::Callback::bind(
                                  this,
                                  [this, w, r, hasReference, op] {
                                      engine::Node* widget = w.get();
                                      engine::Node* ref = r.get();
                                      // Tested when the timer fires, since finalize may have
                                      // removed the background in the meantime.
                                      if (!widget || !_uiPanelBg) return;
                                      // A reference that was given but is gone cancels the call;
                                      // one that was never given reaches op as null.
                                      if (hasReference && !ref) return;
                                      op(*_uiPanelBg, widget, ref);
                                  },
                                  "BasicPanel.background"),
                              this);
}

void BasicPanel::setNewbgImg3(engine::Node* widget, bool line) {
    delayBackgroundCall(
        widget, nullptr,
        [line](PanelBackground& bg, engine::Node* w, engine::Node*) { bg.setNewbgImg3(w, line); });
}

void BasicPanel::adjustBootomBg(engine::Node* widget, engine::Node* reference, bool hide,
                                bool line) {
    delayBackgroundCall(widget, reference,
                        [hide, line](PanelBackground& bg, engine::Node* w, engine::Node* ref) {
                            bg.adjustBootomBg(w, ref, hide, line);
                        });
}

void BasicPanel::setNewbgImg(engine::Node* widget, bool noLine) {
    delayBackgroundCall(widget, nullptr,
                        [noLine](PanelBackground& bg, engine::Node* w, engine::Node*) {
                            bg.setNewbgImg(w, noLine);
                        });
}

void BasicPanel::setMask(bool on) { _view.setMask(on); }

void BasicPanel::setModuleVisible(const std::string& moduleName, bool visible) {
    _view.setModuleVisible(moduleName, visible);
}

// Holds the widget weakly, so storing it does not keep it alive. Storing under a name already in
// use replaces the earlier entry.
void BasicPanel::storeWidget(const std::string& name, engine::Node* widget) {
    _storedWidgets[name] = engine::WeakRef<engine::Node>(widget);
}

// Null for an unknown name and also for a widget destroyed since it was stored.
// BasicModule::getWidget takes its answer from here.
engine::Node* BasicPanel::getStoredWidget(const std::string& name) const {
    auto it = _storedWidgets.find(name);
    return it == _storedWidgets.end() ? nullptr : it->second.get();
}

}  // namespace framework
