/*
 * Plays a small test skeleton on a stage whose clock the tests step by hand, and checks the
 * events, poses, pixels and errors that come out. The fixture's cache turns two file paths into an
 * instance, the stage's scene takes it in, and stage.run(n, dt) moves its track on by n frames of
 * dt seconds. Listeners write what they hear into one shared list, so a test can compare whole
 * sequences. The drawing test renders through a separate headless view, and the last two tests
 * feed hand-written JSON straight to the reader.
 */
#include "engine/anim/SkeletonCache.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonReader.h"
#include "support/AnimStage.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::AnimStage;

const std::string SKELETON = "effect/spine/test_hero/skeleton.json";
const std::string ATLAS = "effect/spine/test_hero/skeleton.atlas";

// The cache is declared after the stage because it is built from the stage's files. Both are new
// for each test, so a template parsed by one test is not in the next one's cache.
class SkeletonTest : public ::testing::Test {
protected:
    RefPtr<SkeletonAnimation> hero() {
        auto s = cache.createSkeleton(SKELETON, ATLAS);
        if (s) stage.scene->addChild(s);
        return s;
    }
    // Records every listener kind as "type[:name]@loopCount".
    void listenAll(SkeletonAnimation& s) {
        auto record = [this](const Value& e) {
            std::string line = e["animation"].asText() + " " + e["type"].asText();
            // Start, end and complete carry no name, so their lines read like "wait complete@2"; a
            // keyed event gives "attack event:hit@0".
            if (e.has("name")) line += ":" + e["name"].asText();
            events.push_back(line + "@" + std::to_string(e["loopCount"].asInt()));
        };
        s.setStartListener(Callback::lambda(record));
        s.setEndListener(Callback::lambda(record));
        s.setCompleteListener(Callback::lambda(record));
        s.setEventListener(Callback::lambda(record));
    }

    AnimStage stage;
    SkeletonCache cache{stage.files};
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, ATemplateIsParsedOncePerKeyAndSharedUntilTheCacheIsDropped) {
    auto a = hero();
    auto b = hero();
    auto c = hero();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(cache.parseCount(), 1u);
    EXPECT_EQ(&a->getData(), &c->getData());
    EXPECT_EQ(SkeletonCache::current(), &cache);

    cache.clear();
    EXPECT_FALSE(cache.isLoaded(SKELETON, ATLAS));
    EXPECT_TRUE(a->setAnimation(0, "attack", false)) << "a live instance keeps its data";
    auto d = hero();
    EXPECT_EQ(cache.parseCount(), 2u);
    // Instance a still holds the old template here, so the new one cannot have landed at the same
    // address by chance.
    EXPECT_NE(&a->getData(), &d->getData());
}

TEST_F(SkeletonTest, EventsArriveInOrderAndAReplacedAnimationEnds) {
    auto s = hero();
    listenAll(*s);
    s->setAnimation(0, "attack", false);
    stage.run(3, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"attack start@0", "attack event:hit@0"}));
    // Five more frames reach 0.8 s, past the end at 0.6 s. Completing does not end the animation:
    // "end" comes when setAnimation replaces it, with the loop count of 1 it had reached, and
    // before its successor's start.
    stage.run(5, 0.1);
    s->setAnimation(0, "wait", true);
    EXPECT_EQ(events,
              (std::vector<std::string>{"attack start@0", "attack event:hit@0", "attack complete@1",
                                        "attack end@1", "wait start@0"}));
    EXPECT_EQ(s->getCurrentAnimationName(), "wait");
}

TEST_F(SkeletonTest, ALoopCompletesEveryLapAndAOnceAnimationHoldsItsLastPose) {
    auto s = hero();
    listenAll(*s);
    s->setAnimation(0, "wait", true);
    // 14 frames of 0.25 s make 3.5 s: three laps of 1 s and half a lap more. Track time is the
    // place within the lap, hence 0.5 and not 3.5.
    stage.run(14, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"wait start@0", "wait complete@1",
                                                "wait complete@2", "wait complete@3"}));
    EXPECT_DOUBLE_EQ(s->getTrackTime(), 0.5);

    events.clear();
    s->setAnimation(0, "attack", false);
    // 2.5 s is more than four times the length of "attack", yet it completes once and its time
    // stops at 0.6 s.
    stage.run(10, 0.25);
    EXPECT_EQ(events.back(), "attack complete@1");
    EXPECT_EQ(std::count(events.begin(), events.end(), "attack complete@1"), 1);
    EXPECT_DOUBLE_EQ(s->getTrackTime(), 0.6);
    EXPECT_EQ(s->slotColor("weapon"), (Color4B{255, 0, 0, 255}));
}

