#include "engine/core/Ref.h"

#include "engine/core/BlockPool.h"
#include "engine/core/Prefetch.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace engine {

namespace {

// Main-thread state: references are taken and dropped by game code only. A
// kind's entry stays once made (at zero when none is alive), so that objects
// can keep a pointer to it.
std::map<std::string, std::size_t, std::less<>>& liveCounts() {
    static std::map<std::string, std::size_t, std::less<>> counts;
    return counts;
}

// What waits to be freed, and the buffer the sweep takes it out with. A
// sweep of many objects buries as many again (children, frames) while it
// frees, so the two buffers trade places and keep their capacity from round
// to round and frame to frame: a list grown afresh each time is reallocated
// over and over, and each large allocation among that many small frees makes
// the allocator consolidate them all.
struct Graves {
    std::vector<const Ref*> buried;
    std::vector<const Ref*> spare;
};

Graves& graves() {
    static Graves g;
    // What is still buried when the process ends (no director swept it) is freed
    // then; registered after `g` exists, so it runs before that goes.
    static const bool sweepAtExit = std::atexit([] { Graveyard::sweep(); }) == 0;
    (void)sweepAtExit;
    return g;
}

std::vector<const Ref*>& buried() { return graves().buried; }

constexpr std::size_t SWEEP_PREFETCH_AHEAD = 8;
// A sprite's size: its destruction reads fields from its first line to its last.
constexpr std::size_t SWEEP_PREFETCH_BYTES = 384;

// Room for the nodes of 800 march lines (their 19,000 dots take 7 MB) beside
// a screen's own. Under AddressSanitizer nothing is pooled, so that a freed
// object waits in the sanitizer's quarantine and a use of it is still caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GC_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(GC_ADDRESS_SANITIZER)
constexpr std::size_t POOLED_BYTES = 0;
#else
constexpr std::size_t POOLED_BYTES = 16 << 20;
#endif

// Never destroyed: objects still buried when the process ends are freed by
// an exit handler that may run after a static pool would have gone.
BlockPool& blocks() {
    static BlockPool* const pool = new BlockPool(POOLED_BYTES);
    return *pool;
}

}  // namespace

void* Ref::operator new(std::size_t size) { return blocks().allocate(size); }

void Ref::operator delete(void* block, std::size_t size) noexcept { blocks().release(block, size); }

Ref::Ref(std::string kind) : _live(&*liveCounts().try_emplace(std::move(kind)).first) {
    ++_live->second;
}

Ref::~Ref() {
    if (_life) _life->object = nullptr;
    if (_buried) {  // deleted by its owner while waiting: the graveyard must forget it
        auto& objects = buried();
        std::erase(objects, this);
    }
    --_live->second;
}

void Ref::release() const {
    if (--_refs == 0) Graveyard::bury(this);
}

void Graveyard::bury(const Ref* ref) {
    if (!ref || ref->_buried) return;
    ref->_buried = true;
    buried().push_back(ref);
}

void Graveyard::sweep() {
    Graves& g = graves();
    while (!g.buried.empty()) {
        std::vector<const Ref*> batch = std::exchange(g.buried, std::move(g.spare));
        g.buried.clear();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // Buried objects lie cold: asking for the ones a few places on now
            // overlaps their cache misses with this delete.
            if (i + SWEEP_PREFETCH_AHEAD < batch.size())
                prefetchObject(batch[i + SWEEP_PREFETCH_AHEAD], SWEEP_PREFETCH_BYTES);
            const Ref* ref = batch[i];
            ref->_buried = false;
            // Retained again after it was buried (re-parented in the same frame): it lives on.
            if (ref->_refs > 0) continue;
            delete ref;
        }
        batch.clear();
        g.spare = std::move(batch);
    }
}

std::size_t Graveyard::pending() { return buried().size(); }

namespace live {

std::size_t count(const std::string& kind) {
    auto& counts = liveCounts();
    auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
}

std::size_t total() {
    std::size_t sum = 0;
    for (const auto& [kind, n] : liveCounts()) sum += n;
    return sum;
}

std::vector<std::pair<std::string, std::size_t>> snapshot() {
    std::vector<std::pair<std::string, std::size_t>> alive;
    for (const auto& [kind, n] : liveCounts()) {
        if (n) alive.emplace_back(kind, n);
    }
    return alive;
}

}  // namespace live

}  // namespace engine
