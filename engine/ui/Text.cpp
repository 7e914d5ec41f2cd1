/*
 * Keeps a text and its style and turns them into a Label only when a size or a drawing is needed.
 * Setters store the value and raise _dirty; rasterise() builds a new label from all the fields and
 * clears it, so many changes in a row cost one build. getMeasuredSize() and draw() both go through
 * it, and without an area it also changes the widget's own size.
 */
#include "engine/ui/Text.h"

namespace engine {

RefPtr<Text> Text::create(const std::string& text, const std::string& font, int size) {
    RefPtr<Text> t(new Text());
    t->_text = text;
    t->_font = font;
    t->_fontSize = size;
    return t;
}

Text::Text() : Widget("Text") {}

RefPtr<Widget> Text::createCloneInstance() const { return create(); }

void Text::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Text*>(&model);
    if (!m) return;
    _text = m->_text;
    _font = m->_font;
    _fontSize = m->_fontSize;
    _textColor = m->_textColor;
    _area = m->_area;
    _hAlign = m->_hAlign;
    _vAlign = m->_vAlign;
    _shadow = m->_shadow;
    _shadowStyle = m->_shadowStyle;
    _outline = m->_outline;
    _outlineStyle = m->_outlineStyle;
    // The copy builds its own label instead of sharing the model's.
    _dirty = true;
}

void Text::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    _dirty = true;
}

void Text::setFontName(const std::string& font) {
    _font = font;
    _dirty = true;
}

void Text::setFontSize(int size) {
    _fontSize = size;
    _dirty = true;
}

void Text::setTextColor(const Color4B& color) {
    _textColor = color;
    _dirty = true;
}

void Text::setTextAreaSize(const Size& size) {
    if (size == _area) return;
    _area = size;
    // With either side above 0 the area becomes the widget's size at once, and rasterise() then
    // leaves that size alone.
    if (size.width > 0 || size.height > 0) setContentSize(size);
    _dirty = true;
}

void Text::setTextHorizontalAlignment(TextHAlign a) {
    _hAlign = a;
    _dirty = true;
}

void Text::setTextVerticalAlignment(TextVAlign a) {
    _vAlign = a;
    _dirty = true;
}

void Text::enableShadow(const TextShadow& shadow) {
    _shadow = true;
    _shadowStyle = shadow;
    _dirty = true;
}

void Text::enableOutline(const TextOutline& outline) {
    _outline = true;
    _outlineStyle = outline;
    _dirty = true;
}

void Text::disableEffect() {
    _shadow = _outline = false;
    _dirty = true;
}

void Text::rasterise() {
    if (!_dirty) return;
    // Styled while empty, as a label measures at every setting and an empty
    // text costs nothing to measure: the text itself is measured once, last.
    auto label = Label::create({}, _font, _fontSize, _area, _hAlign, _vAlign);
    label->setTextColor(_textColor);
    if (_shadow) label->enableShadow(_shadowStyle.color, _shadowStyle.offset);
    if (_outline) label->enableOutline(_outlineStyle.color, _outlineStyle.size);
    label->setString(_text);
    _label = std::move(label);
    _dirty = false;
    if (_area.width <= 0 && _area.height <= 0) setContentSize(_label->getContentSize());
}

Size Text::getMeasuredSize() {
    rasterise();
    return _label ? _label->getContentSize() : Size();
}

void Text::draw(RenderContext& context, const AffineTransform& toWindow) {
    // A copy, taken before rasterise() can change the size, as the shift below needs the old one.
    Size before = getContentSize();
    rasterise();
    if (!_label) return;
    const Size& own = getContentSize();
    // A text measured only now was placed with its old size: shift it by the
    // change under its anchor, as the next frame will place it.
    const Vec2& anchor = getAnchorPoint();
    // With the anchor at (0.5, 0.5), a size going from 0 by 0 to 100 by 20 shifts the text by
    // (-50, -10).
    AffineTransform t = AffineTransform::translation(-anchor.x * (own.width - before.width),
                                                     -anchor.y * (own.height - before.height))
                            .concat(toWindow);
    const Size& drawn = _label->getContentSize();
    // A label smaller than a fixed area sits inside it by the alignment.
    double x = 0, y = own.height - drawn.height;
    // y grows upward, so the starting values mean left and top. An 80 by 40 label in a 200 by 100
    // area starts at (0, 60); centred both ways it starts at (60, 30).
    if (_hAlign == TextHAlign::Center) x = (own.width - drawn.width) / 2;
    if (_hAlign == TextHAlign::Right) x = own.width - drawn.width;
    if (_vAlign == TextVAlign::Center) y = (own.height - drawn.height) / 2;
    if (_vAlign == TextVAlign::Bottom) y = 0;
    _label->draw(context, AffineTransform::translation(x, y).concat(t));
}

}  // namespace engine
