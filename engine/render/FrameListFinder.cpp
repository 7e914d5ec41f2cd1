/*
 * Looks a frame up in its cache and, on a miss, loads the list named by the finder registered for
 * that cache. The finders sit in one static map keyed by the cache's address, where an entry stays
 * until a null finder removes it.
 */
#include "engine/render/FrameListFinder.h"

#include <map>

namespace engine {
namespace {

std::map<const SpriteFrameCache*, FrameListFinder>& finders() {
    static std::map<const SpriteFrameCache*, FrameListFinder> byCache;
    return byCache;
}

}  // namespace

void setFrameListFinder(SpriteFrameCache& cache, FrameListFinder finder) {
    if (finder) {
        finders()[&cache] = std::move(finder);
    } else {
        finders().erase(&cache);
    }
}

RefPtr<SpriteFrame> findSpriteFrame(SpriteFrameCache& cache, const std::string& name) {
    if (auto frame = cache.getSpriteFrameByName(name)) return frame;
    auto it = finders().find(&cache);
    if (it == finders().end()) return nullptr;
    const std::string plist = it->second(name);
    // A list already loaded ends the search, so repeated misses do not read it again.
    if (plist.empty() || cache.isSpriteFramesWithFileLoaded(plist) ||
        !cache.addSpriteFramesWithFile(plist))
        return nullptr;
    return cache.getSpriteFrameByName(name);
}

}  // namespace engine
