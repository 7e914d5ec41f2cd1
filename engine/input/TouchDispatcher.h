#pragma once
// Delivers touches and keys to the listeners, in the director's input phase.
//
// Events wait in a queue (filled by the window layer, or by the injection
// helpers in tests) and are dispatched in order at the next input phase.
// Listeners are asked in scene-graph order: the node drawn on top first;
// listeners of the same node in the order they were added. Listeners with a
// fixed priority stand outside the tree: negative ones are asked before the
// scene graph, positive ones after it, each side in ascending priority, equal
// priorities in the order they were added. A one-by-one
// listener is asked to claim a touch only while its node and all its
// ancestors are visible; once claimed, the touch's moves and its end go to
// the claimer. All-at-once listeners then get the touches nobody swallowed.
// Listeners added during a dispatch hear the next event.
//
// Removing a listener, or all of a node's, costs the same however many other
// listeners there are: the slots it leaves are closed up once they outnumber
// the listeners still held, or after a dispatch.
#include <cstdint>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Director;
class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchPoint {
    int id = 0;
    Vec2 location;  // design coordinates
};

class TouchDispatcher {
public:
    explicit TouchDispatcher(Director& director);
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener, Node* node);
    // Refused, with an error logged, for priority 0: that rank is the scene graph's.
    void addEventListenerWithFixedPriority(const RefPtr<EventListener>& listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeListenersFor(const Node* node);
    void removeAllEventListeners();
    std::size_t listenerCount() const;

    // Queued for the next input phase.
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> touches);
    void queueKeyReleased(KeyCode key);

    // Test injection at design coordinates, through the same queue. A
    // gesture's events all go out in the next input phase.
    void tap(const Vec2& at, int id = 0);
    // Down at `from`, `steps` moves evenly to `to`, up at `to`.
    void drag(const Vec2& from, const Vec2& to, int steps = 5, int id = 0);
    // Fingers 0 and 1 side by side about `center`, spread from `fromDistance`
    // to `toDistance` apart in `steps` moves, then lifted.
    void pinch(const Vec2& center, double fromDistance, double toDistance, int steps = 5);
    void releaseKey(KeyCode key) { queueKeyReleased(key); }

    // The input phase: dispatches everything queued so far.
    void dispatchQueued();

private:
    struct QueuedEvent {
        bool isKey = false;
        KeyCode key = KeyCode::Unknown;
        TouchPhase phase = TouchPhase::Began;
        std::vector<TouchPoint> touches;
    };

    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchKey(KeyCode key);
    // Registered listeners that can hear now (fixed ones, and those of running
    // nodes) in the order they are asked.
    std::vector<RefPtr<EventListener>> listenersInOrder() const;
    // A fixed listener, or one whose node and ancestors are visible.
    static bool canClaim(const EventListener& listener);
    void add(const RefPtr<EventListener>& listener);
    // Unregisters it and frees its slot; the listener may be gone afterwards.
    void release(EventListener& listener);
    void compactWhenSparse();
    void compact();

    Director& _director;
    // In the order they were added; released ones leave an empty slot.
    std::vector<RefPtr<EventListener>> _listeners;
    std::size_t _emptySlots = 0;
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::deque<QueuedEvent> _queue;
    std::map<int, Touch> _touches;  // fingers down, by id
    // Which one-by-one listeners claimed each finger.
    std::map<int, std::vector<WeakRef<EventListener>>> _claims;
    uint64_t _nextSeq = 0;
};

}  // namespace engine
