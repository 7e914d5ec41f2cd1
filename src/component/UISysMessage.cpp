#include "component/UISysMessage.h"

#include "engine/ui/Text.h"

namespace component {

UISysMessage::UISysMessage(UiServices& services, engine::Node* parent)
    : Ref("UISysMessage"), _services(services), _uiSkin(std::make_unique<UISkin>(services.layouts, "UISysMessage")) {
    _uiSkin->setParent(parent);
    _uiSkin->setTouchEnabled(false);
    if (engine::Widget* slot = _uiSkin->getChildByName("mainPanel/SysMessage1")) {
        slot->setVisible(false);
        _sysMessageQueue.push(slot);
    }
}

UISysMessage::~UISysMessage() { finalize(); }

void UISysMessage::show(const std::string& content, const engine::Value& color, const engine::Value& font) {
    Message message{content, color, font};
    if (_sysMessageQueue.empty()) {
        _sysMessageDataQueue.push(std::move(message));
        return;
    }
    display(*_sysMessageQueue.pop(), message);
}

void UISysMessage::display(engine::Widget* slot, const Message& message) {
    if (auto* text = dynamic_cast<engine::Text*>(slot->getChildWidgetByName("contentTxt"))) {
        text->setString(message.content);
    }
    slot->setVisible(true);
    _showing = slot;
    if (!_services.utils.playAction("UISysMessage", "Message_amin1", engine::Callback::of<&UISysMessage::onSlotEnd>(this))) {
        _services.timers.addOnce(MISSING_ANIMATION_SECONDS * 1000, engine::Callback::of<&UISysMessage::onSlotEnd>(this),
                                 this);
    }
}

void UISysMessage::onSlotEnd() {
    if (!_showing) return;
    _showing->setVisible(false);
    _sysMessageQueue.push(_showing);
    _showing = nullptr;
    if (_sysMessageDataQueue.empty() || _sysMessageQueue.empty()) return;
    const Message next = *_sysMessageDataQueue.pop();
    display(*_sysMessageQueue.pop(), next);
}

void UISysMessage::finalize() {
    _services.timers.remove(engine::Callback::of<&UISysMessage::onSlotEnd>(this), this);
    _sysMessageQueue.clear();
    _sysMessageDataQueue.clear();
    _showing = nullptr;
    if (_uiSkin) _uiSkin->finalize();
}

}  // namespace component
