#pragma once
// Free lists of memory blocks by size, for objects made and freed by the
// thousand on the main thread (nodes, sprites). A released block waits on its
// size's list for the next object of that size instead of going back to the
// system allocator, whose free of a cold block reads its neighbours to merge
// them: a third of dropping a map's march lines went there.
//
// Sizes are rounded up to GRAIN bytes; a block of more than LARGEST bytes,
// and one that would take the bytes held past the pool's cap, goes straight
// back to the system allocator. The pool frees what it holds when it goes.
// Not thread-safe: main thread only, like Ref's counts.
#include <array>
#include <cstddef>

namespace engine {

class BlockPool {
public:
    static constexpr std::size_t GRAIN = 16;
    static constexpr std::size_t LARGEST = 1024;

    explicit BlockPool(std::size_t capBytes) : _cap(capBytes) {}
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // At least `size` bytes, aligned for any object.
    void* allocate(std::size_t size);
    // `size` is the one the block was allocated with.
    void release(void* block, std::size_t size) noexcept;
    // What waits on the lists.
    std::size_t heldBytes() const { return _held; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // A block holds at least the free list's link.
    static std::size_t classOf(std::size_t size) { return size == 0 ? 1 : (size + GRAIN - 1) / GRAIN; }

    std::array<FreeBlock*, LARGEST / GRAIN + 1> _lists{};
    std::size_t _cap;
    std::size_t _held = 0;
};

}  // namespace engine
