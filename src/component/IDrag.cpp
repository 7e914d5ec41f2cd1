/*
 * Follows one finger at a time from touch to click, swap or return home, with the state of the
 * running drag held in _gesture. A touch that is accepted fills it, moves read it, and each way of
 * ending clears it, so later events of that finger are ignored. The slot number and home point
 * live as properties on the widgets, not in the drag, which is how a swap can change a sibling
 * without calling its drag.
 */
#include "component/IDrag.h"

#include "engine/action/MoveActions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace component {

using engine::Value;
using engine::Vec2;
using engine::Widget;

IDrag::IDrag(Widget* widget, Options options)
    : Ref("IDrag"), _widget(widget), _options(std::move(options)) {
    if (!widget) return;
    // The home point is the position at this moment, so the widget must already stand on its slot
    // when the drag is made.
    widget->setProperty("srcPos", Value::list({widget->getPositionX(), widget->getPositionY()}));
    widget->setProperty("drag", Value(static_cast<const Ref*>(this)));
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    // The callbacks hold the drag weakly. The drag owns the listener, so strong references here
    // would form a cycle and neither would be freed.
    engine::WeakRef<IDrag> self(this);
    _listener->onTouchBegan = [self](engine::Touch& t) {
        IDrag* drag = self.get();
        return drag && drag->onTouchBegan(t);
    };
    _listener->onTouchMoved = [self](engine::Touch& t) {
        if (IDrag* drag = self.get()) drag->onTouchMoved(t);
    };
    _listener->onTouchEnded = [self](engine::Touch& t) {
        if (IDrag* drag = self.get()) drag->onTouchEnded(t);
    };
    _listener->onTouchCancelled = [self](engine::Touch& t) {
        if (IDrag* drag = self.get()) drag->onTouchCancelled(t);
    };
    if (engine::Director* director = engine::Director::current())
        director->getTouchDispatcher().addEventListenerWithSceneGraphPriority(_listener, widget);
}

IDrag::~IDrag() { finalize(); }

void IDrag::finalize() {
    if (_listener) {
        if (engine::Director* director = engine::Director::current())
            director->getTouchDispatcher().removeEventListener(_listener.get());
        _listener = nullptr;
    }
    _gesture.reset();
}

void IDrag::runAction(const engine::RefPtr<engine::Action>& action) {
    if (Widget* widget = getWidget()) widget->runAction(action);
}

// A property that is missing or holds some other kind of object also gives null.
IDrag* IDrag::of(const Widget* widget) {
    if (!widget) return nullptr;
    return dynamic_cast<IDrag*>(widget->getProperty("drag").asObject());
}

Vec2 IDrag::srcPosOf(const Widget* widget) {
    const Value at = widget ? widget->getProperty("srcPos") : Value();
    return {at.at(0).asReal(), at.at(1).asReal()};
}

// Without callback1 every slot is refused, so such a drag never starts.
bool IDrag::allows(const Widget* slot) const {
    return slot && _options.callback1 &&
           _options.callback1(Value(slot->getProperty("pos").asInt())).asBool();
}

Vec2 IDrag::toParent(const Vec2& world) const {
    Widget* widget = getWidget();
    engine::Node* parent = widget ? widget->getParent() : nullptr;
    return parent ? parent->convertToNodeSpace(world) : world;
}

// With a visible area of 640 x 960, a finger is accepted from 50 to 650 across and from 50 to 1010
// up.
bool IDrag::inMargin(const Vec2& p) const {
    engine::Director* director = engine::Director::current();
    if (!director) return false;
    const engine::Size visible = director->getVisibleSize();
    return p.x < EDGE_MARGIN || p.y < EDGE_MARGIN || p.x > visible.width + RIGHT_MARGIN ||
           p.y > visible.height + TOP_MARGIN;
}

bool IDrag::onTouchBegan(engine::Touch& touch) {
    Widget* widget = getWidget();
    if (!widget) return false;
    if (_gesture) {
        // A second finger: the gesture is no longer a drag the player meant.
        finishOn(nullptr);
        // The second finger is not tracked, and the first one's later moves find no gesture and do
        // nothing.
        return false;
    }
    if (!widget->isVisibleInTree() || !widget->hitTest(touch.getLocation())) return false;
    if (!allows(widget)) return false;
    Gesture g;
    g.touchId = touch.getId();
    g.start = toParent(touch.getLocation());
    // Keeps the widget from jumping to the finger: at (100, 100) and touched at (110, 95), grab is
    // (-10, 5), so a finger at (150, 95) puts the widget at (140, 100).
    g.grab = widget->getPosition() - g.start;
    g.zOrder = widget->getLocalZOrder();
    // A glide still running from an earlier drop would pull the widget away from the finger.
    widget->stopAllActions();
    widget->setLocalZOrder(DRAG_Z_ORDER);
    _gesture = g;
    return true;
}

