/*
 * Drives the touch dispatcher with taps, drags, pinches and key releases, and checks who hears
 * what and in which order. These calls only queue input and frame() delivers it, so a test queues,
 * runs a frame and then compares the shared `log` or a list of its own. Listeners are asked from
 * the topmost node down; a claim brings the later phases, and a claim with swallowing keeps the
 * touch from those below. Later tests change the tree or the listeners, between taps and in the
 * middle of one, and check that the order still follows the tree.
 */
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include "support/LogCapture.h"
#include "support/SceneStage.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::RefPtr;
using engine::Touch;
using engine::Vec2;

class TouchDispatcherTest : public ::testing::Test, protected testsupport::SceneStage {
protected:
    engine::TouchDispatcher& touches() { return director.getTouchDispatcher(); }

    RefPtr<Node> addNode(Node* parent, int z) {
        RefPtr<Node> n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // A one-by-one listener on `node` that logs "<tag><phase>" and claims when `claims`.
    RefPtr<EventListenerTouchOneByOne> listen(Node* node, const std::string& tag, bool claims,
                                              bool swallows) {
        // A test can replace a callback through the returned pointer; the replaced phase then no
        // longer writes to `log` by itself.
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, tag, claims](Touch&) {
            log += tag + "b ";
            return claims;
        };
        l->onTouchMoved = [this, tag](Touch&) { log += tag + "m "; };
        l->onTouchEnded = [this, tag](Touch&) { log += tag + "e "; };
        l->onTouchCancelled = [this, tag](Touch&) { log += tag + "c "; };
        touches().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // A listener of a fixed priority that logs "<tag>b" and claims nothing.
    RefPtr<EventListenerTouchOneByOne> listenFixed(const std::string& tag, int priority) {
        // Declining keeps the log to the began phase, so a tap shows the order of asking and
        // nothing else.
        auto l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, tag](Touch&) {
            log += tag + "b ";
            return false;
        };
        touches().addEventListenerWithFixedPriority(l, priority);
        return l;
    }

    // The listeners a tap asks, in their order.
    std::string tapOrder() {
        // Cleared first, so the result holds this tap alone and the helper can be called again
        // after each change.
        log.clear();
        touches().tap({5, 5});
        frame();
        return log;
    }

    std::string log;
};

TEST_F(TouchDispatcherTest, WhatIsDrawnOnTopIsAskedFirstAndASwallowStopsTheRest) {
    struct Case {
        bool topClaims, topSwallows;
        const char* expected;
    };
    const Case cases[] = {
        {true, false, "Tb Mb Bb Te Me Be "},  // everyone claims, nobody swallows
        {true, true, "Tb Te "},               // the top one swallows
        {false, true, "Tb Mb Me "},  // a swallowing listener that declines swallows nothing
    };
    for (const auto& c : cases) {
        RefPtr<Node> layer = addNode(scene.get(), 0);
        RefPtr<Node> bottom = addNode(layer.get(), -1);  // drawn under its parent
        // Drawing goes from `bottom` at z -1 to the layer itself and then to `top`, and asking
        // runs the other way: T, M, B.
        RefPtr<Node> top = addNode(layer.get(), 5);
        listen(bottom.get(), "B", true, false);
        listen(top.get(), "T", c.topClaims, c.topSwallows);
        // M swallows in the third case alone, where T is set to swallow but declines. M is then
        // asked, claims, and keeps the touch from B, which is why "Bb" is missing there.
        listen(layer.get(), "M", true, c.topSwallows && !c.topClaims);
        log.clear();
        touches().tap({100, 100});
        frame();
        EXPECT_EQ(log, c.expected);
        // Taking the layer out also drops the listeners of its children, so the next case starts
        // with none.
        layer->removeFromParent();
        frame();
        EXPECT_EQ(touches().listenerCount(), 0u);
    }
}