TEST_F(SkeletonTest, KeysPoseBonesAndSlots) {
    auto s = hero();
    s->setAnimation(0, "attack", false);
    stage.run(1, 0.15);
    // arm: rotated 45 degrees at (10, 5) on body at (0, 20); its origin lands at (10, 25).
    AffineTransform arm = s->boneWorldTransform("arm");
    EXPECT_NEAR(arm.apply(Vec2(0, 0)).x, 10, 1e-9);
    EXPECT_NEAR(arm.apply(Vec2(0, 0)).y, 25, 1e-9);
    EXPECT_NEAR(arm.a, std::cos(M_PI / 4), 1e-9);
    EXPECT_EQ(s->slotAttachment("weapon"), "sword");
    // At 0.15 of 0.6 s the fade from white to red is a quarter done, which leaves green and blue
    // at 255 * 0.75, or 191.
    EXPECT_EQ(s->slotColor("weapon"), (Color4B{255, 191, 191, 255}));
    stage.run(1, 0.2);
    EXPECT_EQ(s->slotAttachment("weapon"), "sword_glow");

    s->setAnimation(0, "wait", true);
    stage.run(1, 0.25);
    EXPECT_NEAR(s->boneWorldTransform("body").ty, 25, 1e-9);
    // No frame runs between this call and the check, so clearing the tracks has to restore the
    // setup pose by itself.
    s->clearTracks();
    EXPECT_NEAR(s->boneWorldTransform("body").ty, 20, 1e-9) << "back to the setup pose";
}

TEST_F(SkeletonTest, FollowsTheEngineTimeScaleAndHoldsWhilePaused) {
    auto s = hero();
    s->setAnimation(0, "wait", true);
    // The clock's scale and the instance's own multiply: 0.125 * 2 gives 0.25, then 0.125 * 2 *
    // 0.5 adds 0.125 to make 0.375. The paused frames add nothing, and the one after resume adds
    // 0.125 again without catching up.
    stage.director.getClock().setTimeScale(2);
    stage.run(1, 0.125);
    EXPECT_DOUBLE_EQ(s->getTrackTime(), 0.25);
    s->setTimeScale(0.5);
    stage.run(1, 0.125);
    EXPECT_DOUBLE_EQ(s->getTrackTime(), 0.375);
    s->pause();
    stage.run(4, 0.125);
    EXPECT_DOUBLE_EQ(s->getTrackTime(), 0.375);
    s->resume();
    stage.run(1, 0.125);
    EXPECT_DOUBLE_EQ(s->getTrackTime(), 0.5);
}

TEST_F(SkeletonTest, UnknownAnimationsAndTracksAreRefused) {
    auto s = hero();
    testsupport::LogCapture log;
    EXPECT_FALSE(s->setAnimation(0, "dance", true));
    EXPECT_FALSE(s->setAnimation(1, "wait", true));
    EXPECT_EQ(s->getCurrentAnimationName(), "");
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"skeleton: no animation \"dance\"",
                                        "skeleton: only track 0 plays; asked for track 1"}));
}

TEST_F(SkeletonTest, DrawsEachSlotsRegionAtItsBoneTintedAndFaded) {
    testsupport::HeadlessRender view;
    view.graphics.setFileUtils(stage.files);
    // Not made by hero(), which would put it in the stage's scene instead of the one the view
    // renders.
    auto s = cache.createSkeleton(SKELETON, ATLAS);
    s->setPosition(320, 480);
    view.scene->addChild(s);
    // The body's region is centred on the body bone at (320, 500); the sword's
    // on the arm at (330, 505) shifted 16 along it.
    auto frame = view.render("skeleton-setup");
    const std::uint8_t* corner = frame.pixel(5, 5);
    Color4B background{corner[0], corner[1], corner[2], corner[3]};
    // Positions have y up while frame rows count from the top, hence 960 - y. The two regions
    // overlap, so the probes avoid the shared part: x 310 is left of the sword and x 355 is right
    // of the body.
    EXPECT_TRUE(testsupport::pixelNear(frame, 310, 960 - 490, {200, 120, 40, 255}));
    EXPECT_TRUE(testsupport::pixelNear(frame, 355, 960 - 505, {180, 180, 200, 255}));
    s->setColor({255, 0, 0});
    frame = view.render("skeleton-tinted");
    // Tinting multiplies channel by channel: (200, 120, 40) times (255, 0, 0) / 255 is (200, 0,
    // 0).
    EXPECT_TRUE(testsupport::pixelNear(frame, 310, 960 - 490, {200, 0, 0, 255}));
    s->setOpacity(0);
    frame = view.render("skeleton-faded");
    EXPECT_TRUE(testsupport::pixelNear(frame, 310, 960 - 490, background));
}

