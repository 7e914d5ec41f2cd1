#pragma once
// Timeline effect files by path, each read and checked once into the
// description every effect made from it is built from, until the cache is
// dropped as a whole (a game state does so when it ends, with the other
// caches; effects already made keep their nodes). A file that cannot be read
// or does not follow the format is not remembered. The client (or a test) makes one next to
// its director; the one made last and not yet destroyed in the director's
// context is TimelineCache::current(), which TimelineReader reads through.
#include <map>
#include <string>

#include "engine/anim/TimelineDescription.h"
#include "engine/core/EngineContext.h"

namespace engine {

class TimelineCache {
public:
    TimelineCache() = default;
    TimelineCache(const TimelineCache&) = delete;
    TimelineCache& operator=(const TimelineCache&) = delete;

    static TimelineCache* current();

    // The file's description, or null when it was not kept. It stays where it
    // is until the cache is cleared, whatever else is kept meanwhile.
    const TimelineDescription* find(const std::string& path) const;
    const TimelineDescription& keep(const std::string& path, TimelineDescription description) {
        return _descriptions.insert_or_assign(path, std::move(description)).first->second;
    }
    void clear() { _descriptions.clear(); }
    std::size_t size() const { return _descriptions.size(); }

private:
    std::map<std::string, TimelineDescription> _descriptions;
    ContextMember<TimelineCache> _member{this};
};

}  // namespace engine
