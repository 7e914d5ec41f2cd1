/*
 * Keeps a tree of nodes and derives events, transforms and drawing order from it. Changes to a
 * child list are lazy: insertChild() appends, leaveGap() blanks a slot, and settleChildren()
 * repairs the list when getChildren() next needs it. Enter, exit and cleanup events run from
 * parent to child, and each node's own handler is told before its children. Position, scale,
 * opacity and colour are stored per node and combined with the ancestors' on request, so a change
 * has no cached result to invalidate. Actions and schedules are handed to the current director's
 * managers.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeDirector.h"

namespace engine {

RefPtr<Node> Node::create() { return make<Node>(); }

Node::Node() : Node("Node") {}

Node::Node(std::string kind) : Ref(std::move(kind)) {}

Node::~Node() {
    // Children held elsewhere outlive their parent, so their back pointers are cleared. Slots can
    // be null here, because gaps stay until the list is next settled.
    for (auto& child : _children) {
        if (child) child->_parent = nullptr;
    }
    // Quietly, so that a node freed without cleanup leaves nothing behind to
    // be dropped with a log line later.
    if (!mayBeRegisteredIn(SCHEDULES) && !mayBeRegisteredIn(ACTIONS) &&
        !mayBeRegisteredIn(TOUCH_LISTENERS))
        return;
    // There may be no current director. Touch listeners are looked for in all live directors, so
    // their removal below does not depend on this one.
    if (Director* d = Director::current()) {
        d->getScheduler().unscheduleAllFor(this);
        d->getActionManager().removeAllActionsFromTarget(this);
    }
    removeTouchListenersEverywhere(this);
}

std::string Node::getDescription() const {
    std::string text = liveKind();
    if (!_name.empty()) text += " \"" + _name + "\"";
    if (_tag != INVALID_TAG) text += " tag=" + std::to_string(_tag);
    return text;
}

// ---- tree -------------------------------------------------------------------

void Node::addChild(const RefPtr<Node>& child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(const RefPtr<Node>& child, int localZOrder) {
    if (!child) return;
    if (child->_parent) {
        logError("addChild: " + child->getDescription() + " already has a parent");
        return;
    }
    // Walking up from this node catches both adding a node to itself and adding one of its
    // ancestors. Such a cycle would keep itself alive through its references and make upward walks
    // endless.
    for (const Node* n = this; n; n = n->_parent) {
        if (n == child.get()) {
            logError("addChild: " + child->getDescription() + " cannot become its own descendant");
            return;
        }
    }
    insertChild(child, localZOrder);
    // Linked before the enter events, so a handler can already reach its parent or remove the node
    // again. Under a parent that is not running, the events wait for the parent's own onEnter().
    child->_parent = this;
    if (_running) {
        child->onEnter();
        // Its enter handler may already have taken it out again.
        if (child->_running) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(const RefPtr<Node>& child, int localZOrder, int tag) {
    // Set before the add, so that enter handlers see the tag; it stays set when the add is
    // refused.
    if (child) child->_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(const RefPtr<Node>& child, int localZOrder, std::string_view name) {
    if (child) child->_name = name;
    addChild(child, localZOrder);
}

// Gives the child the parent's next arrival number, which puts it behind siblings of equal z, and
// records its slot so that leaveGap() needs no search.
void Node::insertChild(const RefPtr<Node>& child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = _nextArrival++;
    child->_slot = _children.size();
    // A child that goes last keeps the list in order; any other waits to be sorted in.
    const bool last =
        _ordered == _children.size() &&
        (_children.empty() || (_children.back() && _children.back()->_localZOrder <= localZOrder));
    _children.push_back(child);
    // With z values 0 and 2 in order, adding another 2 raises _ordered to 3, while adding 1 leaves
    // it at 2. Once one child waits, later ones wait too, until the list is settled.
    if (last) _ordered = _children.size();
}

// Blanking the slot drops the parent's reference, perhaps the last, so callers hold the child
// themselves. Its _slot must be current.
void Node::leaveGap(Node& child) {
    _children[child._slot] = nullptr;
    ++_gaps;
}

void Node::settleChildren() const {
    if (_gaps == 0 && _ordered == _children.size()) return;
    // Counted before the gaps are erased, because erasing moves the border between sorted and
    // waiting children. With A (z 0), a gap and B (z 5) in order and C (z 2) waiting, _ordered is
    // 3 but 2 survive; C is then merged in between A and B.
    const auto ordered =
        std::count_if(_children.begin(), _children.begin() + static_cast<std::ptrdiff_t>(_ordered),
                      [](const RefPtr<Node>& c) { return c != nullptr; });
    std::erase(_children, nullptr);
    // Local z, then arrival: a new z puts a child after the siblings that already have it.
    const auto drawnBefore = [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    };
    const auto waiting = _children.begin() + ordered;
    std::sort(waiting, _children.end(), drawnBefore);
    std::inplace_merge(_children.begin(), waiting, _children.end(), drawnBefore);
    // Erasing and sorting moved the children; a stale slot would make leaveGap() blank the wrong
    // one.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->_slot = i;
    _ordered = _children.size();
    _gaps = 0;
}

// Collects one pair per level on the way up, then reverses them so that comparison starts nearest
// the root. Doubling z leaves -1 free for the node itself: a child of z -1 gives -2 and sorts
// before it, a child of z 0 gives 0 and sorts after it.
Node::DrawOrderKey Node::getDrawOrderKey() const {
    // A node stands between its children of negative z (2z) and the others.
    DrawOrderKey key{{-1, 0}};
    for (const Node* n = this; n->_parent; n = n->_parent)
        key.emplace_back(2 * static_cast<int64_t>(n->_localZOrder), n->_orderOfArrival);
    std::reverse(key.begin(), key.end());
    return key;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& c : getChildren()) {
        if (c->_name == name) return c.get();
    }
    return nullptr;
}

// Untagged children carry INVALID_TAG, so asking for that value finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (const auto& c : getChildren()) {
        if (c->_tag == tag) return c.get();
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    // Keeps the child alive while its handlers run and after leaveGap() drops the parent's
    // reference.
    RefPtr<Node> hold(child);
    detachChild(*child, cleanup);
    // The exit handlers may already have moved it.
    if (child->_parent != this) return;
    child->_parent = nullptr;
    leaveGap(*child);
}

// Exit events come before cleanup, so exit handlers run while the child's actions and schedules
// are still registered.
void Node::detachChild(Node& child, bool cleanup) {
    if (_running && child._running) {
        child.onExitTransitionDidStart();
        child.onExit();
    }
    if (cleanup) child.cleanup();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(std::string_view name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Holds the children through both passes. They all get their exit events before the second
    // pass unlinks the first of them, so a handler can still find its siblings through the parent.
    const std::vector<RefPtr<Node>> leaving = childrenSnapshot();
    for (auto& child : leaving) {
        if (child->_parent == this) detachChild(*child, cleanup);
    }
    // Children added by the exit handlers stay.
    for (auto& child : leaving) {
        if (child->_parent != this) continue;
        child->_parent = nullptr;
        leaveGap(*child);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node may no longer exist once the call
    // returns.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    // An unchanged z keeps the node's place among its equals, whereas calling reorderChild() with
    // the same z moves it behind them.
    if (z == _localZOrder) return;
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// Moves the child by blanking its slot and appending it again; it stays linked and running, so no
// exit or enter events are sent.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    RefPtr<Node> hold(child);
    leaveGap(*child);
    // A new z puts the child after the siblings that already have it.
    insertChild(hold, localZOrder);
}

// ---- geometry ---------------------------------------------------------------

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

// Steps apply in the order they are concatenated: anchor to the origin, skew, scale, rotation,
// then the move to the position. Steps with neutral values are skipped.
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 ap = getAnchorPointInPoints();
    AffineTransform t = AffineTransform::translation(-ap.x, -ap.y);
    if (_cameraX != 1 || _cameraY != 1) {
        const Vec2 centre(_contentSize.width / 2, _contentSize.height / 2);
        // The camera factors act first, about the centre: with a width of 100 and a factor of 0.5,
        // the node covers x 25 to 75 before the anchor is subtracted.
        t = AffineTransform::translation(-centre.x, -centre.y)
                .concat(AffineTransform::scaling(_cameraX, _cameraY))
                .concat(AffineTransform::translation(centre.x, centre.y))
                .concat(t);
    }
    if (_skewX != 0 || _skewY != 0) t = t.concat(AffineTransform::skewing(_skewX, _skewY));
    if (_scaleX != 1 || _scaleY != 1) t = t.concat(AffineTransform::scaling(_scaleX, _scaleY));
    if (_rotation != 0) t = t.concat(AffineTransform::rotation(_rotation));
    // Adding the anchor offset back puts the unturned, unscaled lower-left corner on the position.
    // For size 100 by 50, anchor (0.5, 0.5) and position (10, 20), that corner lands on (10, 20)
    // instead of (-40, -5).
    Vec2 at = _ignoreAnchorForPosition ? _position + ap : _position;
    return t.concat(AffineTransform::translation(at.x, at.y));
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

// Walks the ancestry and inverts on each call; to convert many points, fetch the transform once.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // Covers this node's own content size only; children reaching beyond it do not count.
    return getNodeToParentTransform().apply(Rect({0, 0}, _contentSize));
}

// ---- visibility, opacity, colour ---------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_visible) return false;
    }
    return true;
}

// Recursion ends at the first parent that does not cascade. The product is formed as int and
// rounded down: 128 under a displayed 128 gives 16384 / 255, which is 64.
uint8_t Node::getDisplayedOpacity() const {
    if (!_parent || !_parent->_cascadeOpacity) return _opacity;
    return static_cast<uint8_t>(_opacity * _parent->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadeColor) return _color;
    Color3B p = _parent->getDisplayedColor();
    // Each channel is scaled separately, so a white parent leaves the colour unchanged; 200 under
    // 128 gives 100.
    return {static_cast<uint8_t>(_color.r * p.r / 255), static_cast<uint8_t>(_color.g * p.g / 255),
            static_cast<uint8_t>(_color.b * p.b / 255)};
}

// ---- properties -------------------------------------------------------------

void Node::setProperty(std::string_view name, Value v) {
    // The bag becomes a map only with the first property, so nodes without any carry just a null
    // value.
    if (!_properties.isMap()) _properties = Value::map();
    _properties.set(name, std::move(v));
}

Value Node::getProperty(std::string_view name) const { return _properties.get(name); }

bool Node::hasProperty(std::string_view name) const { return _properties.has(name); }

void Node::removeProperty(std::string_view name) {
    if (_properties.isMap()) _properties.erase(name);
}

// ---- scene events -----------------------------------------------------------

void Node::setSceneEventHandler(Callback handler) {
    // An empty callback removes the handler.
    _sceneEventHandler = handler ? std::make_unique<Callback>(std::move(handler)) : nullptr;
}

void Node::notify(const char* eventName) {
    if (!_sceneEventHandler) return;
    Callback handler = *_sceneEventHandler;  // the handler may replace itself
    guarded("scene event", [&] { handler(Value(eventName)); });
}

// Most nodes are leaves (a map's dots, a label's letters): they take no
// snapshot of a child list that is empty.

namespace {

// Calls `event` on each of the children as they were when the walk began,
// as a snapshot does. A single child (a text's label, an effect's picture)
// is held by itself instead of in a copied list.
template <class Event>
void forEachChildAsItWas(const std::vector<RefPtr<Node>>& children, const Event& event) {
    if (children.size() == 1) {
        const RefPtr<Node> only = children.front();
        event(*only);
        return;
    }
    const std::vector<RefPtr<Node>> snapshot = children;
    for (const auto& c : snapshot) event(*c);
}

}  // namespace

void Node::onEnter() {
    // Set before the handler runs, so a child it adds enters at once through addChild(); the walk
    // below then skips that child as already running.
    _running = true;
    resume();
    notify("enter");
    if (_children.empty()) return;
    forEachChildAsItWas(getChildren(), [this](Node& c) {
        if (c._parent == this && !c._running) c.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    notify("enterTransitionFinish");
    if (_children.empty()) return;
    // An earlier handler may have moved or stopped a child in the snapshot, so each is checked
    // again just before its turn.
    forEachChildAsItWas(getChildren(), [this](Node& c) {
        if (c._parent == this && c._running) c.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    notify("exitTransitionStart");
    if (_children.empty()) return;
    forEachChildAsItWas(getChildren(), [this](Node& c) {
        if (c._parent == this && c._running) c.onExitTransitionDidStart();
    });
}

void Node::onExit() {
    notify("exit");
    if (!_children.empty()) {
        forEachChildAsItWas(getChildren(), [this](Node& c) {
            if (c._parent == this && c._running) c.onExit();
        });
    }
    pause();
    // Cleared last: while the children exit, this node still counts as running, so a child removed
    // by a handler gets its own exit events from detachChild().
    _running = false;
}

void Node::cleanup() {
    if (mayBeRegisteredIn(ACTIONS)) stopAllActions();
    if (mayBeRegisteredIn(SCHEDULES)) unscheduleAllCallbacks();
    if (mayBeRegisteredIn(TOUCH_LISTENERS)) removeTouchListenersEverywhere(this);
    notify("cleanup");
    if (_children.empty()) return;
    forEachChildAsItWas(getChildren(), [this](Node& c) {
        // Running state is not checked, because a removal sends the exit events first and the
        // children have normally stopped by now.
        if (c._parent == this) c.cleanup();
    });
}

// ---- actions ----------------------------------------------------------------

namespace {

ActionManager* actionManager() {
    Director* d = Director::current();
    return d ? &d->getActionManager() : nullptr;
}

Scheduler* scheduler() {
    Director* d = Director::current();
    return d ? &d->getScheduler() : nullptr;
}

}  // namespace

Action* Node::runAction(const RefPtr<Action>& action) {
    ActionManager* am = actionManager();
    if (!action || !am) {
        if (action) logWarn("runAction on " + getDescription() + " without a director");
        return nullptr;
    }
    // On a node that is not running the action is added paused, and resume() starts it from
    // onEnter().
    am->addAction(action, this, !_running);
    return action.get();
}

void Node::stopAllActions() {
    if (ActionManager* am = actionManager()) am->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionManager* am = actionManager()) am->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* am = actionManager()) am->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* am = actionManager();
    return am ? am->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    ActionManager* am = actionManager();
    return am ? am->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- schedules --------------------------------------------------------------

void Node::schedule(const Callback& cb, double interval, unsigned repeat, double delay) {
    Scheduler* s = scheduler();
    if (!s) {
        logWarn("schedule on " + getDescription() + " without a director");
        return;
    }
    Scheduler::Options o;
    o.interval = interval;
    o.repeat = repeat;
    o.delay = delay;
    // Set per schedule, since the scheduler keeps no pause state for an owner that has no
    // schedules yet.
    o.paused = !_running;
    s->schedule(cb, o, this);
}

// A repeat count of 0 means one run: the scheduler drops an entry once its runs exceed the count.
void Node::scheduleOnce(const Callback& cb, double delay) { schedule(cb, 0, 0, delay); }

void Node::unschedule(const Callback& cb) {
    // Matches by callback alone, so schedules of the same callback under other owners end too.
    if (Scheduler* s = scheduler()) s->unschedule(cb);
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* s = scheduler()) s->unscheduleAllFor(this);
}

bool Node::isScheduled(const Callback& cb) const {
    Scheduler* s = scheduler();
    return s && s->isScheduled(cb);
}

void Node::pause() {
    // Nodes that never registered anything skip the manager look-ups on entering and leaving.
    if (Scheduler* s = mayBeRegisteredIn(SCHEDULES) ? scheduler() : nullptr) s->pauseTarget(this);
    if (ActionManager* am = mayBeRegisteredIn(ACTIONS) ? actionManager() : nullptr)
        am->pauseTarget(this);
}

void Node::resume() {
    if (Scheduler* s = mayBeRegisteredIn(SCHEDULES) ? scheduler() : nullptr) s->resumeTarget(this);
    if (ActionManager* am = mayBeRegisteredIn(ACTIONS) ? actionManager() : nullptr)
        am->resumeTarget(this);
}

// ---- drawing ----------------------------------------------------------------

void Node::visit(const Visitor& visitor, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // The snapshot also keeps the children alive, and one removed during the walk is still
    // visited.
    const std::vector<RefPtr<Node>> children = childrenSnapshot();
    std::size_t i = 0;
    // The index carries over to the second loop: for z values -2, -1, 0 and 3 this one stops at 2,
    // the visitor gets the node, and the rest follow.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) {
        children[i]->visit(visitor, toWorld);
    }
    visitor(*this, toWorld);
    for (; i < children.size(); ++i) children[i]->visit(visitor, toWorld);
}

}  // namespace engine
