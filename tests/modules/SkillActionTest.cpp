// The skill actions on a test battlefield: when the bullets leave, how many
// fly and how often the hurt sound plays, when the attack ends, the
// background tint's time, the area anchors of the strong lines and a ready
// formation that is already taken.
#include <gtest/gtest.h>

#include <cctype>

#include "BattleFixture.h"
#include "game/manager/ConfigTableReader.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/skill/Skill.h"
#include "modules/battle/core/skill/action/AttackAction.h"
#include "modules/battle/core/skill/action/ReadyAction.h"

namespace {

using battleCore::Puppet;
using battleCore::Skill;
using battleCore::TargetRecord;

// "indexPanel" followed by a letter and the camp, beside the slots' "indexPanel<slot>".
bool isAreaAnchor(const engine::Node& node) {
    // "indexPanel" has 10 characters, so an anchor such as "indexPanelB2" has 12. A slot such as
    // "indexPanel21" is just as long, and only the digit at place 10 tells it apart. The cast
    // keeps isalpha defined for characters with a negative value.
    const std::string& name = node.getName();
    return name.size() == 12 && name.rfind("indexPanel", 0) == 0 && std::isalpha(static_cast<unsigned char>(name[10]));
}

// `index` is a slot of the battlefield. The fixture fills 21 to 24, so a hit on 26 or 29 aims at a
// place without a stack unless a test puts one there.
TargetRecord hit(int index, int64_t delta) {
    TargetRecord target;
    target.index = index;
    target.num = 60;
    target.bloods = {{delta, 1}};
    return target;
}

// Enters one skill action on its own and measures in frames what follows. The constructor places
// the target stacks in slots 21 to 24; each test adds its attacker, calls enter() and then lets
// time run. What happened is read from the log, the audio backend's calls and `ended`, which stays
// at -1 until the skill's end callback writes the frames since entry. Only step() moves that frame
// count, so tests that read `ended` advance with step() and not seconds().
class SkillActionTest : public modulestest::BattleFixture {
protected:
    SkillActionTest() {
        audio.effectEnable(true);
        makeBattle();
        for (int slot : {21, 22, 23, 24}) battle->createPuppet(modulestest::stackRecord(slot, 101));
    }
    // Runs one action of the skill of `row` by `attacker` on the targets; `ended` counts its end.
    void enter(const engine::RefPtr<battleCore::SkillAction>& action, Puppet* attacker,
               std::vector<TargetRecord> targets, const game::ConfigRow& row) {
        ended = -1;
        entered = frameCount;
        skill = engine::make<Skill>(*battle);
        // An action entered on its own ends into the chain's end 100 ms later.
        skill->init(attacker, targets, row, nullptr,
                    engine::Callback::lambda([this] { ended = frameCount - entered; }));
        // The action goes on over later frames, after enter() has returned. The fixture's
        // references to the skill and the action keep both alive for that time.
        current = action;
        action->onEnter(*skill);
    }
    game::ConfigRow shipped(int id) { return configData.getConfigById("FightShowConfig", id); }
    std::size_t calls(const std::string& part) const {
        std::size_t n = 0;
        // Any backend call that contains the text counts, so a sound's name is enough to find it.
        for (const std::string& call : backend->calls()) n += call.find(part) != std::string::npos;
        return n;
    }
    void step(int count) {
        // The counter moves after the frame has run, so a callback in the first frame after entry
        // still reads 0 and one in the sixth reads 5.
        for (int i = 0; i < count; ++i, ++frameCount) frames(1);
    }
    int framesUntil(const std::string& line, int maxFrames = 300) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            step(1);
            // Frames are counted from 1, and -1 means the line never came. A line already in the
            // log would give 1 at once, so callers clear the log first.
            if (log.count(line)) return frame;
        }
        return -1;
    }
    engine::RefPtr<Skill> skill;
    engine::RefPtr<battleCore::SkillAction> current;
    int frameCount = 0;
    int entered = 0;
    int ended = -1;
};

