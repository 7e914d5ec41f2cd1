// Frame clips on their sprite: once with a callback, looped, beside another
// action, the resource effect's callback rule, the bird's two clips, finalize.
#include "component/UIMovieClip.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/action/DelayTime.h"
#include "engine/anim/FrameClip.h"

namespace frameworktest {
namespace {

using component::UIMovieClip;

// The generated sheets: "rpg-Acompass" has 12 frames, "rpg-Criticalpoints" 8.
class UIMovieClipTest : public UiKitFixture {
protected:
    // Finds the name by identity: the sprite's frame pointer is compared with the one the cache
    // returns for each key, built as sheet name, slash and a four-digit index such as
    // "rpg-Acompass/0003".
    std::string shownFrame(const UIMovieClip& clip) {
        engine::SpriteFrame* shown = clip.getRootNode()->getSpriteFrame();
        for (const char* name : {"rpg-Acompass", "rpg-Criticalpoints"}) {
            for (int i = 0; i < 12; ++i) {
                char n[16];
                std::snprintf(n, sizeof n, "%04d", i);
                const std::string key = std::string(name) + "/" + n;
                if (stage.graphics.spriteFrames().getSpriteFrameByName(key).get() == shown) return key;
            }
        }
        return "none";
    }
    // The lambda holds the counter by reference, so the counter has to live for as long as the
    // clip may still call back.
    engine::Callback count(int& n) {
        return engine::Callback::lambda([&n] { ++n; });
    }
};

TEST_F(UIMovieClipTest, OnceThenTheCallbackOrLoopedForEver) {
    UIMovieClip once("rpg-Acompass", 0.05);
    once.setParent(stage.scene.get());
    EXPECT_EQ(once.addFrames("rpg-Acompass").size(), 12u);
    int ends = 0;
    once.play(false, count(ends));
    // 590 and 610 ms lie on either side of the clip's 600 ms, which pins the callback to the end
    // of the last frame. The further second shows that it isn't called again.
    stepMs(590);
    EXPECT_EQ(ends, 0);
    stepMs(20);
    EXPECT_EQ(ends, 1) << "12 frames of 0.05 s";
    stepMs(1000);
    EXPECT_EQ(ends, 1);

    UIMovieClip looped("rpg-Acompass");
    looped.setParent(stage.scene.get());
    // The looped clip shares the counter with the first one, so it must stay at 1 rather than 0.
    looped.play(true, count(ends));
    stepMs(2000);
    EXPECT_EQ(ends, 1) << "a loop never ends";
    EXPECT_EQ(looped.getRootNode()->getNumberOfRunningActions(), 1u);
    looped.play(true);
    EXPECT_EQ(looped.getRootNode()->getNumberOfRunningActions(), 1u) << "a play stops the one before";
}

TEST_F(UIMovieClipTest, TheResourceEffectCallsBackOnlyAfterAnAction) {
    int ends = 0;
    UIMovieClip bare("rpg-Criticalpoints", 0.05);
    bare.setParent(stage.scene.get());
    // No action is passed here. The eight frames are over after 0.4 s, yet the callback is still
    // not called after 2 s.
    bare.playResEffect(false, count(ends));
    stepMs(2000);
    EXPECT_EQ(ends, 0);

    UIMovieClip paired("rpg-Criticalpoints", 0.05);
    paired.setParent(stage.scene.get());
    paired.playResEffect(false, count(ends), 0, engine::DelayTime::create(0.3));
    // The action follows the clip instead of running beside it: 0.4 + 0.3 = 0.7 s, bracketed by
    // the checks at 690 and 710 ms.
    stepMs(690);
    EXPECT_EQ(ends, 0);
    stepMs(20);
    EXPECT_EQ(ends, 1) << "8 frames of 0.05 s, then 0.3 s";
}

TEST_F(UIMovieClipTest, BesideAnActionTheClipRepeatsAsTheTimesSay) {
    UIMovieClip clip("rpg-Acompass", 0.05);
    clip.setParent(stage.scene.get());
    // n = (0.3 + 0.3) x 2 / (0.05 x 12) = 2: the pair lasts 1.2 s and starts again.
    clip.play(false, {}, 0, engine::DelayTime::create(0.1), 0.3, 0.3);
    // The samples fall at 10, 610 and 1210 ms, each 10 ms into a 0.6 s pass over the twelve
    // frames, so the first frame is due every time. The clip and the delay together count as one
    // running action on the sprite.
    stepMs(10);
    EXPECT_EQ(shownFrame(clip), "rpg-Acompass/0000");
    stepMs(600);
    EXPECT_EQ(shownFrame(clip), "rpg-Acompass/0000") << "the second round";
    stepMs(600);
    EXPECT_EQ(shownFrame(clip), "rpg-Acompass/0000") << "the pair again";
    EXPECT_EQ(clip.getRootNode()->getNumberOfRunningActions(), 1u);
}

TEST_F(UIMovieClipTest, TheBirdStartsWithClipOneWhenHalfTheWaitIsWhole) {
    struct Case {
        double wait;
        const char* first;
    };
    // Half of 4 is 2, a whole number, so clip one comes first; half of 2.5 is 1.25, so clip two
    // does. The bird is built with clip one's sheet, so the second case also shows that the
    // flight's choice replaces the one given at construction.
    for (const Case& c : {Case{4, "rpg-Acompass/0000"}, Case{2.5, "rpg-Criticalpoints/0000"}}) {
        UIMovieClip bird("rpg-Acompass");
        bird.setParent(stage.scene.get());
        UIMovieClip::BirdFlight flight;
        flight.wait = c.wait;
        flight.clipOne = "rpg-Acompass";
        flight.clipTwo = "rpg-Criticalpoints";
        bird.playBird(true, {}, 0, flight);
        stepMs(10);
        EXPECT_EQ(shownFrame(bird), c.first) << c.wait;
    }
}

TEST_F(UIMovieClipTest, FinalizeTakesTheSpriteOffItsParent) {
    UIMovieClip clip("rpg-Acompass");
    clip.setParent(stage.scene.get());
    clip.play(true);
    clip.setSkewX(30);
    clip.setSkewY(-15);
    clip.setNodeAnchorPoint({0, 1});
    EXPECT_EQ(clip.getRootNode()->getSkewX(), 30);
    EXPECT_EQ(clip.getRootNode()->getSkewY(), -15);
    EXPECT_EQ(clip.getRootNode()->getAnchorPoint(), engine::Vec2(0, 1));
    // The count is compared with its value just before finalize, so the test doesn't depend on
    // what else the scene holds.
    const std::size_t before = stage.scene->getChildrenCount();
    clip.finalize();
    EXPECT_EQ(stage.scene->getChildrenCount(), before - 1);
    EXPECT_EQ(clip.getRootNode(), nullptr);
    clip.play(true);  // nothing left to act on
    clip.setSkewX(30);
    clip.setSkewY(30);
    clip.setNodeAnchorPoint({0, 1});
}

}  // namespace
}  // namespace frameworktest
