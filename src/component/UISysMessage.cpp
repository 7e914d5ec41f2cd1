/*
 * Passes one message slot between a free queue and the screen, while texts that find no free slot
 * wait in a second queue. A text is displayed, an animation or a timer reports its end, and
 * onSlotEnd frees the slot and starts the next text. The slot on screen is kept in _showing, which
 * ties the end callback to the right widget. finalize stops the timer and the effect queue and
 * empties both message queues.
 */
#include "component/UISysMessage.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

namespace component {

UISysMessage::UISysMessage(UiServices& services, engine::Node* parent)
    : Ref("UISysMessage"), _services(services), _uiSkin(std::make_unique<UISkin>(services.layouts, "UISysMessage")) {
    _uiSkin->setParent(parent);
    _uiSkin->setTouchEnabled(false);
    // The slot counts as free from the start. Without it in the layout the free queue stays empty
    // and texts only collect.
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
    // Set before the animation starts, because onSlotEnd does nothing while _showing is null.
    _showing = slot;
    if (!_services.utils.playAction("UISysMessage", "Message_amin1", engine::Callback::of<&UISysMessage::onSlotEnd>(this))) {
        _services.timers.addOnce(MISSING_ANIMATION_SECONDS * 1000, engine::Callback::of<&UISysMessage::onSlotEnd>(this),
                                 this);
    }
}

void UISysMessage::onSlotEnd() {
    // Ignores an end that arrives when nothing is showing, such as after finalize.
    if (!_showing) return;
    _showing->setVisible(false);
    // The slot must go back before the next text is taken, since display below pops it again.
    _sysMessageQueue.push(_showing);
    _showing = nullptr;
    if (_sysMessageDataQueue.empty() || _sysMessageQueue.empty()) return;
    const Message next = *_sysMessageDataQueue.pop();
    display(*_sysMessageQueue.pop(), next);
}

void UISysMessage::showAction(engine::Widget* sysMessage) {
    // There is one slot: when it is free, the animation takes it.
    if (_sysMessageQueue.find(sysMessage) > 0) _sysMessageQueue.pop();
    // The animation moves the slot up by 150, so its place is remembered and restored at the end;
    // otherwise each run would start higher.
    const engine::Vec2 start = sysMessage->getPosition();
    sysMessage->setVisible(true);
    // An earlier run leaves the opacity at 100, so it is set back to full.
    sysMessage->setOpacity(255);
    _showing = sysMessage;
    // The whole run lasts 0.1 + 0.9 = 1 second.
    sysMessage->runAction(engine::Sequence::create(
        engine::DelayTime::create(ACTION_WAIT),
        engine::Spawn::create(engine::MoveBy::create(ACTION_RISE_SECONDS, {0, ACTION_RISE}),
                              engine::FadeTo::create(ACTION_RISE_SECONDS, ACTION_END_OPACITY)),
        engine::CallFunc::create(engine::Callback::bind(this, [this, sysMessage, start] {
            sysMessage->setPosition(start);
            onSlotEnd();
        }))));
}

void UISysMessage::pushEffectQueue(const engine::Callback& call, engine::Value args) {
    if (!_frameQueue) {
        _frameQueue = engine::make<framework::FrameQueue>(engine::Director::current()->getScheduler(), EFFECT_INTERVAL);
    }
    _frameQueue->push(call, std::move(args));
}

void UISysMessage::finalize() {
    if (_frameQueue) _frameQueue->finalize();
    _frameQueue = nullptr;
    // Removes the fallback timer, so that it can't call back into this object later.
    _services.timers.remove(engine::Callback::of<&UISysMessage::onSlotEnd>(this), this);
    // With no free slot left, a show after this only queues its text.
    _sysMessageQueue.clear();
    _sysMessageDataQueue.clear();
    _showing = nullptr;
    if (_uiSkin) _uiSkin->finalize();
}

}  // namespace component
