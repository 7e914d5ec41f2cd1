/*
 * Tests the node tree: the order of children, the events and running state that spread through it,
 * the transforms, and what happens to actions and schedules when a node is paused or removed.
 * Children are kept by z and, within one z, by arrival. A walk goes through the children of
 * negative z, then the node itself, then the rest, and the draw-order keys have to sort the same
 * way. Nodes start running when they join the fixture's scene, and the director's steps then drive
 * their actions and schedules.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/ProbeAction.h"
#include "support/SceneStage.h"

namespace {

using engine::Callback;
using engine::Node;
using engine::RefPtr;
using engine::Value;
using engine::Vec2;

using Progress = testsupport::ProbeAction;

RefPtr<Node> named(const std::string& name) {
    RefPtr<Node> n = Node::create();
    n->setName(name);
    return n;
}

// Gives the order as one string, easy to compare because the tests use single-letter names. It
// goes through getChildren(), which one test uses just to have the list read between changes.
std::string childNames(const Node& parent) {
    std::string out;
    for (const auto& c : parent.getChildren()) out += c->getName();
    return out;
}

// Supplies the scene and director the tests use, built anew for each test.
class NodeTest : public ::testing::Test, protected testsupport::SceneStage {};

// Equal z keeps the order of adding: a at 2, b at -1, then c and d at 1 give "bcda".
TEST_F(NodeTest, ChildrenAreOrderedByLocalZThenInsertion) {
    struct Case {
        std::vector<std::pair<const char*, int>> adds;
        const char* expected;
    };
    const Case cases[] = {
        {{{"a", 0}, {"b", 0}, {"c", 0}}, "abc"},
        {{{"a", 2}, {"b", -1}, {"c", 1}, {"d", 1}}, "bcda"},
        {{{"a", 5}, {"b", 5}, {"c", -5}, {"d", 5}}, "cabd"},
    };
    for (const auto& c : cases) {
        RefPtr<Node> parent = Node::create();
        for (auto [name, z] : c.adds) parent->addChild(named(name), z);
        EXPECT_EQ(childNames(*parent), c.expected);
    }
    // A new z puts the child after the siblings that already have it.
    RefPtr<Node> parent = Node::create();
    for (const char* name : {"a", "b", "c"}) parent->addChild(named(name), 1);
    // From "abc", all at 1, moving a to 2 gives "bca" and moving c to 0 gives "cba".
    parent->getChildByName("a")->setLocalZOrder(2);
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(childNames(*parent), "cba");
    // Back at the z that b has. Though a was added before b, it now counts as the later arrival
    // and stays behind it.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(childNames(*parent), "cba");
}

// Removals and additions in any mix, the list looked at after every step or
// only at the end, keep the order of z then arrival: in getChildren(), in the
// walk (the parent "P" after its children of negative z) and in the
// draw-order keys.
TEST_F(NodeTest, RemovalAndInsertionKeepTheOrderOfZThenArrival) {
    struct Step {
        char op;  // '+' add, '-' remove, '~' new z, '*' remove all
        char name;
        // Used by '+' and '~' only; the other steps just pass 0.
        int z;
    };
    struct Case {
        std::vector<Step> steps;
        const char* children;
        const char* walk;
    };
    // The case ending in "gdfea", traced: a 3, b 1, c 2 and d 1 come, c goes, e comes at 2 and f
    // at 0, b goes, g comes at -1, and d moves to -1 behind g. That leaves g, d, f, e, a, and the
    // walk puts P after the two negatives.
    const Case cases[] = {
        {{{'+', 'a', 0}, {'+', 'b', 0}, {'+', 'c', 0}, {'-', 'b', 0}}, "ac", "Pac"},
        // One who comes back goes after the siblings of its z.
        {{{'+', 'a', 1}, {'+', 'b', 1}, {'+', 'c', 1}, {'-', 'a', 0}, {'+', 'a', 1}},
         "bca",
         "Pbca"},
        {{{'+', 'a', 0}, {'+', 'b', 5}, {'+', 'c', 2}, {'+', 'd', -3}, {'+', 'e', 2}},
         "daceb",
         "dPaceb"},
        {{{'+', 'a', 1}, {'+', 'b', 1}, {'+', 'c', 1}, {'~', 'a', 2}, {'~', 'c', 0}, {'~', 'a', 1}},
         "cba",
         "Pcba"},
        {{{'+', 'a', 0},
          {'+', 'b', 0},
          {'+', 'c', 0},
          {'-', 'a', 0},
          {'-', 'b', 0},
          {'+', 'd', 0},
          {'+', 'a', 0}},
         "cda",
         "Pcda"},
        {{{'+', 'a', 3},
          {'+', 'b', 1},
          {'+', 'c', 2},
          {'+', 'd', 1},
          {'-', 'c', 0},
          {'+', 'e', 2},
          {'+', 'f', 0},
          {'-', 'b', 0},
          {'+', 'g', -1},
          {'~', 'd', -1}},
         "gdfea",
         "gdPfea"},
        {{{'+', 'a', -2},
          {'+', 'b', -2},
          {'+', 'c', 4},
          {'*', 0, 0},
          {'+', 'd', 0},
          {'+', 'e', -2}},
         "ed",
         "ePd"},
        {{{'+', 'a', 0},
          {'+', 'b', 0},
          {'-', 'a', 0},
          {'+', 'a', -1},
          {'-', 'b', 0},
          {'+', 'b', -1}},
         "ab",
         "abP"},
    };
    for (const auto& c : cases) {
        // If ordering is put off until the list is read, reading it at each step and reading it
        // once at the end take different paths; both have to give the same result.
        for (bool lookEachStep : {true, false}) {
            SCOPED_TRACE(std::string(c.children) + (lookEachStep ? " looked at each step" : ""));
            RefPtr<Node> parent = named("P");
            std::size_t count = 0;
            for (const Step& step : c.steps) {
                const std::string name(1, step.name);
                // Each '+' makes a new node, so an 'a' that comes back shares only its name with
                // the one removed.
                if (step.op == '+') parent->addChild(named(name), step.z), ++count;
                if (step.op == '-') parent->removeChildByName(name), --count;
                if (step.op == '~') parent->getChildByName(name)->setLocalZOrder(step.z);
                if (step.op == '*') parent->removeAllChildren(), count = 0;
                EXPECT_EQ(parent->getChildrenCount(), count);
                // The result is dropped on purpose; the call is here only to read the list in its
                // present state.
                if (lookEachStep) childNames(*parent);
            }
            EXPECT_EQ(childNames(*parent), c.children);
            std::string walked;
            std::vector<Node*> inWalk;
            parent->visit([&](Node& n, const engine::AffineTransform&) {
                walked += n.getName();
                inWalk.push_back(&n);
            });
            EXPECT_EQ(walked, c.walk);
            std::vector<Node*> byKey = inWalk;
            // Sorting by key has to leave the walk's order as it was, with the parent in its place
            // among its children.
            std::sort(byKey.begin(), byKey.end(),
                      [](Node* a, Node* b) { return a->getDrawOrderKey() < b->getDrawOrderKey(); });
            EXPECT_EQ(byKey, inWalk);
            for (const auto& child : parent->getChildren())
                EXPECT_EQ(child->getParent(), parent.get());
        }
    }
}

// The keys order a whole tree as the walk does, however deep.
TEST_F(NodeTest, DrawOrderKeysSortATreeAsTheWalkGoes) {
    // Worked by hand: u (-1) comes before the root and gives b, u, a; then come r itself and g
    // (0); then o (2) gives c, o and, from its child d, e, d, f.
    RefPtr<Node> root = named("r");
    RefPtr<Node> under = named("u");
    RefPtr<Node> over = named("o");
    root->addChild(over, 2);
    root->addChild(under, -1);
    under->addChild(named("a"), 0);
    under->addChild(named("b"), -3);
    over->addChild(named("c"), -1);
    over->addChild(named("d"), 1);
    over->getChildByName("d")->addChild(named("e"), -1);
    over->getChildByName("d")->addChild(named("f"), 0);
    root->addChild(named("g"), 0);
    std::string walked;
    std::vector<Node*> inWalk;
    root->visit([&](Node& n, const engine::AffineTransform&) {
        walked += n.getName();
        inWalk.push_back(&n);
    });
    // Stops the test if the walk itself is wrong, since the keys are compared with nothing but the
    // walk.
    ASSERT_EQ(walked, "buargcoedf");
    std::vector<Node*> byKey = inWalk;
    // Starts from the reverse order, so the keys have to do all the sorting.
    std::reverse(byKey.begin(), byKey.end());
    std::sort(byKey.begin(), byKey.end(),
              [](Node* a, Node* b) { return a->getDrawOrderKey() < b->getDrawOrderKey(); });
    EXPECT_EQ(byKey, inWalk);
}

TEST_F(NodeTest, ChildrenAreFoundByNameAndTag) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(Node::create(), 0, "okBtn");
    parent->addChild(Node::create(), 0, 7);
    parent->addChild(named("okBtn"));
    // Two children bear this name. The lookup gives the first in child order, and the removal
    // below takes only that one, so the third child is what remains.
    EXPECT_EQ(parent->getChildByName("okBtn"), parent->getChildren()[0].get());
    EXPECT_EQ(parent->getChildByTag(7), parent->getChildren()[1].get());
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByName("okBtn");
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0]->getParent(), parent.get());
}

// Three refusals with one error each: child already belongs to a, adding a under its own child
// would close a loop, and a node cannot hold itself. A refused call leaves the tree as it was.
TEST_F(NodeTest, AChildWithAParentOrAnAncestorIsRefused) {
    testsupport::LogCapture log;
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    RefPtr<Node> child = Node::create();
    a->addChild(child);
    b->addChild(child);
    child->addChild(a);
    child->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 3u);
}

TEST_F(NodeTest, SceneEventsReachTheHandlerInOrder) {
    std::vector<std::string> events;
    auto handlerFor = [&events](std::string who) {
        // who is copied because handlerFor has returned by the time an event comes; events is
        // shared by both handlers, which is how the order between the two nodes shows.
        return Callback::lambda(
            [&events, who](const Value& e) { events.push_back(who + ":" + e.asText()); });
    };
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    parent->setSceneEventHandler(handlerFor("p"));
    child->setSceneEventHandler(handlerFor("c"));
    parent->addChild(child);
    EXPECT_TRUE(events.empty());  // not in the running scene yet

    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning() && child->isRunning());
    scene->removeChild(parent.get());
    EXPECT_FALSE(parent->isRunning() || child->isRunning());
    // Each event goes through the whole subtree, parent first, before the next one starts.
    EXPECT_EQ(events, (std::vector<std::string>{"p:enter", "c:enter", "p:enterTransitionFinish",
                                                "c:enterTransitionFinish", "p:exitTransitionStart",
                                                "c:exitTransitionStart", "p:exit", "c:exit",
                                                "p:cleanup", "c:cleanup"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSchedulesWithoutCleanupKeepsThem) {
    int ticks = 0;
    auto prepare = [&](Node& n) {
        n.runAction(engine::make<Progress>(1.0));
        n.schedule(Callback::lambda([&] { ++ticks; }));
    };
    RefPtr<Node> kept = Node::create();
    RefPtr<Node> cleaned = Node::create();
    scene->addChild(kept);
    scene->addChild(cleaned);
    prepare(*kept);
    prepare(*cleaned);

    // The test's own references keep both nodes alive once they are off the scene, so their
    // actions can still be counted.
    scene->removeChild(kept.get(), false);
    scene->removeChild(cleaned.get(), true);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    director.stepFrame(0.1);
    EXPECT_EQ(ticks, 0);  // off the scene: paused

    scene->addChild(kept);  // back on: goes on where it stopped
    director.stepFrame(0.1);
    // The schedule of cleaned is gone for good, so the one tick comes from kept.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
}

TEST_F(NodeTest, PauseStopsActionsAndSchedulesWhereTheyAre) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    // The bare pointer is read only while the node still runs the action; after stopActionByTag it
    // is not used again.
    auto* progress = static_cast<Progress*>(n->runAction(engine::make<Progress>(1.0)));
    progress->setTag(3);
    int ticks = 0;
    n->schedule(Callback::lambda([&] { ++ticks; }), 0.25);
    director.stepFrame(0.25);
    n->pause();
    director.stepFrame(0.25);
    EXPECT_DOUBLE_EQ(progress->progress, 0.25);
    EXPECT_EQ(ticks, 1);
    n->resume();
    director.stepFrame(0.25);
    // If time had gone on during the pause this would be 0.75 and not 0.5.
    EXPECT_DOUBLE_EQ(progress->progress, 0.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(n->getActionByTag(3), progress);
    n->stopActionByTag(3);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
    RefPtr<Node> n = Node::create();
    n->setPosition(100, 200);
    n->setAnchorPoint({0.5, 0.5});
    n->setContentSize({40, 20});
    n->setScale(2);
    n->setRotation(90);
    scene->addChild(n);
    // The anchor is at (20, 10) in the node, so the node's origin is (-20, -10) from it, (-40,
    // -20) after scaling, and (-20, 40) after a clockwise quarter turn. Added to the position
    // (100, 200) that gives (80, 240). The AR calls measure from the anchor instead, so their zero
    // is the position itself.
    EXPECT_TRUE(n->convertToWorldSpace({0, 0}).fuzzyEquals({80, 240}, 1e-9));
    EXPECT_TRUE(n->convertToWorldSpaceAR({0, 0}).fuzzyEquals({100, 200}, 1e-9));
    EXPECT_TRUE(n->convertToNodeSpace({80, 240}).fuzzyEquals({0, 0}, 1e-9));
    EXPECT_TRUE(n->convertToNodeSpaceAR({100, 200}).fuzzyEquals({0, 0}, 1e-9));
    // The 40 x 20 node is 80 x 40 after scaling and 40 x 80 after the turn, centred on (100, 200).
    engine::Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 80, 1e-9);
    EXPECT_NEAR(box.getMinY(), 160, 1e-9);
    EXPECT_NEAR(box.size.width, 40, 1e-9);
    EXPECT_NEAR(box.size.height, 80, 1e-9);

    // Nested: a half-scale parent moves its child's world position.
    RefPtr<Node> parent = Node::create();
    parent->setPosition(10, 10);
    parent->setScale(0.5, 0.25);
    RefPtr<Node> child = Node::create();
    child->setPosition(100, 100);
    parent->addChild(child);
    scene->addChild(parent);
    // The parent's scale applies to the child's position: 10 + 100 * 0.5 = 60 and 10 + 100 * 0.25
    // = 35.
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({60, 35}, 1e-9));
    EXPECT_TRUE(child->convertToNodeSpace({60, 35}).fuzzyEquals({0, 0}, 1e-9));
    child->setSkewX(45);
    // A skew of 45 degrees moves x by tan(45) * 4 = 4, so (0, 4) becomes (4, 4) in the child. In
    // the world that is 10 + 104 * 0.5 = 62 and 10 + 104 * 0.25 = 36.
    EXPECT_TRUE(child->convertToWorldSpace({0, 4}).fuzzyEquals({62, 36}, 1e-9));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 255, 255}));
    // Switched on after the values were set, so it has to update a child that is already there.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is 64.25, shown as 64. Colour channels multiply the same way, so the
    // parent's green of 0 wipes out the child's 255, while the child's own values stay as they
    // were set.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 0, 128}));
    EXPECT_EQ(child->getOpacity(), 128);
}

TEST_F(NodeTest, VisibilityOfAncestorsHidesTheSubtree) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    // Hiding the parent leaves the child's own flag alone; only isVisibleInTree() takes the
    // ancestors into account.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
    std::vector<Node*> drawn;
    scene->visit([&](Node& n, const engine::AffineTransform&) { drawn.push_back(&n); });
    // The walk skips a hidden node with everything under it, so only the scene is left.
    EXPECT_EQ(drawn, std::vector<Node*>{scene.get()});
}

TEST_F(NodeTest, ThePropertyBagHoldsNamedValues) {
    RefPtr<Node> n = Node::create();
    // A name that was never set gives a null value, not an error.
    EXPECT_TRUE(n->getProperty("touchCallback").isNull());
    EXPECT_FALSE(n->hasProperty("isAddSceneEvent"));
    n->setProperty("isAddSceneEvent", true);
    n->setProperty("touchWidget", Value(static_cast<const engine::Ref*>(n.get())));
    EXPECT_TRUE(n->getProperty("isAddSceneEvent").asBool());
    EXPECT_EQ(n->getProperty("touchWidget").asObject(), n.get());
    n->removeProperty("isAddSceneEvent");
    EXPECT_FALSE(n->hasProperty("isAddSceneEvent"));
}

TEST_F(NodeTest, DescriptionNamesTheTypeNameAndTag) {
    RefPtr<Node> n = Node::create();
    // Name and tag are left out of the text until they are set.
    EXPECT_EQ(n->getDescription(), "Node");
    n->setName("hero");
    n->setTag(7);
    EXPECT_EQ(n->getDescription(), "Node \"hero\" tag=7");
    EXPECT_EQ(scene->getDescription(), "Scene");
}

TEST_F(NodeTest, TheTreeMayChangeWhileItIsVisited) {
    RefPtr<Node> parent = Node::create();
    for (const char* name : {"a", "b", "c"}) parent->addChild(named(name));
    scene->addChild(parent);
    std::string visited;
    // The scene and parent have no names, so only the lettered children show up in visited.
    scene->visit([&](Node& n, const engine::AffineTransform&) {
        visited += n.getName();
        if (n.getName() == "a") {
            parent->removeChildByName("b");  // a later sibling
            parent->removeChildByName("a");  // itself
            parent->addChild(named("d"));    // a new one
            // The node has just lost its parent and must still be usable while the walk is at it.
            // Neither "d" nor "e" is visited in this walk.
            n.addChild(named("e"));          // a child of the node being drawn
        }
    });
    EXPECT_EQ(visited, "abc");  // the walk went over the lists as they were
    EXPECT_EQ(childNames(*parent), "cd");
    // Scene-event handlers may change the tree too.
    RefPtr<Node> leaving = named("leaving");
    // Runs from inside addChild, because parent is already in the running scene, and takes the
    // node out again before that call returns. The node has to end up neither a child nor running.
    leaving->setSceneEventHandler(Callback::lambda([&](const Value& e) {
        if (e.asText() == "enter") parent->removeAllChildren();
    }));
    parent->addChild(leaving);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_FALSE(leaving->isRunning());
}

}  // namespace
