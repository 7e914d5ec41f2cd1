/*
 * Checks how the pool picks a model's files, shares parsed data between instances and holds the
 * instances pushed to it. A pushed instance keeps the pool's reference even after it is popped for
 * use; that reference goes when the instance is idle and either the sweep finds it too old or
 * finalize runs. Reference counts are compared directly, so each local pointer in a test counts as
 * one.
 */
#include "component/SpineModelPool.h"

#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "engine/action/DelayTime.h"

namespace {

using component::SpineModelPool;

class SpineModelPoolTest : public frameworktest::SpineFixture {
protected:
    SpineModelPool& pool = *spineModels;
};

TEST_F(SpineModelPoolTest,
       AVariantAboveFiveWithMissingFilesBorrowsVariantFiveAndLogsOnceWhenLoaded) {
    struct Case {
        int modelType;
        std::string folder;
        bool logs;
    } cases[] = {
        {10106, "model/10105/", true},  // missing: variant 5 of the family
        {10105, "model/10105/", false},
        {10103, "model/10103/", false},  // variants up to 5 are not checked
        {10007, "model/10005/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelType);
        log.clear();
        const auto [skeleton, atlas] = pool.resetModelRes(c.modelType);
        EXPECT_EQ(skeleton, c.folder + "skeleton.json");
        EXPECT_EQ(atlas, c.folder + "skeleton.atlas");
        EXPECT_EQ(log.has("模型容错 modelType=" + std::to_string(c.modelType)), c.logs);
    }

    log.clear();
    auto first = pool.getSpineModel(10106);
    auto second = pool.getSpineModel(10106);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(&first->getData(), &second->getData());
    // Choosing the substitute is part of loading, so the second request, served from the data
    // already held, logs nothing.
    EXPECT_EQ(log.count("模型容错"), 1u);
    EXPECT_TRUE(first->setAnimation(0, "attack", false));
    // The instance is filed under the model that was asked for, not under the one whose files it
    // borrowed.
    pool.push("10106", first.get());
    EXPECT_EQ(pool.idleCount("10106"), 1u);
    EXPECT_EQ(pool.idleCount("10105"), 0u);
}

TEST_F(SpineModelPoolTest, AModelWhoseFilesAreMissingIsReadOnce) {
    log.clear();
    // The failed load is remembered for this key, so neither the second preLoad nor the request
    // after it reads the file again.
    pool.preLoad("90001");
    pool.preLoad("90001");
    EXPECT_FALSE(pool.getSpineModel(90001));
    EXPECT_EQ(log.count("skeleton model/90001/skeleton.json"), 1u) << "one try, one line";
    EXPECT_TRUE(pool.getSpineModel(10105)) << "a model that loads still does";
}

TEST_F(SpineModelPoolTest, APushedInstanceIsHeldOnceWhetherIdleOrInUseAndComesBackOldestFirst) {
    auto a = pool.getSpineModel(10105);
    auto b = pool.getSpineModel(10105);
    pool.push("10105", a.get());
    // One reference is the local pointer, the other the pool's.
    EXPECT_EQ(a->referenceCount(), 2);
    auto again = pool.pop("10105");
    EXPECT_EQ(again, a);
    // Drops the third reference, the one pop returned, so that the count shows the pool's hold
    // alone beside the local one.
    again = nullptr;
    EXPECT_EQ(a->referenceCount(), 2) << "in use again, still held by the pool";
    pool.push("10105", a.get());
    pool.push("10105", b.get());
    EXPECT_EQ(a->referenceCount(), 2);
    EXPECT_EQ(pool.heldCount(), 2u);
    EXPECT_EQ(pool.pop("10105"), a);
    EXPECT_EQ(pool.pop("10105"), b);
    EXPECT_EQ(pool.pop("10105"), nullptr);
}

TEST_F(SpineModelPoolTest, TheSweepFreesOnlyWhatWaitedMoreThanAnHour) {
    auto model = pool.getSpineModel(10105);
    EXPECT_FALSE(pool.isSweeping());
    pool.push("10105", model.get());
    EXPECT_TRUE(pool.isSweeping());
    // Gives the model a running action, so that the cleanup on freeing has something to stop.
    model->runAction(engine::DelayTime::create(10));

    stage.director.getClock().jumpWall(SpineModelPool::SAVE_TIME - 60);
    stage.director.stepFrame(60.0);  // one sweep, exactly an hour after the push
    EXPECT_EQ(pool.idleCount("10105"), 1u);
    EXPECT_EQ(model->referenceCount(), 2);

    // The wait is now SAVE_TIME plus 61 seconds. The sweep before it met exactly SAVE_TIME, which
    // is not yet more than the limit.
    stage.director.getClock().jumpWall(1);
    stage.director.stepFrame(60.0);
    EXPECT_EQ(pool.idleCount("10105"), 0u);
    EXPECT_EQ(model->referenceCount(), 1);
    EXPECT_EQ(model->getNumberOfRunningActions(), 0u) << "cleaned up when freed";
}

TEST_F(SpineModelPoolTest, FinalizeFreesTheIdleKeepsTheDataAndTheNextPushSweepsAgain) {
    auto idle = pool.getSpineModel(10105);
    auto inUse = pool.getSpineModel(10105);
    // Both are pushed once so that the pool holds both, then popped again, oldest first. Only then
    // does pushing one back leave one idle and one in use.
    pool.push("10105", idle.get());
    pool.push("10105", inUse.get());
    pool.pop("10105");
    ASSERT_EQ(pool.pop("10105"), inUse);

    pool.push("10105", idle.get());
    pool.finalize();
    EXPECT_FALSE(pool.isSweeping());
    EXPECT_EQ(pool.idleCount("10105"), 0u);
    EXPECT_EQ(idle->referenceCount(), 1);
    EXPECT_EQ(inUse->referenceCount(), 2) << "an instance in use is never freed by the pool";

    // With the cache empty, a fresh load would have to parse again, so an unchanged parse count
    // proves that the pool's own data was used.
    skeletons.clear();
    const std::size_t parses = skeletons.parseCount();
    ASSERT_TRUE(pool.getSpineModel(10105));
    EXPECT_EQ(skeletons.parseCount(), parses) << "the key's data outlives the cache";

    pool.push("10105", idle.get());
    EXPECT_TRUE(pool.isSweeping());
}

}  // namespace
