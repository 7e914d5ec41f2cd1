/*
 * Offers records to a bounded list sorted by one numeric field and compares what is kept, written
 * as key and tag. Order 1 keeps the largest keys first, order 2 the smallest. The tag tells equal
 * keys apart, so the cases can show that the earlier arrival stays ahead.
 */
#include "framework/structure/SortList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Value;
using framework::SortList;

Value rec(double v, const char* tag = "") { return Value::map({{"v", v}, {"tag", tag}}); }

std::vector<std::string> tagsAndKeys(const SortList& list) {
    std::vector<std::string> out;
    for (const Value& e : list.getList())
        out.push_back(std::to_string(e["v"].asInt()) + e["tag"].asText());
    return out;
}

struct Offer {
    double v;
    const char* tag;
};

struct SortCase {
    const char* what;
    int capacity;
    int order;
    std::vector<Offer> offers;
    std::vector<std::string> expected;
};

TEST(SortList, KeepsTheBestInOrderWithEarlierArrivalsAheadOfEqualKeys) {
    // In the first case 5, 7a and 7b fill the list as 7a, 7b, 5; 1 is refused, then 9 goes to the
    // front and pushes out 5.
    const SortCase cases[] = {
        {"descending top 3",
         3,
         1,
         {{5, ""}, {7, "a"}, {7, "b"}, {1, ""}, {9, ""}},
         {"9", "7a", "7b"}},
        {"full, newcomer equal to the last is refused (order 1)",
         2,
         1,
         {{6, ""}, {4, "a"}, {4, "b"}},
         {"6", "4a"}},
        {"full, newcomer below the last is refused", 2, 1, {{6, ""}, {4, ""}, {3, ""}}, {"6", "4"}},
        {"full, newcomer equal to the last is refused (order 2)",
         2,
         2,
         {{1, ""}, {4, "a"}, {4, "b"}},
         {"1", "4a"}},
        {"ascending takes a smaller newcomer and drops the largest",
         2,
         2,
         {{1, ""}, {4, ""}, {3, ""}},
         {"1", "3"}},
        {"a newcomer between two held keys goes between them",
         4,
         1,
         {{9, ""}, {3, ""}, {5, ""}},
         {"9", "5", "3"}},
        {"ascending order of arrival",
         3,
         2,
         {{5, ""}, {2, ""}, {8, ""}, {2, "b"}},
         {"2", "2b", "5"}},
        {"capacity 1", 1, 1, {{2, ""}, {3, ""}, {3, "b"}, {1, ""}}, {"3"}},
    };
    for (const auto& c : cases) {
        SortList list(c.capacity, "v", c.order);
        for (const auto& o : c.offers) list.add(rec(o.v, o.tag));
        EXPECT_EQ(tagsAndKeys(list), c.expected) << c.what;
    }
}

TEST(SortList, HoldsTheOfferedRecordsThemselves) {
    SortList list(3, "totalPower");
    Value stack = Value::map({{"totalPower", 120}, {"typeid", 101}});
    list.add(stack);
    ASSERT_EQ(list.getList().size(), 1u);
    // Equal fields would not be enough here: the list must hold the same storage, not a copy.
    EXPECT_TRUE(list.getList()[0].sameStorage(stack));
}

TEST(SortList, InsertTrimsToTheCapacity) {
    SortList list(2, "v");
    list.insert(rec(1));
    list.insert(rec(2));
    // The plain inserts append, giving 1, 2. Position 1 is the front, so the list becomes 3, 1, 2
    // and the trim drops the 2; keys are not compared.
    list.insert(1, rec(3));
    EXPECT_EQ(tagsAndKeys(list), (std::vector<std::string>{"3", "1"}));
}

}  // namespace
