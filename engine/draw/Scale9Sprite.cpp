/*
 * Draws an image as nine slices stretched to the content size, in full or cut to a rectangle. The
 * factories find a frame, falling back to the placeholder, and the constructor takes its size as
 * the first content size. draw passes the whole area to drawPart, which lays out source columns
 * and rows beside their destinations and draws each slice's visible part. Source rows run from the
 * top of the image, while the destination has y up.
 */
#include "engine/draw/Scale9Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FrameListFinder.h"
#include "engine/render/RenderContext.h"
#include "engine/text/Graphics.h"

namespace engine {
namespace {

// Null when there is no current Graphics; drawPart then draws nothing.
RefPtr<SpriteFrame> placeholderFrame() {
    Graphics* g = Graphics::current();
    return g ? SpriteFrame::create(g->textures().placeholder()) : nullptr;
}

}  // namespace

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Graphics* g = Graphics::current();
    RefPtr<Texture> texture = g ? g->textures().addImage(file) : nullptr;
    if (!texture)
        return RefPtr<Scale9Sprite>(new Scale9Sprite(placeholderFrame(), true, capInsets));
    return createWithSpriteFrame(SpriteFrame::create(texture), capInsets);
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame,
                                                         const Rect& capInsets) {
    // The flag must be worked out before a null frame is replaced. A frame already marked as a
    // placeholder keeps that standing here.
    bool placeholder = !frame || frame->isPlaceholder();
    if (!frame) frame = placeholderFrame();
    return RefPtr<Scale9Sprite>(new Scale9Sprite(std::move(frame), placeholder, capInsets));
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                             const Rect& capInsets) {
    Graphics* g = Graphics::current();
    RefPtr<SpriteFrame> frame = g ? findSpriteFrame(g->spriteFrames(), name) : nullptr;
    if (!frame) logError("sprite frame \"" + name + "\" not found");
    // A missing frame is passed on as null, which createWithSpriteFrame turns into the
    // placeholder.
    return createWithSpriteFrame(std::move(frame), capInsets);
}

Scale9Sprite::Scale9Sprite(RefPtr<SpriteFrame> frame, bool placeholder, const Rect& insets)
    : Node("Scale9Sprite"), _frame(std::move(frame)), _placeholder(placeholder), _insets(insets) {
    setAnchorPoint({0.5, 0.5});
    if (_frame) setContentSize(_frame->getRect().size);
}

void Scale9Sprite::draw(RenderContext& context, const AffineTransform& toWindow) {
    drawPart(context, toWindow, Rect(Vec2(), getContentSize()));
}

void Scale9Sprite::drawPart(RenderContext& context, const AffineTransform& toWindow,
                            const Rect& shown) {
    if (!_frame || !_frame->getTexture()) return;
    const Size& size = getContentSize();
    TextureRegion region{_frame->getTexture(), _frame->getRect(), _frame->isRotated()};
    double imgW = region.rect.size.width, imgH = region.rect.size.height;
    // Insets are measured for the wanted image, so they are ignored when the placeholder stands in
    // for it.
    Rect c = _insets;
    if (c.size.width <= 0 || c.size.height <= 0 || _placeholder)
        c = Rect(imgW / 3, imgH / 3, imgW / 3, imgH / 3);
    // Source columns and rows in image pixels (rows from the top).
    double srcX[4] = {0, c.origin.x, c.origin.x + c.size.width, imgW};
    double srcY[4] = {0, c.origin.y, c.origin.y + c.size.height, imgH};
    // Destination: the caps keep their size unless the whole is smaller than both caps.
    double left = srcX[1], right = imgW - srcX[2], top = srcY[1], bottom = imgH - srcY[2];
    // Caps that do not fit shrink by one common factor per axis: two caps of 10 in a width of 15
    // get 0.75 and become 7.5 each, leaving no width for the centre. Testing the sum against zero
    // keeps the division valid when there are no caps.
    double fitX = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1;
    double fitY = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1;
    double dstX[4] = {0, left * fitX, size.width - right * fitX, size.width};
    // Runs from the top edge down to 0, matching the order of srcY, so dstTop[row] is a slice's
    // upper edge and dstTop[row + 1] its lower one.
    double dstTop[4] = {size.height, size.height - top * fitY, bottom * fitY, 0};  // y up
    Color4B color = context.vertexColor();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            double w = dstX[col + 1] - dstX[col], h = dstTop[row] - dstTop[row + 1];
            // Empty slices are skipped before w and h are used as divisors.
            if (w <= 0 || h <= 0 || srcX[col + 1] <= srcX[col] || srcY[row + 1] <= srcY[row])
                continue;
            // Overlap of the slice with the shown rectangle; a slice wholly outside it is dropped
            // below.
            double x0 = std::max(dstX[col], shown.getMinX());
            double x1 = std::min(dstX[col + 1], shown.getMaxX());
            double y0 = std::max(dstTop[row + 1], shown.getMinY());
            double y1 = std::min(dstTop[row], shown.getMaxY());
            if (x1 <= x0 || y1 <= y0) continue;
            // The cut keeps the slice's stretch: image pixels per drawn unit stay as they were.
            double perX = (srcX[col + 1] - srcX[col]) / w, perY = (srcY[row + 1] - srcY[row]) / h;
            // Vertical distance is taken from the slice's top because image rows start there. For
            // example, a centre column of 10 image pixels starting at pixel 10 and drawn from x 10
            // to 90 has perX 0.125; shown up to x 50, it takes 40 * 0.125 = 5 pixels from pixel
            // 10.
            Rect part(srcX[col] + (x0 - dstX[col]) * perX, srcY[row] + (dstTop[row] - y1) * perY,
                      (x1 - x0) * perX, (y1 - y0) * perY);
            context.quad(_frame->getTexture(), BlendMode::Normal, toWindow,
                         Rect(x0, y0, x1 - x0, y1 - y0), region.quad(part), color);
        }
}

}  // namespace engine
