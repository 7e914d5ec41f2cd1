#pragma once
// The floating system message: one slot of the layout "UISysMessage" shows
// one text at a time while the layout's animation "Message_amin1" plays;
// texts asked for meanwhile wait, first in first out. When the animation
// cannot be played the slot still ends after MISSING_ANIMATION_SECONDS, so
// one missing animation does not hold every later message back.
//
// showAction is a second way of animating the slot, in code instead of the
// layout's animation; pushEffectQueue spaces timed steps EFFECT_INTERVAL
// apart on a queue made on first use. The toasts themselves use neither.
#include <memory>
#include <string>

#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/structure/FrameQueue.h"
#include "framework/structure/Queue.h"

namespace component {

class UISysMessage : public engine::Ref {
public:
    static constexpr int MISSING_ANIMATION_SECONDS = 3;
    static constexpr double EFFECT_INTERVAL = 0.5;
    // showAction: the slot waits, then rises while it fades.
    static constexpr double ACTION_WAIT = 0.1;
    static constexpr double ACTION_RISE_SECONDS = 0.9;
    static constexpr double ACTION_RISE = 150;
    static constexpr uint8_t ACTION_END_OPACITY = 100;

    UISysMessage(UiServices& services, engine::Node* parent);
    ~UISysMessage() override;

    // Only the content is shown, in the slot's own colour and size.
    void show(const std::string& content, const engine::Value& color = {}, const engine::Value& font = {});
    // Shows `sysMessage`, the slot, at full opacity, rises it, then puts it
    // back in place among the free slots and shows the next waiting text.
    void showAction(engine::Widget* sysMessage);
    // The first step runs at once, each later one EFFECT_INTERVAL after the one before: call(args).
    void pushEffectQueue(const engine::Callback& call, engine::Value args = {});
    int waiting() const { return _sysMessageDataQueue.size(); }
    UISkin& skin() { return *_uiSkin; }
    void finalize();

private:
    struct Message {
        std::string content;
        engine::Value color;
        engine::Value font;
    };
    void display(engine::Widget* slot, const Message& message);
    void onSlotEnd();

    UiServices& _services;
    std::unique_ptr<UISkin> _uiSkin;
    framework::Queue<engine::Widget*> _sysMessageQueue;  // free slots
    framework::Queue<Message> _sysMessageDataQueue;
    engine::Widget* _showing = nullptr;
    engine::RefPtr<framework::FrameQueue> _frameQueue;
};

}  // namespace component
