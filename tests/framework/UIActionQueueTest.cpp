/*
 * Checks that queued actions run one at a time with a 30 ms gap after a completion report. The
 * callback stamps each started action with the fixture's clock, so the tests compare both order
 * and time. Reports come from the test itself, as nothing in the callback makes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MsTimersFixture.h"
#include "component/UIActionQueue.h"

namespace {

using engine::Value;

class UIActionQueueTest : public frameworktest::MsTimersFixture {
protected:
    std::vector<std::string> ran;
    engine::RefPtr<component::UIActionQueue> queue = engine::make<component::UIActionQueue>(
        timers,
        engine::Callback::lambda([this](const Value& args) {
            // Element 0 is the object given at construction and element 1 the pushed action,
            // giving entries such as "obj:a@0".
            ran.push_back(args.at(0).asText() + ":" + args.at(1).asText() + "@" + std::to_string(now));
        }),
        Value("obj"));
};

TEST_F(UIActionQueueTest, EachActionStarts30msAfterTheOneBeforeCompletes) {
    queue->push(Value("a"));
    queue->push(Value("b"));
    queue->push(Value("c"));
    EXPECT_EQ(ran, (std::vector<std::string>{"obj:a@0"}));
    stepMs(100);
    queue->actionComplete();
    EXPECT_TRUE(queue->isRunning());
    stepMs(20);
    EXPECT_EQ(ran.size(), 1u);
    // A second report within the 30 ms makes one step.
    queue->actionComplete();
    // The second report came at 120, so b is expected at 120 + 30 = 150.
    stepMs(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"obj:a@0", "obj:b@150"}));
    queue->actionComplete();
    stepMs(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"obj:a@0", "obj:b@150", "obj:c@180"}));
    queue->actionComplete();
    stepMs(30);
    EXPECT_FALSE(queue->isRunning());
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(UIActionQueueTest, AnActionPushedDuringTheStepWaitsForIt) {
    queue->push(Value("a"));
    queue->actionComplete();
    stepMs(10);
    // Pushed at 10 ms, b still waits for the step that began at 0 and starts at 30.
    queue->push(Value("b"));
    EXPECT_EQ(ran.size(), 1u);
    stepMs(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"obj:a@0", "obj:b@30"}));
    EXPECT_TRUE(queue->isRunning());
    // Idle again: a push runs at once.
    queue->actionComplete();
    stepMs(30);
    queue->push(Value("c"));
    EXPECT_EQ(ran.back(), "obj:c@60");
}

}  // namespace
