/*
 * Loads timeline effects from files or text, steps them with a hand-driven clock, and checks the
 * node tracks, the callbacks and the refusals. One owner map serves two directions: a test puts
 * functions in it for the timeline to call by name, and the reader adds the effect's named nodes
 * to it. Functions are therefore registered before the effect is loaded or run, and nodes are
 * looked up after loading. Frame times are mostly 0.25 s, so that keys, laps and callbacks fall
 * exactly on frame ends.
 */
#include "engine/anim/TimelineReader.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "support/AnimStage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::AnimStage;

// The reader is built from the stage's files, so it is declared after the stage. The owner and the
// list of calls are new for each test.
class TimelineEffectTest : public ::testing::Test {
protected:
    // Owner functions record their name and the engine time of the call.
    void listen(const std::string& name) {
        owner.set(name, Callback::lambda([this, name] {
                      calls.push_back(name + "@" +
                                      std::to_string(stage.director.getClock().engineTime()));
                  }));
    }
    RefPtr<TimelineEffect> load(const std::string& name) {
        RefPtr<TimelineEffect> effect =
            reader.readNodeGraphFromFile(TimelineReader::pathOf(name), owner);
        if (effect) stage.scene->addChild(effect);
        return effect;
    }
    Node* named(const std::string& name) { return static_cast<Node*>(owner.get(name).asObject()); }

    AnimStage stage;
    TimelineReader reader{stage.files};
    Value owner = Value::map();
    std::vector<std::string> calls;
};

TEST_F(TimelineEffectTest, MainTimelineRunsOnLoadMovesTracksAndCallsTheOwnerByName) {
    listen("pause");
    listen("complete");
    auto effect = load("test-burst");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->runningTimeline(), "main");
    ASSERT_TRUE(named("glow") && named("flash") && named("spark"));
    EXPECT_EQ(named("burst"), effect.get());
    ASSERT_TRUE(dynamic_cast<ParticleSystem*>(named("smoke")));
    EXPECT_EQ(named("smoke")->getPosition(), Vec2(0, 0))
        << "the node's position wins over the file's";
    EXPECT_EQ(named("flare")->getNumberOfRunningActions(), 1u) << "a looping frame clip";
    EXPECT_FALSE(owner.has("dot")) << "a nested effect keeps its names to itself";
    auto* glow = static_cast<Sprite*>(named("glow"));
    EXPECT_EQ(glow->getOpacity(), 0);
    EXPECT_FALSE(named("flash")->isVisible());

    stage.run(2, 0.25);  // the nested effect completes at 0.2 without reaching this owner
    EXPECT_EQ(calls, std::vector<std::string>{"pause@0.500000"});
    // Halfway through the 1 s timeline the opacity is 255 * 0.5, about 128, and the glow has
    // covered 50 units in x.
    EXPECT_NEAR(glow->getOpacity(), 128, 1);
    EXPECT_DOUBLE_EQ(glow->getPositionX(), 50);
    EXPECT_DOUBLE_EQ(glow->getPositionY(), 25);
    EXPECT_EQ(glow->getSpriteFrame(),
              stage.graphics.spriteFrames().getSpriteFrameByName("test_clip/0001").get());
    EXPECT_TRUE(named("flash")->isVisible());

    // Runs on to 1.5 s, half a second past the end. The timeline completes once, the last opacity
    // stays, and the running name becomes empty.
    stage.run(4, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause@0.500000", "complete@1.000000"}));
    EXPECT_EQ(glow->getOpacity(), 255);
    EXPECT_EQ(effect->runningTimeline(), "");
}

TEST_F(TimelineEffectTest, PauseHoldsTheTimelineAndResumeGoesOn) {
    listen("pause");
    auto effect = load("test-burst");
    auto* glow = named("glow");
    stage.run(1, 0.25);
    effect->pause();
    // Two seconds pass on the engine clock while the timeline stays at 0.25 s, with opacity 255 *
    // 0.25, about 64. One more frame brings it to its "pause" callback at 0.5 s, when the engine
    // time is 0.25 + 2 + 0.25 = 2.5.
    stage.run(8, 0.25);
    EXPECT_TRUE(calls.empty());
    EXPECT_NEAR(glow->getOpacity(), 64, 1);
    effect->resume();
    stage.run(1, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"pause@2.500000"});
}

TEST_F(TimelineEffectTest, LoopingTimelineCallsCompleteAtEveryLap) {
    listen("complete");
    auto effect = load("test-burst");
    // Replaces "main", which loading had started. A lap of "idle" takes 0.5 s, so six frames of
    // 0.25 s hold three laps, and each reports its completion on the frame that ends it.
    ASSERT_TRUE(effect->runTimeline("idle"));
    stage.run(6, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete@0.500000", "complete@1.000000",
                                               "complete@1.500000"}));
    EXPECT_EQ(effect->runningTimeline(), "idle");
    EXPECT_FALSE(effect->runTimeline("nope"));
}

// Laps far shorter than a frame: whole laps are skipped, and each callback
// runs at most once a frame however many laps the frame spans.
TEST_F(TimelineEffectTest, TinyLoopingLapsRunEachCallbackAtMostOnceAFrame) {
    for (double duration : {1e-308, 1e-9}) {
        int starts = 0, ends = 0;
        owner.set("start", Callback::lambda([&] { ++starts; }));
        owner.set("end", Callback::lambda([&] { ++ends; }));
        auto effect = TimelineEffect::create(owner);
        stage.scene->addChild(effect);
        // Built in code because the reader refuses a looping duration under 1 ms.
        Timeline spin;
        spin.name = "spin";
        spin.duration = duration;
        spin.loop = true;
        // One callback sits at each end of the lap. Both must run in each frame, so skipping whole
        // laps may lose neither the start nor the end.
        spin.callbacks = {{0, "start"}, {duration, "end"}};
        effect->addTimeline(std::move(spin));
        ASSERT_TRUE(effect->runTimeline("spin"));
        stage.run(3, 1.0 / 60);
        EXPECT_EQ(starts, 3) << duration;
        EXPECT_EQ(ends, 3) << duration;
        EXPECT_EQ(effect->runningTimeline(), "spin");
        EXPECT_LT(effect->elapsed(), duration);
        // The counters last for one pass of the loop while the owner's lambdas refer to them, so
        // the effect leaves the scene before they go.
        effect->removeFromParent();
    }
}

