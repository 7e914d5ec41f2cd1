/*
 * Computes easing curves as pure functions of progress, without shared state.
 */
#include "engine/action/Tween.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

double easeIn(double t, double rate) { return std::pow(t, rate); }

// Undoes easeIn at the same rate: with rate 2, 0.25 gives 0.5. The rate must not be 0.
double easeOut(double t, double rate) { return std::pow(t, 1.0 / rate); }

double easeInOut(double t, double rate) {
    // Each half is a scaled easeIn and they meet at 0.5; with rate 2, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, rate);
    return 1.0 - 0.5 * std::pow(2.0 - t, rate);
}

double sineIn(double t) { return 1.0 - std::cos(t * std::numbers::pi / 2); }

double sineOut(double t) { return std::sin(t * std::numbers::pi / 2); }

double sineInOut(double t) { return -0.5 * (std::cos(std::numbers::pi * t) - 1.0); }

double backOut(double t) {
    constexpr double OVERSHOOT = 1.70158;
    // Shifted to run from -1 to 0, so the cubic term vanishes at the end; an input of 0.5 gives
    // about 1.088.
    t -= 1;
    return t * t * ((OVERSHOOT + 1) * t + OVERSHOOT) + 1;
}

}  // namespace engine::tween