TEST_F(TouchDispatcherTest, MovesAndTheEndGoOnlyToTheClaimer) {
    RefPtr<Node> a = addNode(scene.get(), 1);
    RefPtr<Node> b = addNode(scene.get(), 0);
    // A lies on top and is asked first; having declined, it hears neither the moves nor the end.
    listen(a.get(), "A", false, false);
    auto claimer = listen(b.get(), "B", true, false);
    std::vector<Vec2> deltas;
    Vec2 start;
    // Takes the place of the logging callback, so the log below has no "Bm" although three moves
    // arrive.
    claimer->onTouchMoved = [&](Touch& t) {
        deltas.push_back(t.getDelta());
        start = t.getStartLocation();
    };
    // Three equal steps over (30, 60) are (10, 20) each. A delta counts from the position before
    // it, not from the start, or the list would grow to (30, 60).
    touches().drag({0, 0}, {30, 60}, 3);
    EXPECT_TRUE(log.empty());  // nothing before the input phase
    frame();
    EXPECT_EQ(log, "Ab Bb Be ");
    EXPECT_EQ(deltas, (std::vector<Vec2>{{10, 20}, {10, 20}, {10, 20}}));
    EXPECT_EQ(start, Vec2(0, 0));
}

TEST_F(TouchDispatcherTest, ListenersOfHiddenOrDetachedNodesAreSkipped) {
    RefPtr<Node> parent = addNode(scene.get(), 0);
    RefPtr<Node> child = addNode(parent.get(), 0);
    RefPtr<Node> detached = Node::create();
    listen(child.get(), "C", true, false);
    // This node never joins the scene; its listener is registered all the same and must stay
    // silent in both taps.
    listen(detached.get(), "D", true, false);
    // Only the parent is hidden, so the check has to look past the listener's own node to those
    // above it.
    parent->setVisible(false);
    touches().tap({1, 1});
    frame();
    EXPECT_EQ(log, "");
    parent->setVisible(true);
    touches().tap({1, 1});
    frame();
    EXPECT_EQ(log, "Cb Ce ");
    // A claimer hidden while the finger is down still hears the end.
    log.clear();
    // Began and ended go into separate frames so that the parent can be hidden between them.
    // Visibility counts when a touch is offered, not after it has been claimed; otherwise the
    // claimer would be left waiting for an end.
    touches().queueTouches(engine::TouchPhase::Began, {{0, {1, 1}}});
    frame();
    parent->setVisible(false);
    touches().queueTouches(engine::TouchPhase::Ended, {{0, {1, 1}}});
    frame();
    EXPECT_EQ(log, "Cb Ce ");
}

TEST_F(TouchDispatcherTest, AllAtOnceListenersGetTheUnswallowedTouchesWithTheirIds) {
    RefPtr<Node> map = addNode(scene.get(), 0);
    std::vector<std::string> events;
    auto record = [&](const char* phase) {
        // `phase` is copied because it is a parameter of `record` and is gone when the returned
        // callback runs; `events` lives as long as the test and can be taken by reference.
        return [&events, phase](const std::vector<Touch*>& ts) {
            std::string e = phase;
            for (Touch* t : ts)
                e += " " + std::to_string(t->getId()) + "@" +
                     std::to_string(int(t->getLocation().x));
            events.push_back(e);
        };
    };
    auto pinch = engine::EventListenerTouchAllAtOnce::create();
    pinch->onTouchesBegan = record("began");
    pinch->onTouchesMoved = record("moved");
    pinch->onTouchesEnded = record("ended");
    touches().addEventListenerWithSceneGraphPriority(pinch, map.get());
    // The one-finger listener hears each touch first, and does not swallow.
    listen(map.get(), "F", true, false);

    // The fingers stand half their distance to each side of x 300. The distance goes 100, 150,
    // 200, so they are at 250 and 350, then 225 and 375, then 200 and 400, where they also end.
    touches().pinch({300, 400}, 100, 200, 2);
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"began 0@250 1@350", "moved 0@225 1@375",
                                                "moved 0@200 1@400", "ended 0@200 1@400"}));
    // The one-by-one listener gets a call for each finger, so two began, two times two moves and
    // two ends, while the pinch listener got both fingers in one call.
    EXPECT_EQ(log, "Fb Fb Fm Fm Fm Fm Fe Fe ");

    // A swallowing listener on top takes finger 0 away from the pinch.
    events.clear();
    RefPtr<Node> button = addNode(scene.get(), 1);
    auto swallower = EventListenerTouchOneByOne::create();
    swallower->setSwallowTouches(true);
    // Claims by finger id, so one touch of the pair is swallowed and the other passes on.
    swallower->onTouchBegan = [](Touch& t) { return t.getId() == 0; };
    touches().addEventListenerWithSceneGraphPriority(swallower, button.get());
    // Finger 1 is queued ahead of finger 0, so the id and not the place in the list has to decide
    // which touch is taken away.
    touches().queueTouches(engine::TouchPhase::Began, {{1, {350, 0}}, {0, {250, 0}}});
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"began 1@350"});
}

