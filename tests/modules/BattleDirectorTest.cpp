// The director on a test battlefield: a whole replay at every time scale with
// the same trace, two replays with one seed drawing the same frames, its
// steps and their timings, the skip, the ends by result code, a release
// half-way that leaves nothing behind, and the shake of a critical hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include "BattleFixture.h"
#include "engine/draw/SpriteEffect.h"
#include "engine/render/Renderer.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace {

using modulestest::battleReply;
using modulestest::blood;
using modulestest::puppetEntry;
using modulestest::round;
using modulestest::target;

// Drives whole battles frame by frame and judges them from outside. A typical test builds a record
// with the fixture's helpers, passes it to startBattle, steps frames until the battle has ended,
// then reads the captured log, the stage's counters and the puppets. The field, log and pools
// outlive a single battle, so a test that plays several finalizes each one, lets three seconds
// pass and resets the counters it reads again.
class BattleDirectorTest : public modulestest::BattleFixture {
protected:
    // The replay's trace: the battle's and the stage's lines, in order.
    std::vector<std::string> replay(const engine::Value& reply, double scale) {
        // Seed, log and time scale are set before startBattle, so that whatever the start draws or
        // logs already belongs to this replay.
        random.seed(20261220);
        log.clear();
        clock().setTimeScale(scale);
        makeBattle().startBattle(reply);
        EXPECT_TRUE(runToEnd()) << scale;
        std::vector<std::string> trace;
        // Lines about resources come once per cache or pool, not once per replay.
        for (const std::string& line : log.texts()) {
            const bool resource = line.rfind("texture ", 0) == 0 || line.rfind("skeleton ", 0) == 0 ||
                                  line.rfind("SpineEffect ", 0) == 0;
            if (!resource) trace.push_back(line);
        }
        battle->finalize();
        // Whatever the finalized battle still had pending runs out here, not in the next replay.
        // The trace is already copied, so lines logged now stay out of it.
        seconds(3);
        return trace;
    }
};

TEST_F(BattleDirectorTest, TwoReplaysOfOneRecordWithOneSeedDrawTheSameFrames) {
    // Each replay on a field of its own, as the battle screen resets its field between
    // battles: the entry and its buff icons, whose rise waits a drawn delay, then rounds.
    auto drawn = [this](const engine::Value& reply) {
        // The battle plays on this local stage, not on the fixture's field. It must therefore be
        // finalized and dropped, and the layer taken off the scene, before the lambda returns;
        // otherwise the second replay would be drawn over the first one's nodes.
        modulestest::TestBattleStage fresh{stage.scene.get()};
        random.seed(20261220);
        battle = engine::make<battleCore::Battle>(fresh, services, clock());
        battle->startBattle(reply);
        std::vector<std::size_t> shots;
        // Sixty shots, six frames of 1/60 s apart, cover the first six seconds. A hash stands for
        // each picture, so two replays compare without keeping their pixels.
        for (int tenth = 1; tenth <= 60; ++tenth) {
            frames(6);
            stage.director.renderFrame();
            const std::optional<engine::Image> frame = stage.backend->readPixels();
            if (!frame) {
                ADD_FAILURE() << "frame not readable";
                break;
            }
            shots.push_back(std::hash<std::string_view>{}(std::string_view(
                reinterpret_cast<const char*>(frame->rgba.data()), frame->rgba.size())));
        }
        EXPECT_TRUE(runToEnd());
        battle->finalize();
        battle = nullptr;
        seconds(3);
        fresh.layer->removeFromParent();
        return shots;
    };
    const engine::Value reply = modulestest::twelveStackReply();
    const std::vector<std::size_t> first = drawn(reply);
    const std::vector<std::size_t> second = drawn(reply);
    // std::mismatch is given no end for the second range, so the lengths must agree before it
    // walks both.
    ASSERT_EQ(second.size(), first.size());
    // Index of the first differing shot, or the full count when all agree. Shot 0 is taken at 0.1
    // s, hence the + 1 in the message: alike = 14 reports 1.5 s.
    const auto alike = static_cast<std::size_t>(
        std::mismatch(first.begin(), first.end(), second.begin()).first - first.begin());
    EXPECT_EQ(alike, first.size()) << "the frames differ from " << (alike + 1) / 10.0 << " s";
}

