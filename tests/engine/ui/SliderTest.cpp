/*
 * Drags a finger along a slider in a running scene and checks the percents it reports, then checks
 * that setting the percent by code clamps it and reports nothing.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::RefPtr;
using engine::Slider;
using engine::TouchPhase;

TEST(SliderTest, TheFingerSetsThePercentWithinTheBar) {
    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    director.runWithScene(scene);
    RefPtr<Slider> slider = Slider::create();
    slider->setAnchorPoint({0, 0});
    slider->setContentSize({200, 20});
    slider->setPosition(100, 100);
    std::vector<int> seen;
    slider->addEventListener(
        [&](Slider* s, engine::SliderEventType) { seen.push_back(s->getPercent()); });
    scene->addChild(slider);
    // Queues one touch at the bar's height and steps a frame to deliver it, so the phases arrive
    // one by one.
    auto touch = [&](TouchPhase phase, double x) {
        director.getTouchDispatcher().queueTouches(phase, {{0, {x, 110}}});
        director.stepFrame(1.0 / 60);
    };
    touch(TouchPhase::Began, 150);
    touch(TouchPhase::Moved, 250);
    touch(TouchPhase::Moved, 250);  // no change, no report
    touch(TouchPhase::Moved, 400);  // past the end of the bar
    touch(TouchPhase::Ended, 400);
    // The bar spans x = 100 to 300, so 150 gives (150 - 100) / 200 = 25 % and 250 gives 75 %. At
    // 400 the result would be 150 %, which is clamped to 100.
    EXPECT_EQ(seen, (std::vector<int>{25, 75, 100}));
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(seen.size(), 3u) << "setting by code is not reported";
}

}  // namespace
