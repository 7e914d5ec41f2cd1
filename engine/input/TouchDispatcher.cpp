/*
 * Queues touches and keys, then hands them to listeners when dispatchQueued runs. Each event takes
 * one ordered snapshot of the listeners; one-by-one listeners see a touch first, and what they did
 * not swallow goes on to the all-at-once listeners. A claim made when a touch begins decides who
 * hears its later phases. Listeners sit in numbered slots with an index by node; removal empties a
 * slot, and compaction closes the gaps later, so every listener's slot number must match its place
 * in the list.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

const Node* rootOf(const Node& node) {
    const Node* n = &node;
    while (n->getParent()) n = n->getParent();
    return n;
}

// The text labels the handler's call at the error boundary.
const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "touch began";
        case TouchPhase::Moved: return "touch moved";
        case TouchPhase::Ended: return "touch ended";
        case TouchPhase::Cancelled: return "touch cancelled";
    }
    return "touch";
}

}  // namespace

TouchDispatcher::TouchDispatcher(Director& director) : _director(director) {}

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener,
                                                             Node* node) {
    // A listener that is already registered is left as it is; to move it to another node or
    // priority, remove it first.
    if (!listener || !node || listener->_registered) return;
    listener->_node = WeakRef<Node>(node);
    listener->_indexedUnder = node;
    listener->_fixedPriority = 0;
    // The mark lets removeListenersFor skip the index lookup for nodes that never had a listener
    // here.
    node->noteRegisteredIn(Ref::TOUCH_LISTENERS);
    _byNode[node].push_back(listener.get());
    add(listener);
}

void TouchDispatcher::addEventListenerWithFixedPriority(const RefPtr<EventListener>& listener,
                                                        int priority) {
    if (!listener || listener->_registered) return;
    // Zero in _fixedPriority is what marks a scene-graph listener throughout this class, so it
    // cannot also be a priority.
    if (priority == 0) {
        logError("a listener with fixed priority 0 was refused: 0 is the scene graph's rank");
        return;
    }
    listener->_node = WeakRef<Node>();
    listener->_indexedUnder = nullptr;
    listener->_fixedPriority = priority;
    add(listener);
}

void TouchDispatcher::add(const RefPtr<EventListener>& listener) {
    listener->_registered = true;
    listener->_seq = _nextSeq++;
    // Taken before the push, the size is the index the listener is about to get.
    listener->_slot = _listeners.size();
    _listeners.push_back(listener);
}

// Empties the slot but leaves the list's length alone, so the other slot numbers stay valid and
// compact can call this while it walks the list. The caller decides when to compact.
void TouchDispatcher::release(EventListener& listener) {
    listener._registered = false;
    // The index is searched by the stored address, which is never dereferenced, so this works
    // after the node has been freed.
    if (const Node* key = std::exchange(listener._indexedUnder, nullptr)) {
        auto it = _byNode.find(key);
        if (it != _byNode.end()) {
            std::erase(it->second, &listener);
            if (it->second.empty()) _byNode.erase(it);
        }
    }
    ++_emptySlots;
    // This comes last: the list may hold the final reference, and the listener may be gone after
    // it.
    _listeners[listener._slot] = nullptr;
}

void TouchDispatcher::removeEventListener(EventListener* listener) {
    // Another director's listener is not ours to release.
    if (!listener || !listener->_registered || listener->_slot >= _listeners.size() ||
        _listeners[listener->_slot].get() != listener)
        return;
    release(*listener);
    compactWhenSparse();
}

void TouchDispatcher::removeListenersFor(const Node* node) {
    const bool indexed = node && node->mayBeRegisteredIn(Ref::TOUCH_LISTENERS);
    auto it = indexed ? _byNode.find(node) : _byNode.end();
    if (it == _byNode.end()) return;
    // The node's list is moved out and its index entry erased first. Clearing _indexedUnder then
    // keeps release from looking the entry up again for each listener.
    const std::vector<EventListener*> listeners = std::move(it->second);
    _byNode.erase(it);
    for (EventListener* l : listeners) {
        l->_indexedUnder = nullptr;
        release(*l);
    }
    compactWhenSparse();
}

void TouchDispatcher::removeAllEventListeners() {
    for (auto& l : _listeners) {
        if (!l) continue;
        // Clearing the flag lets a listener that is still held elsewhere be added again, and makes
        // a dispatch in progress pass over it.
        l->_registered = false;
        l->_indexedUnder = nullptr;
    }
    _listeners.clear();
    _byNode.clear();
    _emptySlots = 0;
}

std::size_t TouchDispatcher::listenerCount() const {
    return std::count_if(_listeners.begin(), _listeners.end(),
                         [](const RefPtr<EventListener>& l) { return l && l->_registered; });
}

void TouchDispatcher::compactWhenSparse() {
    // With 10 slots, 5 empty ones are left alone and the sixth triggers compaction, so removing
    // many listeners does not renumber the list each time.
    if (_emptySlots * 2 > _listeners.size()) compact();
}

void TouchDispatcher::compact() {
    // A node freed while no director was current left its listeners behind.
    for (auto& l : _listeners) {
        if (l && !l->_fixedPriority && l->_node.expired()) release(*l);
    }
    std::erase(_listeners, nullptr);
    // Closing the gaps moves listeners down; without new slot numbers, a later removal would miss
    // its listener.
    for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i]->_slot = i;
    _emptySlots = 0;
}

void TouchDispatcher::queueTouches(TouchPhase phase, std::vector<TouchPoint> touches) {
    QueuedEvent e;
    e.phase = phase;
    e.touches = std::move(touches);
    _queue.push_back(std::move(e));
}

void TouchDispatcher::queueKeyReleased(KeyCode key) {
    QueuedEvent e;
    e.isKey = true;
    e.key = key;
    _queue.push_back(std::move(e));
}

void TouchDispatcher::tap(const Vec2& at, int id) {
    queueTouches(TouchPhase::Began, {{id, at}});
    queueTouches(TouchPhase::Ended, {{id, at}});
}

// From (0, 0) to (8, 0) in 4 steps, the moves land on x = 2, 4, 6 and 8, and the touch ends at 8
// with a delta of zero. Fewer than one step counts as one.
void TouchDispatcher::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    steps = std::max(1, steps);
    queueTouches(TouchPhase::Began, {{id, from}});
    for (int i = 1; i <= steps; ++i) {
        queueTouches(TouchPhase::Moved, {{id, from + (to - from) * (double(i) / steps)}});
    }
    queueTouches(TouchPhase::Ended, {{id, to}});
}

// Fingers 0 and 1 lie level on either side of the centre: at distance 100 around x = 200 they are
// at 150 and 250. Going from 100 to 200 in 2 steps gives the distances 150 and 200.
void TouchDispatcher::pinch(const Vec2& center, double fromDistance, double toDistance, int steps) {
    steps = std::max(1, steps);
    auto fingers = [&](double distance) {
        Vec2 half(distance / 2, 0);
        return std::vector<TouchPoint>{{0, center - half}, {1, center + half}};
    };
    queueTouches(TouchPhase::Began, fingers(fromDistance));
    for (int i = 1; i <= steps; ++i) {
        queueTouches(TouchPhase::Moved,
                     fingers(fromDistance + (toDistance - fromDistance) * (double(i) / steps)));
    }
    queueTouches(TouchPhase::Ended, fingers(toDistance));
}

void TouchDispatcher::dispatchQueued() {
    // What handlers queue now waits for the next input phase.
    std::size_t n = _queue.size();
    // The second test matters when a handler itself calls dispatchQueued and drains the queue
    // before the count is reached.
    for (std::size_t i = 0; i < n && !_queue.empty(); ++i) {
        // The event leaves the queue before it is dispatched, so handlers are free to queue more.
        QueuedEvent e = std::move(_queue.front());
        _queue.pop_front();
        if (e.isKey) {
            dispatchKey(e.key);
        } else {
            dispatchTouches(e.phase, e.touches);
        }
    }
}

// Gives a snapshot holding references, so a handler may remove or add listeners while the caller
// walks it. Priorities -5, -1 and 3 with two node listeners give the order -5, -1, upper node,
// lower node, 3.
std::vector<RefPtr<EventListener>> TouchDispatcher::listenersInOrder() const {
    std::vector<RefPtr<EventListener>> result;
    if (_listeners.empty()) return result;
    const Scene* scene = _director.getRunningScene();
    // (band, rank within the band): fixed negative, the scene graph top first, fixed positive.
    // Scene-graph listeners rank by their nodes' places in the drawing order,
    // taken from each node's ancestry rather than from a walk of the scene.
    struct Ranked {
        int band;
        long long rank;
        Node::DrawOrderKey drawn;
        EventListener* listener;
    };
    std::vector<Ranked> ranked;
    for (const auto& l : _listeners) {
        if (!l || !l->_registered || !l->_enabled) continue;
        if (l->_fixedPriority) {
            ranked.push_back({l->_fixedPriority < 0 ? 0 : 2, l->_fixedPriority, {}, l.get()});
            continue;
        }
        Node* node = l->_node.get();
        // A running node under another root is left out. Without a running scene no node listener
        // passes, but fixed ones still do.
        if (!node || !node->isRunning() || rootOf(*node) != scene) continue;
        ranked.push_back({1, 0, node->getDrawOrderKey(), l.get()});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.rank != b.rank) return a.rank < b.rank;
        // The node drawn last is on top.
        if (a.drawn != b.drawn) return a.drawn > b.drawn;
        // Listeners on the same node, or with the same fixed priority, hear events in the order
        // they were added.
        return a.listener->_seq < b.listener->_seq;
    });
    result.reserve(ranked.size());
    for (const Ranked& r : ranked) result.emplace_back(r.listener);
    return result;
}

// Visibility is asked when a touch begins and for all-at-once events, but not for the later phases
// of a claimed touch: a node hidden in mid-touch still gets the end.
bool TouchDispatcher::canClaim(const EventListener& listener) {
    if (listener._fixedPriority) return true;
    Node* node = listener.getNode();
    return node && node->isVisibleInTree();
}

void TouchDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<int> ids;
    for (const auto& p : points) {
        auto it = _touches.find(p.id);
        if (phase == TouchPhase::Began) {
            if (it != _touches.end()) continue;  // that finger is already down
            _touches.emplace(p.id, Touch(p.id, p.location));
        } else {
            // A move, end or cancel for a finger that is not down is dropped.
            if (it == _touches.end()) continue;
            it->second.moveTo(p.location);
        }
        ids.push_back(p.id);
    }
    // Touches are handled in the order of their ids, and an id given twice in one event is handled
    // once, after both of its points were applied to a move.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.empty()) return;

    const auto ordered = listenersInOrder();
    const char* where = phaseName(phase);
    std::vector<Touch*> unswallowed;

    for (int id : ids) {
        Touch& touch = _touches[id];
        bool swallowed = false;
        if (phase == TouchPhase::Began) {
            for (const auto& l : ordered) {
                auto* one = dynamic_cast<EventListenerTouchOneByOne*>(l.get());
                if (!one || !one->_registered || !one->onTouchBegan) continue;
                // Holding the node keeps it alive through the handler, which may take it out of
                // the scene.
                RefPtr<Node> node(one->getNode());
                if (!canClaim(*one)) continue;
                bool claimed = false;
                auto began = one->onTouchBegan;  // the handler may replace itself
                guarded(where, [&] { claimed = began(touch); });
                if (!claimed) continue;
                // Claims are weak references, so a claim does not keep a removed listener alive.
                _claims[id].emplace_back(one);
                if (one->isSwallowTouches()) {
                    swallowed = true;
                    break;
                }
            }
        } else {
            // A copy, because a handler may cause _claims to change while this loop still reads
            // it.
            const auto claims = _claims[id];
            // Walking the ordered listeners rather than the claims applies the present order, and
            // leaves out claimers that are now disabled or out of the running scene.
            for (const auto& l : ordered) {
                auto* one = dynamic_cast<EventListenerTouchOneByOne*>(l.get());
                if (!one || !one->_registered) continue;
                bool claimer =
                    std::any_of(claims.begin(), claims.end(),
                                [&](const WeakRef<EventListener>& c) { return c.get() == one; });
                if (!claimer) continue;
                RefPtr<Node> node(one->getNode());
                if (!node && !one->_fixedPriority) continue;
                auto handler = phase == TouchPhase::Moved   ? one->onTouchMoved
                               : phase == TouchPhase::Ended ? one->onTouchEnded
                                                            : one->onTouchCancelled;
                if (handler) guarded(where, [&] { handler(touch); });
                // Swallowing does not depend on a handler: a claimer without onTouchMoved still
                // keeps the move from those after it.
                if (one->isSwallowTouches()) {
                    swallowed = true;
                    break;
                }
            }
            if (phase != TouchPhase::Moved) _claims.erase(id);
        }
        // These pointers lead into _touches, so ended touches are erased only after the
        // all-at-once handlers have run.
        if (!swallowed) unswallowed.push_back(&touch);
    }

    if (!unswallowed.empty()) {
        for (const auto& l : ordered) {
            auto* all = dynamic_cast<EventListenerTouchAllAtOnce*>(l.get());
            if (!all || !all->_registered) continue;
            RefPtr<Node> node(all->getNode());
            if (!canClaim(*all)) continue;
            auto handler = phase == TouchPhase::Began   ? all->onTouchesBegan
                           : phase == TouchPhase::Moved ? all->onTouchesMoved
                           : phase == TouchPhase::Ended ? all->onTouchesEnded
                                                        : all->onTouchesCancelled;
            if (handler) guarded(where, [&] { handler(unswallowed); });
        }
    }

    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (int id : ids) _touches.erase(id);
    }
    // Done after every event that touched a known finger, which also clears out listeners whose
    // nodes have been freed.
    compact();
}

// Keys cannot be claimed or swallowed: every enabled key listener in the snapshot with a handler
// gets the key unless it is removed or loses its node on the way, and the node need not be
// visible.
void TouchDispatcher::dispatchKey(KeyCode key) {
    for (const auto& l : listenersInOrder()) {
        auto* keys = dynamic_cast<EventListenerKeyboard*>(l.get());
        if (!keys || !keys->_registered || !keys->onKeyReleased) continue;
        RefPtr<Node> node(keys->getNode());
        if (!node && !keys->_fixedPriority) continue;
        auto handler = keys->onKeyReleased;
        guarded("key released", [&] { handler(key); });
    }
    compact();
}

}  // namespace engine