TEST_F(BattleDirectorTest, AReplayGivesTheSameTraceAtEveryTimeScale) {
    const engine::Value reply = modulestest::twelveStackReply();
    const std::vector<std::string> atOne = replay(reply, 1);
    EXPECT_EQ(std::count(atOne.begin(), atOne.end(), "stage: round 40"), 1);
    EXPECT_EQ(std::count(atOne.begin(), atOne.end(), "======战斗结束================"), 1);
    EXPECT_EQ(atOne.back(), "stage: result");
    // The same scale a second time comes first: if this fails, the replay does not repeat itself
    // at all, and the two comparisons below say nothing about the time scale.
    EXPECT_EQ(replay(reply, 1), atOne);
    EXPECT_EQ(replay(reply, 1.6), atOne);
    EXPECT_EQ(replay(reply, 2), atOne);
    EXPECT_EQ(clock().timeScale(), 1);
}

TEST_F(BattleDirectorTest, AReleaseHalfWayLeavesNothingBehind) {
    const engine::Value reply = modulestest::twelveStackReply();
    // A complete replay first fills the model pools, so the idle counts read next are a baseline
    // that the interrupted battle has to restore by giving back every model it took.
    replay(reply, 2);
    const std::size_t idle101 = spineModels->idleCount("101");
    const std::size_t idle401 = spineModels->idleCount("401");
    const std::size_t timersBefore = timers.count();
    clock().setTimeScale(2);
    makeBattle().startBattle(reply);
    seconds(20);
    // Twenty real seconds at scale 2 are forty of battle time. These two checks prove the release
    // really falls in the middle of the fight; a battle that had already ended would pass the rest
    // without testing anything.
    ASSERT_GE(battle->getCurRoundNum(), 5);
    ASSERT_FALSE(battle->isEnded());
    battle->finalize();
    EXPECT_EQ(clock().timeScale(), 1);
    log.clear();
    seconds(3);
    EXPECT_EQ(timers.count(), timersBefore);
    EXPECT_EQ(spineModels->idleCount("101"), idle101);
    EXPECT_EQ(spineModels->idleCount("401"), idle401);
    // Counts running actions over the whole subtree, since an action left on a deep child would
    // not show in the layer's own count.
    std::function<std::size_t(engine::Node*)> actions = [&](engine::Node* node) {
        std::size_t n = node->getNumberOfRunningActions();
        for (const auto& child : node->getChildren()) n += actions(child.get());
        return n;
    };
    EXPECT_EQ(actions(field.layer.get()), 0u);
    // The one child left is the info panel the stage gave the anchor; a second would be something
    // the battle left there.
    for (int slot : {11, 16, 21, 26}) EXPECT_EQ(field.anchor(slot)->getChildrenCount(), 1u) << slot;
    EXPECT_TRUE(log.empty()) << log.texts().front();
    EXPECT_EQ(field.current, nullptr);
}

TEST_F(BattleDirectorTest, EachReplyEndsTheWayItsResultAsks) {
    const struct {
        const char* name;
        int rc;
        int saveTraffic;
        int results;
        int hides;
        bool stacks;
    } cases[] = {{"victory", 0, 0, 1, 0, true},      {"defeat", 1, 0, 1, 0, true},
                 {"code 2", 2, 0, 0, 1, true},       {"code 3", 3, 0, 0, 1, true},
                 {"not watched", 0, 1, 1, 0, false}, {"not watched, code 2", 2, 1, 0, 1, false}};
    // Codes 0 and 1 show the result panel, 2 and 3 hide the screen instead. With saveTraffic set
    // the battle has ended by the time startBattle returns, without a frame stepped or a stack
    // created, yet it still logs the background and the outcome and ends by the same codes.
    for (const auto& c : cases) {
        field.results = field.hides = 0;
        field.accelerate = true;
        log.clear();
        makeBattle().startBattle(battleReply({puppetEntry(11, 100, 10, 101), puppetEntry(21, 100, 10, 401)},
                                             {round(11, 101, {target(21, 0, {blood(100)})})}, c.rc,
                                             c.saveTraffic));
        if (c.saveTraffic) {
            EXPECT_TRUE(battle->isEnded()) << c.name;
        } else {
            // accelerate is set above, so a watched battle runs at 1.6; the end has to put the
            // clock back to 1, which is checked below for both paths.
            EXPECT_EQ(clock().timeScale(), 1.6) << c.name;
            EXPECT_TRUE(runToEnd()) << c.name;
        }
        EXPECT_EQ(field.results, c.results) << c.name;
        EXPECT_EQ(field.hides, c.hides) << c.name;
        EXPECT_EQ(battle->isReqBattleEnd(), c.rc != 2 && c.rc != 3) << c.name;
        EXPECT_EQ(clock().timeScale(), 1) << c.name;
        EXPECT_EQ(battle->puppets().getEntitys().empty(), !c.stacks) << c.name;
        EXPECT_TRUE(log.has("stage: background 102")) << c.name;
        EXPECT_TRUE(log.has(c.rc == 0 ? "======战斗胜利==========" : "======战斗失败==========")) << c.name;
        battle->finalize();
        seconds(3);
    }
}

