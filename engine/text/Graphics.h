#pragma once
// The caches the drawable nodes load from: textures, sprite frames and
// fonts. The client (or a test) makes one next to its director; the one
// made last and not yet destroyed in the current director's context is
// Graphics::current(), which nodes such as Sprite::create(file) use.
// It lives above the renderer, with the text code, because it holds the font
// rasteriser.
#include "engine/core/EngineContext.h"
#include "engine/core/MainQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

class Graphics {
public:
    explicit Graphics(MainQueue& mainQueue);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The newest live instance in the current director's context; null when none.
    static Graphics* current();

    // Image, frame-list and font names resolve through these search paths
    // (by default a name is a path as it stands). The files must outlive this.
    void setFileUtils(const FileUtils& files);

    TextureCache& textures() { return _textures; }
    SpriteFrameCache& spriteFrames() { return _frames; }
    TextRasterizer& text() { return _text; }

private:
    TextureCache _textures;
    SpriteFrameCache _frames;
    TextRasterizer _text;
    ContextMember<Graphics> _member{this};
};

}  // namespace engine
