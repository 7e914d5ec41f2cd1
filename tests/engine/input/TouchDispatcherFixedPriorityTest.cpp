/*
 * Checks the order in which listeners of a fixed priority and listeners on scene nodes hear the
 * same event. Negative priorities come first, then the scene graph from the top down, then the
 * positive ones, and a listener that claims and swallows a touch cuts off those after it. The
 * listeners write their tags to the shared `log`, which is compared once a frame has delivered the
 * input. Listeners on nodes go with their node, while fixed ones have to be removed by hand.
 */
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include "support/LogCapture.h"
#include "support/SceneStage.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::RefPtr;
using engine::Touch;

class TouchDispatcherFixedPriorityTest : public ::testing::Test, protected testsupport::SceneStage {
protected:
    engine::TouchDispatcher& touches() { return director.getTouchDispatcher(); }

    // A listener logging "<tag><phase> "; it claims every touch.
    RefPtr<EventListenerTouchOneByOne> listener(const std::string& tag, bool swallows) {
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // The tag is copied into the callbacks, which run after the reference passed in may be
        // gone. Returning true claims the touch; without that the ended phase would not come here.
        l->onTouchBegan = [this, tag](Touch&) {
            log += tag + "b ";
            return true;
        };
        l->onTouchEnded = [this, tag](Touch&) { log += tag + "e "; };
        return l;
    }

    std::string log;
};

TEST_F(TouchDispatcherFixedPriorityTest, NegativeBeforeTheSceneGraphPositiveAfterAscending) {
    // A listener is fixed at `priority`, or (priority 0) on a node of the scene at `z`.
    struct Spec {
        const char* tag;
        int priority;
        int z;
        bool swallows;
    };
    struct Case {
        const char* name;
        std::vector<Spec> specs;  // in the order they are added
        const char* expected;
    };
    // In the first case the priorities sort to -100, -1, 1, 5, with the scene graph between -1 and
    // 1, where T at z 2 lies over B at z 1. The began phase runs through the whole order before
    // the ended phase starts. A listener cut off by a swallow is missing from both phases, even P
    // in the last case, which was added first.
    const Case cases[] = {
        {"bands and ascending order",
         {{"P5", 5, 0, false},
          {"T", 0, 2, false},
          {"N1", -1, 0, false},
          {"P1", 1, 0, false},
          {"B", 0, 1, false},
          {"N100", -100, 0, false}},
         "N100b N1b Tb Bb P1b P5b N100e N1e Te Be P1e P5e "},
        {"equal priorities keep the order they were added in",
         {{"Q", 3, 0, false}, {"R", 3, 0, false}, {"S", -3, 0, false}, {"U", -3, 0, false}},
         "Sb Ub Qb Rb Se Ue Qe Re "},
        {"a negative one that swallows keeps the touch from the scene graph",
         {{"T", 0, 1, false}, {"N", -100, 0, true}, {"P", 1, 0, false}},
         "Nb Ne "},
        {"the scene graph swallowing keeps it from the positive ones",
         {{"P", 1, 0, false}, {"T", 0, 1, true}, {"N", -1, 0, false}},
         "Nb Tb Ne Te "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> layer = Node::create();
        scene->addChild(layer);
        // Kept for the removal at the end of the case; listeners on nodes need no such list.
        std::vector<RefPtr<EventListenerTouchOneByOne>> fixed;
        for (const Spec& s : c.specs) {
            auto l = listener(s.tag, s.swallows);
            if (s.priority) {
                touches().addEventListenerWithFixedPriority(l, s.priority);
                fixed.push_back(l);
            } else {
                RefPtr<Node> n = Node::create();
                layer->addChild(n, s.z);
                touches().addEventListenerWithSceneGraphPriority(l, n.get());
            }
        }
        // `log` belongs to the fixture and would still hold the text of the case before.
        log.clear();
        tap({100, 100});
        frame();
        EXPECT_EQ(log, c.expected);
        // Fixed listeners outlive any node: they go only when removed.
        layer->removeFromParent();
        frame();
        // In the first case four of the six listeners are fixed and remain.
        EXPECT_EQ(touches().listenerCount(), fixed.size());
        for (auto& l : fixed) touches().removeEventListener(l.get());
        // The next case uses the same dispatcher, so none may be left over.
        EXPECT_EQ(touches().listenerCount(), 0u);
    }
}

TEST_F(TouchDispatcherFixedPriorityTest, KeysFollowTheSameOrder) {
    std::vector<RefPtr<engine::EventListenerKeyboard>> keep;
    // `node` decides the kind of listener: when one is given, `priority` is not used.
    auto add = [&](const std::string& tag, int priority, Node* node) {
        auto l = engine::EventListenerKeyboard::create();
        l->onKeyReleased = [this, tag](engine::KeyCode) { log += tag + " "; };
        if (node) {
            touches().addEventListenerWithSceneGraphPriority(l, node);
        } else {
            touches().addEventListenerWithFixedPriority(l, priority);
        }
        keep.push_back(l);
    };
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    add("P", 2, nullptr);
    add("G", 0, n.get());
    add("N", -100, nullptr);
    // Added as P, G, N and heard as N, G, P: one release reaches all three.
    touches().releaseKey(engine::KeyCode::Back);
    frame();
    EXPECT_EQ(log, "N G P ");
}

TEST_F(TouchDispatcherFixedPriorityTest, PriorityZeroIsRefused) {
    testsupport::LogCapture capture;
    // `l` is held to the end of the test, so the silence after the tap comes from the refusal and
    // not from a listener that is gone.
    auto l = listener("Z", false);
    touches().addEventListenerWithFixedPriority(l, 0);
    EXPECT_EQ(touches().listenerCount(), 0u);
    EXPECT_TRUE(
        capture.has("a listener with fixed priority 0 was refused: 0 is the scene graph's rank"));
    tap({100, 100});
    frame();
    EXPECT_EQ(log, "");
}

}  // namespace
