#pragma once
// Tunings of the recurring animations: the reward and experience fly-in, the
// fighting-capacity change, the hammer on buildable slots, and the tables
// the run-time settings carry (the tutorial overlay, the dialog pop-up, the
// level-up effect and several feature screens). Times are seconds unless
// named ms; positions and distances are design points; angles are degrees;
// opacity is 0-255. Only guideParams' DELAY_FLY_TIME changes at run time.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "game/const/TwoLevelShells.h"

namespace game {

struct RewardActionConfig {
    static constexpr double ICON_SCALE = 0.7;
    static constexpr int FONT_SIZE = 26;
    static constexpr double INTERVAL_TIME = 0.4;
    static constexpr double FLY_TIME = 1.5;
    static constexpr double FLY_HIGHT = 150;
    static constexpr double LEFT_POSITION_X = 200, LEFT_POSITION_Y = 400;
    static constexpr double RIGHT_POSITION_X = 350, RIGHT_POSITION_Y = 400;
    static constexpr double DISTANCE = 30;
    static constexpr double EXP_X = 43;
    static constexpr double TL_X = 43;

    // Rewards of one batch alternate: even sequence numbers start left, odd ones right.
    static constexpr engine::Vec2 startPosition(int sequence) {
        return sequence % 2 == 0 ? engine::Vec2{LEFT_POSITION_X, LEFT_POSITION_Y}
                                 : engine::Vec2{RIGHT_POSITION_X, RIGHT_POSITION_Y};
    }
};

struct FightingActionCapConfig {
    static constexpr int FONT_SIZE = 28;
    static constexpr double POSITION_X = -70;
    static constexpr double POSITION_Y = 265;
    static constexpr double POSITION_NUM_X = 0, POSITION_NUM_Y = 10;
    static constexpr double TIME_ONE = 0.1, TIME_TOW = 0.03;
    static constexpr double TIME_THREE = 1.9;  // x 100 ms before the text rises
    static constexpr double FLY_TIME = 0.3;
    static constexpr double FLY_HIGHT = 35;
    static constexpr double END_TIME = 0.2;  // + 1.2 s shown after the rise
    static constexpr double energy_X = 0, energy_Y = 0;

    struct ChangeText {
        std::string text;
        engine::Color3B color;
    };
    // "+%d" in green for a gain, "%d" in red otherwise (no change included).
    static ChangeText changeText(int64_t delta) {
        if (delta > 0) return {"+" + std::to_string(delta), {0, 255, 0}};
        return {std::to_string(delta), {255, 0, 0}};
    }
};

struct HammerActionConfig {
    static constexpr double ACTION_ANGLE = 15;
    static constexpr double ACTION_TIME = 0.4;
};

// The tutorial overlay.
struct GuideParams {
    static constexpr int TIME_EFFECT_STOP = 500;  // ms
    static constexpr int TIME_ACTION_STOP = 100;  // ms
    static constexpr double SPEED1 = 540;
    static constexpr double SPEED2 = 2160;
    static constexpr double SPEED3 = 2160;
    static constexpr double TIME_QUAN_MARK = 0.6;
    static constexpr double QUAN_SCALE_MAX = 0.95;
    static constexpr double QUAN_SCALE_MIN = 0.8;
    static constexpr double MAP_MOVE_TIME = 1.5;
    static constexpr int DELAY_TIME = 2000;  // ms

    // Written by each tutorial step action as it starts (ms).
    int64_t DELAY_FLY_TIME = DELAY_TIME;

    // Points per second of the highlight's move over this distance.
    static constexpr double highlightSpeed(double distance) {
        return distance < 300 ? SPEED1 : distance < 600 ? SPEED2 : SPEED3;
    }
};

// Fractions of the window size.
struct LvUp {
    static constexpr double X = 0.5, Y = 0.6;
    static constexpr double TIME = 0.17;
};

struct Denglong {
    static constexpr double darlyEffectX = 60, darlyEffectY = 50;
    static constexpr double ROTATE = 2;
    static constexpr double TIME = 0.6;
};

struct EquipTunings {
    static constexpr double EquipScale = 0.5, EquipFadeTime1 = 0.3, EquipFadeTime2 = 0.3;
    static constexpr double RoleScale = 0.8, RoleFadeTime1 = 0.3, RoleFadeTime2 = 0.3;
};

struct HeroTunings {
    static constexpr double MaxScale = 1.05, MinScale = 0.95;
};

struct EquipWear {
    static constexpr double X = 50, Y = 50;
    static constexpr double TIME = 0.4;
};

// The flying energies of the generals-and-soldiers event.
struct TJQB {
    using BezierPair = std::array<engine::Vec2, 2>;
    static constexpr std::array<engine::Vec2, 10> OFFSETS{{{55, 70}, {30, -70}, {-90, -20}, {-75, 40}, {60, -55},
                                                           {100, -15}, {95, 40}, {-35, -65}, {-55, -50}, {-85, 15}}};
    static constexpr double TIME1 = 0.2, TIME2 = 0.4, TIME3 = 1.0, TIME4 = 1.5;
    static constexpr std::array<BezierPair, 10> BEZIER_POINTS_JIN{{
        {{{260, 1}, {360, -200}}}, {{{265, 4}, {260, -600}}}, {{{270, 7}, {260, -400}}},
        {{{275, 10}, {260, -500}}}, {{{280, 13}, {260, -300}}}, {{{290, 16}, {260, -230}}},
        {{{295, 19}, {260, -640}}}, {{{300, 22}, {260, -550}}}, {{{305, 25}, {260, -360}}},
        {{{310, 28}, {260, -400}}},
    }};
    static constexpr BezierPair BEZIER_POINT_YIN{{{-260, 1}, {-260, -380}}};  // all ten silver pairs
};

struct PopularSupport {
    static constexpr double MISS_TIME = 0.7, FADE_TIME = 0.3, INTERVAL_TIME = 0.2;
};

}  // namespace game
