#pragma once
// Parsed skeletons by file pair: each skeleton is parsed once and shared by
// every instance made from it, until the cache is dropped as a whole (a game
// state does so when it ends; live instances keep their data). The client
// (or a test) makes one next to its director; the one made last and not yet
// destroyed in the director's context is SkeletonCache::current().
#include <map>
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class FileUtils;

class SkeletonCache {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 8u << 20;

    explicit SkeletonCache(const FileUtils& files);
    SkeletonCache(const SkeletonCache&) = delete;
    SkeletonCache& operator=(const SkeletonCache&) = delete;

    static SkeletonCache* current();

    // The shared data of the pair; null (one logged line) when either file is
    // missing or not in the format. A failure is not remembered.
    RefPtr<SkeletonData> getData(const std::string& skeletonFile, const std::string& atlasFile);
    // A new instance sharing the pair's data; null when the data cannot be had.
    RefPtr<SkeletonAnimation> createSkeleton(const std::string& skeletonFile,
                                             const std::string& atlasFile);
    bool isLoaded(const std::string& skeletonFile, const std::string& atlasFile) const;
    void clear() { _data.clear(); }
    std::size_t size() const { return _data.size(); }
    // How many pairs have been parsed since the cache was made.
    std::size_t parseCount() const { return _parses; }

private:
    const FileUtils& _files;
    std::map<std::string, RefPtr<SkeletonData>> _data;
    std::size_t _parses = 0;
    ContextMember<SkeletonCache> _member{this};
};

}  // namespace engine
