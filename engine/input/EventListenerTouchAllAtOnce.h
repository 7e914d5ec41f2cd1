#pragma once
// Touches of all fingers together (pinch). Each event carries the touches
// that changed in it, in the order of their ids, minus those a swallowing
// one-by-one listener took.
#include <functional>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static RefPtr<EventListenerTouchAllAtOnce> create() {
        return make<EventListenerTouchAllAtOnce>();
    }
    EventListenerTouchAllAtOnce() : EventListener("EventListenerTouchAllAtOnce") {}

    using Handler = std::function<void(const std::vector<Touch*>&)>;
    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;
};

}  // namespace engine
