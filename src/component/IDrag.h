#pragma once
// Drag-to-swap on a formation slot widget. A touch on the widget lifts it
// above its siblings and drags it with the finger; released within 10 units
// of where it began it is a click on the slot, released over a sibling that
// carries a drag of its own the two widgets trade places: their slot
// numbers (`pos`) and home points (`srcPos`) are exchanged, the user hears
// both through callback3 and each glides to its new home. A slot that
// callback1 refuses can be neither dragged, clicked nor dropped on.
//
// Every other ending sends the widget home in 0.15 s and tells nobody: a
// drop on the widget's own place, on empty space or on a refused slot, a
// touch the system cancels, and a second finger coming down while one drags
// (a swap is never guessed from an interrupted gesture).
//
// The drag listens on the engine's touch dispatcher with a one-by-one
// listener of its own on the widget, so it sees every phase with the finger's
// design position. The widget carries the drag as its `drag` property (a
// weak object value) and must stay in the same parent as the slots it swaps
// with. finalize() stops listening; the user owns the drag.
#include <optional>

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Widget.h"

namespace component {

class IDrag : public engine::Ref {
public:
    static constexpr int DRAG_Z_ORDER = 1000;
    static constexpr double CLICK_DISTANCE = 10;
    static constexpr double HOME_SECONDS = 0.15;
    static constexpr double DROPPED_SECONDS = 0.2;
    // Fingers this close to the left or bottom edge, or past the right edge by
    // RIGHT_MARGIN or the top by TOP_MARGIN, leave the widget where it was.
    static constexpr double EDGE_MARGIN = 50;
    static constexpr double RIGHT_MARGIN = 10;
    static constexpr double TOP_MARGIN = 50;

    struct Options {
        engine::Value data;
        engine::Callback callback1;  // slot number -> whether it may be dragged or dropped on
        engine::Callback callback2;  // slot number: a click
        engine::Callback callback3;  // widget: it now stands for another slot
    };

    IDrag(engine::Widget* widget, Options options);
    ~IDrag() override;

    engine::Widget* getWidget() const { return _widget.get(); }
    const engine::Value& getData() const { return _options.data; }
    void runAction(const engine::RefPtr<engine::Action>& action);
    void finalize();

    // The drag a widget carries, or null.
    static IDrag* of(const engine::Widget* widget);
    static engine::Vec2 srcPosOf(const engine::Widget* widget);

private:
    struct Gesture {
        int touchId = 0;
        engine::Vec2 start;                 // in the parent's space
        engine::Vec2 grab;                  // widget position minus start
        std::optional<engine::Vec2> last;   // last accepted finger, in the parent's space
        int zOrder = 0;
    };

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onTouchCancelled(engine::Touch& touch);
    bool allows(const engine::Widget* slot) const;
    engine::Vec2 toParent(const engine::Vec2& world) const;
    bool inMargin(const engine::Vec2& world) const;
    engine::Widget* targetAt(const engine::Vec2& world) const;
    // Ends the gesture: the widget back at its own z-order, then swapped with
    // the target, or home when there is none.
    void finishOn(engine::Widget* target);
    void goHome();

    engine::WeakRef<engine::Widget> _widget;
    Options _options;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    std::optional<Gesture> _gesture;
};

}  // namespace component
