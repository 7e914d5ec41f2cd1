#pragma once
// The new-player gift as it arrives: the layout "UIGuideReward" over a dim
// layer (the layout's "mask", or a black one of opacity 104 that takes no
// touches), the claim button and its text hidden, the gift's four icons with
// counts and names in a row on the background, which plays its two
// entrance effects. The main panel grows from nothing in 0.1 s, stands
// 1.5 s, then everything but the icons goes and the icons fly one by one,
// 100 ms apart, into the toolbar's bag button (to (543, 44) without a
// toolbar): a hop up and left, then shrinking into the bag, where the bag
// effect plays. When the fourth has arrived the popup is gone, about 2.3 s
// after it was made.
//
// Nobody holds the popup: its pending steps do, and it holds its nodes
// weakly, so a state's end (which cancels the steps and clears the layer)
// frees it. A second gift makes a second, independent popup.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace game {
class ToolbarAccess;
}

namespace component {

class UIIcon;
struct UiServices;

class UIGuideRewardWithAct : public engine::Ref {
public:
    static constexpr double APPEAR_SECONDS = 0.1;
    static constexpr double STAND_SECONDS = 1.5;
    static constexpr int FLIGHT_INTERVAL_MS = 100;
    static constexpr double HOP_SECONDS = 0.1;
    static constexpr engine::Vec2 HOP{-50, 50};
    static constexpr double FLIGHT_SECONDS = 0.3;
    static constexpr engine::Vec2 NO_TOOLBAR_TARGET{543, 44};
    static constexpr uint8_t MASK_OPACITY = 104;
    // Icon i (from 1) stands at (ICON_X + ICON_STEP * i, ICON_Y) in the main panel.
    static constexpr double ICON_X = 45, ICON_STEP = 110, ICON_Y = 525;

    // Builds and runs the popup under `parent`; the toolbar gives the bag's place.
    static engine::RefPtr<UIGuideRewardWithAct> create(UiServices& services, engine::Node* parent,
                                                       game::ToolbarAccess* toolbar);
    ~UIGuideRewardWithAct() override;

    engine::Widget* getRoot() const { return _root.get(); }
    const engine::Vec2& getTargetPos() const { return _targetPos; }

private:
    UIGuideRewardWithAct(UiServices& services, engine::Node* parent, game::ToolbarAccess* toolbar);
    void startFlights();
    void flyNext();
    void arrive(std::size_t k);
    void end();
    engine::Callback held(std::function<void()> step);

    UiServices& _services;
    engine::WeakRef<engine::Widget> _root;
    engine::WeakRef<engine::Widget> _mainPanel;
    std::vector<engine::WeakRef<engine::Node>> _iconList;
    std::vector<engine::RefPtr<UIIcon>> _icons;
    engine::Vec2 _targetPos;
    std::size_t _flown = 0;
};

}  // namespace component
