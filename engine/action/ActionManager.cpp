#include "engine/action/ActionManager.h"

#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

struct Slot {
    RefPtr<Action> action;  // null once removed during a pass
    bool fresh = false;     // added during the current pass: first step next pass
};

struct Element {
    std::shared_ptr<RefLife> life;  // the target's token: keys the element, tells if it is gone
    Node* target = nullptr;
    std::vector<Slot> slots;
    bool paused = false;
    bool removed = false;
};

}  // namespace

// Removals outside a pass tidy only their own target; removed targets leave
// the order in bulk, once they are half of it, so tearing down many targets
// costs time linear in their number.
struct ActionManager::Impl {
    std::vector<std::unique_ptr<Element>> order;  // targets in the order they got actions
    std::unordered_map<const RefLife*, Element*> index;
    bool updating = false;
    bool dirty = false;          // slots emptied during a pass wait for its end
    std::size_t removedInOrder = 0;  // removed elements still in `order`

    Element* find(const Node* target) const {
        if (!target || !target->mayBeRegisteredIn(Ref::ACTIONS)) return nullptr;
        auto it = index.find(target->life().get());
        return it == index.end() || it->second->removed ? nullptr : it->second;
    }

    // Removed or finished, the action is stopped, once.
    void clearSlot(Slot& slot) {
        RefPtr<Action> action = std::move(slot.action);
        slot.action = nullptr;
        dirty = true;
        if (action) guarded("action stop", [&] { action->stop(); });
    }

    void markRemoved(Element& e) {
        if (e.removed) return;
        e.removed = true;
        ++removedInOrder;
    }

    // After removals from `e`: outside a pass, drop its empty slots now.
    void tidy(Element& e) {
        if (updating) return;
        std::erase_if(e.slots, [](const Slot& s) { return !s.action; });
        if (e.slots.empty()) markRemoved(e);
        if (removedInOrder * 2 > order.size()) compact();
    }

    void compact() {
        dirty = false;
        removedInOrder = 0;
        std::erase_if(order, [this](std::unique_ptr<Element>& e) {
            std::erase_if(e->slots, [](const Slot& s) { return !s.action; });
            for (Slot& s : e->slots) s.fresh = false;
            if (!e->removed && !e->slots.empty()) return false;
            auto it = index.find(e->life.get());
            if (it != index.end() && it->second == e.get()) index.erase(it);
            return true;
        });
    }
};

ActionManager::ActionManager() : _impl(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(const RefPtr<Action>& action, Node* target, bool paused) {
    if (!action || !target) return;
    Impl& m = *_impl;
    if (Element* running = m.find(action->getOriginalTarget())) {
        for (const Slot& s : running->slots) {
            if (s.action == action) {
                logError("an action already running on " + running->target->getDescription() +
                         " was not started again: clone it for another run");
                return;
            }
        }
    }
    target->noteRegisteredIn(Ref::ACTIONS);
    auto it = m.index.find(target->life().get());
    Element* e;
    // A target removed outside a pass starts afresh at the end of the order,
    // as if it had already been compacted away.
    if (it == m.index.end() || (it->second->removed && !m.updating)) {
        auto owned = std::make_unique<Element>();
        owned->life = target->life();
        owned->target = target;
        owned->paused = paused;
        e = owned.get();
        m.index.insert_or_assign(e->life.get(), e);
        m.order.push_back(std::move(owned));
    } else {
        e = it->second;
        if (e->removed) {  // removed earlier in this pass
            e->removed = false;
            --m.removedInOrder;
            e->paused = paused;
        }
    }
    e->slots.push_back({action, m.updating});
    if (m.updating) m.dirty = true;
    guarded("action start", [&] { action->startWithTarget(target); });
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = _impl->find(action->getOriginalTarget());
    if (!e) return;
    for (Slot& s : e->slots) {
        if (s.action.get() == action) {
            _impl->clearSlot(s);
            break;
        }
    }
    _impl->tidy(*e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = _impl->find(target);
    if (!e) return;
    for (Slot& s : e->slots) {
        if (s.action && s.action->getTag() == tag) {
            _impl->clearSlot(s);
            break;
        }
    }
    _impl->tidy(*e);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = _impl->find(target);
    if (!e) return;
    for (Slot& s : e->slots) {
        if (s.action && s.action->getTag() == tag) _impl->clearSlot(s);
    }
    _impl->tidy(*e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = _impl->find(target);
    if (!e) return;
    for (Slot& s : e->slots) _impl->clearSlot(s);
    _impl->markRemoved(*e);
    _impl->tidy(*e);
}

void ActionManager::removeAllActions() {
    for (auto& e : _impl->order) {
        for (Slot& s : e->slots) _impl->clearSlot(s);
        _impl->markRemoved(*e);
    }
    if (!_impl->updating) _impl->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = _impl->find(target);
    if (!e) return nullptr;
    for (const Slot& s : e->slots) {
        if (s.action && s.action->getTag() == tag) return s.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = _impl->find(target);
    if (!e) return 0;
    std::size_t n = 0;
    for (const Slot& s : e->slots) n += s.action ? 1 : 0;
    return n;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& e : _impl->order) {
        if (e->removed) continue;
        for (const Slot& s : e->slots) n += s.action ? 1 : 0;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = _impl->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = _impl->find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = _impl->find(target);
    return e && e->paused;
}

void ActionManager::update(double dt) {
    Impl& m = *_impl;
    if (m.removedInOrder) m.compact();  // a pass sees no target removed before it
    m.updating = true;
    const std::size_t targets = m.order.size();
    for (std::size_t i = 0; i < targets; ++i) {
        Element* e = m.order[i].get();
        if (e->removed || e->paused) continue;
        if (!e->life->object) {  // the target was freed without cleanup
            for (Slot& s : e->slots) m.clearSlot(s);
            m.markRemoved(*e);
            continue;
        }
        RefPtr<Node> hold(e->target);
        // Index-based: a step may add actions to this target and grow the vector.
        for (std::size_t j = 0; j < e->slots.size() && !e->removed && !e->paused; ++j) {
            if (!e->slots[j].action || e->slots[j].fresh) continue;
            RefPtr<Action> action = e->slots[j].action;
            bool ok = guarded("action", [&] { action->step(dt); });
            if (e->slots[j].action != action) continue;  // removed during its own step
            if (!ok) {
                m.clearSlot(e->slots[j]);
            } else if (action->isDone()) {
                m.clearSlot(e->slots[j]);
            }
        }
    }
    m.updating = false;
    if (m.dirty) m.compact();
}

}  // namespace engine
