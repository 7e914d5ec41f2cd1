/*
 * Exercises the list and map helpers on small Values built in place, and compares the sort element
 * by element with a plain recursive quicksort kept here as the model. Many helpers change the
 * container they are given, so a test that reuses a list goes on from the previous result or
 * assigns a new one first. The sort is not stable, which makes the order of equal items part of
 * what is compared; the items carry tags and are matched by storage, not by content. One test runs
 * the sort on a thread with a small stack to bound its recursion.
 */
#include "framework/utils/TableUtils.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <map>
#include <random>
#include <string>

#include "support/LogCapture.h"

namespace {

using engine::Value;
using framework::TableUtils;

Value ints(std::initializer_list<int> xs) {
    Value l = Value::list();
    for (int x : xs) l.push(x);
    return l;
}

TEST(TableUtils, FindsValuesByPlaceAndKey) {
    Value rec = Value::map({{"id", 1}});
    // Two equal fives at 1 and 3 tell the first match from a later one. The record goes in last,
    // at index 4, and is looked up through the same storage.
    Value list = ints({4, 5, 6, 5});
    list.push(rec);
    EXPECT_EQ(TableUtils::indexOf(Value::list(), Value(1)), -1);
    EXPECT_EQ(TableUtils::indexOf(list, Value(6)), 2);
    EXPECT_EQ(TableUtils::indexOf(list, Value(5)), 1);
    // Numbers match across integer and real, but text does not match a number.
    EXPECT_EQ(TableUtils::indexOf(list, Value(5.0)), 1);
    EXPECT_EQ(TableUtils::indexOf(list, Value("5")), -1);
    EXPECT_EQ(TableUtils::indexOf(list, rec), 4);
    EXPECT_EQ(TableUtils::indexOf(list, Value::map({{"id", 1}})), -1);  // records by identity
    // The search starts at index 2, so it passes over the five at 1 and finds the one at 3. No
    // match gives an empty optional here, where indexOf gives -1.
    EXPECT_EQ(TableUtils::indexofList(list, Value(5), 2), 3u);
    EXPECT_EQ(TableUtils::indexofList(list, Value(9)), std::nullopt);

    Value m = Value::map({{"a", 1}, {"b", 2}});
    // For a map indexOf gives the position of the entry and keyof its key; for a list keyof gives
    // the index.
    EXPECT_EQ(TableUtils::indexOf(m, Value(2)), 1);
    EXPECT_EQ(TableUtils::keyof(m, Value(2)), Value("b"));
    EXPECT_TRUE(TableUtils::keyof(m, Value(3)).isNull());
    EXPECT_EQ(TableUtils::keyof(list, Value(6)), Value(2));
    EXPECT_TRUE(TableUtils::isIntersect(m, ints({9, 2})));
    EXPECT_FALSE(TableUtils::isIntersect(m, ints({9})));
    EXPECT_EQ(TableUtils::size(m), 2u);
    // Something that is no container counts as empty.
    EXPECT_EQ(TableUtils::nums(Value(3)), 0u);
    EXPECT_EQ(TableUtils::keys(m), Value::list({"a", "b"}));
    EXPECT_EQ(TableUtils::values(m), Value::list({1, 2}));
    EXPECT_EQ(TableUtils::map2list(Value::map()), Value::list());
}

TEST(TableUtils, MaxKeyStartsFromZero) {
    EXPECT_EQ(TableUtils::maxKey(std::map<int, int>{}), 0);
    EXPECT_EQ(TableUtils::maxKey(std::map<int, int>{{5, 0}, {2, 0}}), 5);
    // The maximum starts at 0, so a map with nothing but negative keys gives 0, the same as an
    // empty one.
    EXPECT_EQ(TableUtils::maxKey(std::map<int, int>{{-3, 0}}), 0);
}

TEST(TableUtils, RemovesValuesClosingTheGaps) {
    Value list = ints({1, 2, 1, 1});
    // The two ones side by side matter: after a removal the next element moves into the gap and
    // must still be looked at. The return value is the number removed.
    EXPECT_EQ(TableUtils::removebyvalue(list, Value(1), true), 3);
    EXPECT_EQ(list, ints({2}));
    list = ints({1, 2, 1, 1});
    // Without the flag only the first match goes, as with removeValue below.
    EXPECT_EQ(TableUtils::removebyvalue(list, Value(1)), 1);
    EXPECT_EQ(list, ints({2, 1, 1}));
    TableUtils::removeValue(list, Value(1));
    EXPECT_EQ(list, ints({2, 1}));
    TableUtils::removeValue(list, Value(7));
    EXPECT_EQ(list, ints({2, 1}));
}

TEST(TableUtils, CopiesIntoAndMerges) {
    Value list = ints({1, 2, 3});
    // Elements are written over the old ones from the given index, with no shifting: 9 replaces
    // the 2. Without an index they are appended.
    TableUtils::insertto(list, ints({9}), 1);
    EXPECT_EQ(list, ints({1, 9, 3}));
    list = ints({1, 2, 3});
    TableUtils::insertto(list, ints({9}), std::nullopt);
    EXPECT_EQ(list, ints({1, 2, 3, 9}));
    // Index 3 holds the 9 added above; the 7 overwrites it and the 8 extends the list.
    TableUtils::insertto(list, ints({7, 8}), 3);
    EXPECT_EQ(list, ints({1, 2, 3, 7, 8}));

    // A map contributes its values, and its keys are dropped.
    TableUtils::addAll(list, Value::map({{"x", 6}}));
    EXPECT_EQ(list, ints({1, 2, 3, 7, 8, 6}));

    Value dst = Value::map({{"a", 1}, {"b", 2}});
    // On a shared key the source wins, so "b" becomes 3.
    TableUtils::merge(dst, Value::map({{"b", 3}, {"c", 4}}));
    EXPECT_EQ(dst, Value::map({{"a", 1}, {"b", 3}, {"c", 4}}));
}

TEST(TableUtils, MapsWalksAndFiltersInPlace) {
    Value m = Value::map({{"a", 1}, {"b", 2}, {"c", 3}});
    // The callback receives the value first and the key second, and its result replaces the value
    // under the same key.
    TableUtils::map(m, [](const Value& v, const Value&) { return Value(v.asInt() * 10); });
    EXPECT_EQ(m, Value::map({{"a", 10}, {"b", 20}, {"c", 30}}));
    std::string keys;
    TableUtils::walk(m, [&](const Value&, const Value& k) { keys += k.asText(); });
    EXPECT_EQ(keys, "abc");
    // A false result drops the entry from a map together with its key.
    TableUtils::filter(m, [](const Value& v, const Value&) { return Value(v.asInt() != 20); });
    EXPECT_EQ(m, Value::map({{"a", 10}, {"c", 30}}));

    // A list keeps its places: a filtered element leaves a null behind.
    Value list = ints({1, 2, 3});
    // The callback returns null for the 2, which rejects the element just as false does.
    TableUtils::filter(
        list, [](const Value& v, const Value&) { return v.asInt() == 2 ? Value() : Value(true); });
    EXPECT_EQ(list, Value::list({1, nullptr, 3}));
}

TEST(TableUtils, UniqueKeepsTheFirstMet) {
    Value list = ints({3, 1, 3, 2, 1});
    // The flag asks for a list without gaps; the map below keeps the keys of the entries that
    // stay.
    EXPECT_EQ(TableUtils::unique(list, true), ints({3, 1, 2}));
    Value m = Value::map({{"x", 1}, {"y", 1}, {"z", 2}});
    EXPECT_EQ(TableUtils::unique(m), Value::map({{"x", 1}, {"z", 2}}));
}

// The textbook form of the sort, recursing on both sides, as the order to match.
void recursiveQuicksort(std::vector<Value>& l, std::ptrdiff_t lo, std::ptrdiff_t hi,
                        const TableUtils::Less& less) {
    // Both bounds are inclusive. A pivot that ends up at lo makes the left range lo..lo - 1, which
    // stops here.
    if (lo >= hi) return;
    // The first element is the pivot. It is parked at hi so that it stays put while the loop
    // swaps.
    std::swap(l[static_cast<std::size_t>(lo)], l[static_cast<std::size_t>(hi)]);
    std::ptrdiff_t store = lo;
    for (std::ptrdiff_t i = lo; i < hi; ++i) {
        // Everything before store is less than the pivot. The test is strict, so items equal to
        // the pivot end up on its right.
        if (less(l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(hi)])) {
            std::swap(l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(store++)]);
        }
    }
    std::swap(l[static_cast<std::size_t>(store)], l[static_cast<std::size_t>(hi)]);
    recursiveQuicksort(l, lo, store - 1, less);
    recursiveQuicksort(l, store + 1, hi, less);
}

