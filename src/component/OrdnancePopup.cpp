/*
 * Runs the life of an ordnance pop-up: the constructor loads the layout, wraps it in a dialog
 * frame and keeps the main panel that the frame hands back, and widget lookups go through that
 * panel. Buttons run their action and then hide(), which conceals the layout at once and leaves
 * the release to a timer. finalize() does the release, from that timer, from the owner or from the
 * destructor, and _skin tells whether it has already happened.
 */
#include "component/OrdnancePopup.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "game/const/TextWords.h"
#include "game/manager/ServiceLife.h"
#include "game/manager/TimerManager.h"

namespace component {

using engine::Value;

// The record is cloned, so later changes the host makes to its own value do not alter what this
// pop-up shows or sends back.
OrdnancePopup::OrdnancePopup(const char* kind, UiServices& services, engine::Node* parent,
                             framework::BasicPanel& host, const Value& record, const char* layout, int titleText,
                             double height)
    : Ref(kind), _services(services), _host(host), _record(record.clone()),
      _life(engine::make<game::ServiceLife>(kind)) {
    _skin = std::make_unique<UISkin>(services.layouts, layout);
    engine::Widget* root = _skin->getRootNode();
    // Without a root node there is no frame and no panel, though _skin is still set and finalize()
    // still releases it.
    if (!root) return;
    _skin->setParent(parent);
    UISecLvPanelBg::Options options;
    options.closeBtnType = 1;
    // Bound to _life, not to the pop-up: finalize() lets go of _life, and the close callback is
    // tied to that object. The buttons in wire() do the same.
    options.callBack = engine::Callback::bind(_life.get(), [this] { hide(); }, "ordnance pop-up close");
    _frame = std::make_unique<UISecLvPanelBg>(services, root, engine::Callback(), options);
    _frame->setContentHeight(height);
    _frame->setTitle(std::string(game::TextWords::getTextWord(titleText).value_or("")));
    _panel = _frame->adoptMainPanel(*_skin, PANEL_Z);
}

OrdnancePopup::~OrdnancePopup() { finalize(); }

void OrdnancePopup::finalize() {
    if (!_skin) return;
    // The release timer may still be waiting when the owner finalizes first. It is removed with
    // the same callback and owner that hide() registered.
    _services.timers.remove(engine::Callback::of<&OrdnancePopup::releaseLayout>(this), this);
    for (auto& icon : _icons) icon->finalize();
    _icons.clear();
    if (_frame) _frame->finalize();
    _frame.reset();
    // The panel belongs to the frame, so the pointer is cleared along with it.
    _panel = nullptr;
    _skin->finalize();
    _skin.reset();
    _life = nullptr;
}

bool OrdnancePopup::isVisible() const { return _skin && _skin->isVisible(); }

engine::Widget* OrdnancePopup::getChildByName(const std::string& path) const {
    return framework::BasicPanel::child(_panel, path);
}

void OrdnancePopup::hide() {
    if (!_skin) return;
    // isVisible() turns false here, before the layout is released.
    _skin->setVisible(false);
    _services.timers.addOnce(RELEASE_DELAY_MS, engine::Callback::of<&OrdnancePopup::releaseLayout>(this), this);
}

void OrdnancePopup::showIcon() {
    if (engine::Widget* holder = getChildByName("iconContainer")) addIcon(holder, _record.clone());
}

void OrdnancePopup::addIcon(engine::Widget* holder, const Value& record) {
    UIIconOptions options;
    options.showCount = false;
    auto icon = engine::make<UIIcon>(_services, holder, record, options);
    icon->setTouchEnabled(false);
    const engine::Size size = holder->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    // Kept so that finalize() can finalize the icons before the frame and layout go.
    _icons.push_back(icon);
}

void OrdnancePopup::wire(const char* path, std::function<void()> action) {
    engine::Widget* button = getChildByName(path);
    if (!button) return;
    _services.utils.addTouchEventListener(button, engine::Callback::bind(
                                                      _life.get(),
                                                      [this, action] {
                                                          // The action comes first, while the panel and the
                                                          // record are still there for it to read.
                                                          action();
                                                          hide();
                                                      },
                                                      "ordnance pop-up button"));
}

void OrdnancePopup::wireHost(const char* path, Handler handler) {
    wire(path, [this, handler] {
        // A host that does not implement WatchOrdnanceHost gets no call, but the button still
        // hides the pop-up.
        if (auto* host = dynamic_cast<WatchOrdnanceHost*>(&_host)) (host->*handler)(_record);
    });
}

void OrdnancePopup::setContentHeight(double height) {
    if (_frame) _frame->setContentHeight(height);
}

void OrdnancePopup::setShown(const char* path, bool shown) {
    if (engine::Widget* widget = getChildByName(path)) widget->setVisible(shown);
}

// Brightness and touch change together, and passing false restores both. Visibility is left alone;
// that is for setShown().
void OrdnancePopup::setDimmed(const char* path, bool dimmed) {
    engine::Widget* widget = getChildByName(path);
    if (!widget) return;
    widget->setBright(!dimmed);
    widget->setTouchEnabled(!dimmed);
}

void OrdnancePopup::setText(const char* path, const std::string& text) {
    framework::BasicPanel::setText(_panel, path, text);
}

}  // namespace component
