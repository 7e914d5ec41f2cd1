// Rounds: the gap before the next round, the rounds that show nothing, and
// the steps of a skill like row 401 at time scale 1.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "modules/battle/core/Round.h"

namespace {

using battleCore::Round;
using battleCore::RoundRecord;

RoundRecord attack(int slot, int skillId, std::vector<int> targets) {
    RoundRecord round;
    round.index = slot;
    round.skillId = skillId;
    for (int index : targets) round.targets.push_back({index, 60, {{50, 1}}});
    return round;
}

class RoundTest : public modulestest::BattleFixture {
protected:
    RoundTest() {
        makeBattle();
        battle->createPuppet(modulestest::stackRecord(11, 401));
        battle->createPuppet(modulestest::stackRecord(21, 101));
    }
    // Frames from the round's start until the director is asked for the next
    // round (a director without rounds then ends).
    int framesToNextRound(const RoundRecord& record) {
        auto round = engine::make<Round>(record, *battle);
        round->startRound();
        for (int frame = 1; frame <= 600; ++frame) {
            frames(1);
            if (battle->isEnded()) return frame;
        }
        return -1;
    }
};

TEST_F(RoundTest, RoundsThatShowNothingEndAfterTheirGap) {
    const struct {
        const char* name;
        RoundRecord round;
        const char* log;
    } cases[] = {
        {"skill 0", attack(11, 0, {21}), "=--index:11-----useSkill(0)----------"},
        {"no attacker", attack(15, 401, {21}), "slot 15 holds no stack, the round is skipped"},
        {"attacker slot 0", attack(0, 401, {}), "slot 0 holds no stack"},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(framesToNextRound(c.round), 6) << c.name;
        EXPECT_EQ(log.count(c.log), 1u) << c.name;
        makeBattle();
        battle->createPuppet(modulestest::stackRecord(11, 401));
    }
}

TEST_F(RoundTest, ASkillWithoutARowShowsTheAttackersOwnSkill) {
    EXPECT_GT(framesToNextRound(attack(11, 999, {21})), 60);
    EXPECT_EQ(log.count("skill 999 has no FightShowConfig row, the skill of model 401 shown"), 1u);
    EXPECT_EQ(log.count("发射子弹index=21"), 1u);
}

TEST_F(RoundTest, ASkillRunsItsActionsWithAPauseBetweenThem) {
    auto round = engine::make<Round>(attack(11, 401, {21}), *battle);
    round->startRound();
    std::vector<std::pair<std::string, int>> steps;
    const char* marks[] = {"xuli_blue", "发射子弹", "zhenfaId:4"};
    for (int frame = 1; frame <= 400 && !battle->isEnded(); ++frame) {
        frames(1);
        for (const char* mark : marks)
            if (log.count(mark) > 0 &&
                std::none_of(steps.begin(), steps.end(), [&](const auto& s) { return s.first == mark; }))
                steps.emplace_back(mark, frame);
        if (battle->isEnded()) steps.emplace_back("next round", frame);
    }
    // Ready 184 ms, 100 ms, PreAttack; 100 ms, Attack, the hit event at 0.3 s;
    // the bullet's 0.1 s, the target's reaction (1.5 s + 0.4 s), 100 ms to
    // Recover, 200 ms, 100 ms to the round's end and 100 ms to the next.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].second, 18);
    EXPECT_EQ(steps[1].second, 18 + 6 + 18);
    EXPECT_NEAR(steps[2].second, 42 + 6 + 90 + 24 + 6, 1);
    EXPECT_NEAR(steps[3].second, steps[2].second + 12 + 6 + 6, 1);
}

}  // namespace
