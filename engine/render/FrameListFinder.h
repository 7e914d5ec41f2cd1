#pragma once
// Frames by name across frame lists not read yet. Screens name pictures of any
// atlas, and most atlases are read only when first needed, so the creators
// that take a frame name ask the cache's finder for the list that holds a
// frame the cache lacks, read it, and look again.
#include <functional>
#include <string>

#include "engine/render/SpriteFrameCache.h"

namespace engine {

// The frame list that holds the frame, or empty when none is known.
using FrameListFinder = std::function<std::string(const std::string& frame)>;

// A null finder removes the cache's finder.
void setFrameListFinder(SpriteFrameCache& cache, FrameListFinder finder);

// The cache's frame, else the one its finder's list adds (a list already read
// is not read again); null when neither has it.
RefPtr<SpriteFrame> findSpriteFrame(SpriteFrameCache& cache, const std::string& name);

}  // namespace engine
