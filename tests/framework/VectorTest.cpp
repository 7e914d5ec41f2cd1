/*
 * Exercises a sequence container whose positions start at 1 and which answers a bad position with
 * an empty result or no change instead of an error. The walk runs over the elements present at its
 * start, and its callback can end it early. Searching gives a position, or -1 when nothing
 * matches.
 */
#include "framework/structure/Vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Value;
using framework::Vector;

Vector<std::string> abc() {
    Vector<std::string> v;
    for (const char* s : {"a", "b", "c"}) v.push_back(s);
    return v;
}

TEST(Vector, PositionsCountFromOneAndOutOfRangeChangesNothing) {
    Vector<std::string> empty;
    EXPECT_EQ(empty.find("a"), -1);
    EXPECT_FALSE(empty.front());
    EXPECT_FALSE(empty.back());
    empty.pop_back();
    EXPECT_EQ(empty.size(), 0);

    Vector<std::string> v = abc();
    EXPECT_EQ(v.at(1), "a");
    EXPECT_EQ(v.at(3), "c");
    EXPECT_FALSE(v.at(0));
    EXPECT_FALSE(v.at(4));
    v.erase(0);
    v.erase(4);
    v.assignAt(4, "x");
    EXPECT_EQ(v.size(), 3);
    EXPECT_FALSE(v.remove("z"));
    EXPECT_TRUE(v.remove("b"));
    EXPECT_EQ(v.find("c"), 2);
    v.assignAt(2, "d");
    EXPECT_EQ(v.back(), "d");
}

TEST(Vector, WalkVisitsWhatWasThereWhenItBegan) {
    Vector<std::string> v = abc();
    std::vector<std::string> seen;
    v.foreach ([&](int p, const std::string& e) {
        if (p == 1) {
            // Erasing and appending in the first step leaves three elements, b, c and late, while
            // the walk still delivers a, b and c.
            v.erase(1);
            v.push_back("late");
        }
        seen.push_back(e);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(v.size(), 3);
    EXPECT_EQ(v.front(), "b");
}

TEST(Vector, WalkStopsOnlyOnFalse) {
    Vector<int> v;
    for (int i = 1; i <= 4; ++i) v.push_back(i);
    int calls = 0;
    // The comma expression counts the call and then returns p != 2, so position 2 gives false and
    // ends the walk after two calls.
    v.foreach ([&](int p, int) { return ++calls, p != 2; });
    EXPECT_EQ(calls, 2);

    calls = 0;
    v.foreach ([&](int p, int) -> Value {
        ++calls;
        return p == 1 ? Value() : Value(0);  // null and 0 are not false
    });
    EXPECT_EQ(calls, 4);
}

TEST(Vector, RecordsAreEqualOnlyToThemselves) {
    Vector<Value> v;
    Value a = Value::map({{"id", 1}});
    v.push_back(a);
    // An equal-looking map is not found: records match by identity, not by content.
    EXPECT_EQ(v.find(Value::map({{"id", 1}})), -1);
    EXPECT_EQ(v.find(a), 1);
}

}  // namespace
