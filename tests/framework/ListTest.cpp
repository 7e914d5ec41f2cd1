/*
 * Pins down a list whose positions start at 1, where index 0 means not found. Reading or popping
 * where there is no item gives an empty result, and changes at a position outside the list are
 * either moved to an end or ignored, depending on the method.
 */
#include "framework/structure/List.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Value;
using framework::List;

List<std::string> listOf(std::initializer_list<const char*> items) {
    List<std::string> l;
    for (const char* s : items) l.pushBack(s);
    return l;
}

TEST(List, InsertPutsOutOfRangePositionsAtTheEnds) {
    List<std::string> l = listOf({"a", "b", "c"});
    l.insert(0, "first");
    l.insert(99, "last");
    // The list is first, a, b, c, last by now, so position 3 puts mid in front of b.
    l.insert(3, "mid");
    EXPECT_EQ(l.getTable(), (std::vector<std::string>{"first", "a", "mid", "b", "c", "last"}));
    EXPECT_FALSE(l.at(0));
    EXPECT_FALSE(l.at(7));
    EXPECT_EQ(l.getIndex("zz"), 0);
    EXPECT_EQ(l.getIndex("mid"), 3);
    // Neither position exists, so both calls change nothing and the size stays at 6.
    l.erase(0);
    l.replace(9, "x");
    EXPECT_EQ(l.size(), 6);
    l.remove("mid");
    l.replace(1, "A");
    EXPECT_EQ(l.getTable(), (std::vector<std::string>{"A", "a", "b", "c", "last"}));
}

// Null values are dropped by both pushes, by insert and by replace, so the 1 stored at position 1
// survives the attempt to replace it.
TEST(List, RefusesNothing) {
    List<Value> l;
    l.pushBack(Value());
    l.pushFront(Value());
    l.insert(1, Value());
    EXPECT_TRUE(l.isEmpty());
    l.pushBack(Value(1));
    l.replace(1, Value());
    EXPECT_EQ(l.at(1), Value(1));
    EXPECT_EQ(l.getIndex(Value()), 0);
}

TEST(List, ReverseSwapsAroundTheMiddle) {
    List<std::string> l = listOf({"1", "2", "3", "4", "5"});
    l.reverse();
    EXPECT_EQ(l.getTable(), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
}

TEST(List, PopsFromBothEnds) {
    List<std::string> l = listOf({"a", "b", "c"});
    EXPECT_EQ(l.popFront(), "a");
    EXPECT_EQ(l.popBack(), "c");
    EXPECT_EQ(l.front(), "b");
    EXPECT_EQ(l.back(), "b");
    l.clear();
    EXPECT_FALSE(l.popFront());
    EXPECT_FALSE(l.popBack());
}

TEST(List, MergesListsAndPlainSequences) {
    List<std::string> l = listOf({"a"});
    l.merge(listOf({"b", "c"}));
    l.mergeTable({"d", "e"});
    // Merging a list into itself must append just the five items it had at the start, not follow
    // its own growth.
    l.merge(l);
    EXPECT_EQ(l.getTable(),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "a", "b", "c", "d", "e"}));
    auto pairs = l.indexedPairs();
    ASSERT_EQ(pairs.size(), 10u);
    // The vector counts from 0 but the pairs carry list positions, so element 1 holds position 2.
    EXPECT_EQ(pairs[1], (std::pair<int, std::string>{2, "b"}));
}

TEST(List, SortsAscendingOrByTheGivenOrder) {
    List<int> l;
    for (int v : {3, 1, 2, 2}) l.pushBack(v);
    l.sort();
    EXPECT_EQ(l.getTable(), (std::vector<int>{1, 2, 2, 3}));
    // A non-strict order, as callers write it, must not run outside the list.
    List<int> big;
    for (int i = 0; i < 200; ++i) big.pushBack(i % 7);
    // With 200 items and only seven different values many compare equal, and for those >= says
    // true both ways, which std::sort does not allow in a comparator.
    big.sort([](int a, int b) { return a >= b; });
    EXPECT_EQ(big.front(), 6);
    EXPECT_EQ(big.back(), 0);
}

}  // namespace
