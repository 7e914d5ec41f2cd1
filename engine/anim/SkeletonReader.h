#pragma once
// Parses a skeleton ("skeleton.json") and its atlas ("skeleton.atlas"), our
// JSON formats (docs/skeletons.md), into shared SkeletonData. A file that is
// not in the format is rejected: null, with the reason in `why`.
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonReader {
public:
    static constexpr std::size_t MAX_BONES = 1000;
    static constexpr std::size_t MAX_SLOTS = 1000;

    // `atlasFolder` prefixes the page file names (the atlas's own folder, with "/").
    static RefPtr<SkeletonData> read(std::string_view skeletonJson, std::string_view atlasJson,
                                     const std::string& atlasFolder, std::string* why);
};

}  // namespace engine
