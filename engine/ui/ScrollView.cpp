#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr double BOUNCE_BACK_SECONDS = 0.3;
// A flick glides this long; its length is the release speed times a third of it.
constexpr double INERTIA_SECONDS = 0.6;
constexpr double MIN_INERTIA_SPEED = 100;  // points per second

double now() {
    Director* d = Director::current();
    return d ? d->getClock().engineTime() : 0;
}

}  // namespace

RefPtr<ScrollView> ScrollView::create() { return RefPtr<ScrollView>(new ScrollView("ScrollView")); }

ScrollView::ScrollView(std::string kind) : Layout(std::move(kind)), _inner(Layout::create()) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    addChild(_inner);
}

RefPtr<Widget> ScrollView::createCloneInstance() const { return create(); }

void ScrollView::copySpecialProperties(const Widget& model) {
    Layout::copySpecialProperties(model);
    const auto* m = dynamic_cast<const ScrollView*>(&model);
    if (!m) return;
    _direction = m->_direction;
    _bounce = m->_bounce;
    _inertia = m->_inertia;
    _inner->setContentSize(m->_inner->getContentSize());
    _inner->setPosition(m->_inner->getPosition());
}

void ScrollView::copyClonedChildren(const Widget& model) {
    const auto* m = dynamic_cast<const ScrollView*>(&model);
    if (!m) return Widget::copyClonedChildren(model);
    for (const auto& c : m->_inner->getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(c.get())) addContentChild(w->clone());
    }
}

Widget* ScrollView::getChildWidgetByName(std::string_view name) const {
    layOutPending();
    return _inner->getChildWidgetByName(name);
}

void ScrollView::addContentChild(const RefPtr<Widget>& child) {
    _inner->addChild(child, child->getLocalZOrder());
}

void ScrollView::setContentSize(const Size& size) {
    if (!_inner) return Layout::setContentSize(size);
    layOutPending();
    // The content keeps its place under the view's top edge, so a view made
    // shorter still starts with what it started with, not with its middle.
    const double belowTop =
        getContentSize().height - (_inner->getPositionY() + _inner->getContentSize().height);
    Layout::setContentSize(size);
    const Size& inner = _inner->getContentSize();
    _inner->setContentSize(
        Size(std::max(inner.width, size.width), std::max(inner.height, size.height)));
    moveInnerTo(clampOffset(
        {_inner->getPositionX(), size.height - belowTop - _inner->getContentSize().height}));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    Size s(std::max(size.width, view.width), std::max(size.height, view.height));
    double oldTop = _inner->getPositionY() + _inner->getContentSize().height;
    _inner->setContentSize(s);
    // Keep the top edge where it was, so growing content extends downwards.
    moveInnerTo(clampOffset({_inner->getPositionX(), oldTop - s.height}));
}

