#pragma once
// A running scene with the graphics caches and the search path over the
// animation test resources (tests/data/anim, then the generated resources),
// for tests of effects, clips, particles and skeletons.
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/text/Graphics.h"
#include "support/SceneStage.h"

namespace testsupport {

struct AnimStage : SceneStage {
    AnimStage();

    engine::FileUtils files;
    engine::Graphics graphics{director.getMainQueue()};

    // `frames` steps of `dt` seconds each.
    void run(int frames, double dt = 0.1);
};

std::string animDataPath();

}  // namespace testsupport
