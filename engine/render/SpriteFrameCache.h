#pragma once
// Sprite frames by name, from frame lists in the common plist format (frame
// rect, offset, rotated, source size). A list whose page cannot be loaded
// still registers its frames, drawing the placeholder, so screens with
// missing art stay usable.
#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {

class SpriteFrameCache {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    explicit SpriteFrameCache(TextureCache& textures);

    // The page is the list's own `textureFileName`, next to the list, else the
    // list's name with ".png". False (logged) when the list cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& page);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);

    // Null when there is no such frame.
    RefPtr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    std::size_t count() const { return _frames.size(); }

private:
    bool load(const std::string& plist, const std::string* page);

    TextureCache& _textures;
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, std::set<std::string>> _framesOfFile;
};

}  // namespace engine