// Laps far shorter than a frame: whole laps are skipped, and "complete" and
// each event come at most once a frame.
TEST_F(SkeletonTest, TinyLoopingLapsCompleteOnceAFrame) {
    const std::string atlas =
        R"({"pages": [{"file": "p.png", "regions": {"r": {"rect": [0, 0, 8, 8]}}}]})";
    const std::string skeleton = R"({"bones": [{"name": "root"}], "events": ["tick"],
        "animations": {"spin": {"events": [{"time": 0, "name": "tick"}]}}})";
    for (double duration : {1e-308, 1e-9}) {
        std::string why;
        RefPtr<SkeletonData> data = SkeletonReader::read(skeleton, atlas, "", &why);
        ASSERT_TRUE(data) << why;
        // Set on the parsed data because the reader refuses a duration under 1 ms.
        data->animations["spin"].duration = duration;
        auto s = SkeletonAnimation::create(data);
        stage.scene->addChild(s);
        listenAll(*s);
        ASSERT_TRUE(s->setAnimation(0, "spin", true));
        // At 1e-9 s a frame of 1/60 s spans about 16.7 million laps, and at 1e-308 s more than an
        // integer type can count, so laps cannot be walked one by one.
        stage.run(3, 1.0 / 60);
        // The loop count rises by one a frame here, not by the laps skipped, so it is 3 after
        // three frames.
        EXPECT_EQ(std::count(events.begin(), events.end(), "spin complete@3"), 1) << duration;
        EXPECT_EQ(events.size(), 7u) << "start, then an event and a lap each frame";
        EXPECT_LT(s->getTrackTime(), duration);
        s->removeFromParent();
        events.clear();
    }
}

TEST_F(SkeletonTest, BadFilesAreRejectedWithTheReason) {
    const std::string atlas =
        R"({"pages": [{"file": "p.png", "regions": {"r": {"rect": [0, 0, 8, 8]}}}]})";
    auto skeleton = [](const std::string& body) {
        return R"({"bones": [{"name": "root"}], )" + body + "}";
    };
    struct Case {
        std::string skeleton, atlas, reason;
    };
    std::string whole = *stage.files.readText(SKELETON);
    // The skeleton "{}" has no bones either, yet its cases expect the atlas to be blamed, so atlas
    // faults must be reported ahead of missing bones.
    const Case cases[] = {
        {whole.substr(0, whole.size() / 2), atlas, "skeleton: not JSON"},
        {"{}", atlas.substr(0, 20), "atlas: not JSON"},
        {"{}", R"({"pages": []})", "atlas: no pages"},
        {"{}", R"({"pages": [{"file": "p.png", "regions": {"r": {"rect": [0, 0]}}}]})",
         "region \"r\": \"rect\" is not [x, y, width, height]"},
        {R"({"bones": []})", atlas, "skeleton: no bones"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}]})", atlas,
         "bone \"arm\": its parent \"hand\" is not an earlier bone"},
        {R"({"bones": [{"name": "root", "x": "left"}]})", atlas,
         "bone \"root\": \"x\" is not a number"},
        {skeleton(R"("slots": [{"name": "s", "bone": "leg"}])"), atlas,
         "slot \"s\": names a missing bone \"leg\""},
        {skeleton(
             R"("slots": [{"name": "s", "bone": "root"}], "attachments": {"s": {"a": {"region": "q"}}})"),
         atlas, "names a missing region \"q\""},
        {skeleton(R"("animations": {"a": {"bones": {"leg": {}}}})"), atlas,
         "names a missing bone \"leg\""},
        {skeleton(R"("animations": {"a": {"bones": {"root": {"shear": []}}}})"), atlas,
         "unknown timeline \"shear\""},
        {skeleton(
             R"("animations": {"a": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0}]}}}})"),
         atlas, "keys are not in time order"},
        {skeleton(R"("animations": {"a": {"events": [{"time": 0.1, "name": "hit"}]}})"), atlas,
         "\"hit\" is not a declared event"},
        {skeleton(R"("animations": {"a": {"slots": {"s": {}}}})"), atlas,
         "names a missing slot \"s\""},
        {skeleton(R"("animations": {"a": {"duration": 1e-308}})"), atlas,
         "a duration under 1 ms"},
        {skeleton(R"("animations": {"a": {"duration": 1e-9}})"), atlas, "a duration under 1 ms"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(SkeletonReader::read(c.skeleton, c.atlas, "", &why));
        // The reason is looked for inside the message, so the reader is free to add where the
        // error occurred.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why << " / expected: " << c.reason;
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(cache.createSkeleton("model/1/skeleton.json", "model/1/skeleton.atlas"));
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"skeleton model/1/skeleton.json: file not found"});
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace engine
