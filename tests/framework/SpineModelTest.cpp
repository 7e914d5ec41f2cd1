/*
 * Drives a model that wraps a pooled skeleton instance. The model takes its instance from the
 * pool, or a fresh one when preloaded, passes its events to listeners registered for an animation
 * name, and gives it up in finalize, at once or after a delay if it is outlined. Time moves only
 * through stepMs, so each wait is chosen to fall just before or after an event. The last test
 * covers an icon that owns such a model.
 */
#include "component/SpineModel.h"

#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "component/SpineModelPool.h"
#include "component/UIIcon.h"
#include "support/TestPaths.h"

namespace {

using component::SpineModel;

// "attack" lasts 0.6 s with the frame event "hit" at 0.3 s; "wait" lasts 1 s.
class SpineModelTest : public frameworktest::SpineFixture {
protected:
    // Each model is built on the shared parent, so the parent's child count tells whether a node
    // is still attached.
    engine::RefPtr<SpineModel> model(bool isStoke = false, bool preLoad = false) {
        return engine::make<SpineModel>(*spineModels, 10105, parent.get(), isStoke, preLoad);
    }
    void heard(const std::string& what) { calls.push_back(what); }
    // A test that later removes or registers a listener again keeps the callback returned here and
    // passes that same one.
    engine::Callback recorder(const std::string& what) {
        return engine::Callback::bind(utils.get(), [this, what] { heard(what); });
    }
    std::vector<std::string> calls;
};

TEST_F(SpineModelTest, ListenersHearTheirEventOnlyWhileTheirAnimationIsTheCurrentOne) {
    auto m = model();
    const engine::Callback onAttackEnd = recorder("attack complete");
    m->addEventLister("complete", "attack", onAttackEnd);
    m->playAnimation("wait", true);
    // Takes the looping 1 s animation past one completion, which the listener for the other
    // animation must not hear.
    stepMs(1100);
    EXPECT_TRUE(calls.empty()) << "complete of wait";

    m->playAnimation("attack", false, onAttackEnd, "hit",
                     recorder("hit"));  // the same function once
    // Passes the hit at 300 ms and the end at 600 ms. The end is heard once although its callback
    // was registered twice.
    stepMs(700);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "attack complete"}));

    // A listener that removes itself while it is called hears one completion;
    // the hit listener stays registered for every later attack.
    calls.clear();
    // Declared before it is assigned because the lambda captures it by reference and needs the
    // finished callback to remove itself.
    engine::Callback once;
    once = engine::Callback::bind(utils.get(), [&] {
        heard("once");
        m->removeEventLister("complete", "attack", once);
    });
    m->removeEventLister("complete", "attack", onAttackEnd);
    m->playAnimation("attack", false, once);
    stepMs(700);
    // Played without callbacks: the hit listener from before still answers, the self-removed one
    // does not.
    m->playAnimation("attack");
    stepMs(700);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "once", "hit"}));
}

TEST_F(SpineModelTest, FinalizeHandsTheInstanceBackAtOnceOrAfterTheOutlineDelay) {
    struct Case {
        bool isStoke, preLoad, toPool;
        int delayMs;
        std::size_t pooled;
    } cases[] = {
        {false, false, true, 0, 1},
        {true, false, true, SpineModel::STOKE_POOL_DELAY_MS, 1},
        {true, true, true, SpineModel::PRELOAD_STOKE_POOL_DELAY_MS, 1},
        {false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isStoke << c.preLoad << c.toPool);
        // Empties the pool between rows. Otherwise the preloaded row, which takes no idle
        // instance, would still count the one left by the row before it.
        spineModels->finalize();
        auto m = model(c.isStoke, c.preLoad);
        // Keeps the instance alive after the model lets it go, so its parent can be checked even
        // when it is not pooled.
        engine::RefPtr<engine::SkeletonAnimation> instance = m->getModelNode();
        m->finalize(c.toPool);
        EXPECT_EQ(m->getModelNode(), nullptr);
        if (c.delayMs > 0) {
            stepMs(c.delayMs - 10);
            EXPECT_EQ(parent->getChildrenCount(), 1u) << "still shown where it was";
            EXPECT_EQ(spineModels->idleCount("10105"), 0u);
            stepMs(20);
        }
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_EQ(instance->getParent(), nullptr);
        EXPECT_EQ(spineModels->idleCount("10105"), c.pooled);
    }
}

