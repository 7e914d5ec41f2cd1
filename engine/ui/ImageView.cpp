/*
 * Draws one image over the widget's area, and gives a widget without a size that of its image.
 * adoptImageSize() is tried on entering the scene, on a new image while running and before each
 * draw.
 */
#include "engine/ui/ImageView.h"

namespace engine {

RefPtr<ImageView> ImageView::create(const ImageSource& source) {
    RefPtr<ImageView> v(new ImageView());
    v->loadTexture(source);
    return v;
}

void ImageView::loadTexture(const ImageSource& source) {
    _image.setSource(source);
    if (isRunning()) adoptImageSize();
}

void ImageView::onEnter() {
    Widget::onEnter();
    adoptImageSize();
}

void ImageView::adoptImageSize() {
    const Size& s = getContentSize();
    // One positive side already counts as a size, and an adopted size stays: a later image is
    // drawn at it.
    if (s.width <= 0 && s.height <= 0) setContentSize(_image.naturalSize());
}

RefPtr<Widget> ImageView::createCloneInstance() const { return create(); }

void ImageView::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const ImageView*>(&model);
    if (!m) return;
    _image.setSource(m->_image.getSource());
    _image.setScale9Enabled(m->_image.isScale9Enabled());
    _image.setCapInsets(m->_image.getCapInsets());
}

void ImageView::draw(RenderContext& context, const AffineTransform& toWindow) {
    // Drawn in a tree that is not running, it takes the size here.
    adoptImageSize();
    const Size& s = getContentSize();
    _image.draw(context, toWindow, Rect(0, 0, s.width, s.height));
}

}  // namespace engine
