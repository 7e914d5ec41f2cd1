/*
 * Plays keyframed animations from a layout file and checks them frame by frame. The fixture writes
 * the layout into a temporary folder, and the reader loads it from there, builds a widget tree and
 * keeps the file's animations in a store. Tests start plays through that store and advance them by
 * stepping the director at 60 frames a second, so the widget must be in the running scene. Times
 * turn into frame counts: 0.5 s is 30 steps.
 */
#include "engine/ui/LayoutAnimations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"

#include "support/TempFolder.h"

namespace {

using engine::Callback;
using engine::RefPtr;
using engine::Widget;

// "fly" moves "panel/star" from (0, 0) to (100, 50) in 0.5 s and fades it in
// over its first 0.25 s; "blink" hides the root at 0.1 s.
const char* LAYOUT = R"({
  "root": {"type": "Layout", "name": "root", "size": [640, 960], "children": [
    {"type": "Layout", "name": "panel", "children": [{"type": "Widget", "name": "star"}]}]},
  "animations": [
    {"name": "fly", "tracks": [
      {"widget": "panel/star", "property": "position",
       "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [100, 50]}]},
      {"widget": "panel/star", "property": "opacity",
       "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 255}]}]},
    {"name": "blink", "tracks": [
      {"widget": "", "property": "visible",
       "keys": [{"time": 0, "value": true}, {"time": 0.1, "value": false}]}]}
  ]})";

class LayoutAnimationTest : public ::testing::Test {
protected:
    LayoutAnimationTest() {
        std::filesystem::create_directories(folder.path() / "ui");
        // The stream is a temporary, closed at the end of this statement, so the layout is fully
        // written before a test loads it.
        std::ofstream(folder.file("ui/UIStars.ExportJson")) << LAYOUT;
        files.setSearchPaths({folder.path().string()});
        director.runWithScene(scene);
    }
    // Each call builds a new tree and adds it to the scene; a second call leaves the first tree in
    // place.
    RefPtr<Widget> load() {
        RefPtr<Widget> root = reader.widgetFromFile("ui/UIStars.ExportJson");
        scene->addChild(root);
        return root;
    }
    // Returns a plain pointer that the tree owns, valid only while `root` is alive.
    static Widget* star(Widget* root) {
        return root->getChildWidgetByName("panel")->getChildWidgetByName("star");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director.stepFrame(1.0 / 60);
    }

    testsupport::TempFolder folder;
    // Must stay above `reader`, which is built from it: members are initialized in the order of
    // declaration.
    engine::FileUtils files;
    engine::LayoutReader reader{files};
    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(LayoutAnimationTest, TheEndCallbackRunsOnceOnTheFrameTheAnimationEnds) {
    RefPtr<Widget> root = load();
    int ended = 0;
    ASSERT_TRUE(
        reader.animations().play("UIStars.ExportJson", "fly", Callback::lambda([&] { ++ended; })));
    // Halfway through the 0.5 s move, which gives (50, 25). The opacity track has just reached its
    // last key at 0.25 s, hence 255.
    frames(15);  // 0.25 s
    EXPECT_NEAR(star(root.get())->getPositionX(), 50, 1e-6);
    EXPECT_NEAR(star(root.get())->getPositionY(), 25, 1e-6);
    EXPECT_EQ(star(root.get())->getOpacity(), 255);
    // 29 frames in total, about 0.483 s, is one step short of the end.
    frames(14);
    EXPECT_EQ(ended, 0) << "not before its end";
    EXPECT_TRUE(reader.animations().getAnimation("UIStars.ExportJson", "fly")->isPlaying());
    frames(1);  // 0.5 s
    EXPECT_EQ(ended, 1);
    // Compared exactly, not with a tolerance: the finished move must stand on its last key.
    EXPECT_EQ(star(root.get())->getPosition(), engine::Vec2(100, 50));
    frames(30);
    EXPECT_EQ(ended, 1);
}

TEST_F(LayoutAnimationTest, VisibilitySwitchesAtItsKey) {
    RefPtr<Widget> root = load();
    // Here the file is named with its folder, while the other tests give the bare file name; both
    // find the same animations.
    ASSERT_TRUE(reader.animations().play("ui/UIStars.ExportJson", "blink"));
    // Five frames are about 0.083 s and the sixth reaches the key at 0.1 s. Visibility flips there
    // and is not blended.
    frames(5);
    EXPECT_TRUE(root->isVisible());
    frames(1);
    EXPECT_FALSE(root->isVisible());
}

TEST_F(LayoutAnimationTest, StopAndReleaseEndPlaysWithoutTheirCallback) {
    RefPtr<Widget> root = load();
    int ended = 0;
    auto& store = reader.animations();
    EXPECT_EQ(store.getAnimation("UIStars.ExportJson", "nope"), nullptr);
    EXPECT_FALSE(store.play("UIStars.ExportJson", "nope", Callback::lambda([&] { ++ended; })));
    store.stop("UIStars.ExportJson", "nope");  // nothing to stop

    store.play("UIStars.ExportJson", "fly", Callback::lambda([&] { ++ended; }));
    frames(10);
    store.stop("UIStars.ExportJson", "fly");
    // The star stays where the stop caught it, about a third of the way after 10 of 30 frames, and
    // does not return to its start.
    double stoppedAt = star(root.get())->getPositionX();
    frames(60);
    EXPECT_EQ(star(root.get())->getPositionX(), stoppedAt);

    store.play("UIStars.ExportJson", "fly", Callback::lambda([&] { ++ended; }));
    frames(10);
    // Released in the middle of a play, which must end it as quietly as stop does.
    store.releaseFile("UIStars.ExportJson");
    EXPECT_EQ(store.getAnimation("UIStars.ExportJson", "fly"), nullptr);
    frames(60);
    // Covers all three attempts above: the unknown name, the stopped play and the released one.
    EXPECT_EQ(ended, 0);

    load();
    EXPECT_NE(store.getAnimation("UIStars.ExportJson", "fly"), nullptr)
        << "a new load brings them back";
    store.releaseAll();
    EXPECT_EQ(store.fileCount(), 0u);
}

TEST_F(LayoutAnimationTest, AnimationsPlayOnTheLatestTree) {
    RefPtr<Widget> first = load();
    RefPtr<Widget> second = load();
    reader.animations().play("UIStars.ExportJson", "fly");
    frames(30);
    EXPECT_EQ(star(second.get())->getPosition(), engine::Vec2(100, 50));
    // The older tree is still in the scene, but the second load took over the animations, so its
    // star has not moved.
    EXPECT_EQ(star(first.get())->getPosition(), engine::Vec2(0, 0));

    // The tree is gone: nothing to play on.
    second->removeFromParent();
    // removeFromParent drops the scene's reference and this drops the test's own. With both gone
    // the tree is destroyed, and play then returns false instead of turning to the first tree,
    // which is still alive.
    second = nullptr;
    director.stepFrame(1.0 / 60);
    EXPECT_FALSE(reader.animations().play("UIStars.ExportJson", "fly"));
}

}  // namespace
