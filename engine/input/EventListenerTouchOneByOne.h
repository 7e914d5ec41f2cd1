#pragma once
// Touches one finger at a time. A listener claims a touch by returning true
// from onTouchBegan; the touch's moves, end or cancel then go to it. A
// swallowing listener that claims a touch hides it from every listener after it.
#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> create() {
        return make<EventListenerTouchOneByOne>();
    }
    EventListenerTouchOneByOne() : EventListener("EventListenerTouchOneByOne") {}

    void setSwallowTouches(bool on) { _swallow = on; }
    bool isSwallowTouches() const { return _swallow; }

    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;

private:
    bool _swallow = false;
};

}  // namespace engine