Vec2 ScrollView::minOffset() const {
    layOutPending();
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    return {std::min(0.0, view.width - inner.width), std::min(0.0, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(const Vec2& p) const {
    Vec2 lo = minOffset(), hi = maxOffset();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

void ScrollView::moveInnerTo(const Vec2& position) {
    layOutPending();
    Vec2 old = _inner->getPosition();
    if (old == position) return;
    _inner->setPosition(position);
    onInnerMoved();
    report(ScrollViewEventType::Scrolling);
    Vec2 lo = minOffset();
    bool vertical = _direction != ScrollDirection::Horizontal;
    bool horizontal = _direction != ScrollDirection::Vertical;
    if (vertical && position.y <= lo.y && old.y > lo.y) report(ScrollViewEventType::ScrollToTop);
    if (vertical && position.y >= 0 && old.y < 0) report(ScrollViewEventType::ScrollToBottom);
    if (horizontal && position.x >= 0 && old.x < 0) report(ScrollViewEventType::ScrollToLeft);
    if (horizontal && position.x <= lo.x && old.x > lo.x)
        report(ScrollViewEventType::ScrollToRight);
}

void ScrollView::report(ScrollViewEventType type) {
    if (!_eventHandler) return;
    auto handler = _eventHandler;
    handler(this, type);
}

void ScrollView::jumpToTop() { moveInnerTo({getInnerContainerPosition().x, minOffset().y}); }
void ScrollView::jumpToBottom() { moveInnerTo({getInnerContainerPosition().x, 0}); }
void ScrollView::jumpToLeft() { moveInnerTo({0, getInnerContainerPosition().y}); }
void ScrollView::jumpToRight() { moveInnerTo({minOffset().x, getInnerContainerPosition().y}); }

void ScrollView::jumpToPercentVertical(double percent) {
    double p = std::clamp(percent, 0.0, 100.0) / 100;
    moveInnerTo({getInnerContainerPosition().x, minOffset().y * (1 - p)});
}

void ScrollView::jumpToPercentHorizontal(double percent) {
    double p = std::clamp(percent, 0.0, 100.0) / 100;
    moveInnerTo({minOffset().x * p, getInnerContainerPosition().y});
}

void ScrollView::scrollToTop(double s, bool a) {
    startAutoScroll({getInnerContainerPosition().x, minOffset().y}, s, a);
}
void ScrollView::scrollToBottom(double s, bool a) {
    startAutoScroll({getInnerContainerPosition().x, 0}, s, a);
}
void ScrollView::scrollToLeft(double s, bool a) {
    startAutoScroll({0, getInnerContainerPosition().y}, s, a);
}
void ScrollView::scrollToRight(double s, bool a) {
    startAutoScroll({minOffset().x, getInnerContainerPosition().y}, s, a);
}

void ScrollView::scrollToPercentVertical(double percent, double s, bool a) {
    double p = std::clamp(percent, 0.0, 100.0) / 100;
    startAutoScroll({getInnerContainerPosition().x, minOffset().y * (1 - p)}, s, a);
}

void ScrollView::scrollToPercentHorizontal(double percent, double s, bool a) {
    double p = std::clamp(percent, 0.0, 100.0) / 100;
    startAutoScroll({minOffset().x * p, getInnerContainerPosition().y}, s, a);
}

void ScrollView::startAutoScroll(const Vec2& target, double seconds, bool attenuated) {
    if (seconds <= 0) {
        _autoScrolling = false;
        moveInnerTo(target);
        onAutoScrollEnded();
        return;
    }
    _autoFrom = getInnerContainerPosition();
    _autoTo = target;
    _autoSeconds = seconds;
    _autoElapsed = 0;
    _autoAttenuated = attenuated;
    _autoScrolling = true;
    scheduleTicks();
}

void ScrollView::scheduleTicks() {
    Callback cb = Callback::of<&ScrollView::tick>(this);
    if (!isScheduled(cb)) schedule(cb);
}

void ScrollView::tick(const Value& dt) {
    if (!_autoScrolling) {
        unschedule(Callback::of<&ScrollView::tick>(this));
        return;
    }
    _autoElapsed += dt.asReal();
    double p = std::min(1.0, _autoElapsed / _autoSeconds);
    if (_autoElapsed >= _autoSeconds - 1e-9) p = 1;
    double e = _autoAttenuated ? 1 - std::pow(1 - p, 3) : p;
    if (p >= 1) _autoScrolling = false;
    moveInnerTo(_autoFrom + (_autoTo - _autoFrom) * e);
    if (_autoScrolling) return;
    if (clampOffset(getInnerContainerPosition()) != getInnerContainerPosition())
        startAutoScroll(clampOffset(getInnerContainerPosition()), BOUNCE_BACK_SECONDS, true);
    else
        onAutoScrollEnded();
}

Vec2 ScrollView::allowedDelta(const Vec2& delta) const {
    Vec2 d = delta;
    if (_direction == ScrollDirection::Vertical) d.x = 0;
    if (_direction == ScrollDirection::Horizontal) d.y = 0;
    if (_direction == ScrollDirection::None) d = {0, 0};
    return d;
}

void ScrollView::onOwnTouch(TouchEventType type, Touch& touch) { handleTouch(type, touch); }

bool ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) {
    if (sender == this) return false;
    handleTouch(type, touch);
    return _dragging;
}

void ScrollView::handleTouch(TouchEventType type, Touch& touch) {
    switch (type) {
        case TouchEventType::Began:
            _tracking = true;
            _dragging = false;
            _autoScrolling = false;
            _touchStart = touch.getLocation();
            _velocity = {0, 0};
            _lastMoveTime = now();
            break;
        case TouchEventType::Moved: {
            if (!_tracking) break;
            if (!_dragging && !isTap(_touchStart, touch.getLocation())) _dragging = true;
            if (!_dragging) break;
            Vec2 delta = allowedDelta(convertToNodeSpace(touch.getLocation()) -
                                      convertToNodeSpace(touch.getPreviousLocation()));
            Vec2 at = getInnerContainerPosition();
            Vec2 target = at + delta;
            Vec2 clamped = clampOffset(target);
            if (clamped != target) {
                // Past an end: half speed with bounce, not at all without.
                target = _bounce ? at + delta * 0.5 : clamped;
            }
            double t = now();
            double dt = t - _lastMoveTime;
            if (dt > 0) _velocity = delta * (1 / dt);
            _lastMoveTime = t;
            moveInnerTo(target);
            break;
        }
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            if (!_tracking) break;
            _tracking = false;
            if (_dragging) onDragReleased(_velocity);
            _dragging = false;
            break;
    }
}

void ScrollView::onDragReleased(const Vec2& velocity) {
    Vec2 at = getInnerContainerPosition();
    Vec2 clamped = clampOffset(at);
    if (clamped != at) {
        startAutoScroll(clamped, BOUNCE_BACK_SECONDS, true);
    } else if (_inertia && velocity.length() >= MIN_INERTIA_SPEED) {
        startAutoScroll(clampOffset(at + velocity * (INERTIA_SECONDS / 3)), INERTIA_SECONDS, true);
    }
}

}  // namespace engine