TEST_F(TouchDispatcherTest, AReleasedKeyReachesTheKeyboardListeners) {
    RefPtr<Node> popLayer = addNode(scene.get(), 0);
    std::vector<engine::KeyCode> keys;
    auto keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&](engine::KeyCode k) { keys.push_back(k); };
    touches().addEventListenerWithSceneGraphPriority(keyboard, popLayer.get());
    // Both releases wait for the same frame and must arrive in the order they were made.
    touches().releaseKey(engine::KeyCode::D);
    touches().releaseKey(engine::KeyCode::Back);
    frame();
    EXPECT_EQ(keys, (std::vector<engine::KeyCode>{engine::KeyCode::D, engine::KeyCode::Back}));
}

TEST_F(TouchDispatcherTest, AThrowingHandlerIsReportedAndTheOthersAndTheFrameGoOn) {
    testsupport::LogCapture capture;
    RefPtr<Node> top = addNode(scene.get(), 1);
    RefPtr<Node> below = addNode(scene.get(), 0);
    auto broken = EventListenerTouchOneByOne::create();
    // The return type has to be written out: a body that only throws would be deduced as void,
    // while the callback must give a bool.
    broken->onTouchBegan = [](Touch&) -> bool { throw std::runtime_error("bad widget"); };
    touches().addEventListenerWithSceneGraphPriority(broken, top.get());
    listen(below.get(), "B", true, false);
    bool timerRan = false;
    scene->scheduleOnce(engine::Callback::lambda([&] { timerRan = true; }), 0);
    touches().tap({5, 5});
    frame();
    // The throw counts as a decline, so B is asked next and claims. Its end and the timer, due in
    // the same frame, show that neither the dispatch nor the frame was cut short.
    EXPECT_EQ(log, "Bb Be ");
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "touch began: bad widget"));
}

TEST_F(TouchDispatcherTest, RemovingListenersLeavesTheOthersInTheirOrderAndPriority) {
    // Nodes 0-11 side by side, the later drawn on top; two listeners each,
    // with the fixed ones added in between.
    std::vector<RefPtr<Node>> nodes;
    std::vector<RefPtr<EventListenerTouchOneByOne>> listeners;
    for (int i = 0; i < 12; ++i) {
        nodes.push_back(addNode(scene.get(), i));
        // The two listeners of node i land at 2 * i and 2 * i + 1. The numbers used further down
        // rest on this: 14 and 15 belong to node 7, 16 is "8" and 20 is "10".
        listeners.push_back(listen(nodes.back().get(), std::to_string(i), false, false));
        // F2 is added before F1 and still has to come after it; being added among the node
        // listeners must not mix the fixed ones with them.
        if (i == 2) listenFixed("F2", 2);
        if (i == 5) listenFixed("F1", 1);
        listeners.push_back(listen(nodes.back().get(), std::to_string(i) + "'", false, false));
    }
    auto early = listenFixed("F-1", -1);
    listenFixed("F-2", -2);
    listenFixed("F1'", 1);
    ASSERT_EQ(tapOrder(),
              "F-2b F-1b 11b 11'b 10b 10'b 9b 9'b 8b 8'b 7b 7'b 6b 6'b 5b 5'b 4b 4'b 3b 3'b 2b 2'b "
              "1b 1'b 0b 0'b F1b F1'b F2b ");

    // Most of the nodes go, by cleanup, by their end, or asked for directly.
    for (int i = 3; i <= 6; ++i) nodes[static_cast<std::size_t>(i)]->removeFromParent();
    // Nodes 3 to 6 stay alive in the vector and lose their listeners through the removal alone.
    // Node 7 and its two listeners also lose the references held here, so the dispatcher has to
    // get by when they are gone.
    nodes[7]->removeFromParent();
    nodes[7] = nullptr;
    listeners[14] = listeners[15] = nullptr;
    touches().removeListenersFor(nodes[8].get());
    touches().removeListenersFor(nodes[9].get());
    touches().removeListenersFor(nodes[1].get());
    touches().removeEventListener(early.get());
    touches().removeEventListener(listeners[20].get());  // 10
    touches().removeListenersFor(nodes[1].get());       // nothing left to remove
    // 24 listeners on nodes and 5 fixed ones make 29. Nodes 3 to 7 took 10 with them, nodes 8, 9
    // and 1 took 6, and two were removed singly: 29 - 18 = 11.
    EXPECT_EQ(touches().listenerCount(), 11u);
    EXPECT_EQ(tapOrder(), "F-2b 11b 11'b 10'b 2b 2'b 0b 0'b F1b F1'b F2b ");

    // A removed listener comes back last among its node's.
    touches().addEventListenerWithSceneGraphPriority(listeners[20], nodes[10].get());
    // A listener may also return on another node. "8" takes the rank of node 2 and is asked after
    // the two already there.
    touches().addEventListenerWithSceneGraphPriority(listeners[16], nodes[2].get());  // 8
    EXPECT_EQ(tapOrder(), "F-2b 11b 11'b 10'b 10b 2b 2'b 8b 0b 0'b F1b F1'b F2b ");
}

