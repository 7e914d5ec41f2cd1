// Timeline-effect layers: completion, self-removal and whole-tree operations.
#include "component/UICCBLayer.h"

#include <gtest/gtest.h>

#include "support/AnimStage.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using component::UICCBLayer;

class UICCBLayerTest : public ::testing::Test {
protected:
    // Both the small test effects and the shipped resources are searched, because the last test
    // plays an effect of the game itself.
    UICCBLayerTest() {
        stage.files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui");
        stage.files.addSearchPath(testsupport::sourceDir() + "/res");
    }
    // The body runs before the members are destroyed, so released objects are swept while the
    // stage and the log still exist.
    ~UICCBLayerTest() override { engine::Graveyard::sweep(); }

    // The counter is captured by reference, so it has to outlive any call of the callback.
    engine::Callback counting(int& calls) {
        return engine::Callback::lambda([&calls] { ++calls; });
    }
    // The owner record maps node names to nodes. The cast is unchecked, so the name must belong to
    // a node.
    engine::Node* named(const engine::RefPtr<UICCBLayer>& layer, const char* name) {
        return static_cast<engine::Node*>(layer->owner()[name].asObject());
    }

    testsupport::AnimStage stage;
    testsupport::LogCapture log;
};

TEST_F(UICCBLayerTest, ACallbackWithoutSelfFinalizeRunsAtEveryCompletionAndStays) {
    int calls = 0;
    auto layer = UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), {}, counting(calls));
    stage.run(6, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.has("======pause=========="));
    // Replaying the timeline on the same layer gives a second completion, which shows that the
    // callback is not used up by the first.
    layer->getLayer()->runTimeline("main");
    stage.run(6, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(layer->getLayer()->getParent(), stage.scene.get());
}

TEST_F(UICCBLayerTest, ASelfFinalizingEffectRemovesItselfAtItsFirstCompletionAndIsFreed) {
    // Live objects are compared with a count taken beforehand, so the check does not depend on the
    // total being zero.
    const std::size_t before = engine::live::count("UICCBLayer");
    // The returned reference is dropped at once, so the test itself holds nothing that would keep
    // the layer alive.
    UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), {}, {}, true);
    EXPECT_EQ(stage.scene->getChildrenCount(), 1u);
    stage.run(6, 0.1);
    EXPECT_EQ(stage.scene->getChildrenCount(), 0u);
    // Swept before counting, so that objects released during the run no longer add to the live
    // count.
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UICCBLayer"), before);
}

TEST_F(UICCBLayerTest, RemovedWithCleanupIsFreed) {
    // Its owner clears the screen before the effect completes.
    const std::size_t before = engine::live::count("UICCBLayer");
    int calls = 0;
    UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), {}, counting(calls), true);
    // 0.2 s leaves the effect unfinished, as the tests above give it 0.6 s to complete.
    stage.run(2, 0.1);
    stage.scene->removeAllChildren();
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UICCBLayer"), before);
    // Long enough for the completion that would have come; the count must stay 0 because the nodes
    // are gone.
    stage.run(6, 0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(UICCBLayerTest, TheCallbackSetBeforeCompletionIsTheOneCalled) {
    int first = 0, second = 0;
    auto layer = UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), {}, counting(first), true);
    // Replaces the callback given to create(), which must then stay uncalled. The self-finalizing
    // flag is still in force, so the layer is empty after the completion.
    layer->setCompleteCallback(counting(second));
    stage.run(6, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(layer->getLayer());
}

TEST_F(UICCBLayerTest, WithoutCallbackOrFlagTheOwnerRecordGoesThroughUntouched) {
    // The map is shared with the layer rather than copied, so the names filled in during create()
    // can be read here.
    engine::Value owner = engine::Value::map();
    auto layer = UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), owner);
    EXPECT_FALSE(owner.has("complete"));
    EXPECT_TRUE(owner.has("ring"));  // named nodes still arrive
    stage.run(6, 0.1);
    EXPECT_EQ(layer->getLayer()->getParent(), stage.scene.get());
}

