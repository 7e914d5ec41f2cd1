/*
 * Draws the image at the full size of the widget and lets a clip rectangle show the part the
 * percentage covers, so percent and direction change the clip and not the image.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<LoadingBar> LoadingBar::create(const ImageSource& image, double percent) {
    RefPtr<LoadingBar> b(new LoadingBar());
    b->loadTexture(image);
    b->setPercent(percent);
    return b;
}

RefPtr<Widget> LoadingBar::createCloneInstance() const { return create(); }

void LoadingBar::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const LoadingBar*>(&model);
    if (!m) return;
    _image.setSource(m->_image.getSource());
    _image.setScale9Enabled(m->_image.isScale9Enabled());
    _image.setCapInsets(m->_image.getCapInsets());
    _direction = m->_direction;
    _percent = m->_percent;
}

void LoadingBar::setPercent(double percent) { _percent = std::clamp(percent, 0.0, 100.0); }

void LoadingBar::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& s = getContentSize();
    double w = s.width * _percent / 100;
    // At 25 percent of a width of 200 the clip is 50 wide: from 0 for Left, from 150 for Right.
    double x = _direction == LoadingBarDirection::Left ? 0 : s.width - w;
    context.pushClip(clipRegionFor(toWindow, Rect(x, 0, w, s.height)));
    _image.draw(context, toWindow, Rect(0, 0, s.width, s.height));
    // Pairs with pushClip; without it the clip would stay on for whatever is drawn next.
    context.popClip();
}

}  // namespace engine
