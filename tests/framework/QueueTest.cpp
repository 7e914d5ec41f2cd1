/*
 * Takes one queue through pushes, a pop, lookups and a clear: positions count from 1 at the
 * current front, so after "a" is popped "c" is at 2, and misses give an empty result or -1.
 */
#include "framework/structure/Queue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using framework::Queue;

TEST(Queue, PopsFromTheFrontAndCountsFromIt) {
    Queue<std::string> q;
    EXPECT_FALSE(q.pop());
    for (const char* s : {"a", "b", "c"}) q.push(s);
    EXPECT_EQ(q.pop(), "a");
    EXPECT_EQ(q.at(1), "b");
    EXPECT_FALSE(q.at(3));
    EXPECT_FALSE(q.at(0));
    EXPECT_EQ(q.find("c"), 2);
    EXPECT_EQ(q.find("a"), -1);
    EXPECT_EQ(q.size(), 2);
    EXPECT_EQ(q.front(), "b");
    EXPECT_EQ(q.back(), "c");
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(q.back());
}

}  // namespace