TEST_F(SkillActionTest, BulletsLeaveAtTheHitEventOrAfterASecond) {
    // At 60 frames a second, 18 frames are 0.3 s, where the hit event of model 401 falls. Model
    // 402 launches at frame 60, the full second that applies without the event.
    const struct {
        int model;
        int frame;
    } cases[] = {{401, 18}, {402, 60}};
    for (const auto& c : cases) {
        log.clear();
        Puppet* attacker = battle->createPuppet(modulestest::stackRecord(11, c.model));
        enter(engine::make<battleCore::AttackAction>(), attacker, {hit(21, 10)}, shipped(c.model));
        EXPECT_EQ(framesUntil("发射子弹index=21"), c.frame) << c.model;
        // Three more seconds run past the one-second mark as well, so a bullet sent by the hit
        // event must not be followed by another from the timer.
        seconds(3);
        EXPECT_EQ(log.count("发射子弹"), 1u) << c.model;
    }
}

TEST_F(SkillActionTest, ThreeTargetsTakeThreeBulletsAndOneHurtSound) {
    Puppet* attacker = battle->createPuppet(modulestest::stackRecord(11, 401));
    enter(engine::make<battleCore::AttackAction>(), attacker, {hit(21, 10), hit(22, 10), hit(23, 10)},
          shipped(401));
    // Thirty frames are past the launch at frame 18 but well before the end, so all three bullets
    // are out and the single bow sound covers them together.
    step(30);
    EXPECT_EQ(log.count("发射子弹"), 3u);
    EXPECT_EQ(calls("battlle_gongatk"), 1u);
    // The last bullet lands about 0.1 s after leaving, its target reacts 1.5 s
    // later for 0.4 s, and the end follows 100 ms after: near 2.4 s in all.
    step(100);
    // 130 frames have run, about 2.2 s, and the action must still be going. The 80 frames that
    // follow reach 210, enough for the expected end near 145.
    EXPECT_EQ(ended, -1);
    step(80);
    EXPECT_NEAR(ended, 145, 8);
    EXPECT_EQ(calls("battlle_gonghit"), 1u);
}

TEST_F(SkillActionTest, ATargetWithoutAStackIsDoneAtTheLaunch) {
    Puppet* attacker = battle->createPuppet(modulestest::stackRecord(11, 401));
    // Both targets lack a stack, so no bullet will ever land to finish the action, and it has to
    // end without one.
    enter(engine::make<battleCore::AttackAction>(), attacker, {hit(26, 10), hit(29, 10)}, shipped(401));
    // 60 frames leave room for the whole course: 0.6 s of animation is 36 frames and the 100 ms
    // after it 6 more, 42 in all.
    step(60);
    EXPECT_EQ(log.count("发射子弹"), 0u);
    EXPECT_EQ(log.count("target slot 26 holds no stack"), 1u);
    // The attack animation (0.6 s) ends it, 100 ms later.
    EXPECT_NEAR(ended, 42, 1);
}

