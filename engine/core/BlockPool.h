#pragma once
// Free lists of memory blocks by size, for objects made and freed by the
// thousand on the main thread (nodes, sprites). A released block waits on its
// size's list for the next object of that size instead of going back to the
// system allocator, whose free of a cold block reads its neighbours to merge
// them: a third of dropping a map's march lines went there.
//
// New blocks are cut one after another from a region of the pool's cap,
// reserved at once and asked of the system in huge pages: objects made
// together lie together, with no allocator's header between them, and a
// walk over thousands of them misses the address cache a few times instead
// of once a page. Sizes are rounded up to GRAIN bytes; a block of more than
// LARGEST bytes, and any once the region is used up, comes from the system
// allocator and goes straight back to it. Not thread-safe: main thread only,
// like Ref's counts.
#include <array>
#include <cstddef>

namespace engine {

class BlockPool {
public:
    static constexpr std::size_t GRAIN = 16;
    static constexpr std::size_t LARGEST = 1024;

    // A cap of 0 reserves no region: every block is the system allocator's.
    explicit BlockPool(std::size_t capBytes);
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
    bool inRegion(const void* block) const { return block >= _begin && block < _end; }

    std::array<FreeBlock*, LARGEST / GRAIN + 1> _lists{};
    std::size_t _held = 0;
    // The region: cut up to _next.
    char* _begin = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
};

}  // namespace engine