TEST_F(SpineModelTest, AFinalizedModelIgnoresNodeOperationsAndASecondFinalizeOnlyLogs) {
    auto m = model();
    m->setScale(2);
    // Direction mirrors the x axis only: scale 2 times -1 gives -2 across, while the height stays
    // 2.
    m->setDirection(-1);
    m->setPosition(30, 40);
    EXPECT_EQ(m->getScaleX(), -2);
    EXPECT_EQ(m->getScaleY(), 2);
    EXPECT_EQ(m->getPositionX(), 30);

    m->finalize();
    m->setPosition(5, 6);
    m->setDirection(1);
    m->playAnimation("attack");
    // Without a node the position reads as zero, but the direction is the one set before finalize,
    // since the later call was ignored.
    EXPECT_EQ(m->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(m->getPositionX(), 0);
    EXPECT_EQ(m->getDirection(), -1);
    log.clear();
    m->finalize();
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"释放的模型 不存在"}));
    EXPECT_EQ(spineModels->idleCount("10105"), 1u);
}

TEST_F(SpineModelTest, APooledInstanceComesAsItIsAndAPreloadedModelAlwaysGetsAFreshOne) {
    auto outlined = model(true);
    engine::RefPtr<engine::SkeletonAnimation> instance = outlined->getModelNode();
    outlined->finalize();
    stepMs(SpineModel::STOKE_POOL_DELAY_MS + 10);

    // Asked for while the outlined model's instance lies idle, which shows that preloading passes
    // it over; the plain model after it then takes that instance.
    auto fresh = model(false, true);
    EXPECT_NE(fresh->getModelNode(), instance.get());
    auto reused = model();
    EXPECT_EQ(reused->getModelNode(), instance.get());
    EXPECT_EQ(reused->getModelNode()->getOpacity(), 255);
    EXPECT_EQ(spineModels->idleCount("10105"), 0u);
}

TEST_F(SpineModelTest, AHandBackCutOffByTheStatesEndLetsTheModelGo) {
    const std::size_t before = engine::live::count("SkeletonAnimation");
    auto m = model(true);
    m->finalize();
    // The test's own reference, the parent's and the pending timer's must all go before the sweep
    // can destroy the instance.
    m = nullptr;
    parent->removeAllChildren();
    timers.finalize();
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("SkeletonAnimation"), before);
    EXPECT_EQ(spineModels->heldCount(), 0u);
}

}  // namespace

namespace {

// An item icon's own model: made on the icon's container, let go at the next
// picture update and at the icon's end.
class UIIconModelTest : public frameworktest::SpineFixture {};

TEST_F(UIIconModelTest, AnIconsModelGoesWithTheNextPictureAndWithTheIcon) {
    stage.files.addSearchPath(testsupport::sourceDir() + "/res");
    auto container = engine::Widget::create();
    parent->addChild(container);
    auto icon = engine::make<component::UIIcon>(
        services, container.get(),
        engine::Value::map({{"power", 401}, {"typeid", 4045}, {"num", 1}}));
    icon->createModel(10105);
    ASSERT_NE(icon->getModel(), nullptr);
    EXPECT_EQ(icon->getModel()->getPosition(), (engine::Vec2{0, -20}));
    // Counted with the model attached, so the update must remove exactly one child and leave the
    // icon's other nodes in place.
    const std::size_t withModel = container->getChildrenCount();
    icon->updateData(engine::Value::map({{"power", 401}, {"typeid", 4012}, {"num", 1}}));
    EXPECT_EQ(icon->getModel(), nullptr);
    EXPECT_EQ(container->getChildrenCount(), withModel - 1)
        << "the model's node left the container";
    // A second model is made so that finalize meets an icon that still owns one; the container
    // must end up empty.
    icon->createModel(10105);
    icon->finalize();
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

}  // namespace
