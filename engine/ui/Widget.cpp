/*
 * Gives a scene node touch handling, a pressed state and cloning. A listener is registered while
 * the widget is running with touches enabled. An accepted touch goes to the widget's own
 * onOwnTouch(), to the containers above it and to the handler. A container can take the touch over
 * during a move; _touchStolen then keeps the widget and its handler out of the rest. clone()
 * builds a copy in steps that subclasses can override.
 */
#include "engine/ui/Widget.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeDirector.h"
#include "engine/ui/Layout.h"

namespace engine {

RefPtr<Widget> Widget::create() { return RefPtr<Widget>(new Widget("Widget")); }

Widget::Widget(std::string kind) : Node(std::move(kind)) {
    setAnchorPoint({0.5, 0.5});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void Widget::addTouchEventListener(TouchHandler handler) {
    _handler = std::move(handler);
    setTouchEnabled(true);
}

void Widget::setTouchEnabled(bool on) {
    if (on == _touchEnabled) return;
    _touchEnabled = on;
    // Outside a running scene only the flag changes; onEnter() registers the listener later.
    if (!isRunning()) return;
    if (on)
        listenForTouches();
    else
        stopListening();
}

void Widget::setEnabled(bool on) {
    // The listener stays registered; isTouchAccepted() turns new touches away while the widget is
    // disabled.
    _enabled = on;
    if (!on) _highlighted = false;
    onPressStateChanged();
}

void Widget::setBright(bool on) {
    _bright = on;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool on) {
    _swallow = on;
    if (_listener) _listener->setSwallowTouches(on);
}

bool Widget::hitTest(const Vec2& world) const {
    Vec2 local = convertToNodeSpace(world);
    const Size& s = getContentSize();
    // The far edges are excluded: a width of 100 takes x from 0 to just under 100, so neighbours
    // sharing an edge do not both hit, and an empty size is never hit.
    return local.x >= 0 && local.y >= 0 && local.x < s.width && local.y < s.height;
}

bool Widget::isClippingParentContainsPoint(const Vec2& world) const {
    // Every clipping Layout above must contain the point, not just the nearest, so a child
    // scrolled out of sight takes no touches.
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* layout = dynamic_cast<Layout*>(p);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(world)) return false;
    }
    return true;
}

bool Widget::isTouchAccepted(const Vec2& world) const {
    return _touchEnabled && _enabled && isVisibleInTree() && hitTest(world) &&
           isClippingParentContainsPoint(world);
}

Widget* Widget::getChildWidgetByName(std::string_view name) const {
    for (const auto& c : getChildren()) {
        auto* w = dynamic_cast<Widget*>(c.get());
        if (w && w->getName() == name) return w;
    }
    return nullptr;
}

Widget* Widget::findWidgetByTag(int tag) const {
    for (const auto& c : getChildren()) {
        auto* w = dynamic_cast<Widget*>(c.get());
        if (!w) continue;
        // Depth first: a child's descendants are searched before its next sibling, and branches
        // under plain nodes are skipped.
        if (w->getTag() == tag) return w;
        if (Widget* found = w->findWidgetByTag(tag)) return found;
    }
    return nullptr;
}

RefPtr<Widget> Widget::clone() const {
    RefPtr<Widget> copy = createCloneInstance();
    // The special copy must follow the common one, so it can replace what that set, as TextAtlas
    // does with the size.
    copy->copyProperties(*this);
    copy->copySpecialProperties(*this);
    copy->copyClonedChildren(*this);
    return copy;
}

void Widget::copyClonedChildren(const Widget& model) {
    for (const auto& c : model.getChildren()) {
        // Plain nodes among the children are not cloned.
        if (auto* w = dynamic_cast<Widget*>(c.get())) addChild(w->clone(), w->getLocalZOrder());
    }
}

void Widget::addContentChild(const RefPtr<Widget>& child) {
    addChild(child, child->getLocalZOrder());
}

RefPtr<Widget> Widget::createCloneInstance() const { return create(); }

void Widget::copySpecialProperties(const Widget&) {}