TEST_F(TimelineEffectTest, RemovalFromTheCompleteCallbackEndsAndFreesTheEffect) {
    // The callback is stored in the owner, which lives as long as the test, so a strong reference
    // here would keep the effect alive and the expiry check would fail.
    WeakRef<TimelineEffect> weak;
    int completes = 0;
    owner.set("complete", Callback::lambda([&] {
                  ++completes;
                  if (auto* e = weak.get()) e->removeFromParent();
              }));
    {
        // This local reference ends with the block, leaving the scene to keep the effect alive.
        // Removal then happens from inside the effect's own callback, and it must survive to the
        // end of that step before it is freed.
        auto effect = load("test-burst");
        weak = effect.get();
        effect->runTimeline("idle");
    }
    // Two seconds would hold four laps of "idle"; a count of 1 shows that removal stops the rest.
    stage.run(8, 0.25);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(live::count("TimelineEffect"), 0u);
}

TEST_F(TimelineEffectTest, AnAbsentOwnerIsCalledForNothing) {
    RefPtr<TimelineEffect> effect =
        reader.readNodeGraphFromFile(TimelineReader::pathOf("test-burst"));
    ASSERT_TRUE(effect);
    stage.scene->addChild(effect);
    // Goes to 1.25 s, beyond both the "pause" and "complete" callbacks, with no owner to receive
    // them.
    stage.run(5, 0.25);
    EXPECT_EQ(effect->runningTimeline(), "");
}

TEST_F(TimelineEffectTest, BadFilesAreRejectedWithTheReasonLogged) {
    std::string whole = *stage.files.readText(TimelineReader::pathOf("test-burst"));
    struct Case {
        std::string text;
        std::string reason;
    };
    // Each text has one fault and is paired with a part of the message it must log. The tiny
    // durations and delays are above zero, so a test for zero or negative values would let them
    // through.
    const Case cases[] = {
        {whole.substr(0, whole.size() / 2), "not JSON"},
        {"[1, 2]", "effect: is not a record"},
        {R"({"timelines": [{"name": "main", "duration": "long"}], "root": {}})",
         "\"duration\" is not a number"},
        {R"({"timelines": [{"name": "main", "duration": -1}], "root": {}})", "negative duration"},
        {R"({"timelines": [{"name": "main", "duration": 1e-308, "loop": true}], "root": {}})",
         "a looping duration under 1 ms"},
        {R"({"timelines": [{"name": "main", "duration": 1e-9, "loop": true}], "root": {}})",
         "a looping duration under 1 ms"},
        {R"({"root": {"children": [{"type": "clip", "clip": "test_clip", "delay": 1e-308}]}})",
         "a looping delay under 1 ms"},
        {R"({"root": {"children": [{"type": "clip", "clip": "test_clip", "delay": 1e-9}]}})",
         "a looping delay under 1 ms"},
        {R"({"timelines": [{"name": "main"}]})", "\"root\" is missing"},
        {R"({"root": {"children": [{"type": "cube"}]}})", "unknown node type \"cube\""},
        {R"({"root": {"tracks": {"main": {}}}})", "unknown timeline \"main\""},
        {R"({"timelines": [{"name": "main", "duration": 1}],
             "root": {"tracks": {"main": {"opacity": [{"time": 1, "value": 0}, {"time": 0, "value": 9}]}}}})",
         "not in time order"},
        {R"({"timelines": [{"name": "main", "duration": 1}],
             "root": {"tracks": {"main": {"position": [{"time": 0, "value": 3}]}}}})",
         "bad time or value"},
        {R"({"timelines": [{"name": "main", "duration": 1, "callbacks": [{"time": 2, "name": "x"}]}],
             "root": {}})",
         "time outside the timeline"},
        {R"({"mainTimeline": "intro", "root": {}})", "no timeline named \"intro\""},
        {R"({"root": {"children": [{"type": "clip", "clip": "none"}]}})",
         "frame clip \"none\" has no frames"},
        {R"({"root": {"children": [{"type": "particle", "particle": "none"}]}})",
         "particle system \"none\" could not be read"},
        {R"({"spriteSheets": ["/etc/hosts"], "root": {}})",
         "\"spriteSheets\" holds a name outside the resources"},
        {R"({"spriteSheets": ["../x.plist"], "root": {}})",
         "\"spriteSheets\" holds a name outside the resources"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so an earlier case's message cannot satisfy a later one.
        testsupport::LogCapture log;
        EXPECT_FALSE(reader.readNodeGraphFromText(c.text, owner, "case"));
        EXPECT_TRUE(log.contains(LogLevel::Error, c.reason)) << c.reason;
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(reader.readNodeGraphFromFile(TimelineReader::pathOf("missing")));
    EXPECT_TRUE(log.has("timeline effect ccb/ccbi/missing.ccbi: file not found"));
    // This file nests itself, so loading would not end without the depth limit.
    EXPECT_FALSE(reader.readNodeGraphFromFile(TimelineReader::pathOf("bad-self-nested")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "effects nested deeper than 8"));
    EXPECT_TRUE(owner.empty()) << "a rejected file names no nodes";
}

}  // namespace
}  // namespace engine
