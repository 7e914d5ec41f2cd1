/*
 * Checks delayed destruction of reference-counted objects. A count that reaches zero only puts the
 * object in the Graveyard; sweep destroys it, unless it has been retained again by then. Tracked
 * objects write their ids to a shared list on destruction, which shows when and in what order they
 * went, while the live counts include buried objects.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Graveyard;
using engine::Ref;
using engine::RefPtr;

// Records its destruction; may hold another object, like a parent its child.
class Tracked : public Ref {
public:
    Tracked(std::vector<int>& log, int id) : Ref("Tracked"), _log(log), _id(id) {}
    // Runs before the held member is released, so a parent's id is logged ahead of its child's.
    ~Tracked() override { _log.push_back(_id); }
    RefPtr<Tracked> held;

private:
    // A reference to the fixture's list, which must outlive the object; the sweep in TearDown
    // ensures that for objects still buried when a test ends.
    std::vector<int>& _log;
    int _id;
};

class GraveyardTest : public ::testing::Test {
protected:
    void TearDown() override {
        Graveyard::sweep();
        EXPECT_EQ(engine::live::count("Tracked"), 0u);
    }
    std::vector<int> freed;
};

TEST_F(GraveyardTest, ReleaseToZeroWaitsForTheSweep) {
    RefPtr<Tracked> a = engine::make<Tracked>(freed, 1);
    engine::WeakRef<Tracked> weak(a.get());
    EXPECT_EQ(a->referenceCount(), 1);
    a = nullptr;
    EXPECT_TRUE(freed.empty());
    // A weak reference expires with the destruction, not with the last release, so it still
    // reaches a buried object.
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(Graveyard::pending(), 1u);
    Graveyard::sweep();
    EXPECT_EQ(freed, std::vector<int>{1});
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Graveyard::pending(), 0u);
}

TEST_F(GraveyardTest, SweepAlsoFreesWhatTheFreedObjectsRelease) {
    RefPtr<Tracked> parent = engine::make<Tracked>(freed, 1);
    parent->held = engine::make<Tracked>(freed, 2);
    parent->held->held = engine::make<Tracked>(freed, 3);
    parent = nullptr;
    // Destroying 1 releases 2, which buries it during the sweep, and 2 does the same to 3. One
    // call must keep going until nothing is left, giving the order 1, 2, 3.
    Graveyard::sweep();
    EXPECT_EQ(freed, (std::vector<int>{1, 2, 3}));
}

TEST_F(GraveyardTest, AnObjectRetainedAgainBeforeTheSweepLivesOn) {
    RefPtr<Tracked> a = engine::make<Tracked>(freed, 1);
    Tracked* raw = a.get();
    a = nullptr;                 // buried
    // Using raw is valid here because the object is buried but not yet destroyed; after a sweep it
    // would dangle.
    RefPtr<Tracked> again(raw);  // picked up again in the same frame (re-parented)
    Graveyard::sweep();
    EXPECT_TRUE(freed.empty());
    again = nullptr;  // buried a second time: freed once
    Graveyard::sweep();
    EXPECT_EQ(freed, std::vector<int>{1});
}

TEST_F(GraveyardTest, LiveCountsPerKind) {
    // Other kinds may already be alive in the process, so totals are compared with this starting
    // value and not with zero.
    std::size_t before = engine::live::total();
    RefPtr<Tracked> a = engine::make<Tracked>(freed, 1);
    RefPtr<Tracked> b = engine::make<Tracked>(freed, 2);
    EXPECT_EQ(engine::live::count("Tracked"), 2u);
    EXPECT_EQ(engine::live::total(), before + 2);
    auto kinds = engine::live::snapshot();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(),
                        std::make_pair(std::string("Tracked"), std::size_t(2))),
              kinds.end());
    a = nullptr;
    EXPECT_EQ(engine::live::count("Tracked"), 2u);  // buried is still alive
    Graveyard::sweep();
    EXPECT_EQ(engine::live::count("Tracked"), 1u);
    b = nullptr;
    Graveyard::sweep();
    EXPECT_EQ(engine::live::count("Tracked"), 0u);
    EXPECT_EQ(engine::live::total(), before);
    kinds = engine::live::snapshot();
    EXPECT_TRUE(std::none_of(kinds.begin(), kinds.end(), [](const auto& kind) {
        return kind.first == "Tracked";
    })) << "a kind with none alive is not listed";
}

}  // namespace
