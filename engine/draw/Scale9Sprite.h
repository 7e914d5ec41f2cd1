#pragma once
// A nine-slice sprite: the image cut by its cap insets into corners that
// keep their size, edges that stretch one way and a centre that stretches
// both ways, filling the content size (the preferred size).
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    // Cap insets: the centre part, in image pixels from the image's top-left.
    // An empty rectangle takes the middle third each way.
    static RefPtr<Scale9Sprite> create(const std::string& file, const Rect& capInsets = {});
    static RefPtr<Scale9Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame,
                                                      const Rect& capInsets = {});
    static RefPtr<Scale9Sprite> createWithSpriteFrameName(const std::string& name,
                                                          const Rect& capInsets = {});

    void setCapInsets(const Rect& insets) { _insets = insets; }
    const Rect& getCapInsets() const { return _insets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    bool isPlaceholder() const { return _placeholder; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;
    // Draws only what of the whole falls inside `shown` (the node's coordinates, y up), each
    // slice cut with its image part, as a bar revealing the nine-slice does.
    void drawPart(RenderContext& context, const AffineTransform& toWindow, const Rect& shown);

private:
    Scale9Sprite(RefPtr<SpriteFrame> frame, bool placeholder, const Rect& insets);

    RefPtr<SpriteFrame> _frame;
    bool _placeholder;
    Rect _insets;
};

}  // namespace engine
