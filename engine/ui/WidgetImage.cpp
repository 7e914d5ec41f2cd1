/*
 * Keeps an image's settings and builds the sprite for them on demand. naturalSize() and draw()
 * both go through ensureNode(), so whichever runs first creates the node. Changing the source or
 * the nine-slice mode drops it, and the next use rebuilds it from the stored settings.
 */
#include "engine/ui/WidgetImage.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"

namespace engine {

ClipRegion clipRegionFor(const AffineTransform& toWindow, const Rect& local) {
    Rect r = toWindow.apply(local);
    // Edges are rounded, not the size, so rectangles sharing an edge leave no gap: one ending at
    // 10.5 and one starting there both get 11.
    auto px = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    int x0 = px(r.getMinX()), y0 = px(r.getMinY()), x1 = px(r.getMaxX()), y1 = px(r.getMaxY());
    return {PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}};
}

void WidgetImage::setSource(const ImageSource& source) {
    if (source.name == _source.name && source.type == _source.type) return;
    _source = source;
    _node = nullptr;
}

void WidgetImage::setScale9Enabled(bool on) {
    if (on == _scale9) return;
    _scale9 = on;
    _node = nullptr;
}

void WidgetImage::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    // With no node yet, or a plain sprite, the insets just wait in _capInsets for the next
    // nine-slice node.
    if (auto* s9 = dynamic_cast<Scale9Sprite*>(_node.get())) s9->setCapInsets(insets);
}

void WidgetImage::ensureNode() {
    // If creation gives null, _node stays null and the next call tries again.
    if (_node || _source.empty()) return;
    bool frame = _source.type == ImageSourceType::Frame;
    if (_scale9) {
        _node = frame ? Scale9Sprite::createWithSpriteFrameName(_source.name, _capInsets)
                      : Scale9Sprite::create(_source.name, _capInsets);
    } else {
        _node =
            frame ? Sprite::createWithSpriteFrameName(_source.name) : Sprite::create(_source.name);
    }
}

Size WidgetImage::naturalSize() {
    ensureNode();
    if (auto* s9 = dynamic_cast<Scale9Sprite*>(_node.get())) {
        if (SpriteFrame* f = s9->getSpriteFrame()) return f->getOriginalSize();
    }
    if (auto* sprite = dynamic_cast<Sprite*>(_node.get())) {
        if (SpriteFrame* f = sprite->getSpriteFrame()) return f->getOriginalSize();
    }
    return {};
}

void WidgetImage::draw(RenderContext& context, const AffineTransform& toWindow, const Rect& area) {
    ensureNode();
    if (!_node || area.size.width <= 0 || area.size.height <= 0) return;
    // Set on every draw, since the area may differ from the last one.
    _node->setContentSize(area.size);
    _node->draw(context,
                AffineTransform::translation(area.origin.x, area.origin.y).concat(toWindow));
}

}  // namespace engine
