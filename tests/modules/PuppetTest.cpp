// A troop stack on a test battlefield: deaths by remaining health, the
// staged hurt numbers, formation changes, the entry run, buff icons,
// stand-ins for what the record names and the tables lack, and the text
// above the stack.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/text/LabelAtlas.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/blood/factories/NumFactory.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace {

using battleCore::BloodRecord;
using battleCore::HitTiming;
using battleCore::Puppet;
using battleCore::PuppetRecord;
using modulestest::stackRecord;

// Six steps with one timing each, counted in frames, so the hurt number reaches its full value at
// frame 50. The death delay is in seconds and holds back the fall of a stack that has lost all its
// health.
HitTiming bulletTiming() {
    HitTiming timing;
    timing.steps = 6;
    timing.timings = {25, 30, 35, 40, 45, 50};
    timing.deathDelay = 2;
    timing.hurtDelay = 1.5;
    return timing;
}

class PuppetTest : public modulestest::BattleFixture {
protected:
    // Each call builds a new battle and puts one visible stack into it.
    Puppet& make(const PuppetRecord& attr) {
        Puppet* puppet = makeBattle().createPuppet(attr);
        EXPECT_NE(puppet, nullptr);
        puppet->setVisible(true);
        return *puppet;
    }
    // Collects the numbers, from 1, of the models not marked as dying. A model can be marked while
    // it still stands, so this can be asked right after a hit, whereas getLiveModelNum() is read
    // once the deaths are over.
    std::vector<int> living(const Puppet& puppet) const {
        std::vector<int> numbers;
        for (int i = 1; i <= puppet.getModelNum(); ++i)
            if (!puppet.isDying(i)) numbers.push_back(i);
        return numbers;
    }
};

// Seven models share 700 health, 100 each, and a begun hundred keeps its model. A hit of 99 leaves
// 601 and all seven, 100 leaves 600 and six, 599 leaves 101 and two, 600 leaves 100 and one. The
// highest numbers fall first.
TEST_F(PuppetTest, ModelsFallByTheHealthLeft) {
    const struct {
        int64_t delta;
        std::vector<int> living;
    } cases[] = {{99, {1, 2, 3, 4, 5, 6, 7}}, {100, {1, 2, 3, 4, 5, 6}}, {599, {1, 2}},
                 {600, {1}}, {700, {}}};
    for (const auto& c : cases) {
        Puppet& puppet = make(stackRecord(21, 401, 700));
        int done = 0;
        puppet.beHurt({BloodRecord{c.delta, 1}}, 10, engine::Callback::lambda([&] { ++done; }),
                      bulletTiming());
        // No time has passed since the hit: health and the choice of the dying are settled at
        // once, and only the showing waits.
        EXPECT_EQ(living(puppet), c.living) << c.delta;
        EXPECT_EQ(puppet.getCurHp(), 700 - c.delta);
        if (c.living.empty()) {
            // At 0 health the deaths wait for the death delay, and the hit is over with the last.
            seconds(1.9);
            EXPECT_EQ(puppet.getModel(1)->getCurAnimation(), "wait");
            EXPECT_EQ(done, 0);
            // Brings the time to 2.1 s, just past the death delay of 2, so the models go from
            // waiting to dying between the two checks.
            seconds(0.2);
            EXPECT_EQ(puppet.getModel(1)->getCurAnimation(), "die");
            seconds(0.6);
            // One call for the whole hit, although seven models died; by then the emptied stack is
            // hidden as well.
            EXPECT_EQ(done, 1);
            EXPECT_EQ(puppet.getLiveModelNum(), 0);
            EXPECT_FALSE(puppet.getRootNode()->isVisible());
        } else {
            seconds(3);
            EXPECT_EQ(done, 1) << c.delta;
            EXPECT_EQ(puppet.getLiveModelNum(), static_cast<int>(c.living.size()));
            EXPECT_TRUE(puppet.getRootNode()->isVisible());
        }
        // The next case builds its own battle, so this one is closed first.
        battle->finalize();
    }
}

TEST_F(PuppetTest, AHitOnAFallenStackIsOverAtOnce) {
    Puppet& puppet = make(stackRecord(21, 401, 100));
    // Takes the whole 100 health, and the three seconds after it let the fall finish before the
    // second hit.
    puppet.beHurt({BloodRecord{100, 1}}, 0, {}, bulletTiming());
    seconds(3);
    int done = 0;
    puppet.beHurt({BloodRecord{50, 1}}, 0, engine::Callback::lambda([&] { ++done; }), bulletTiming());
    // The callback has run inside beHurt() itself. The check after three more seconds shows that
    // no delayed second call follows, which would advance a waiting battle twice.
    EXPECT_EQ(done, 1);
    seconds(3);
    EXPECT_EQ(done, 1);
}

