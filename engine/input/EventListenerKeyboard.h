/*
 * Holds the handler for released keys; the touch dispatcher calls a copy of it and skips the
 * listener while it is unset.
 */
#pragma once
// Key events.
#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static RefPtr<EventListenerKeyboard> create() { return make<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener("EventListenerKeyboard") {}

    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
