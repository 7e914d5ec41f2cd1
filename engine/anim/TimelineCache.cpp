#include "engine/anim/TimelineCache.h"

namespace engine {

TimelineCache* TimelineCache::current() { return ContextMember<TimelineCache>::current(); }

const Value* TimelineCache::find(const std::string& path) const {
    auto it = _documents.find(path);
    return it == _documents.end() ? nullptr : &it->second;
}

}  // namespace engine
