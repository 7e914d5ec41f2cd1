/*
 * Serves a small block from the first source that has one: its class's free list, the uncut rest
 * of the region, the system allocator. release tells region blocks from the others by address
 * alone.
 */
#include "engine/core/BlockPool.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace engine {

BlockPool::BlockPool(std::size_t capBytes) {
    if (capBytes == 0) return;
    // Only the pages touched are ever resident.
    void* region = mmap(nullptr, capBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) return;
    madvise(region, capBytes, MADV_HUGEPAGE);  // a hint: small pages serve as well
    _begin = _next = static_cast<char*>(region);
    _end = _begin + capBytes;
}

BlockPool::~BlockPool() {
    if (_begin) munmap(_begin, static_cast<std::size_t>(_end - _begin));
}

void* BlockPool::allocate(std::size_t size) {
    if (size > LARGEST) return ::operator new(size);
    // A request of 20 bytes is class 2 and takes 32.
    const std::size_t bytes = classOf(size) * GRAIN;
    if (FreeBlock* block = _lists[classOf(size)]) {
        _lists[classOf(size)] = block->next;
        _held -= bytes;
        return block;
    }
    // Without a region both pointers are null, so the room is 0 and this falls through.
    if (static_cast<std::size_t>(_end - _next) >= bytes) return std::exchange(_next, _next + bytes);
    return ::operator new(size);
}

void BlockPool::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!inRegion(block)) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(size);
    // The link lives inside the freed block, so the list needs no memory of its own.
    _lists[c] = new (block) FreeBlock{_lists[c]};
    _held += c * GRAIN;
}

}  // namespace engine
