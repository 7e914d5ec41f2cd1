#pragma once
// Parsed timeline effect files by path: each file is read and parsed once and
// every effect made from it is built from that description, until the cache
// is dropped as a whole (a game state does so when it ends, with the other
// caches; effects already made keep their nodes). A file that cannot be read
// or is not JSON is not remembered. The client (or a test) makes one next to
// its director; the one made last and not yet destroyed in the director's
// context is TimelineCache::current(), which TimelineReader reads through.
#include <map>
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/core/Value.h"

namespace engine {

class TimelineCache {
public:
    TimelineCache() = default;
    TimelineCache(const TimelineCache&) = delete;
    TimelineCache& operator=(const TimelineCache&) = delete;

    static TimelineCache* current();

    // The file's parsed document, or null when it was not kept.
    const Value* find(const std::string& path) const;
    void keep(const std::string& path, Value document) { _documents[path] = std::move(document); }
    void clear() { _documents.clear(); }
    std::size_t size() const { return _documents.size(); }

private:
    std::map<std::string, Value> _documents;
    ContextMember<TimelineCache> _member{this};
};

}  // namespace engine