TEST_F(UICCBLayerTest, WithoutAParentTheEffectStaysUnattachedAndCanBeFinalised) {
    auto layer = UICCBLayer::create(stage.files, "ui-test-glow", nullptr);
    ASSERT_TRUE(layer->getLayer());
    EXPECT_FALSE(layer->getLayer()->getParent());
    // The missing parent is reported in the log, yet the effect is still built.
    EXPECT_TRUE(log.has("parent的值为空"));
    layer->finalize();
    EXPECT_FALSE(layer->getLayer());
}

TEST_F(UICCBLayerTest, AMissingEffectFileLeavesNothingBehind) {
    const std::size_t before = engine::live::count("UICCBLayer");
    // Asks for self-finalizing, but with no file there is no timeline to complete, so the clean-up
    // cannot depend on a completion.
    UICCBLayer::create(stage.files, "no-such-effect", stage.scene.get(), {}, {}, true);
    EXPECT_EQ(stage.scene->getChildrenCount(), 0u);
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UICCBLayer"), before);
}

TEST_F(UICCBLayerTest, OpacityPauseAndResumeReachEveryNodeOfTheTree) {
    // An owner map is passed so that named() can find the nodes afterwards.
    auto layer = UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), engine::Value::map());
    ASSERT_TRUE(named(layer, "ring") && named(layer, "spark"));
    layer->setOpacity(128);
    EXPECT_EQ(layer->getLayer()->getOpacity(), 128);
    EXPECT_EQ(named(layer, "ring")->getOpacity(), 128);
    EXPECT_EQ(named(layer, "spark")->getOpacity(), 128);  // below a node that passes nothing on

    // One frame first, so that the ring is held in the middle of its turn; after resume() the
    // angle must grow from that held value instead of standing still.
    stage.run(1, 0.1);
    layer->pause();
    double held = named(layer, "ring")->getRotation();
    stage.run(3, 0.1);
    EXPECT_DOUBLE_EQ(named(layer, "ring")->getRotation(), held);
    layer->resume();
    stage.run(1, 0.1);
    EXPECT_GT(named(layer, "ring")->getRotation(), held);

    // Static and given a node, it works on the tree below that node; spark, deep in the tree,
    // shows how far it reaches.
    UICCBLayer::setCascadeOpacityEnabledChildren(layer->getLayer(), true);
    EXPECT_TRUE(named(layer, "spark")->isCascadeOpacityEnabled());
}

TEST_F(UICCBLayerTest, ParticlesKeepRunningWhileTheKeyframedNodesStop) {
    auto layer = UICCBLayer::create(stage.files, "ui-test-glow", stage.scene.get(), engine::Value::map());
    // A checked cast, since smoke gives null here if the layout holds some other kind of node
    // under that name.
    auto* smoke = dynamic_cast<engine::ParticleSystem*>(named(layer, "smoke"));
    ASSERT_TRUE(smoke);
    EXPECT_TRUE(UICCBLayer::isParticleSystem(smoke));
    EXPECT_FALSE(UICCBLayer::isParticleSystem(named(layer, "ring")));
    stage.run(1, 0.1);
    // The ring's angle must stand still while the particle system's elapsed time goes on.
    layer->pauseNotParticleSystem();
    const double rotation = named(layer, "ring")->getRotation();
    const double elapsed = smoke->getElapsed();
    stage.run(2, 0.1);
    EXPECT_DOUBLE_EQ(named(layer, "ring")->getRotation(), rotation);
    EXPECT_GT(smoke->getElapsed(), elapsed);

    // Both setters are called on the layer and must arrive at the particle system inside it.
    layer->setBlendAdditive(false);
    layer->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    EXPECT_FALSE(smoke->isBlendAdditive());
    EXPECT_EQ(smoke->getPositionType(), engine::ParticleSystem::PositionType::Grouped);
}

TEST_F(UICCBLayerTest, TheModuleJumpEffectCompletes) {
    int calls = 0;
    auto layer = UICCBLayer::create(stage.files, "rgb-guochangyun", stage.scene.get(), {}, counting(calls), true);
    ASSERT_TRUE(layer->getLayer());
    // 1.1 s covers this longer effect, which must then have called back once and left the scene.
    stage.run(11, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage.scene->getChildrenCount(), 0u);
}

}  // namespace
