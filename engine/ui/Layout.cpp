/*
 * Places child widgets by their layout parameters and draws a background: a plain colour or a
 * gradient, then an image. beginDraw() runs the layout afresh and opens the clip, draw() paints,
 * and endDraw() closes the clip. They must come in that order, and children have to be drawn
 * before endDraw() to be clipped.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<Layout> Layout::create() { return RefPtr<Layout>(new Layout("Layout")); }

Layout::Layout(std::string kind) : Widget(std::move(kind)) { setAnchorPoint({0, 0}); }

RefPtr<Widget> Layout::createCloneInstance() const { return create(); }

void Layout::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Layout*>(&model);
    if (!m) return;
    _colorType = m->_colorType;
    _bgColor = m->_bgColor;
    _bgEndColor = m->_bgEndColor;
    _bgOpacity = m->_bgOpacity;
    // A fresh image first, so that only the properties set below come into it.
    _bgImage = WidgetImage();
    _bgImage.setSource(m->_bgImage.getSource());
    _bgImage.setScale9Enabled(m->_bgImage.isScale9Enabled());
    _bgImage.setCapInsets(m->_bgImage.getCapInsets());
    _clipping = m->_clipping;
    _layoutType = m->_layoutType;
}

void Layout::setBackGroundColor(const Color3B& top, const Color3B& bottom) {
    _bgColor = top;
    _bgEndColor = bottom;
}

void Layout::doLayout() {
    if (_layoutType == LayoutType::Absolute) return;
    const Size& size = getContentSize();
    // The edge where the next child goes: it starts at the top for Vertical, else at the left, and
    // moves on past each child.
    double cursor = _layoutType == LayoutType::Vertical ? size.height : 0;
    for (const auto& c : getChildren()) {
        auto* w = dynamic_cast<Widget*>(c.get());
        if (!w) continue;
        const LayoutParameter& p = w->getLayoutParameter();
        Size cs = w->getContentSize();
        // The child takes up its scaled size, so that is what gets placed.
        cs.width *= w->getScaleX();
        cs.height *= w->getScaleY();
        Vec2 anchor = w->getAnchorPoint();
        if (_layoutType == LayoutType::Relative) {
            // Other alignments leave the child where it is. In all modes a position is the
            // lower-left corner plus the anchor's share of the size.
            if (p.align == RelativeAlign::CenterInParent)
                w->setPosition((size.width - cs.width) / 2 + anchor.x * cs.width,
                               (size.height - cs.height) / 2 + anchor.y * cs.height);
        } else if (_layoutType == LayoutType::Vertical) {
            double x = p.margin.left;
            // Centring takes no account of the side margins; without a matching gravity the child
            // stays at the left margin.
            if (p.gravity == LinearGravity::CenterHorizontal) x = (size.width - cs.width) / 2;
            if (p.gravity == LinearGravity::Right) x = size.width - cs.width - p.margin.right;
            double top = cursor - p.margin.top;
            // In a height of 300, a child 50 high with a top margin of 10, a bottom margin of 5
            // and anchor y 0.5 has its top at 290 and its position at 265, and leaves the cursor
            // at 235.
            w->setPosition(x + anchor.x * cs.width, top - cs.height + anchor.y * cs.height);
            cursor = top - cs.height - p.margin.bottom;
        } else {
            // Hangs from the top unless the gravity below says otherwise.
            double y = size.height - cs.height - p.margin.top;
            if (p.gravity == LinearGravity::CenterVertical) y = (size.height - cs.height) / 2;
            if (p.gravity == LinearGravity::Bottom) y = p.margin.bottom;
            double left = cursor + p.margin.left;
            w->setPosition(left + anchor.x * cs.width, y + anchor.y * cs.height);
            cursor = left + cs.width + p.margin.right;
        }
    }
}

void Layout::beginDraw(RenderContext& context, const AffineTransform& toWindow) {
    doLayout();
    _clipPushed = false;
    if (!_clipping) return;
    const Size& s = getContentSize();
    context.pushClip(clipRegionFor(toWindow, Rect(0, 0, s.width, s.height)));
    // Remembers the push itself, as _clipping may change before endDraw() and each pop must match
    // a push.
    _clipPushed = true;
}

void Layout::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& s = getContentSize();
    Rect area(0, 0, s.width, s.height);
    if (_colorType == BackGroundColorType::Solid) {
        context.solidQuad(toWindow, area, context.vertexColor(_bgColor, _bgOpacity));
    } else if (_colorType == BackGroundColorType::Gradient) {
        Color4B top = context.vertexColor(_bgColor, _bgOpacity);
        Color4B bottom = context.vertexColor(_bgEndColor, _bgOpacity);
        // The corners start at y 0, so the first two take the bottom colour; the two triangles
        // share the diagonal from corner 0 to corner 2.
        context.triangles(nullptr, BlendMode::Normal, toWindow,
                          {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}}, {},
                          {bottom, bottom, top, top}, {0, 1, 2, 0, 2, 3});
    }
    // Drawn last, so the image lies over the colour.
    _bgImage.draw(context, toWindow, area);
}

void Layout::endDraw(RenderContext& context) {
    if (_clipPushed) context.popClip();
    _clipPushed = false;
}

}  // namespace engine
