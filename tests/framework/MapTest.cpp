/*
 * Checks that the map keeps the first value of a key, replaces values only for keys it holds,
 * tolerates erasing an absent key and refuses a null one.
 */
#include "framework/structure/Map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using framework::Map;

TEST(Map, KeepsTheFirstValueAndReplacesOnlyPresentKeys) {
    Map<std::string, int> m;
    EXPECT_TRUE(m.insert("a", 1));
    EXPECT_FALSE(m.insert("a", 2));
    EXPECT_EQ(m.find("a"), 1);
    m.replace("b", 3);
    EXPECT_FALSE(m.find("b"));
    EXPECT_EQ(m.size(), 1);
    m.replace("a", 4);
    EXPECT_EQ(m.find("a"), 4);
    m.erase("zz");
    m.erase("a");
    EXPECT_TRUE(m.isEmpty());
}

TEST(Map, RefusesNothingAsAKey) {
    // A pointer key is used because it can be null.
    Map<const char*, int> m;
    EXPECT_FALSE(m.insert(nullptr, 1));
    EXPECT_EQ(m.size(), 0);
}

}  // namespace
