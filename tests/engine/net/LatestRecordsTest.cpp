// The test servers' record of their latest messages: whatever the stream's
// length and however the number kept changes on the way, what is left is the
// latest records, oldest first.
#include "support/LatestRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// One call of push: the record, and how many to keep from that call on.
struct Push {
    int record;
    std::size_t keep;
};

// Both ends are included: stream(1, 3, 5) pushes 1, 2 and 3, keeping five.
std::vector<Push> stream(int from, int to, std::size_t keep) {
    std::vector<Push> pushes;
    for (int record = from; record <= to; ++record) pushes.push_back({record, keep});
    return pushes;
}

// Joins two streams so that the number kept can change midway.
std::vector<Push> operator+(std::vector<Push> a, const std::vector<Push>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Growing can't bring back what was dropped. After 1 to 7 with three kept, 5, 6, 7 are left;
// pushing 8 and 9 with five kept gives 5 to 9. Shrinking drops the oldest at once: 3 to 7, then 8
// with two kept, leaves 7, 8.
TEST(LatestRecordsTest, KeepsTheLatestOldestFirst) {
    const struct {
        const char* label;
        std::vector<Push> pushes;
        std::vector<int> kept;
    } cases[] = {
        {"nothing yet", {}, {}},
        {"fewer than kept", stream(1, 3, 5), {1, 2, 3}},
        {"exactly full", stream(1, 5, 5), {1, 2, 3, 4, 5}},
        {"one past full", stream(1, 6, 5), {2, 3, 4, 5, 6}},
        {"many times round", stream(1, 23, 5), {19, 20, 21, 22, 23}},
        {"fewer kept after a wrap", stream(1, 7, 5) + stream(8, 8, 2), {7, 8}},
        {"more kept after a wrap", stream(1, 7, 3) + stream(8, 9, 5), {5, 6, 7, 8, 9}},
        {"more kept, then round again", stream(1, 7, 3) + stream(8, 13, 4), {10, 11, 12, 13}},
        {"none kept", stream(1, 4, 3) + stream(5, 5, 0), {}},
        {"kept again after none", stream(1, 4, 0) + stream(5, 6, 3), {5, 6}},
    };
    for (const auto& c : cases) {
        testsupport::LatestRecords<int> records;
        for (const Push& p : c.pushes) records.push(p.record, p.keep);
        EXPECT_EQ(records.inOrder(), c.kept) << c.label;
        EXPECT_EQ(records.size(), c.kept.size()) << c.label;
    }
}

}  // namespace
