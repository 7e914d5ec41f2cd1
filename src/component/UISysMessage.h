#pragma once
// The floating system message: one slot of the layout "UISysMessage" shows
// one text at a time while the layout's animation "Message_amin1" plays;
// texts asked for meanwhile wait, first in first out. When the animation
// cannot be played the slot still ends after MISSING_ANIMATION_SECONDS, so
// one missing animation does not hold every later message back.
#include <memory>
#include <string>

#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/structure/Queue.h"

namespace component {

class UISysMessage : public engine::Ref {
public:
    static constexpr int MISSING_ANIMATION_SECONDS = 3;

    UISysMessage(UiServices& services, engine::Node* parent);
    ~UISysMessage() override;

    // Only the content is shown, in the slot's own colour and size.
    void show(const std::string& content, const engine::Value& color = {}, const engine::Value& font = {});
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
};

}  // namespace component
