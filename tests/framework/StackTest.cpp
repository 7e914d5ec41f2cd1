/*
 * Checks last-in, first-out order: an empty stack gives no value for pop or back, back leaves the
 * top in place, and isInState also finds entries below it.
 */
#include "framework/structure/Stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using framework::Stack;

TEST(Stack, GivesTheLastPushedFirst) {
    Stack<std::string> s;
    EXPECT_FALSE(s.pop());
    EXPECT_FALSE(s.back());
    s.push("login");
    s.push("scene");
    EXPECT_EQ(s.back(), "scene");
    EXPECT_TRUE(s.isInState("login"));
    EXPECT_FALSE(s.isInState("update"));
    EXPECT_EQ(s.pop(), "scene");
    EXPECT_EQ(s.size(), 1);
    s.clear();
    EXPECT_TRUE(s.isEmpty());
}

}  // namespace
