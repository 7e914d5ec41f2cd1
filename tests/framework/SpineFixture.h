#pragma once
// The UI kit's services over the animation test resources, with a skeleton
// cache: model 10105 is there, 10106 is not, and the effect "test_burst"
// plays its "animation" for half a second.
#include "UiKitFixture.h"
#include "engine/anim/SkeletonCache.h"
#include "support/TestPaths.h"

namespace frameworktest {

class SpineFixture : public UiKitFixture {
protected:
    SpineFixture() {
        stage.files.setSearchPaths({testsupport::sourceDir() + "/tests/data/anim"});
        stage.director.getRunningScene()->addChild(parent);
    }

    engine::SkeletonCache skeletons{stage.files};
    engine::RefPtr<engine::Node> parent = engine::Node::create();
};

}  // namespace frameworktest
