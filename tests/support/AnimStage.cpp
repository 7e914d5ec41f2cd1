#include "support/AnimStage.h"

namespace testsupport {

std::string animDataPath() { return GC_SOURCE_DIR "/tests/data/anim"; }

AnimStage::AnimStage() {
    files.setSearchPaths({GC_BINARY_DIR "/generated-res", animDataPath()});
    graphics.setFileUtils(files);
}

void AnimStage::run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) director.stepFrame(dt);
}

}  // namespace testsupport