void IDrag::onTouchMoved(engine::Touch& touch) {
    Widget* widget = getWidget();
    // callback1 is asked again on each move, so a slot refused in mid-drag stops following the
    // finger.
    if (!widget || !_gesture || touch.getId() != _gesture->touchId || !allows(widget)) return;
    if (inMargin(touch.getLocation())) return;
    _gesture->last = toParent(touch.getLocation());
    widget->setPosition(*_gesture->last + _gesture->grab);
}

void IDrag::onTouchEnded(engine::Touch& touch) {
    Widget* widget = getWidget();
    if (!widget || !_gesture || touch.getId() != _gesture->touchId) return;
    if (!allows(widget)) {
        _gesture.reset();
        return;
    }
    const Vec2 end = toParent(touch.getLocation());
    // Only the straight distance from start to end counts, so a long drag that returns to its
    // start is a click too. The limit itself is not one: 6 across and 8 up is exactly 10 and goes
    // on as a drop.
    if (end.distance(_gesture->start) < CLICK_DISTANCE) {
        widget->setLocalZOrder(_gesture->zOrder);
        // The widget may have moved a few units under the finger, so it is put back at once,
        // without a glide.
        widget->setPosition(srcPosOf(widget));
        // Cleared before callback2, so the user's code runs with no gesture in progress.
        _gesture.reset();
        if (_options.callback2) _options.callback2(widget->getProperty("pos"));
        return;
    }
    finishOn(targetAt(touch.getLocation()));
}

void IDrag::onTouchCancelled(engine::Touch& touch) {
    if (!_gesture || touch.getId() != _gesture->touchId) return;
    finishOn(nullptr);
}

Widget* IDrag::targetAt(const Vec2& world) const {
    Widget* widget = getWidget();
    engine::Node* parent = widget ? widget->getParent() : nullptr;
    if (!parent) return nullptr;
    for (const auto& child : parent->getChildren()) {
        auto* other = dynamic_cast<Widget*>(child.get());
        // The dragged widget lies under the finger itself and would hide the slot below, so it is
        // passed over, as are siblings without a drag. The first hit in child order wins.
        if (!other || other == widget || !IDrag::of(other)) continue;
        if (other->hitTest(world)) return other;
    }
    return nullptr;
}

void IDrag::finishOn(Widget* target) {
    Widget* widget = getWidget();
    if (!widget || !_gesture) return;
    widget->setLocalZOrder(_gesture->zOrder);
    _gesture.reset();
    if (!target || target == widget || !allows(target)) {
        goHome();
        return;
    }
    // Both pairs of properties are exchanged before callback3 runs, so the user sees a finished
    // swap. If slot 1 at (100, 200) is dropped on slot 3 at (300, 200), the dragged widget now has
    // pos 3 and home (300, 200), and the other has pos 1 and home (100, 200).
    const Value homeA = widget->getProperty("srcPos"), homeB = target->getProperty("srcPos");
    widget->setProperty("srcPos", homeB);
    target->setProperty("srcPos", homeA);
    const Value posA = widget->getProperty("pos"), posB = target->getProperty("pos");
    widget->setProperty("pos", posB);
    target->setProperty("pos", posA);
    // callback3 runs the user's code, which may take the target off its parent; this reference
    // keeps it alive for the glide below.
    engine::RefPtr<Widget> keepTarget(target);
    if (_options.callback3) {
        _options.callback3(Value(static_cast<const Ref*>(widget)));
        _options.callback3(Value(static_cast<const Ref*>(target)));
    }
    widget->runAction(engine::MoveTo::create(DROPPED_SECONDS, srcPosOf(widget)));
    // The target may still be gliding from an earlier swap. The dragged widget's own actions were
    // stopped when the touch began.
    target->stopAllActions();
    target->runAction(engine::MoveTo::create(HOME_SECONDS, srcPosOf(target)));
}

void IDrag::goHome() {
    Widget* widget = getWidget();
    if (!widget) return;
    widget->stopAllActions();
    widget->runAction(engine::MoveTo::create(HOME_SECONDS, srcPosOf(widget)));
}

}  // namespace component
