/*
 * Shows a modal question or notice with one or two buttons. show only stores the texts and
 * callbacks and starts a timer; build then makes the widgets, wire connects the buttons to
 * onButton, and that runs the chosen callback and sets a second timer for finalize. The box holds
 * itself from show until finalize, so the caller need not keep it.
 */
#include "component/UIMessageBox.h"

#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/StringUtils.h"
#include "game/const/TextWords.h"

namespace component {
namespace {

std::string textWord(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

}  // namespace

UIMessageBox::UIMessageBox(UiServices& services, engine::Node* parent)
    : Ref("UIMessageBox"), _services(services), _parent(parent) {}

UIMessageBox::~UIMessageBox() { finalize(); }

void UIMessageBox::show(const std::string& text, const engine::Callback& okCallback,
                        const engine::Callback& cancelCallback, const std::string& okText,
                        const std::string& cancelText) {
    // While a box is open a further show is dropped whole, with its text and callbacks.
    if (_isOpen) return;
    _text = text;
    _ok = okCallback;
    _cancel = cancelCallback;
    _okText = okText.empty() ? textWord(100) : okText;
    _cancelText = cancelText.empty() ? textWord(101) : cancelText;
    _isOpen = true;
    _self.hold(this);
    _services.timers.addOnce(BUILD_DELAY_MS, engine::Callback::of<&UIMessageBox::build>(this),
                             this);
}

void UIMessageBox::build() {
    _uiSkin = std::make_unique<UISkin>(_services.layouts, "UIMessageBox");
    if (!_uiSkin->getRootNode()) return;
    _uiSkin->setParent(_parent.get());
    // If the parent's tree is cleaned up before a button is pressed, the box finalizes without
    // running either callback.
    _self.closeWithTree(_uiSkin->getRootNode(),
                        engine::Callback::of<&UIMessageBox::finalize>(this));
    _uiSkin->setLocalZOrder(_localZOrder);
    _secLvBg =
        std::make_unique<UISecLvPanelBg>(_services, _uiSkin->getRootNode(), engine::Callback());
    _secLvBg->setContentHeight(FRAME_HEIGHT);
    _secLvBg->setTitle(textWord(122));
    _secLvBg->hideCloseBtn(false);
    _secLvBg->setLocalZOrder(_localZOrder);
    engine::Widget* model = _uiSkin->getChildByName("messagePanel");
    engine::Layout* main = _secLvBg->getMainPanel();
    if (!model || !main) {
        framework::logger::error("UIMessageBox: the layout lacks its message panel");
        return;
    }
    // The message panel is moved into the frame by cloning it and removing the original, so the
    // buttons and the text must be looked up in the clone.
    engine::RefPtr<engine::Widget> panel = model->clone();
    panel->setName("panel");
    panel->setLocalZOrder(_localZOrder);
    main->addChild(panel);
    model->removeFromParent();

    _okBtn = dynamic_cast<engine::Button*>(panel->getChildWidgetByName("okBtn"));
    auto* cancelBtn = dynamic_cast<engine::Button*>(panel->getChildWidgetByName("cancelBtn"));
    auto* middOkBtn = dynamic_cast<engine::Button*>(panel->getChildWidgetByName("middOkBtn"));
    // The ok callback decides the form: with one, ok and cancel are shown; without one, only the
    // middle button, and a cancel callback then has no visible button to run it.
    const bool twoButtons = static_cast<bool>(_ok);
    if (_okBtn) _okBtn->setVisible(twoButtons);
    if (cancelBtn) cancelBtn->setVisible(twoButtons);
    if (middOkBtn) middOkBtn->setVisible(!twoButtons);
    if (_panel && _okBtn) _panel->storeWidget("boxOkBtn", _okBtn);
    if (auto* content = dynamic_cast<engine::Text*>(panel->getChildWidgetByName("contentTxt"))) {
        content->setString(framework::StringUtils::getStringAddBackEnter(_text, LINE_WIDTH));
    }
    if (_okBtn) _okBtn->setTitleText(_okText);
    if (cancelBtn) cancelBtn->setTitleText(_cancelText);
    wire(_okBtn, true);
    // The middle button counts as ok. As it shows only when `_ok` is empty, pressing it just
    // closes the box.
    wire(middOkBtn, true);
    wire(cancelBtn, false);
}

void UIMessageBox::wire(engine::Button* button, bool ok) {
    if (!button) return;
    // The buttons belong to the widget tree, so their listener holds the box weakly and does
    // nothing once it is gone.
    engine::WeakRef<UIMessageBox> self(this);
    button->addTouchEventListener([self, ok](engine::Widget*, engine::TouchEventType type) {
        if (type != engine::TouchEventType::Ended) return;
        if (UIMessageBox* box = self.get()) box->onButton(ok);
    });
    // The tutorial presses the box's buttons through the same property as wired widgets.
    button->setProperty("touchCallback", engine::Callback::bind(
                                             this,
                                             [this, ok](const engine::Value& arg) {
                                                 if (arg["event"].asText() == "ended") onButton(ok);
                                             },
                                             "UIMessageBox touchCallback"));
}

void UIMessageBox::onButton(bool ok) {
    // Only the first press counts. The box stays on screen until the timer fires, and both the
    // touch listener and `touchCallback` lead here, so a second press could otherwise run a
    // callback again.
    if (_closed) return;
    _closed = true;
    _isOpen = false;
    _services.audio.playButtonEffect();
    const engine::Callback callback = ok ? _ok : _cancel;
    if (callback) callback();
    // Set after the callback, so the widgets are still there while it runs and are not torn down
    // inside their own touch event.
    _services.timers.addOnce(FREE_DELAY_MS, engine::Callback::of<&UIMessageBox::finalize>(this),
                             this);
}

void UIMessageBox::finalize() {
    _self.release();
    // The frame was built on the layout's root, so it is released before the layout.
    _secLvBg.reset();
    if (_uiSkin) _uiSkin->finalize();
    _uiSkin.reset();
    _okBtn = nullptr;
    // A box closed before its build timer fired would otherwise still be built afterwards; the
    // pending close is dropped for the same reason.
    _services.timers.remove(engine::Callback::of<&UIMessageBox::build>(this), this);
    _services.timers.remove(engine::Callback::of<&UIMessageBox::finalize>(this), this);
}

}  // namespace component
