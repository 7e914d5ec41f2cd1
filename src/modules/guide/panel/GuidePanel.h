#pragma once
// The overlay's one panel. Its root covers the screen and swallows every
// touch; a tap anywhere calls the completion of what is drawn, once, unless
// taps are blocked (an entrance animation or a flight runs). It shows a
// dialogue in the adviser's box or in the function-unlock box, or flies the
// highlight (circle, arrow, tip, and the dimming mask with its hole) from
// where it stood to a target of another screen. The skip button belongs to
// the new-player tutorial.
//
// A block that outlasts BLOCK_LIMIT_MS (an animation whose end never comes)
// ends the running guide, as a step's wait that never ends does.
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/scene/Node.h"
#include "framework/module/BasicPanel.h"
#include "game/const/PresentationTunings.h"

namespace engine {
class Text;
}

namespace game {

class TimerManager;

// The highlight's layout for a target, worked out before anything moves.
struct GuideAreaLayout {
    double circleScale = 1;
    double dx = 0, dy = 0;  // the circle's offset from the target point
    int direction = 1;      // 1: arrow and tip above the target, -1: below
    double arrowY = 0;
    double tipY = 0;
    double tipX = 0;
    double tipWidth = 0;
};
struct GuideAreaInput {
    engine::Vec2 target;  // the target point in the panel root's space
    engine::Size size;
    engine::Vec2 anchor;
    double arrowHeight = 0;
    double tipTextWidth = 0;
    double tipTextHeight = 0;
    double adaptiveScale = 1;
    std::optional<double> arrowDir;
};
GuideAreaLayout layoutGuideArea(const GuideAreaInput& in);
// Seconds the highlight takes over that distance, by the speeds of guideParams.
double guideFlightSeconds(double distance);

class GuidePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "GuidePanel";
    static constexpr int SKIP_TEXT = 113;
    static constexpr int SKIP_BOX_Z = 3000;
    // Width units of a dialogue line (two ASCII characters make one).
    static constexpr int LINE_UNITS = 14;
    // The circle's drawn height: a target of this height gets scale 1.2.
    static constexpr double CIRCLE_HEIGHT = 197;
    static constexpr double CIRCLE_EXTRA_SCALE = 0.2;
    static constexpr double ARROW_MAX_DISTANCE = 110;
    static constexpr double TIP_PADDING = 60;
    static constexpr double TIP_MIN_WIDTH = 288;
    static constexpr double TIP_GAP = 35;
    static constexpr double TIP_NUDGE = 5;
    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double DESIGN_MID_Y = 480;
    static constexpr double ARROW_LIFT = 15;
    static constexpr double ARROW_BOB = 20;
    static constexpr double TIP_FADE_SECONDS = 0.5;
    static constexpr double EASE_RATE = 0.8;
    static constexpr int64_t BLOCK_LIMIT_MS = 10000;
    // Where the unlocked function's icon stands in its box.
    static constexpr double ICON_X = 233;
    static constexpr double ICON_Y = 120;

    GuidePanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void registerEvents() override;
    void finalize() override;

    void updateDialogueInfo(const std::string& text, const std::optional<std::string>& iconName,
                            const engine::Callback& completion);
    void updateAreaClick(engine::Node* target, const engine::Callback& completion, const std::string& tip,
                         const std::optional<double>& arrowDir);
    void moveAreaClick();
    void seteSkipBtnVisible(bool visible);
    void resetPanel(bool keepArrow);
    void resetGuide();
    void onEnterScene();

    bool isTouchBlocked() {
        GC_PANEL_GUARD(false);
        return _isNotTouch;
    }
    bool isShowFlag = false;

private:
    void onRootTouch();
    void onSkipTouch();
    void onSkipConfirmed();
    void blockTouch();
    void acceptTouch();
    void onBlockTimeOut();
    void onNpcShown();
    void onUnlockShown();
    void onFlightEnd();
    void onSceneNpcShown();
    void flyTo(const engine::Vec2& target);
    void pulse();
    void endGuideForBlock();

    bool _isNotTouch = false;
    engine::Callback _nextcallback;
    engine::RefPtr<engine::ClippingNode> _mask;
    engine::RefPtr<engine::DrawNode> _hole;
    std::optional<std::pair<double, double>> _circleOffset;
    int _direction = 1;
    double _arrowY = 0;
    std::optional<std::string> _iconName;
};

}  // namespace game