TEST_F(PuppetTest, AHitCountsUpInItsStages) {
    Puppet& puppet = make(stackRecord(21, 401, 700));
    puppet.cutHp(100, 60, 1, 6, {25, 30, 35, 40, 45, 50});
    std::vector<std::pair<int, std::string>> shown;
    for (int frame = 1; frame <= 90; ++frame) {
        frames(1);
        // The number may not exist yet or may be hidden in the early frames; such frames are
        // skipped.
        auto* digits = dynamic_cast<engine::LabelAtlas*>(puppet.getHurtNumber(1));
        if (!digits || !digits->isVisible()) continue;
        // Only a changed text is recorded, together with the frame of the change, so 90 frames
        // shrink to one entry for each stage.
        if (shown.empty() || shown.back().second != digits->getString())
            shown.emplace_back(frame, digits->getString());
    }
    // Stage k of 6 shows 100 x k / 6 rounded down: 16, 33, 50, 66, 83 and at last the full 100.
    const std::vector<std::pair<int, std::string>> expected = {
        {25, "16"}, {30, "33"}, {35, "50"}, {40, "66"}, {45, "83"}, {50, "100"}};
    EXPECT_EQ(shown, expected);
    // The last stage shows for 30 frames, then the number hides.
    EXPECT_FALSE(puppet.getHurtNumber(1)->isVisible());
    // The stack in slot 21 belongs to camp 2, whose total the hit lowers by its full amount.
    EXPECT_EQ(field.hp[2], -100);
}

TEST_F(PuppetTest, AHitLargerThanTheHealthLeftTakesOnlyWhatWasLeft) {
    Puppet& puppet = make(stackRecord(21, 401, 100));
    // The camp's total is set to the stack's own health. A hit of 150 takes 100 from both, so
    // neither falls to -50.
    field.hp[2] = 100;
    puppet.cutHp(150, 0, 1, 1, {0});
    EXPECT_EQ(puppet.getCurHp(), 0);
    EXPECT_EQ(field.hp[2], 0);
}

TEST_F(PuppetTest, AFormationChangeTakesItsTimeUnlessItIsTheCurrentOne) {
    Puppet& puppet = make(stackRecord(11, 406, 300));
    const std::vector<engine::Vec2> formation8 = {{22, 17}, {22, 67}, {60, 43}};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(puppet.getModel(i)->getPosition(), formation8[i - 1]);
    int done = 0;
    // Formation 8 is the one the stack already stands in, so the callback runs at once, without a
    // frame passing.
    puppet.changeZhenfa(8, 200, engine::Callback::lambda([&] { ++done; }));
    EXPECT_EQ(done, 1);

    // A dying model keeps its place in the formation: the loop below expects the third one to have
    // moved as well.
    puppet.beDeath(3, {});
    puppet.changeZhenfa(7, 200, engine::Callback::lambda([&] { ++done; }));
    // 200 ms are 12 frames at 60 a second, so after 11 the change is still under way and the next
    // frame ends it.
    frames(11);
    EXPECT_EQ(done, 1);
    frames(1);
    EXPECT_EQ(done, 2);
    const std::vector<engine::Vec2> formation7 = {{49, 51}, {106, 52}, {77, 23}};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(puppet.getModel(i)->getPosition(), formation7[i - 1]) << i;
    // A model standing higher on the field is drawn further back: y = 52 gives the order 48.
    EXPECT_EQ(puppet.getModel(2)->getRootNode()->getLocalZOrder(), 100 - 52);
}

TEST_F(PuppetTest, EachCampRunsInFromItsOwnSideToItsPlace) {
    makeBattle();
    struct Case {
        int slot;
        double from;  // where the run starts, beside the stack's place
        bool arrived = false;
    };
    // The left camp starts at a smaller x than its place and the right camp at a larger one.
    Case cases[] = {{12, -Puppet::BIRTH_DISTANCE}, {24, Puppet::BIRTH_DISTANCE}};
    // The loop takes references because each callback writes into its own case, so the array has
    // to outlive the runs.
    for (Case& c : cases) {
        Puppet* puppet = battle->createPuppet(stackRecord(c.slot, 101));
        ASSERT_NE(puppet, nullptr);
        puppet->setVisible(true);
        puppet->birthMove(engine::Callback::lambda([&c] { c.arrived = true; }));
    }
    auto place = [](const Case& c) { return modulestest::TestBattleStage::slotPosition(c.slot); };
    auto stack = [this](const Case& c) { return battle->puppets().getEntity(c.slot); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Read before any time passes: birthMove() itself puts the stack at the start of its run
        // and sets the running animation.
        EXPECT_EQ(stack(c)->getPosition(), place(c) + engine::Vec2(c.from, 0));
        EXPECT_EQ(stack(c)->getModel(1)->getCurAnimation(), battleCore::ModelAnimation::Run);
    }
    seconds(Puppet::BIRTH_SECONDS / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The tolerance allows for the run moving in whole frames, which need not meet the
        // half-way point exactly.
        EXPECT_NEAR(stack(c)->getPosition().x, place(c).x + c.from / 2, 6) << "half way";
        EXPECT_FALSE(c.arrived);
    }
    // The small surplus makes sure the last frame of the run is included.
    seconds(Puppet::BIRTH_SECONDS / 2 + 0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(stack(c)->getPosition(), place(c));
        EXPECT_TRUE(c.arrived);
        EXPECT_EQ(stack(c)->getModel(1)->getCurAnimation(), battleCore::ModelAnimation::Wait);
    }
}

