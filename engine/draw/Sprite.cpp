/*
 * Shows a sprite frame, optionally through an effect or a shader program whose result is kept as a
 * second frame. Every way of setting an image ends either in setSpriteFrame with a frame, which
 * resets the content size and bakes again, or in usePlaceholder. _frame stays the source of the
 * layout, while _baked, when there is one, supplies the pixels. draw bakes again only if the
 * program's version has moved on.
 */
#include "engine/draw/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/FrameListFinder.h"
#include "engine/render/RenderContext.h"
#include "engine/text/Graphics.h"

namespace engine {
namespace {

// Null without a current Graphics; callers then fall back to a sprite that has no frame and draws
// nothing.
TextureCache* textureCache() {
    Graphics* g = Graphics::current();
    return g ? &g->textures() : nullptr;
}

}  // namespace

RefPtr<Sprite> Sprite::create() { return RefPtr<Sprite>(new Sprite("Sprite")); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = create();
    sprite->setTexture(file);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture, const Rect& rect, bool rotated) {
    auto sprite = create();
    sprite->setSpriteFrame(SpriteFrame::create(std::move(texture), rect, rotated));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
    auto sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite::Sprite(std::string kind) : Node(std::move(kind)) { setAnchorPoint({0.5, 0.5}); }

void Sprite::usePlaceholder(const Size& size) {
    TextureCache* cache = textureCache();
    RefPtr<Texture> box = cache ? cache->placeholder() : nullptr;
    _frame = box ? SpriteFrame::create(box) : nullptr;
    // The mark travels with the frame, so another sprite or nine-slice given this frame also knows
    // it for a placeholder.
    if (_frame) _frame->markPlaceholder();
    _placeholder = true;
    _baked = nullptr;
    // An empty size takes the box's own size, or zero when there is no box either.
    Size shown = size.width > 0 && size.height > 0 ? size
                 : box                             ? Size(box->width(), box->height())
                                                   : Size();
    setContentSize(shown);
}

void Sprite::setTexture(const std::string& file) {
    TextureCache* cache = textureCache();
    RefPtr<Texture> texture = cache ? cache->addImage(file) : nullptr;
    if (!texture) {
        // Logged only without a cache, as the cache reports a failed path itself.
        if (!cache) logError("sprite \"" + file + "\" made with no graphics context");
        usePlaceholder({});
        return;
    }
    setTexture(std::move(texture));
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    if (!texture) {
        usePlaceholder({});
        return;
    }
    setSpriteFrame(SpriteFrame::create(std::move(texture)));
}

void Sprite::setSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (!frame || !frame->getTexture()) {
        usePlaceholder({});
        return;
    }
    // Must be read before the frame is moved away on the next line, and set before rebake, which
    // skips placeholders.
    _placeholder = frame->isPlaceholder();
    _frame = std::move(frame);
    // Replaces any content size set earlier, so a custom size has to be set after the image. The
    // untrimmed size is used, so trimming does not change the layout.
    setContentSize(_frame->getOriginalSize());
    rebake();
}

void Sprite::setSpriteFrame(const std::string& name) {
    Graphics* g = Graphics::current();
    RefPtr<SpriteFrame> frame = g ? findSpriteFrame(g->spriteFrames(), name) : nullptr;
    if (!frame) {
        logError("sprite frame \"" + name + "\" not found");
        usePlaceholder({});
        return;
    }
    setSpriteFrame(std::move(frame));
}

void Sprite::setEffect(const SpriteEffect& effect) {
    _effect = effect;
    rebake();
}

void Sprite::setProgram(RefPtr<SpriteProgram> program) {
    _program = std::move(program);
    rebake();
}

void Sprite::rebake() {
    _baked = nullptr;
    _bakedGrowth = 0;
    // Recorded before the early returns: otherwise a sprite that cannot be baked, such as a
    // placeholder, would try again at every draw.
    if (_program) _programVersion = _program->getVersion();
    if (!_frame || _placeholder || !_frame->getTexture()) return;
    // A plain program counts as none, and the effect applies instead. With no effect either,
    // bakeEffect returns null and the frame is drawn as it is.
    if (!_program || _program->isPlain()) {
        _baked = bakeEffect(*_frame, _effect, textureCache(), &_bakedGrowth);
        return;
    }
    // The program's result is a texture of this sprite's own and does not go through the texture
    // cache.
    RefPtr<Texture> drawn = Texture::create(_program->run(uprightCopy(*_frame)),
                                            {_frame->getTexture()->sampling(), false});
    _baked = SpriteFrame::create(drawn, Rect(0, 0, drawn->width(), drawn->height()), false,
                                 _frame->getOffset(), _frame->getOriginalSize());
}

void Sprite::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (!_frame) return;
    if (_program && _program->getVersion() != _programVersion) rebake();
    const Size& content = getContentSize();
    if (_placeholder) {
        context.quad(_frame->getTexture(), BlendMode::Normal, toWindow,
                     Rect(0, 0, content.width, content.height),
                     QuadUv::of(*_frame->getTexture(), _frame->getRect()), context.vertexColor());
        return;
    }
    const SpriteFrame& f = _baked ? *_baked : *_frame;
    // The trimmed image sits at its offset from the centre of the untrimmed one.
    const Size& original = _frame->getOriginalSize();
    // The drawn size is the baked image's, but scale and offset come from the source frame. An
    // outline's extra pixels therefore spread evenly around the picture and do not shrink it.
    const Size& size = f.getRect().size;
    Vec2 offset = _frame->getOffset();
    // A flip mirrors the trimmed image's place about the centre as well as its pixels.
    if (_flipX) offset.x = -offset.x;
    if (_flipY) offset.y = -offset.y;
    double sx = original.width > 0 ? content.width / original.width : 1;
    double sy = original.height > 0 ? content.height / original.height : 1;
    double w = size.width * sx, h = size.height * sy;
    // With an original of 100 by 100, a trimmed image of 60 by 40, offset (10, -5) and content 200
    // by 100, the scales are 2 and 1, the drawn size is 120 by 40, x is 40 + 20 = 60 and y is 30 -
    // 5 = 25.
    double x = (content.width - w) / 2 + offset.x * sx;
    double y = (content.height - h) / 2 + offset.y * sy;
    context.quad(f.getTexture(), _blend, toWindow, Rect(x, y, w, h),
                 f.getUv().flipped(_flipX, _flipY), context.vertexColor());
}

}  // namespace engine
