// Particles by name: z order 50 on the parent, and the preset of "lines".
#include "component/UIParticle.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "support/TestPaths.h"

namespace frameworktest {
namespace {

using component::UIParticle;

class UIParticleTest : public UiKitFixture {
protected:
    UIParticleTest() {
        // setSearchPaths replaces the list instead of adding to it, so the generated and source
        // resources are named again beside the animation data.
        stage.files.setSearchPaths({testsupport::binaryDir() + "/generated-res",
                                    testsupport::sourceDir() + "/res",
                                    testsupport::sourceDir() + "/tests/data/anim"});
    }
};

TEST_F(UIParticleTest, LinesGetThePresetWhateverTheirFileSays) {
    UIParticle lines(stage.scene.get(), "lines");
    engine::ParticleSystem* p = lines.getRootNode();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParent(), stage.scene.get());
    EXPECT_EQ(p->getLocalZOrder(), UIParticle::Z_ORDER);
    EXPECT_EQ(p->getAngle(), 0);
    EXPECT_EQ(p->getAngleVar(), 360);
    EXPECT_EQ(p->getEmissionRate(), 20);
    EXPECT_EQ(p->getLife(), 2);
    EXPECT_EQ(p->getSpeed(), 500);
    EXPECT_EQ(p->getEndSize(), 400);
    // The preset's numbers are stored unscaled: a red of 255 and an alpha of 1 sit side by side in
    // the same kind of colour, with no conversion or clamping.
    EXPECT_EQ(p->getStartColor().r, 255) << "as given, not 1";
    EXPECT_EQ(p->getEndColor().a, 1);
    EXPECT_EQ(p->getEndColorVar().a, 0.5);

    // The values 90 and 120 differ from the preset's 0 and 500, so this would catch the preset
    // being applied to other names. The finalize below drops the node as well.
    UIParticle fire(stage.scene.get(), "test_fire");
    EXPECT_EQ(fire.getRootNode()->getAngle(), 90) << "another name keeps its file";
    EXPECT_EQ(fire.getRootNode()->getSpeed(), 120);
    fire.finalize();
    EXPECT_EQ(fire.getRootNode(), nullptr);
}

}  // namespace
}  // namespace frameworktest
