/*
 * Checks the pools of reusable list items that utils keeps for each ListView, and the moving of an
 * item within a list. An item goes in with a push for its list, plain or custom, and comes back
 * from pop() as a name, or "none" when nothing is there. The pools hold references of their own
 * until finalize() ends the state, so reference counts and weak references tell whether an item is
 * held once, held twice or dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "engine/ui/ListView.h"

namespace {

using engine::RefPtr;
using engine::Widget;

class ComponentUtilsPoolTest : public frameworktest::UiKitFixture {
protected:
    RefPtr<Widget> item(const std::string& name) {
        auto w = Widget::create();
        w->setName(name);
        return w;
    }
    std::string pop(engine::ListView* list, bool custom = false) {
        Widget* w = utils->popListViewItemPool(list, custom);
        return w ? w->getName() : "none";
    }

    RefPtr<engine::ListView> list = engine::ListView::create();
    RefPtr<engine::ListView> other = engine::ListView::create();
};

TEST_F(ComponentUtilsPoolTest, PoolsGiveTheOldestItemFirstAndOnlyOfTheirKind) {
    // The RefPtr that item() returns dies at the end of this statement, so the later pops reach
    // live widgets only because the pool holds them.
    for (const char* name : {"A", "B", "C"}) utils->pushListViewItemPool(list.get(), item(name).get());
    utils->pushListViewItemPool(list.get(), item("T").get(), true);
    EXPECT_EQ(utils->getListViewItemPoolNum(list.get()), 3u);
    EXPECT_EQ(pop(list.get()), "A");
    EXPECT_EQ(pop(list.get()), "B");
    EXPECT_EQ(pop(list.get()), "C");
    EXPECT_EQ(pop(list.get()), "none");
    EXPECT_EQ(pop(list.get(), true), "T");

    // A plain pool but never a custom one; no pool at all.
    utils->pushListViewItemPool(other.get(), item("D").get());
    EXPECT_EQ(pop(other.get(), true), "none");
    auto bare = engine::ListView::create();
    EXPECT_EQ(pop(bare.get()), "none");
    EXPECT_EQ(pop(bare.get(), true), "none");
    EXPECT_EQ(utils->getListViewItemPoolNum(bare.get()), 0u);
}

TEST_F(ComponentUtilsPoolTest, PooledItemsAndTemplatesLiveUntilTheStateEndsAndAreReleasedOnce) {
    engine::WeakRef<Widget> pooled, model, ofReleasedList;
    {
        auto a = item("A");
        pooled = a.get();
        utils->pushListViewItemPool(list.get(), a.get());
        ASSERT_EQ(pop(list.get()), "A");
        // Pushing the same item a second time must not add a second reference, which the count
        // further down would show.
        utils->pushListViewItemPool(list.get(), a.get());
        auto m = item("model");
        model = m.get();
        utils->insertListViewModel(m.get());
        auto b = item("B");
        ofReleasedList = b.get();
        utils->pushListViewItemPool(other.get(), b.get());
    }
    other = nullptr;
    engine::Graveyard::sweep();
    // Taken back or not, and with its list gone, each item is still held.
    ASSERT_FALSE(pooled.expired());
    ASSERT_FALSE(model.expired());
    ASSERT_FALSE(ofReleasedList.expired());
    RefPtr<Widget> keep(pooled.get());
    // One reference is keep and the other is the one utils holds, despite two pushes and a pop.
    EXPECT_EQ(keep->referenceCount(), 2);

    utils->finalize();
    EXPECT_EQ(keep->referenceCount(), 1);
    // A repeated finalize() has nothing left to release; a second release here would take away the
    // reference that keep owns.
    utils->finalize();
    EXPECT_EQ(keep->referenceCount(), 1);
    EXPECT_EQ(pop(list.get()), "none");
    keep = nullptr;
    engine::Graveyard::sweep();
    EXPECT_TRUE(pooled.expired());
    EXPECT_TRUE(model.expired());
    EXPECT_TRUE(ofReleasedList.expired());
}

TEST_F(ComponentUtilsPoolTest, AnItemPooledInALaterStateIsHeldAgain) {
    auto a = item("A");
    utils->pushListViewItemPool(list.get(), a.get());
    utils->finalize();
    utils->pushListViewItemPool(list.get(), a.get());
    // The earlier finalize() must also forget that the item was held, or this push would add no
    // reference and leave only the one of a.
    EXPECT_EQ(a->referenceCount(), 2);
}

TEST_F(ComponentUtilsPoolTest, SetListViewItemIndexMovesOneItem) {
    for (const char* name : {"r0", "r1", "r2"}) list->pushBackCustomItem(item(name));
    auto names = [&] {
        std::string out;
        for (const auto& w : list->getItems()) out += w->getName() + " ";
        return out;
    };
    // Equal source and target indexes move nothing and give a null result.
    EXPECT_EQ(utils->setListViewItemIndex(list.get(), 1, 1), nullptr);
    EXPECT_EQ(names(), "r0 r1 r2 ");
    Widget* moved = utils->setListViewItemIndex(list.get(), 0, 2);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->getName(), "r0");
    EXPECT_EQ(names(), "r1 r2 r0 ");
    utils->setListViewItemIndex(list.get(), 2, 0);
    EXPECT_EQ(names(), "r0 r1 r2 ");
}

}  // namespace
