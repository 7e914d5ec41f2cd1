/*
 * Points the stage's file lookup at the generated and the animation test resources, and steps its
 * director by a fixed time per frame.
 */
#include "support/AnimStage.h"
#include "support/TestPaths.h"

namespace testsupport {

std::string animDataPath() { return testsupport::sourceDir() + "/tests/data/anim"; }

AnimStage::AnimStage() {
    files.setSearchPaths({testsupport::binaryDir() + "/generated-res", animDataPath()});
    graphics.setFileUtils(files);
}

void AnimStage::run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) director.stepFrame(dt);
}

}  // namespace testsupport
