#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonCache.h"
#include "support/AnimStage.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

// The test hero, four times its size so that its one-pixel ring is four
// window pixels wide: the body's region spans x 256..384, y 496..624 (design,
// y up); the sword's, on the arm, spans x 360..488, y 548..612, overlapping
// the body's right side.
TEST(SkeletonOutlineTest, RingsTheSilhouetteAndNothingBetweenItsParts) {
    testsupport::AnimStage stage;
    SkeletonCache cache{stage.files};
    testsupport::HeadlessRender view;
    view.graphics.setFileUtils(stage.files);
    auto hero = cache.createSkeleton("effect/spine/test_hero/skeleton.json",
                                     "effect/spine/test_hero/skeleton.atlas");
    ASSERT_TRUE(hero);
    hero->setPosition(320, 480);
    hero->setScale(4);
    hero->setOutline({0, 255, 0});
    view.scene->addChild(hero);
    auto frame = view.render("SkeletonOutline");

    const Color4B ring{0, 255, 0, 255}, body{200, 120, 40, 255}, sword{180, 180, 200, 255};
    struct Probe {
        const char* where;
        int x, y;  // design, y up
        Color4B expected;
    };
    const Probe probes[] = {
        {"left of the body", 254, 560, ring},
        {"below the body", 320, 494, ring},
        {"right of the sword", 490, 580, ring},
        {"above the sword, past the body", 440, 614, ring},
        {"inside the body, by its edge", 258, 560, body},
        {"on the body, just left of the sword's edge", 358, 580, body},
        {"inside the sword, by its edge", 362, 580, sword},
    };
    for (const Probe& p : probes) {
        // Wide: the scaled one-pixel ring is blended with its neighbours.
        EXPECT_TRUE(testsupport::pixelNear(frame, p.x, 960 - p.y, p.expected, 40)) << p.where;
    }
}

}  // namespace
}  // namespace engine