// Looks at "k" alone, so items with different tags can compare equal.
TableUtils::Less byKey = [](const Value& a, const Value& b) {
    return a["k"].asInt() < b["k"].asInt();
};

TEST(TableUtils, QuicksortGivesTheOrderOfThePlainRecursiveSort) {
    // A fixed seed gives the same items in every run.
    std::mt19937 random(7);
    Value list = Value::list();
    for (int i = 0; i < 300; ++i)
        list.push(Value::map({{"k", static_cast<int>(random() % 20)}, {"tag", i}}));
    // Copied before the sort, as quicksort reorders the list in place.
    std::vector<Value> expected = list.items();
    recursiveQuicksort(expected, 0, 299, byKey);

    TableUtils::quicksort(list, 0, 299, byKey);
    ASSERT_EQ(list.size(), 300u);
    // With 20 keys for 300 items many are equal, and comparing storage shows whether those too
    // stand where the model puts them.
    for (std::size_t i = 0; i < 300; ++i) EXPECT_TRUE(list.at(i).sameStorage(expected[i])) << i;

    // A partial range leaves the rest alone.
    Value part = ints({5, 4, 3, 2, 1});
    // Indexes 1 to 3 inclusive: 4, 3, 2 become 2, 3, 4, and the 5 and 1 outside stay.
    TableUtils::quicksort(part, 1, 3,
                          [](const Value& a, const Value& b) { return a.asInt() < b.asInt(); });
    EXPECT_EQ(part, ints({5, 2, 3, 4, 1}));
}