TEST_F(SkillActionTest, ABackgroundTintTakesItsHundredthsTwice) {
    Puppet* attacker = battle->createPuppet(modulestest::stackRecord(11, 401));
    auto action = engine::make<battleCore::ReadyAction>();
    enter(action, attacker, {}, shipped(401));
    // The effect is called directly on the entered action. The checks below expect its 255, 0, 0
    // as the colour and its 100 as the opacity of the root node.
    action->actionEffect(attacker, engine::Value::list({"backgroundColor", 300, 500, 255, 0, 0, 100}), {});
    seconds(2);
    EXPECT_EQ(field.root->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(field.root->getOpacity(), 100);
    seconds(1);
    // At 3 s the tint may already be on its way out, so the check only asks that the opacity is
    // not back at 255. At 4.05 s colour and opacity must both be restored.
    EXPECT_NE(field.root->getOpacity(), 255);
    seconds(1.05);
    EXPECT_EQ(field.root->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(field.root->getOpacity(), 255);
}

TEST_F(SkillActionTest, StrongAttackersPlayAreaEffectsOnTheAnchorOfTheFirstTarget) {
    game::ConfigTable rows("FightShowConfig");
    const std::string text = R"({"columns": ["ID", "atkaction", "bullet"], "rows": [
        [1, 1, [["effect", "gong01_area", 0, 0, 0, 1]], ["bullet", "images", "default", "400", 1, [0], 0, 0, 0]],
        [3, 3, [["effect", "gong01_area", 0, 0, 0, 3]], ["bullet", "images", "default", "400", 1, [0], 0, 0, 0]],
        [4, 4, [["effect", "gong01_area", 0, 0, 0, 4]], ["bullet", "images", "default", "400", 1, [0], 0, 0, 0]]]})";
    // An assert and not an expect, because every case below looks its row up in this table.
    ASSERT_TRUE(game::readConfigTable(text, rows).ok);
    // The letter follows the row: 1 gives B, 3 gives D and 4 gives J. Models 405 and 406 share row
    // 1, yet only 406 gets an area effect, so the attacker decides whether there is one.
    const struct {
        int model;
        int row;
        const char* anchor;  // null: no area effect
    } cases[] = {{406, 1, "indexPanelB2"}, {406, 3, "indexPanelD2"}, {406, 4, "indexPanelJ2"},
                 {405, 1, nullptr},        {501, 4, "indexPanelJ2"}, {502, 1, "indexPanelB2"}};
    for (const auto& c : cases) {
        // An anchor shown by the case before would otherwise be counted again, so all of them are
        // hidden first.
        for (const auto& child : field.map->getChildren())
            if (isAreaAnchor(*child)) child->setVisible(false);
        log.clear();
        // Models above 500 attack from slot 26 and the others from 11, while the target stays 24.
        // The anchor ends in 2 for both, so it follows the target's camp and not the attacker's.
        Puppet* attacker = battle->createPuppet(modulestest::stackRecord(c.model > 500 ? 26 : 11, c.model));
        enter(engine::make<battleCore::AttackAction>(), attacker, {hit(24, 10)},
              rows.find(static_cast<int64_t>(c.row)));
        // One frame past the full second, so the launch has come whether it waited for a hit event
        // or for the timer.
        step(61);
        std::vector<std::string> shown;
        for (const auto& child : field.map->getChildren())
            if (isAreaAnchor(*child) && child->isVisible()) shown.push_back(child->getName());
        EXPECT_EQ(shown, c.anchor ? std::vector<std::string>{c.anchor} : std::vector<std::string>{})
            << c.model << " " << c.row;
        EXPECT_EQ(log.count("判定 size,attackerType,index =1 6 4"), c.anchor ? 1u : 0u) << c.model;
        // Four more seconds let this attack run out before the next case replaces the skill and
        // clears the log.
        step(240);
    }
}

TEST_F(SkillActionTest, AReadyFormationAlreadyTakenEndsAtOnce) {
    Puppet* attacker = battle->createPuppet(modulestest::stackRecord(11, 401));
    int done = 0;
    // The attacker takes formation 7 before the action starts, and the two frames after it let
    // that change go through.
    attacker->changeZhenfa(7, 0, engine::Callback::lambda([&] { ++done; }));
    step(2);
    enter(engine::make<battleCore::ReadyAction>(), attacker, {}, shipped(401));
    // Six frames are just the 100 ms between the action's end and the chain's, so an end near 6
    // means that the action itself took no time.
    step(6);
    EXPECT_NEAR(ended, 6, 1);
    // The log was not cleared since the direct change above, so a single line in all shows that
    // the ready action did not change the formation again.
    EXPECT_EQ(log.count("zhenfaId:7"), 1u);
}

}  // namespace
