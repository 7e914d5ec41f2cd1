#pragma once
// Base of the UI widgets. A widget is a node with a content size that can
// take touches: while touch-enabled, enabled and visible, a touch that
// begins inside its content rectangle (and inside every clipping layout
// above it) is claimed, and its phases reach the touch handler with world
// positions. A touch that ends outside the widget arrives as Canceled.
//
// Scrolling containers above a widget see its touches first through
// interceptTouchEvent(): once a container takes a touch over (the finger
// moved past the tap threshold), the widget gets Canceled and nothing more
// of that touch.
//
// clone() copies the widget deeply: its settings, its property bag and its
// widget children; handlers are not copied, each copy is wired afresh.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };

struct Margin {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// How a child sits in a vertical or horizontal layout.
enum class LinearGravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

// How a child sits in a relative layout: where it is (None) or centred in its parent.
enum class RelativeAlign { None, CenterInParent };

struct LayoutParameter {
    Margin margin;
    LinearGravity gravity = LinearGravity::None;
    // Relative layouts: the child's own name among its siblings and the sibling it is
    // placed by; centring in the parent places it by the parent alone.
    std::string relativeName{};
    std::string relativeToWidgetName{};
    RelativeAlign align = RelativeAlign::None;
};

class Widget : public Node {
public:
    // Touches that move less than this from where they began are taps.
    static constexpr double TAP_MOVE_THRESHOLD = 10;
    static bool isTap(const Vec2& began, const Vec2& ended) {
        return began.distance(ended) < TAP_MOVE_THRESHOLD;
    }

    using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

    static RefPtr<Widget> create();

    // One handler per widget; setting one turns touch handling on.
    void addTouchEventListener(TouchHandler handler);
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return _touchEnabled; }
    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return _enabled; }
    virtual void setBright(bool on);
    bool isBright() const { return _bright; }
    // Whether a claimed touch is hidden from what lies below (on by default).
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return _swallow; }
    // True between a claimed touch's begin and its end while the finger is on the widget.
    bool isHighlighted() const { return _highlighted; }

    // Positions of the latest touch, in world coordinates.
    const Vec2& getTouchBeganPosition() const { return _touchBegan; }
    const Vec2& getTouchMovePosition() const { return _touchMoved; }
    const Vec2& getTouchEndPosition() const { return _touchEnded; }

    // The world point falls inside the content rectangle (tested in local space).
    virtual bool hitTest(const Vec2& world) const;
    // No clipping layout above the widget hides the world point.
    bool isClippingParentContainsPoint(const Vec2& world) const;

    void setLayoutParameter(const LayoutParameter& p) { _layoutParameter = p; }
    const LayoutParameter& getLayoutParameter() const { return _layoutParameter; }

    // The first direct widget child with this name, or null. Containers
    // whose widgets live in an inner node (scroll views, lists, pages) look there.
    virtual Widget* getChildWidgetByName(std::string_view name) const;
    // Where a layout file's children of this widget go: its own children by
    // default, the items or pages of a container.
    virtual void addContentChild(const RefPtr<Widget>& child);
    // The first widget with this tag in the subtree (depth first), or null.
    Widget* findWidgetByTag(int tag) const;

    RefPtr<Widget> clone() const;

    // A scrolling container's view of a touch on a widget inside it; true
    // once the container has taken the touch over.
    virtual bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch);

    void onEnter() override;
    void onExit() override;

protected:
    explicit Widget(std::string kind);

    // A new widget of the same class, not yet configured.
    virtual RefPtr<Widget> createCloneInstance() const;
    // Copies the settings of the class itself from the model.
    virtual void copySpecialProperties(const Widget& model);
    // Adds clones of the model's widget children (its content, for containers).
    virtual void copyClonedChildren(const Widget& model);
    // Reaction to its own touches (buttons change look, scroll views scroll).
    virtual void onPressStateChanged() {}
    virtual void onOwnTouch(TouchEventType /*type*/, Touch& /*touch*/) {}

    bool isTouchAccepted(const Vec2& world) const;

private:
    void copyProperties(const Widget& model);
    void listenForTouches();
    void stopListening();
    bool onTouchBegan(Touch& touch);
    void onTouchMoved(Touch& touch);
    void onTouchEnded(Touch& touch, bool cancelled);
    // Hands the touch to the scrolling containers above; true when one took it.
    bool propagateToContainers(TouchEventType type, Touch& touch);
    void report(TouchEventType type);

    TouchHandler _handler;
    RefPtr<EventListenerTouchOneByOne> _listener;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _swallow = true;
    bool _highlighted = false;
    bool _touchStolen = false;
    Vec2 _touchBegan, _touchMoved, _touchEnded;
    LayoutParameter _layoutParameter;
};

}  // namespace engine