TEST_F(BattleDirectorTest, ASkipShowsTheResultAndLetsTheRoundPlayOut) {
    makeBattle().startBattle(modulestest::twelveStackReply());
    ASSERT_TRUE(runUntil([this] { return battle->getCurRoundNum() >= 3; }, 60 * 120))
        << "round 3 never came; the last was " << battle->getCurRoundNum();
    battle->onSkipBattle();
    EXPECT_EQ(field.results, 1);
    EXPECT_EQ(clock().timeScale(), 1);
    // Thirty seconds are ample for another round to begin if the skip had not stopped the
    // sequence. Round 3 stays the last, and its own end must not show the result a second time.
    seconds(30);
    EXPECT_EQ(battle->getCurRoundNum(), 3);
    EXPECT_EQ(log.count("stage: round 4"), 0u);
    EXPECT_GT(log.count("=----changeZhenfa"), 0u);
    EXPECT_EQ(field.results, 1);
}

TEST_F(BattleDirectorTest, CampTotalsCountEveryEntryAndAnEmptyCountIsLeftOut) {
    makeBattle().startBattle(battleReply(
        {puppetEntry(11, 300, 10, 101), puppetEntry(12, 200, 0, 101), puppetEntry(13, 100, 5, 406)}, {}));
    // 600 is 300 + 200 + 100: the entry with no soldiers still adds its health to the camp's
    // total, although no puppet is made for it and its anchor stays hidden. Camp 2 has no entry
    // and is still told a maximum of 0.
    EXPECT_TRUE(log.has("stage: max 600 camp 1"));
    EXPECT_TRUE(log.has("stage: max 0 camp 2"));
    EXPECT_TRUE(runToEnd());
    EXPECT_EQ(log.count("出现数量为0的佣兵数据···attr：index=12、name=camp1、num=0"), 1u);
    EXPECT_EQ(battle->puppets().getEntitys().size(), 2u);
    EXPECT_FALSE(field.anchor(12)->isVisible());
    // No round at all: the end comes right after the ready step.
    EXPECT_TRUE(log.has("======战斗结束================"));
    EXPECT_EQ(log.count("stage: round 1"), 0u);
}

