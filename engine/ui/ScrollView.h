#pragma once
// A clipped view onto a larger inner container that the finger drags
// (vertically, horizontally or both). Past an end the content follows the
// finger at half speed and springs back on release when bounce is on, and
// stops at the end when it is off; with inertia on, a flick goes on gliding
// and slows down. The widgets inside take their taps as usual: once the
// finger moves past the tap threshold the scroll view takes the touch over
// and the widget under it gets Canceled.
//
// The inner container's position is the scroll offset: (0, 0) shows its
// lower-left corner; vertically the top is shown at y = view height - inner
// height, the bottom at y = 0. Percentages count from the top and from the
// left (0) to the bottom and to the right (100).
#include <functional>

#include "engine/ui/Layout.h"

namespace engine {

enum class ScrollDirection { None, Vertical, Horizontal, Both };
enum class ScrollViewEventType {
    Scrolling,
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight
};

class ScrollView : public Layout {
public:
    static RefPtr<ScrollView> create();

    using EventHandler = std::function<void(ScrollView* sender, ScrollViewEventType type)>;
    // One handler per scroll view; a new one replaces it. Owners that share a
    // view wrap the handler they find (getEventListener) in their own.
    void addEventListener(EventHandler handler) { _eventHandler = std::move(handler); }
    const EventHandler& getEventListener() const { return _eventHandler; }

    void setDirection(ScrollDirection d) { _direction = d; }
    ScrollDirection getDirection() const { return _direction; }
    void setBounceEnabled(bool on) { _bounce = on; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool on) { _inertia = on; }
    bool isInertiaScrollEnabled() const { return _inertia; }

    Layout* getInnerContainer() const {
        layOutPending();
        return _inner.get();
    }
    // Never smaller than the view; the part shown at the top stays in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const {
        layOutPending();
        return _inner->getContentSize();
    }
    void setInnerContainerPosition(const Vec2& position) { moveInnerTo(position); }
    const Vec2& getInnerContainerPosition() const {
        layOutPending();
        return _inner->getPosition();
    }
    void setContentSize(const Size& size) override;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(double percent);
    void jumpToPercentHorizontal(double percent);
    // Timed scrolls; `attenuated` slows down towards the end.
    void scrollToTop(double seconds, bool attenuated);
    void scrollToBottom(double seconds, bool attenuated);
    void scrollToLeft(double seconds, bool attenuated);
    void scrollToRight(double seconds, bool attenuated);
    void scrollToPercentVertical(double percent, double seconds, bool attenuated);
    void scrollToPercentHorizontal(double percent, double seconds, bool attenuated);
    bool isAutoScrolling() const { return _autoScrolling; }
    void stopAutoScroll() { _autoScrolling = false; }
    bool isDragging() const { return _dragging; }

    Widget* getChildWidgetByName(std::string_view name) const override;
    void addContentChild(const RefPtr<Widget>& child) override;
    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) override;

protected:
    explicit ScrollView(std::string kind);
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;
    void onOwnTouch(TouchEventType type, Touch& touch) override;
    // Called after every move of the inner container.
    virtual void onInnerMoved() {}
    // Brings a layout of the content that waits for the frame up to date;
    // every read of the scroll state calls it first.
    virtual void layOutPending() const {}
    // The inner container as it stands, for the changes that make a layout wait.
    Layout* innerContainer() const { return _inner.get(); }
    // A timed scroll reached its target.
    virtual void onAutoScrollEnded() {}
    // Where a released drag comes to rest; pages snap, lists glide.
    virtual void onDragReleased(const Vec2& velocity);

    // The allowed range of the inner position.
    Vec2 minOffset() const;
    Vec2 maxOffset() const { return {0, 0}; }
    Vec2 clampOffset(const Vec2& p) const;
    void moveInnerTo(const Vec2& position);
    void startAutoScroll(const Vec2& target, double seconds, bool attenuated);

private:
    void handleTouch(TouchEventType type, Touch& touch);
    void tick(const Value& dt);
    void scheduleTicks();
    Vec2 allowedDelta(const Vec2& delta) const;
    void report(ScrollViewEventType type);

    RefPtr<Layout> _inner;
    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _bounce = false;
    bool _inertia = true;
    EventHandler _eventHandler;

    bool _tracking = false;
    bool _dragging = false;
    Vec2 _touchStart;
    Vec2 _velocity;
    double _lastMoveTime = 0;

    bool _autoScrolling = false;
    Vec2 _autoFrom, _autoTo;
    double _autoSeconds = 0, _autoElapsed = 0;
    bool _autoAttenuated = false;
};

}  // namespace engine