TEST(TableUtils, QuicksortOfOrderedOrEqualItemsGivesTheOrderOfThePlainRecursiveSort) {
    struct Case {
        const char* name;
        int (*key)(int i);  // of the i-th of 1,000 items
    };
    // Orders that split badly with the first element as pivot: on sorted or equal items one side
    // of each split is empty, so the model recurses about once per item.
    const Case cases[] = {
        {"sorted", [](int i) { return i; }},
        {"reversed", [](int i) { return -i; }},
        {"equal", [](int) { return 7; }},
        {"sorted in pairs", [](int i) { return i / 2; }},
        {"reversed in pairs", [](int i) { return -(i / 2); }},
        {"sorted, last one first", [](int i) { return i == 999 ? -1 : i; }},
        {"reversed around a bump", [](int i) { return i == 500 ? 2000 : -i; }},
    };
    for (const Case& c : cases) {
        Value list = Value::list();
        for (int i = 0; i < 1000; ++i) list.push(Value::map({{"k", c.key(i)}, {"tag", i}}));
        std::vector<Value> expected = list.items();
        recursiveQuicksort(expected, 0, 999, byKey);
        TableUtils::quicksort(list, 0, 999, byKey);
        ASSERT_EQ(list.size(), 1000u) << c.name;
        for (std::size_t i = 0; i < 1000; ++i) {
            // Stops at the first difference, since one misplaced item tends to shift many after
            // it.
            ASSERT_TRUE(list.at(i).sameStorage(expected[i])) << c.name << " at " << i;
        }
    }
}

// Has the signature pthread_create asks for. The argument points to the starter's bool, which
// outlives the thread because the starter joins it.
void* sortSortedItems(void* out) {
    Value list = Value::list();
    for (int i = 0; i < 5000; ++i) list.push(Value::map({{"k", i}}));
    TableUtils::quicksort(list, 0, 4999, byKey);
    // The size is checked first so that the loop stays within the list.
    bool ordered = list.size() == 5000;
    for (std::size_t i = 0; ordered && i < 5000; ++i)
        ordered = list.at(i)["k"].asInt() == static_cast<int64_t>(i);
    *static_cast<bool*>(out) = ordered;
    return nullptr;
}

TEST(TableUtils, QuicksortOfSortedItemsFitsInASmallStack) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Has to succeed, because a larger default stack would let deep recursion pass. 64 KiB over
    // 5000 items leaves about 13 bytes each, too little for one call frame per item.
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 64 * 1024), 0);
    bool ordered = false;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, sortSortedItems, &ordered), 0);
    // The result may be read only after the join.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_TRUE(ordered);
}

TEST(TableUtils, ShuffleKeepsTheElements) {
    Value list = ints({1, 2, 3, 4, 5, 6});
    std::mt19937 random(1);
    TableUtils::shuffleList(list, random);
    std::vector<int64_t> sorted;
    for (const Value& v : list.items()) sorted.push_back(v.asInt());
    // Sorting the result shows that nothing was lost or doubled, and leaves the shuffled order
    // itself open.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
}

TEST(TableUtils, PrintsATreeWithBackReferences) {
    Value t = Value::map({{"a", 1}, {"b", Value::map({{"c", 2}, {"d", 3}})}});
    EXPECT_EQ(TableUtils::treeText(t), "+a [1]\n+b+c [2]\n  +d [3]");

    // With "b" first, its children are led by "| " because a sibling follows. In the text above
    // "b" came last and blanks stood there instead.
    Value first = Value::map({{"b", Value::map({{"c", 2}, {"d", 3}})}, {"a", 1}});
    EXPECT_EQ(TableUtils::treeText(first), "+b+c [2]\n| +d [3]\n+a [1]");

    // A container met a second time prints as the path where it was first met: "{.}" for the root
    // and "{.one}" for the shared record. This also ends the walk on a cycle. An empty map prints
    // its key alone.
    Value self = Value::map({{"e", Value::map()}});
    self.set("self", self);
    Value shared = Value::map({{"x", true}});
    self.set("one", shared);
    self.set("two", shared);
    EXPECT_EQ(TableUtils::treeText(self), "+e\n+self {.}\n+one+x [true]\n+two {.one}");
    self.erase("self");  // the cycle would outlive the test

    testsupport::LogCapture log;
    TableUtils::print_r(t);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "+b+c [2]\n  +d [3]"));
}

}  // namespace
