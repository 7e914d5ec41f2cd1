/*
 * Checks the easing curves as plain functions from progress to eased progress, without any action
 * or node. Each row of the table becomes a test of its own, which calls the row's function at t
 * and compares the result with a value worked out beforehand.
 */
#include "engine/action/Tween.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

struct Sample {
    const char* curve;
    // A std::function, so that curves taking t alone can be named directly, while those with a
    // rate are wrapped in a lambda that fixes it.
    std::function<double(double)> fn;
    double t;
    double expected;
};

class TweenTest : public ::testing::TestWithParam<Sample> {};

TEST_P(TweenTest, GivesTheCurveValueAtSamplePoints) {
    const Sample& s = GetParam();
    // The tolerance covers expected values written with about eight digits, such as 0.70710678.
    EXPECT_NEAR(s.fn(s.t), s.expected, 1e-6) << s.curve << " at " << s.t;
}

// easeOut uses the inverse power: 0.25 to the power 1/2 is 0.5. easeInOut joins two halves: at
// 0.25 it gives 0.5 * 0.5^2 = 0.125, and at 0.75 the mirrored 1 - 0.125 = 0.875. backOut passes 1
// on its way, so callers must accept values above 1.
INSTANTIATE_TEST_SUITE_P(
    Curves, TweenTest,
    ::testing::Values(Sample{"easeIn 2", [](double t) { return tween::easeIn(t, 2); }, 0.5, 0.25},
                      Sample{"easeIn 3", [](double t) { return tween::easeIn(t, 3); }, 0.5, 0.125},
                      Sample{"easeOut 2", [](double t) { return tween::easeOut(t, 2); }, 0.25, 0.5},
                      Sample{"easeInOut 2 first half",
                             [](double t) { return tween::easeInOut(t, 2); }, 0.25, 0.125},
                      Sample{"easeInOut 2 middle", [](double t) { return tween::easeInOut(t, 2); },
                             0.5, 0.5},
                      Sample{"easeInOut 2 second half",
                             [](double t) { return tween::easeInOut(t, 2); }, 0.75, 0.875},
                      Sample{"sineIn", tween::sineIn, 0.5, 1 - 0.70710678},
                      Sample{"sineOut", tween::sineOut, 0.5, 0.70710678},
                      Sample{"sineInOut quarter", tween::sineInOut, 0.25, 0.14644661},
                      Sample{"sineInOut middle", tween::sineInOut, 0.5, 0.5},
                      Sample{"backOut overshoots", tween::backOut, 0.5, 1.0876975},
                      Sample{"backOut start", tween::backOut, 0, 0},
                      Sample{"backOut end", tween::backOut, 1, 1},
                      Sample{"easeOut end", [](double t) { return tween::easeOut(t, 3); }, 1, 1},
                      Sample{"sineIn end", tween::sineIn, 1, 1}));

}  // namespace
}  // namespace engine