// The tree changes between taps (new z, a node moved under another parent,
// nodes added and removed); each tap asks in the order of the tree as it is
// then, with the fixed priorities around it.
TEST_F(TouchDispatcherTest, TheOrderFollowsTheTreeAsItChangesBetweenEvents) {
    RefPtr<Node> left = addNode(scene.get(), 0);
    RefPtr<Node> right = addNode(scene.get(), 1);
    RefPtr<Node> a = addNode(left.get(), 0);
    RefPtr<Node> b = addNode(left.get(), 0);
    RefPtr<Node> c = addNode(right.get(), -1);
    // Declared out here so that the node made in one step is still held in the steps after it.
    RefPtr<Node> d;
    for (auto [node, tag] : {std::pair{a.get(), "A"},
                             {b.get(), "B"},
                             {c.get(), "C"},
                             {right.get(), "R"},
                             {left.get(), "L"}})
        listen(node, tag, false, false);
    // The node listeners were registered as A, B, C, R, L, unlike the expected order, so the tree
    // has to supply it.
    listenFixed("F-", -1);
    listenFixed("F+", 1);
    struct Case {
        std::function<void()> change;
        const char* expected;
    };
    // The steps build on one another and must run in this order. At first `right` lies over
    // `left`, `c` is under its own parent, and of `a` and `b`, equal in z, the later one is on
    // top. Moving `b` without cleanup keeps its listener, which is then asked just before that of
    // its new parent `c`. `d` shares the z of `c` but was added later, so its branch is asked
    // first. Removing `c` with cleanup ends the listener of its child `b` as well.
    const Case cases[] = {
        {[] {}, "F-b Rb Cb Bb Ab Lb F+b "},
        {[&] { a->setLocalZOrder(1); }, "F-b Rb Cb Ab Bb Lb F+b "},
        {[&] { right->setLocalZOrder(-1); }, "F-b Ab Bb Lb Rb Cb F+b "},
        {[&] {
             b->removeFromParentAndCleanup(false);
             c->addChild(b, 0);
         },
         "F-b Ab Lb Rb Bb Cb F+b "},
        {[&] {
             d = addNode(right.get(), -1);
             listen(d.get(), "D", false, false);
         },
         "F-b Ab Lb Rb Db Bb Cb F+b "},
        {[&] { c->removeFromParent(); }, "F-b Ab Lb Rb Db F+b "},
        {[&] { right->setLocalZOrder(0); }, "F-b Rb Db Ab Lb F+b "},
    };
    for (const auto& step : cases) {
        step.change();
        EXPECT_EQ(tapOrder(), step.expected);
    }
}

TEST_F(TouchDispatcherTest, ListenersChangedDuringADispatchTakeEffectSafely) {
    RefPtr<Node> top = addNode(scene.get(), 1);
    RefPtr<Node> below = addNode(scene.get(), 0);
    auto remover = listen(top.get(), "T", false, false);
    listen(below.get(), "B", true, false);
    // Runs while the dispatcher is going through its listeners. B would be next, but its node has
    // just left the scene and it must be passed over; N joins the node being asked and must not
    // hear this touch. The log therefore holds "Tb " alone.
    remover->onTouchBegan = [&](Touch&) {
        log += "Tb ";
        below->removeFromParent();            // frees its listener's node at the graveyard
        listen(top.get(), "N", true, false);  // hears the next event
        return false;
    };
    touches().tap({5, 5});
    frame();
    EXPECT_EQ(log, "Tb ");
    // Lets go of the reference held here, so that the node can be freed. The next frame has to run
    // without it, and T and N are the two listeners left.
    below = nullptr;
    frame();
    EXPECT_EQ(touches().listenerCount(), 2u);
}

}  // namespace
