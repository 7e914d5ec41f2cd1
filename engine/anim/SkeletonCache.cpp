/*
 * Hands out parsed skeletons by file pair, reading and parsing a pair when it is first asked for.
 * createSkeleton goes through getData, so its instances share one SkeletonData while the pair
 * stays cached. Only a successful parse is stored, which lets a later call try a failed pair
 * again.
 */
#include "engine/anim/SkeletonCache.h"

#include "engine/anim/SkeletonReader.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// The line break keeps pairs apart that would join to the same text, such as "ab" with "c" and "a"
// with "bc".
std::string keyOf(const std::string& skeleton, const std::string& atlas) {
    return skeleton + "\n" + atlas;
}

// Keeps the slash, so a page's file name can be appended directly: "a/b.atlas" gives "a/", and a
// bare name gives "".
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

SkeletonCache::SkeletonCache(const FileUtils& files) : _files(files) {}

SkeletonCache* SkeletonCache::current() { return ContextMember<SkeletonCache>::current(); }

bool SkeletonCache::isLoaded(const std::string& skeletonFile, const std::string& atlasFile) const {
    return _data.count(keyOf(skeletonFile, atlasFile)) != 0;
}

RefPtr<SkeletonData> SkeletonCache::getData(const std::string& skeletonFile,
                                            const std::string& atlasFile) {
    std::string key = keyOf(skeletonFile, atlasFile);
    auto it = _data.find(key);
    if (it != _data.end()) return it->second;
    auto fail = [&](const std::string& why) {
        logError("skeleton " + skeletonFile + ": " + why);
        return RefPtr<SkeletonData>();
    };
    std::string why;
    std::optional<std::string> skeleton = _files.readText(skeletonFile, MAX_FILE_BYTES, &why);
    if (!skeleton) return fail(why);
    std::optional<std::string> atlas = _files.readText(atlasFile, MAX_FILE_BYTES, &why);
    if (!atlas) return fail("atlas " + atlasFile + ": " + why);
    // Counted before the result is known, so a pair with bad content counts too, while an
    // unreadable file does not.
    ++_parses;
    RefPtr<SkeletonData> data = SkeletonReader::read(*skeleton, *atlas, folderOf(atlasFile), &why);
    if (!data) return fail(why);
    _data.emplace(key, data);
    return data;
}

RefPtr<SkeletonAnimation> SkeletonCache::createSkeleton(const std::string& skeletonFile,
                                                        const std::string& atlasFile) {
    RefPtr<SkeletonData> data = getData(skeletonFile, atlasFile);
    return data ? SkeletonAnimation::create(data) : nullptr;
}

}  // namespace engine
