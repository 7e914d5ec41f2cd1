#pragma once
// An image on screen: a whole texture, a part of one, or a sprite frame.
// A missing image draws the placeholder (a framed box) in its place; the
// failing path has been logged once by the texture cache.
#include <string>

#include "engine/draw/SpriteEffect.h"
#include "engine/draw/SpriteProgram.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static RefPtr<Sprite> create();
    // From an image file through the texture cache of Graphics::current().
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture, const Rect& rect,
                                            bool rotated = false);
    static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);
    // From the sprite frame cache; an unknown name draws the placeholder.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    void setTexture(const std::string& file);
    void setTexture(RefPtr<Texture> texture);
    void setSpriteFrame(RefPtr<SpriteFrame> frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    // True when the image could not be found and the placeholder is drawn.
    bool isPlaceholder() const { return _placeholder; }

    void setFlippedX(bool flipped) { _flipX = flipped; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }

    // The outline or brightness effect, baked into a cached texture.
    void setEffect(const SpriteEffect& effect);
    const SpriteEffect& getEffect() const { return _effect; }
    // A shader file's program, run over the image in place of the effect;
    // baked again at the next draw after a uniform changes. Null removes it.
    void setProgram(RefPtr<SpriteProgram> program);
    SpriteProgram* getProgram() const { return _program.get(); }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    explicit Sprite(std::string kind);
    void usePlaceholder(const Size& size);

private:
    void rebake();

    // The references that freeing a sprite lets go of stand together.
    RefPtr<SpriteFrame> _frame;
    RefPtr<SpriteFrame> _baked;  // the frame with its effect, when one is set
    RefPtr<SpriteProgram> _program;
    int _bakedGrowth = 0;
    SpriteEffect _effect;
    std::uint64_t _programVersion = 0;
    bool _placeholder = false;
    bool _flipX = false;
    bool _flipY = false;
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
