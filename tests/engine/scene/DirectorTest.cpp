/*
 * Tests which director and services are current as they come and go, how window points map to
 * design points, and what one frame does in which order. Several tests rest on that order: input,
 * touches, pollers, the main queue, timers, actions and last the graveyard, where released objects
 * are freed. A timer can therefore drop a node or ask for another scene while the rest of the
 * frame still works on live objects. Rendering is a separate call, which the main loop makes for
 * each frame. The counters in engine::live show whether anything was left behind.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/TextInputFocus.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"

#include "support/LogCapture.h"
#include "support/ProbeAction.h"

namespace {

using engine::Callback;
using engine::Director;
using engine::Node;
using engine::RefPtr;
using engine::Scene;
using engine::Value;
using engine::Vec2;

// Tells when the graveyard frees it.
class Marker : public Node {
public:
    // Keeps a reference to the log and writes to it on destruction, so the vector must outlive the
    // node.
    explicit Marker(std::vector<std::string>& log) : Node("Marker"), _log(log) {}
    ~Marker() override { _log.push_back("freed"); }

private:
    std::vector<std::string>& _log;
};

// A director and the services made under it; the text field takes the focus.
struct Stage : engine::TextInputReceiver {
    Stage()
        : graphics(std::make_unique<engine::Graphics>(director->getMainQueue())),
          audio(std::make_unique<engine::AudioEngine>(
              files, director->getMainQueue(), std::make_unique<engine::NullAudioBackend>())) {
        engine::TextInputFocus::focus(this);
    }
    ~Stage() { engine::TextInputFocus::release(this); }
    void insertText(const std::string&) override {}
    void deleteBackward() override {}
    void confirm() override {}
    void textInputFocusLost() override {}

    // The order of these members matters: the director is built before graphics and audio, whose
    // initializers take its main queue, and files before the audio engine that is given it.
    // Destruction runs in reverse, so by default the services go before their director.
    engine::FileUtils files;
    std::unique_ptr<Director> director = std::make_unique<Director>();
    std::unique_ptr<engine::Graphics> graphics;
    std::unique_ptr<engine::AudioEngine> audio;
};

// Two directors with their services, torn down in either order, services
// before or after their director: what is current is always alive.
TEST(DirectorTest, TeardownInEitherOrder) {
    for (bool olderFirst : {true, false}) {
        auto older = std::make_unique<Stage>();
        auto newer = std::make_unique<Stage>();
        EXPECT_EQ(Director::current(), newer->director.get());
        EXPECT_EQ(engine::Graphics::current(), newer->graphics.get());
        EXPECT_EQ(engine::TextInputFocus::current(), newer.get());
        // These refer to the stages themselves, not to the pointers, so going must not be used
        // once its stage is freed further down.
        Stage& going = olderFirst ? *older : *newer;
        Stage& staying = olderFirst ? *newer : *older;
        going.director.reset();  // its services outlive it
        EXPECT_EQ(Director::current(), staying.director.get()) << olderFirst;
        // The going stage's graphics, audio and text field are still alive here, yet none of them
        // may be reported as current once their director is gone.
        EXPECT_EQ(engine::Graphics::current(), staying.graphics.get()) << olderFirst;
        EXPECT_EQ(engine::AudioEngine::current(), staying.audio.get()) << olderFirst;
        EXPECT_EQ(engine::TextInputFocus::current(), &staying) << olderFirst;
        (olderFirst ? older : newer).reset();
        staying.graphics.reset();  // this one goes before its director
        // The other stage is gone, so there is nothing to fall back on: the lookup gives null
        // although this director is still current.
        EXPECT_EQ(engine::Graphics::current(), nullptr) << olderFirst;
        staying.director.reset();
        EXPECT_EQ(Director::current(), nullptr) << olderFirst;
        // The audio engine and the focused field still exist; without a current director neither
        // is found.
        EXPECT_EQ(engine::AudioEngine::current(), nullptr) << olderFirst;
        EXPECT_EQ(engine::TextInputFocus::current(), nullptr) << olderFirst;
        older.reset();
        newer.reset();
    }
}

// No resolution or policy is set, so this also pins the defaults: 640 x 960 without borders. The
// scale is the larger ratio: 1080 x 1920 gives max(1.6875, 2) = 2, so 1080 / 2 = 540 of the 640
// units are visible, starting at (640 - 540) / 2 = 50.
TEST(DirectorTest, DesignResolutionCoversTheFrameWithoutBorders) {
    struct Case {
        engine::Size frame;
        double scale;
        engine::Size visible;
        Vec2 origin;
    };
    const Case cases[] = {
        {{640, 960}, 1.0, {640, 960}, {0, 0}},
        {{1280, 1920}, 2.0, {640, 960}, {0, 0}},
        {{1080, 1920}, 2.0, {540, 960}, {50, 0}},  // narrower: the sides are cut
        {{960, 960}, 1.5, {640, 640}, {0, 160}},   // wider: top and bottom are cut
    };
    // One director goes through all the sizes, so each setFrameSize has to replace everything
    // worked out for the last one.
    Director director;
    for (const auto& c : cases) {
        director.setFrameSize(c.frame);
        EXPECT_DOUBLE_EQ(director.getDesignScale(), c.scale);
        EXPECT_EQ(director.getVisibleSize(), c.visible);
        EXPECT_EQ(director.getVisibleOrigin(), c.origin);
        EXPECT_EQ(director.getWinSize(), (engine::Size{640, 960}));
        // The frame's centre is the design centre; its top-left is the visible top-left.
        Vec2 centre = director.frameToDesign({c.frame.width / 2, c.frame.height / 2});
        EXPECT_TRUE(centre.fuzzyEquals({320, 480}, 1e-9));
        // Design y grows upwards, hence the added height: for 960 x 960 the frame's top-left is
        // (0, 160 + 640) = (0, 800).
        Vec2 topLeft = director.frameToDesign({0, 0});
        EXPECT_TRUE(topLeft.fuzzyEquals({c.origin.x, c.origin.y + c.visible.height}, 1e-9));
        EXPECT_TRUE(director.designToFrame(topLeft).fuzzyEquals({0, 0}, 1e-9));
    }
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
}

TEST(DirectorTest, TheCurrentDirectorIsTheLiveOne) {
    EXPECT_EQ(Director::current(), nullptr);
    {
        Director director;
        EXPECT_EQ(Director::current(), &director);
    }
    EXPECT_EQ(Director::current(), nullptr);
}

// The callbacks are registered in an order unlike that of the phases, so the log comes out right
// only if stepFrame imposes its own order.
TEST(DirectorTest, AFrameRunsItsPhasesInOrderAndDoesNotRender) {
    Director director;
    RefPtr<Scene> scene = Scene::create();
    director.runWithScene(scene);
    std::vector<std::string> log;

    RefPtr<Marker> doomed = engine::make<Marker>(log);
    scene->addChild(doomed);
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch&) {
        log.push_back("touch");
        return false;
    };
    director.getTouchDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
    director.getTouchDispatcher().tap({10, 10});

    auto probe = engine::make<testsupport::ProbeAction>(1.0);
    probe->onStep = [&] { log.push_back("action"); };
    scene->runAction(probe);
    // A delay of 0 fires within the next step. The scene's and the test's references to the marker
    // both go here, before the actions run, yet "freed" has to come after "action".
    director.getScheduler().scheduleOnce(Callback::lambda([&] {
                                             log.push_back("timer");
                                             doomed->removeFromParent();
                                             doomed = nullptr;  // the last reference
                                         }),
                                         0);
    director.setInputSource([&] { log.push_back("input"); });
    director.addPoller("http", [&] { log.push_back("poll"); });
    director.getMainQueue().post([&] { log.push_back("queue"); });
    int renders = 0;
    director.setRenderHook([&](Scene& s) {
        EXPECT_EQ(&s, scene.get());
        ++renders;
    });

    director.stepFrame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "touch", "poll", "queue", "timer", "action",
                                             "freed"}));
    EXPECT_EQ(renders, 0);
    director.renderFrame();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(director.getTotalFrames(), 1u);
}

TEST(DirectorTest, ANodeReleasedInsideACallbackIsFreedOnlyAtTheGraveyard) {
    Director director;
    RefPtr<Scene> scene = Scene::create();
    director.runWithScene(scene);
    RefPtr<Node> node = Node::create();
    node->setName("panel");
    scene->addChild(node);
    Node* raw = node.get();
    // Leaves the scene as the owner, so that removeChild inside the timer drops the last
    // reference.
    node = nullptr;
    std::size_t liveDuringCall = 0;
    std::string nameAfterRemoval;
    scene->scheduleOnce(Callback::lambda([&] {
                            scene->removeChild(raw);
                            liveDuringCall = engine::live::count("Node");
                            nameAfterRemoval = raw->getName();  // still valid
                        }),
                        0);
    director.stepFrame(1.0 / 60);
    // The scene is alive too but is counted under its own type name, so the 1 is the panel alone.
    EXPECT_EQ(liveDuringCall, 1u);
    EXPECT_EQ(nameAfterRemoval, "panel");
    EXPECT_EQ(engine::live::count("Node"), 0u);
}

// The timer asks for the new scene and the actions run after it in the same frame, when the new
// scene must not be the running one yet. The switch, with the old scene's exit and cleanup, comes
// after the actions and before the graveyard, which frees the old scene within the same step.
TEST(DirectorTest, AReplacedSceneLeavesAfterTheFramesActions) {
    Director director;
    RefPtr<Scene> first = Scene::create();
    std::vector<std::string> events;
    first->setSceneEventHandler(
        Callback::lambda([&](const Value& e) { events.push_back(e.asText()); }));
    director.runWithScene(first);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "enterTransitionFinish"}));
    events.clear();

    RefPtr<Scene> second = Scene::create();
    Scene* seenByAction = nullptr;
    auto probe = engine::make<testsupport::ProbeAction>(1.0);
    probe->onStep = [&] { seenByAction = director.getRunningScene(); };
    first->runAction(probe);
    first->scheduleOnce(Callback::lambda([&] { director.replaceScene(second); }), 0);
    // A subtree whose schedule holds its own node: the old scene's cleanup lets go of it.
    RefPtr<Node> panel = Node::create();
    panel->addChild(Node::create());
    first->addChild(panel);
    panel->schedule(Callback::lambda([panel] { panel->setRotation(1); }));
    panel->runAction(engine::make<testsupport::ProbeAction>(10.0));
    // The test gives up its own references, so a Node still counted at the end would be one the
    // engine failed to let go.
    panel = nullptr;
    first = nullptr;
    director.stepFrame(1.0 / 60);
    EXPECT_NE(seenByAction, second.get());
    EXPECT_EQ(director.getRunningScene(), second.get());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(events, (std::vector<std::string>{"exitTransitionStart", "exit", "cleanup"}));
    // The old scene and everything in it went at the graveyard.
    EXPECT_EQ(engine::live::count("Scene"), 1u);
    EXPECT_EQ(engine::live::count("Node"), 0u);
    EXPECT_EQ(engine::live::count("ProbeAction"), 1u);  // the test's own `probe`
}

// Compares with a count taken at the start, so objects living outside this test do not matter. The
// director is declared first and so destroyed last, after scene and late have given up their
// references; what still holds nodes then is the director's own queue, pollers, schedules and
// listeners, and its destructor has to release them.
TEST(DirectorTest, NothingLivesOnAfterTheDirectorIsTornDown) {
    const std::size_t before = engine::live::total();
    {
        Director director;
        RefPtr<Scene> scene = Scene::create();
        director.runWithScene(scene);
        for (int i = 0; i < 3; ++i) {
            RefPtr<Node> node = Node::create();
            scene->addChild(node);
            node->runAction(engine::make<testsupport::ProbeAction>(10.0));
            // node -> schedule -> lambda -> node: the cycle cleanup must break.
            node->schedule(Callback::lambda([node] { node->setRotation(1); }));
            auto listener = engine::EventListenerTouchOneByOne::create();
            // Another hold on the node, this time from the callback of a listener that is itself
            // attached to the node.
            listener->onTouchBegan = [node](engine::Touch&) { return node->isVisible(); };
            director.getTouchDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                 node.get());
        }
        director.stepFrame(1.0 / 60);
        // Work still queued or scheduled at the end holds nodes too.
        RefPtr<Node> late = Node::create();
        // Posted after the only step, so the task is still waiting when the director is destroyed.
        director.getMainQueue().post([late] { late->setVisible(false); });
        director.addPoller("http", [late] { late->setVisible(true); });
        // Shows that the counter does see these objects, which gives the equality at the end its
        // meaning.
        EXPECT_GT(engine::live::total(), before);
    }
    EXPECT_EQ(engine::live::total(), before);
}

TEST(DirectorTest, PollersRunInOrderAndMayBeRemoved) {
    testsupport::LogCapture capture;
    Director director;
    std::string order;
    int second = 0;
    // Runs before "b" in the same pass and takes it out, so "b" never adds its letter. The id is
    // captured by reference because it is known only after this poller has been added.
    director.addPoller("a", [&] {
        order += "a";
        director.removePoller(second);
    });
    second = director.addPoller("b", [&] { order += "b"; });
    // The exception has to be logged with the poller's name and its message, and must not keep "c"
    // from running.
    director.addPoller("websocket", [&] { throw std::runtime_error("socket closed"); });
    int last = director.addPoller("c", [&] { order += "c"; });
    director.stepFrame(1.0 / 60);
    director.removePoller(last);
    director.stepFrame(1.0 / 60);
    // The first step gives "a" and "c", the second, with "c" removed, only "a". In that second
    // step "a" removes an id that is already gone, which must change nothing.
    EXPECT_EQ(order, "aca");
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "websocket"));
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "socket closed"));
}

// Each step of 0.5 counts as 0.25 for actions and timers. After the first, the 1 second action is
// at 0.25 and the 0.5 second timer has not fired; after the second they are at 0.5 and one tick.
// monotonic() adds the unscaled steps: 0.5 + 0.5 = 1.
TEST(DirectorTest, TheTimeScaleAppliesToActionsAndTimers) {
    Director director;
    RefPtr<Scene> scene = Scene::create();
    director.runWithScene(scene);
    auto probe = engine::make<testsupport::ProbeAction>(1.0);
    scene->runAction(probe);
    int ticks = 0;
    scene->schedule(Callback::lambda([&] { ++ticks; }), 0.5);
    director.getClock().setTimeScale(0.5);
    director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(probe->progress, 0.25);
    EXPECT_EQ(ticks, 0);
    director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(probe->progress, 0.5);
    EXPECT_EQ(ticks, 1);
    EXPECT_DOUBLE_EQ(director.getClock().engineTime(), 0.5);
    EXPECT_DOUBLE_EQ(director.getClock().monotonic(), 1.0);
}

TEST(DirectorTest, TheMainLoopRendersEachFrameAndStopsWhenAsked) {
    Director director;
    director.runWithScene(Scene::create());
    int renders = 0;
    director.setRenderHook([&](Scene&) {
        // The first mainLoop call stops at 3 by its argument; the second has no count and returns
        // only because of this end().
        if (++renders == 4) director.end();
    });
    director.mainLoop(3);
    EXPECT_EQ(renders, 3);
    director.mainLoop();
    EXPECT_EQ(renders, 4);
    // Four frames move the clock by the default interval of 1 / 60 each, not by the time the loop
    // really took.
    EXPECT_DOUBLE_EQ(director.getClock().monotonic(), 4.0 / 60);
}

}  // namespace
