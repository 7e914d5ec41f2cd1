/*
 * Looks up already checked effect descriptions by path; a miss gives null and reads no file.
 */
#include "engine/anim/TimelineCache.h"

namespace engine {

TimelineCache* TimelineCache::current() { return ContextMember<TimelineCache>::current(); }

const TimelineDescription* TimelineCache::find(const std::string& path) const {
    auto it = _descriptions.find(path);
    return it == _descriptions.end() ? nullptr : &it->second;
}

}  // namespace engine
