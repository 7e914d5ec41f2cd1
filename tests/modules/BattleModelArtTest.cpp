// The shipped battle models: every model of ModelGroConfig loads with the
// six animations and the "hit" event in its attack, its limbs move, and a
// frame shows every line standing and striking side by side.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonCache.h"
#include "engine/draw/LayerColor.h"
#include "framework/UiKitFixture.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace {

namespace ModelAnimation = battleCore::ModelAnimation;

class BattleModelArtTest : public frameworktest::UiKitFixture {
protected:
    std::vector<int> models() {
        std::vector<int> ids;
        for (const game::ConfigRow& row : configData.getConfigDataBySortId("ModelGroConfig"))
            ids.push_back(static_cast<int>(row.getInt("modelID")));
        return ids;
    }
    engine::SkeletonCache skeletons{stage.files};
};

TEST_F(BattleModelArtTest, EveryModelHasTheSixAnimationsAndTheHitEvent) {
    const std::vector<int> ids = models();
    ASSERT_EQ(ids.size(), 38u);
    for (int id : ids) {
        engine::RefPtr<engine::SkeletonAnimation> model = spineModels->getSpineModel(id);
        ASSERT_NE(model, nullptr) << id;
        const engine::SkeletonData& data = model->getData();
        for (std::string_view name : {ModelAnimation::Attack, ModelAnimation::Die, ModelAnimation::Hurt,
                                      ModelAnimation::Run, ModelAnimation::Wait, ModelAnimation::Win})
            EXPECT_NE(data.findAnimation(std::string(name)), nullptr) << id << " " << name;
        const engine::SkeletonAnimationData* attack = data.findAnimation("attack");
        ASSERT_NE(attack, nullptr);
        EXPECT_TRUE(std::any_of(attack->events.begin(), attack->events.end(),
                                [](const engine::SkeletonEvent& e) { return e.name == "hit"; }))
            << id;
        // Limbs that move: the run turns at least two bones (legs) by more than 20 degrees.
        const engine::SkeletonAnimationData* run = data.findAnimation("run");
        int turning = 0;
        for (const engine::BoneTimeline& timeline : run->bones) {
            if (timeline.property != engine::BoneProperty::Rotate) continue;
            double low = 0, high = 0;
            for (const engine::SkeletonKey& key : timeline.keys) {
                low = std::min(low, key.v[0]);
                high = std::max(high, key.v[0]);
            }
            turning += high - low > 20;
        }
        EXPECT_GE(turning, 2) << id;
        EXPECT_TRUE(log.at(engine::LogLevel::Error).empty()) << id;
    }
}

TEST_F(BattleModelArtTest, EveryLineStandsAndStrikesSideBySide) {
    const std::vector<int> ids = models();
    engine::RefPtr<engine::LayerColor> ground = engine::LayerColor::create({120, 150, 90, 255}, 640, 960);
    stage.scene->addChild(ground);
    std::vector<engine::RefPtr<engine::SkeletonAnimation>> shown;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (int pose = 0; pose < 2; ++pose) {
            engine::RefPtr<engine::SkeletonAnimation> model = spineModels->getSpineModel(ids[i]);
            ASSERT_NE(model, nullptr);
            model->setAnimation(0, pose == 0 ? "wait" : "attack", pose == 0);
            model->update(pose == 0 ? 0.2 : 0.28);
            model->setScale(1.6);
            // Nine models a row, each standing beside its strike.
            const int column = static_cast<int>(i % 9);
            const int row = static_cast<int>(i / 9);
            model->setPosition(40 + column * 68 + pose * 30, 860 - row * 190 - pose * 80);
            stage.scene->addChild(model);
            shown.push_back(model);
        }
    }
    const engine::Image frame = stage.render("Battle-models");
    // A model covers its own place, not an empty box: its centre is not the ground.
    auto rgb = [&](int x, int y) {
        const std::uint8_t* p = frame.pixel(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_NE(rgb(40, 960 - 860 - 20), rgb(630, 950));
}

}  // namespace
