#include "engine/core/BlockPool.h"

#include <new>
#include <utility>

namespace engine {

BlockPool::~BlockPool() {
    for (FreeBlock*& list : _lists) {
        while (list) ::operator delete(std::exchange(list, list->next));
    }
}

void* BlockPool::allocate(std::size_t size) {
    if (size > LARGEST) return ::operator new(size);
    const std::size_t c = classOf(size);
    if (FreeBlock* block = _lists[c]) {
        _lists[c] = block->next;
        _held -= c * GRAIN;
        return block;
    }
    // The whole class's size, so that the block serves any size of it later.
    return ::operator new(c * GRAIN);
}

void BlockPool::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = classOf(size);
    if (size > LARGEST || _held + c * GRAIN > _cap) {
        ::operator delete(block);
        return;
    }
    _lists[c] = new (block) FreeBlock{_lists[c]};
    _held += c * GRAIN;
}

}  // namespace engine
