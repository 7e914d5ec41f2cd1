#pragma once
// Drag-and-swap of one position card of the generals' positions panel. A
// touch on the card lifts it above the others and drags it with the finger,
// marking the card under the finger as the drop target; released less than
// 10 points from where it began it is a tap. Released over another card of
// an open position the two cards trade places and positions, each reported
// to the panel, and glide to their new places; released anywhere else the
// card glides back. A cancelled touch ends as a release at the last point
// the finger was accepted at.
//
// A touch on a card of a closed position, or while the panel holds its
// touch lock, is not taken. Points near the screen's edges are refused: the
// card then stands at the finger's last accepted point. The card carries
// `pos` (the position it stands for) and `srcPos` (its resting place) as
// properties; the panel owns this object and finalize() stops listening.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Widget.h"

namespace game {

class EquipHeroChangePanel;

class HeroChangeUI : public engine::Ref {
public:
    static constexpr int DRAG_Z_ORDER = 1000;
    static constexpr double TAP_DISTANCE = 10;
    static constexpr double BACK_SECONDS = 0.15;
    static constexpr double DROPPED_SECONDS = 0.2;
    static constexpr double EDGE_MARGIN = 50;
    static constexpr double RIGHT_MARGIN = 10;
    static constexpr double TOP_MARGIN = 50;

    HeroChangeUI(engine::Widget* card, EquipHeroChangePanel& panel, int pos);
    ~HeroChangeUI() override;

    engine::Widget* getCard() const { return _card.get(); }
    int getPos() const;
    engine::Vec2 getSrcPos() const;
    void finalize();

private:
    struct Gesture {
        int touchId = 0;
        engine::Vec2 start;                // in the parent's space
        engine::Vec2 grab;                 // card position minus start
        std::optional<engine::Vec2> last;  // last accepted finger, in the parent's space
    };

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onTouchCancelled(engine::Touch& touch);
    void endDragAt(const engine::Vec2& inParent);
    engine::Vec2 toParent(const engine::Vec2& world) const;
    engine::Vec2 toWorld(const engine::Vec2& inParent) const;
    static bool refused(const engine::Vec2& world);
    void glideTo(engine::Widget* card, double seconds);

    engine::WeakRef<engine::Widget> _card;
    EquipHeroChangePanel& _panel;
    int _restingZ = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    std::optional<Gesture> _gesture;
};

}  // namespace game