void Widget::copyProperties(const Widget& model) {
    setName(model.getName());
    setTag(model.getTag());
    setPosition(model.getPosition());
    setAnchorPoint(model.getAnchorPoint());
    setContentSize(model.getContentSize());
    setScale(model.getScaleX(), model.getScaleY());
    setRotation(model.getRotation());
    setSkewX(model.getSkewX());
    setSkewY(model.getSkewY());
    setVisible(model.isVisible());
    setLocalZOrder(model.getLocalZOrder());
    setOpacity(model.getOpacity());
    setColor(model.getColor());
    setCascadeOpacityEnabled(model.isCascadeOpacityEnabled());
    setCascadeColorEnabled(model.isCascadeColorEnabled());
    // Written straight to the field, as a new clone is not running and onEnter() will register its
    // listener. The touch handler is not copied, so a clone needs its own.
    _touchEnabled = model._touchEnabled;
    _enabled = model._enabled;
    _bright = model._bright;
    _swallow = model._swallow;
    _layoutParameter = model._layoutParameter;
    for (const auto& [key, value] : model.getProperties().entries())
        setProperty(key, value.clone());
}

void Widget::onEnter() {
    Node::onEnter();
    if (_touchEnabled) listenForTouches();
}

void Widget::onExit() {
    stopListening();
    _highlighted = false;
    Node::onExit();
}

void Widget::listenForTouches() {
    Director* director = directorOf(*this);
    if (!director) return;
    if (!_listener) {
        _listener = EventListenerTouchOneByOne::create();
        // The callbacks hold a bare this, so the listener must not be called once the widget is
        // gone; onExit() removes it.
        _listener->onTouchBegan = [this](Touch& t) { return onTouchBegan(t); };
        _listener->onTouchMoved = [this](Touch& t) { onTouchMoved(t); };
        _listener->onTouchEnded = [this](Touch& t) { onTouchEnded(t, false); };
        _listener->onTouchCancelled = [this](Touch& t) { onTouchEnded(t, true); };
    }
    _listener->setSwallowTouches(_swallow);
    director->getTouchDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}

void Widget::stopListening() {
    removeTouchListenerEverywhere(_listener.get());
}

bool Widget::onTouchBegan(Touch& touch) {
    if (!isTouchAccepted(touch.getLocation())) return false;
    // Keeps the widget alive to the end of the method, as a callback may remove it from the scene.
    RefPtr<Widget> self(this);
    _touchBegan = _touchMoved = _touchEnded = touch.getLocation();
    _touchStolen = false;
    _highlighted = true;
    onPressStateChanged();
    onOwnTouch(TouchEventType::Began, touch);
    propagateToContainers(TouchEventType::Began, touch);
    report(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    RefPtr<Widget> self(this);
    _touchMoved = touch.getLocation();
    if (_touchStolen) {
        // Containers go on receiving the moves, so a drag that took the touch can continue.
        propagateToContainers(TouchEventType::Moved, touch);
        return;
    }
    onOwnTouch(TouchEventType::Moved, touch);
    if (propagateToContainers(TouchEventType::Moved, touch)) {
        _touchStolen = true;
        _highlighted = false;
        onPressStateChanged();
        // The handler gets its closing event here, as onTouchEnded() returns before reporting once
        // the touch is stolen.
        report(TouchEventType::Canceled);
        return;
    }
    bool inside = hitTest(_touchMoved);
    if (inside != _highlighted) {
        _highlighted = inside;
        onPressStateChanged();
    }
    report(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch& touch, bool cancelled) {
    RefPtr<Widget> self(this);
    _touchEnded = touch.getLocation();
    TouchEventType type = cancelled ? TouchEventType::Canceled : TouchEventType::Ended;
    // Containers hear of the end even when the touch was stolen, so they can finish a drag.
    propagateToContainers(type, touch);
    if (_touchStolen) return;
    onOwnTouch(type, touch);
    // Saved before it is cleared. A finger that was off the widget at its last move gives the
    // handler Canceled, though onOwnTouch() has been told Ended.
    bool wasInside = _highlighted;
    _highlighted = false;
    onPressStateChanged();
    report(wasInside && !cancelled ? TouchEventType::Ended : TouchEventType::Canceled);
}

bool Widget::propagateToContainers(TouchEventType type, Touch& touch) {
    bool taken = false;
    for (Node* p = getParent(); p; p = p->getParent()) {
        // The call stands before || so that outer containers are told even after an inner one has
        // taken the touch.
        if (auto* w = dynamic_cast<Widget*>(p))
            taken = w->interceptTouchEvent(type, this, touch) || taken;
    }
    return taken;
}

bool Widget::interceptTouchEvent(TouchEventType, Widget*, Touch&) { return false; }

void Widget::report(TouchEventType type) {
    if (!_handler) return;
    auto handler = _handler;  // the handler may replace itself
    handler(this, type);
}

}  // namespace engine
