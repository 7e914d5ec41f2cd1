#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

using engine::BlockPool;

TEST(BlockPoolTest, AReleasedBlockServesTheNextAllocationOfItsSizeClassOnly) {
    struct Case {
        std::size_t released, asked;
        bool reused;
    };
    const Case cases[] = {
        {312, 312, true},   // the same object again
        {312, 305, true},   // another size of the same 16-byte class
        {312, 320, true},   // the class's top size
        {312, 321, false},  // the next class: it would overflow the block
        {312, 296, false},  // the class below: its blocks are smaller
        {1, 16, true},      // the smallest class holds a free-list link
        {0, 8, true},       // as does an empty object's block
        {BlockPool::LARGEST, BlockPool::LARGEST, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.released << " then " << c.asked);
        BlockPool pool(1 << 20);
        void* block = pool.allocate(c.released);
        pool.release(block, c.released);
        void* next = pool.allocate(c.asked);
        EXPECT_EQ(next == block, c.reused);
        // The whole size asked for is writable (ASan checks the block's bounds).
        std::memset(next, 0xab, c.asked);
        pool.release(next, c.asked);
    }
}

TEST(BlockPoolTest, HoldsNoMoreThanItsCapNorABlockLargerThanItsLargestAndHandsOutTheLastFirst) {
    constexpr std::size_t SIZE = 100;  // a class of 112 bytes
    BlockPool pool(3 * 112);
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i) blocks.push_back(pool.allocate(SIZE));
    for (void* b : blocks) pool.release(b, SIZE);
    // The first three fit; the other two went back to the system allocator.
    EXPECT_EQ(pool.heldBytes(), 3 * 112u);
    for (int i = 2; i >= 0; --i) EXPECT_EQ(pool.allocate(SIZE), blocks[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pool.heldBytes(), 0u);
    for (int i = 0; i < 3; ++i) pool.release(blocks[static_cast<std::size_t>(i)], SIZE);

    BlockPool roomy(1 << 20);
    roomy.release(roomy.allocate(BlockPool::LARGEST + 1), BlockPool::LARGEST + 1);
    EXPECT_EQ(roomy.heldBytes(), 0u);
}

}  // namespace