TEST_F(PuppetTest, BuffIconsRiseTogetherAndEachGoesAtItsEnd) {
    Puppet& puppet = make(stackRecord(12, 101, 300, {1081, 1031, 1041}));
    // The children present without icons, so the checks below count only what the buffs add.
    const std::size_t bare = puppet.getRootNode()->getChildrenCount();
    puppet.playBirthBuffEffect();
    EXPECT_EQ(puppet.getRootNode()->getChildrenCount(), bare + 1);
    EXPECT_EQ(puppet.getModel(1)->getCurAnimation(), "win");
    // This check at 0.98 s and the next at 1.03 s lie on either side of the first second, after
    // which another icon appears.
    seconds(0.98);
    EXPECT_EQ(puppet.getRootNode()->getChildrenCount(), bare + 1);
    seconds(0.05);
    EXPECT_EQ(puppet.getRootNode()->getChildrenCount(), bare + 2);
    seconds(1.8);
    EXPECT_EQ(puppet.getRootNode()->getChildrenCount(), bare);
}

TEST_F(PuppetTest, WhatTheTablesLackIsDrawnWithAStandIn) {
    // The names label the cases. A null log means that no message is checked for, not that none
    // may appear.
    const struct {
        const char* name;
        int slot;
        int model;
        int models;
        int modelType;
        std::vector<engine::Vec2> places;
        const char* log;
    } cases[] = {
        {"counsellor", 19, 501, 0, 501, {}, nullptr},
        {"no group row", 22, 377, 7, 301, {{50, 49}}, "no ModelGroConfig row for model 377"},
        {"no place for the camp", 13, 501, 1, 501, {{49, 51}}, "formation 13 has no place 1 for camp 1"},
    };
    for (const auto& c : cases) {
        // Messages of the previous case are dropped, so the count of 1 belongs to this stack.
        log.clear();
        Puppet& puppet = make(stackRecord(c.slot, c.model, 300));
        EXPECT_EQ(puppet.getModelNum(), c.models) << c.name;
        EXPECT_EQ(puppet.getModelType(), c.modelType) << c.name;
        for (std::size_t i = 0; i < c.places.size(); ++i)
            EXPECT_EQ(puppet.getModel(static_cast<int>(i) + 1)->getPosition(), c.places[i]) << c.name;
        if (c.log) {
            EXPECT_EQ(log.count(c.log), 1u) << c.name;
        }
        int done = 0;
        puppet.playAnimation("attack", false, engine::Callback::lambda([&] { ++done; }));
        seconds(1);
        // The callback comes once for a stack, be it of seven models or of none. Without models no
        // animation could end and report, yet the caller must still go on.
        EXPECT_EQ(done, 1) << c.name;
        battle->finalize();
    }
}

TEST_F(PuppetTest, AStackWithoutAHeroShowsItsNamelessTextInWhite) {
    Puppet& puppet = make(stackRecord(11, 101, 300));
    engine::Node* info = field.anchor(11)->getChildByName("infoPanel");
    auto* nameTxt = dynamic_cast<engine::Text*>(info->getChildByName("nameTxt"));
    auto* hpTxt = dynamic_cast<engine::Text*>(info->getChildByName("hpTxt"));
    EXPECT_EQ(hpTxt->getString(), "70");
    EXPECT_FALSE(nameTxt->isVisible());
    // Name and health take turns: showing the one hides the other.
    puppet.setHeroNameVisible(true);
    EXPECT_TRUE(nameTxt->isVisible());
    EXPECT_FALSE(hpTxt->isVisible());
    EXPECT_EQ(nameTxt->getString(), "无武将");
    EXPECT_EQ(nameTxt->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
}

}  // namespace