TEST_F(BattleDirectorTest, HealthPastTheMaximaKeepsTheTotalsInsideThemAndAHealedStackItsModels) {
    using battleCore::BattleRecord;
    // Bounds for the sums and negations: two stacks of 2^62 add up to 2^63, one more than int64_t
    // holds, and a heal of 2^63 arrives as the least value, whose negation does not fit either. A
    // negative delta heals, a positive one hurts.
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    constexpr int64_t least = std::numeric_limits<int64_t>::min();
    constexpr int64_t huge = int64_t{1} << 62;
    const struct {
        const char* name;
        int64_t first, second;  // the left camp's stacks 11 and 12
        int64_t delta;          // stack 21's one hit on stack 12
        bool secondStands;
    } cases[] = {
        {"two stacks of 2^62 and a hit of 2^63-1", huge, huge, most, false},
        {"a stack of 2^63-1 and a heal of 2^63-1", most, 100, -most, true},
        {"a heal of 2^63", 100, 100, least, true},
        {"a hit of 2^63-1 on 2^63-1", most, most, most, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeBattle().startBattle(
            battleReply({puppetEntry(11, c.first, 70, 101), puppetEntry(12, c.second, 70, 101),
                         puppetEntry(21, 100, 70, 401)},
                        {round(21, 401, {target(12, 70, {blood(c.delta, c.delta < 0 ? 5 : 1)})})}));
        // The test stage stores and subtracts the amounts just as it gets them, so a total outside
        // 0 to MAX_HP shows here instead of being hidden by a clamp in the stage.
        EXPECT_GE(field.hp[1], 0);
        EXPECT_LE(field.hp[1], BattleRecord::MAX_HP);
        EXPECT_EQ(field.hp[2], 100);
        ASSERT_TRUE(runToEnd(60 * 60));
        battleCore::Puppet* healed = battle->puppets().getEntity(12);
        ASSERT_NE(healed, nullptr);
        EXPECT_GE(healed->getCurHp(), 0);
        EXPECT_LE(healed->getCurHp(), BattleRecord::MAX_HP);
        // A fallen stack keeps its puppet but no live model, while one that still stands after a
        // heal must show its full number.
        EXPECT_EQ(healed->getLiveModelNum(), c.secondStands ? healed->getModelNum() : 0);
        EXPECT_GE(field.hp[1], 0) << "the camp lost no more than its stacks held";
        battle->finalize();
        seconds(3);
    }
}

TEST_F(BattleDirectorTest, HitsOfTwoHundredUnknownKindsOnOneStackShareThePlainHitsNumber) {
    using battleCore::BattleRecord;
    std::vector<engine::Value> rounds;
    // States count up from 8, the first with no hurt effect, and never repeat. Thirteen rounds of
    // MAX_BLOODS hits pass the 200 asserted below once MAX_BLOODS is at least 16, as 13 x 16 =
    // 208.
    int state = 8;
    for (std::size_t r = 0; r < 13; ++r) {
        std::vector<engine::Value> hits;
        while (hits.size() < BattleRecord::MAX_BLOODS) hits.push_back(blood(1, state++));
        rounds.push_back(round(11, 101, {target(21, 70, hits)}));
    }
    ASSERT_GE(state - 8, 200);
    makeBattle().startBattle(
        battleReply({puppetEntry(11, 100000, 70, 101), puppetEntry(21, 100000, 70, 401)}, rounds));
    ASSERT_TRUE(runUntil([this] { return log.count("stage: round 1") > 0; }, 60 * 30));
    battleCore::Puppet* stack = battle->puppets().getEntity(21);
    ASSERT_NE(stack, nullptr);
    // Counted once round 1 has begun, so that the nodes added during the entry belong to the
    // baseline. From here on the stack may gain a single child, the shared hurt number, however
    // many unknown states arrive.
    const std::size_t before = stack->getRootNode()->getChildrenCount();
    ASSERT_TRUE(runToEnd());
    seconds(3);
    EXPECT_EQ(stack->getLiveModelNum(), stack->getModelNum());
    EXPECT_NE(stack->getHurtNumber(battleCore::HurtType::NormalHurt), nullptr);
    EXPECT_LE(stack->getRootNode()->getChildrenCount(), before + 1);
    EXPECT_EQ(log.count("unknown hit kind read as a plain hit"), 1u);
}

TEST_F(BattleDirectorTest, TheStepsBeforeTheFirstRoundTakeTheirTimes) {
    makeBattle().startBattle(battleReply({puppetEntry(11, 300, 10, 101, {1031})},
                                         {round(11, 0, {})}));
    std::vector<std::pair<std::string, int>> marks;
    // Steps single frames to learn the exact frame of each mark. A 30 ms wait is 1.8 frames and so
    // is seen on the second. That puts the run near frame 34 and the round 158 frames later, near
    // 192, well inside the 400 allowed.
    for (int frame = 1; frame <= 400 && marks.size() < 2; ++frame) {
        frames(1);
        if (marks.empty() && field.anchor(11)->isVisible()) marks.emplace_back("run", frame);
        if (log.count("stage: round 1") && marks.size() == 1) marks.emplace_back("round", frame);
    }
    ASSERT_EQ(marks.size(), 2u);
    // The timeline (0.5 s here) and 30 ms, then each stack's own 30 ms.
    EXPECT_NEAR(marks[0].second, 30 + 2 + 2, 1);
    // Its 1 s run, 30 ms and 300 ms, the buffs' 1000 ms, then 300 ms.
    EXPECT_NEAR(marks[1].second, marks[0].second + 60 + 2 + 18 + 60 + 18, 2);
}

TEST_F(BattleDirectorTest, TwoCriticalHitsStartOneShake) {
    makeBattle();
    battle->playShark();
    // Read before any frame is stepped, so this is the position the layer must return to when the
    // shake ends. The second call comes while the first shake runs and must not add an action; a
    // call after the end starts a new one.
    const engine::Vec2 shaking = field.layer->getPosition();
    battle->playShark();
    frames(2);
    EXPECT_EQ(field.layer->getNumberOfRunningActions(), 1u);
    seconds(1);
    EXPECT_EQ(field.layer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(field.layer->getPosition(), shaking);
    battle->playShark();
    EXPECT_EQ(field.layer->getNumberOfRunningActions(), 1u);
}

TEST_F(BattleDirectorTest, OnlyACriticalHitOfARoundShakesTheField) {
    namespace Hurt = battleCore::HurtType;
    const struct {
        const char* name;
        int state;
        bool shakes;
    } cases[] = {{"normal", Hurt::NormalHurt, false},
                 {"critical", Hurt::CritHurt, true},
                 {"dodged", Hurt::DodgeHurt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeBattle().startBattle(
            battleReply({puppetEntry(11, 700, 70, 101), puppetEntry(21, 700, 70, 401)},
                        {round(11, 101, {target(21, 60, {blood(100, c.state)})})}));
        bool shook = false;
        ASSERT_TRUE(runUntil(
            [&] {
                // Sampled before every frame, because the field is back in place by the end and a
                // check made only then would miss the shake. Once true, the flag stays true.
                shook = shook || field.layer->getPosition() != engine::Vec2() ||
                        field.layer->getScale() != 1;
                return battle->isEnded();
            },
            60 * 60))
            << "the round never ended";
        EXPECT_EQ(shook, c.shakes);
        EXPECT_EQ(field.layer->getPosition(), engine::Vec2()) << "the field is back in place";
        battle->finalize();
        seconds(3);
    }
}

TEST_F(BattleDirectorTest, AHostileRecordStillReachesItsEnd) {
    const struct {
        const char* name;
        engine::Value reply;
    } cases[] = {
        {"no battle", engine::Value::map({{"rc", 0}})},
        {"no stacks", battleReply({}, {round(11, 401, {target(21, 0, {blood(5)})})})},
        {"round on a gone stack", battleReply({puppetEntry(11, 100, 10, 101)}, {round(21, 401, {target(11, 0, {blood(5)})})})},
        {"target on no stack", battleReply({puppetEntry(11, 100, 10, 101)}, {round(11, 101, {target(27, 0, {blood(5)}), target(22, 0, {})})})},
        {"unknown skill", battleReply({puppetEntry(11, 100, 10, 101)}, {round(11, 77777, {})})},
        {"unknown model", battleReply({puppetEntry(11, 100, 10, 999), puppetEntry(21, 100, 10, 401)}, {round(11, 999, {target(21, 0, {blood(100)})})})},
        {"kind 5 on the left", battleReply({puppetEntry(11, 100, 10, 501), puppetEntry(21, 100, 10, 401)}, {round(11, 501, {target(21, 0, {blood(100)})})})},
        {"counsellors", battleReply({puppetEntry(19, 100, 1, 501), puppetEntry(29, 100, 1, 502), puppetEntry(21, 100, 10, 401)}, {round(19, 501, {target(29, 0, {blood(100)})}), round(21, 401, {target(19, 0, {blood(100)})})})},
        {"negative counts", battleReply({puppetEntry(11, -100, -10, 101), puppetEntry(21, 100, 10, 401)}, {round(21, 401, {target(11, -4, {blood(-50, 99)})})})},
        {"heal on the fallen", battleReply({puppetEntry(11, 100, 10, 101), puppetEntry(21, 100, 10, 401)}, {round(21, 401, {target(11, 0, {blood(100)})}), round(11, 101, {target(11, 0, {blood(-50, 5)})}), round(21, 401, {target(11, 0, {blood(30)})})})},
    };
    // Each record carries code 0 or falls back to it, so however little of it can be played, the
    // battle has to end within a minute of frames and show the result exactly once.
    for (const auto& c : cases) {
        makeBattle().startBattle(c.reply);
        EXPECT_TRUE(runToEnd(60 * 60)) << c.name;
        EXPECT_EQ(field.results, 1) << c.name;
        field.results = 0;
        battle->finalize();
        seconds(3);
    }
}

TEST_F(BattleDirectorTest, TheBattlefieldIsDrawnAtItsEntryAndMidSkill) {
    useShippedArt();
    const int left[] = {101, 201, 301, 401, 106, 406};
    const int right[] = {105, 205, 305, 405, 209, 501};
    std::vector<engine::Value> puppets;
    for (int i = 0; i < 6; ++i) puppets.push_back(puppetEntry(11 + i, 700, 70, left[i], {1031}));
    for (int i = 0; i < 6; ++i) puppets.push_back(puppetEntry(21 + i, 700, 70, right[i], {1011}));
    makeBattle().startBattle(battleReply(
        puppets, {round(16, 406, {target(24, 50, {blood(300, 3)}), target(21, 50, {blood(200)}),
                                  target(22, 60, {blood(120, 7)})})}));
    ASSERT_TRUE(runUntil([this] { return log.count("stage: round 1") > 0; }, 60 * 30))
        << "round 1 never came";
    stage.render("Battle-entry");
    for (int slot : {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26})
        EXPECT_TRUE(field.anchor(slot)->isVisible()) << slot;
    ASSERT_TRUE(runUntil([this] { return log.count("发射子弹") > 0; }, 60 * 30))
        << "the skill's bullets never left";
    // Four more frames let the bullets get under way, so the picture shows them in flight and not
    // at their start.
    frames(4);
    stage.render("Battle-skill");
    // C is the anchor of the area type that covers all six slot numbers, and the 2 is the camp
    // being hit: the attacker stands in slot 16, its targets in 21, 22 and 24.
    EXPECT_TRUE(field.map->getChildByName("indexPanelC2")->isVisible());
    EXPECT_TRUE(runToEnd());
}

// While the intro plays, the texture thread decodes the stacks' models with
// their outlines, the effects the city's loading parsed, the hurt numbers'
// pictures and the buff icons: from the entry run to the result, with a
// vertex pass after every frame and the entry drawn, the main thread decodes
// nothing. (A bullet's picture is read at its first flight; these are in
// the cache from an earlier battle here.)
TEST_F(BattleDirectorTest, ThePicturesOfAReplayAreDecodedOnTheTextureThreadWhileItsIntroPlays) {
    useShippedArt();
    for (const char* effect : {"dao01_atk", "dao01_hit", "gong01_atk", "gong01_hit", "gong01_area",
                               "niu01_atk", "niu01_hit", "niu01_area", "xuli_blue", "xuli_gold"})
        services.spineEffects.preLoad(effect);
    engine::TextureCache& textures = stage.graphics.textures();
    for (const char* bullet : {"dao", "default", "huo"})
        textures.addImage(std::string("bg/bullet/") + bullet + ".png");
    makeBattle().startBattle(modulestest::twelveStackReply());
    ASSERT_TRUE(runUntil([this] { return log.count("stage: timeline battlestart") > 0; }, 60 * 5))
        << "the intro never played";
    textures.waitForPending();  // the intro's time, in the game
    frames(1);

    const engine::SpriteEffect outline = engine::SpriteEffect::outline({0, 0, 0});
    // These are the distinct models among the twelve stacks. Each atlas region is looked up under
    // its outlined key without loading it, so a region the texture thread did not prepare comes
    // back empty.
    for (const int model : {101, 401, 402, 406, 501}) {
        const std::string folder = "model/" + std::to_string(model) + "/skeleton.";
        engine::RefPtr<engine::SkeletonData> data = skeletons.getData(folder + "json", folder + "atlas");
        ASSERT_TRUE(data) << model;
        for (const engine::AtlasRegion& region : data->regions)
            EXPECT_TRUE(textures.getTextureForKey(engine::bakedKey(
                data->pages[region.page], region.rect, region.rotated, outline)))
                << model << " has a region not outlined before its first draw";
    }
    // Taken after the preloads and lookups above, so that only decodes caused by the entry and the
    // rounds can raise it.
    const std::size_t decodes = textures.mainThreadDecodeCount();
    engine::Renderer& renderer = stage.host->renderer();
    const engine::AffineTransform toWindow = engine::designToWindowTransform(stage.director);
    ASSERT_TRUE(runUntil(
        [&] {
            // Building the vertices makes each frame ask for its textures as a draw would, without
            // the cost of rendering it. A picture not decoded ahead would then be decoded on the
            // main thread and raise the count compared at the end.
            renderer.buildVertexList(*stage.scene, toWindow);
            return log.count("stage: round 1") > 0;
        },
        60 * 30));
    stage.render("Battle-decoded-ahead");
    ASSERT_TRUE(runUntil(
        [&] {
            renderer.buildVertexList(*stage.scene, toWindow);
            return battle->isEnded();
        },
        60 * 600));
    EXPECT_EQ(textures.mainThreadDecodeCount(), decodes);
}

}  // namespace
