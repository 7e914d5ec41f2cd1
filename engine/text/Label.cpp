#include "engine/text/Label.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<Label> Label::create(const std::string& text, const std::string& font, int size) {
    return RefPtr<Label>(new Label(text, font, size));
}

RefPtr<Label> Label::create(const std::string& text, const std::string& font, int size,
                            const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    auto label = create(text, font, size);
    label->_style.hAlign = hAlign;
    label->_style.vAlign = vAlign;
    label->setDimensions(dimensions.width, dimensions.height);
    return label;
}

Label::Label(const std::string& text, const std::string& font, int size)
    : Node("Label"), _text(text) {
    _style.font = font;
    _style.size = size;
    setAnchorPoint({0.5, 0.5});
    rebuild();
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    rebuild();
}

void Label::setFont(const std::string& font) {
    _style.font = font;
    rebuild();
}

void Label::setFontSize(int size) {
    _style.size = size;
    rebuild();
}

void Label::setTextColor(const Color4B& color) {
    _style.color = color;
    rebuild();
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    _style.shadow = true;
    _style.shadowColor = color;
    _style.shadowDx = static_cast<float>(offset.width);
    _style.shadowDy = static_cast<float>(offset.height);
    rebuild();
}

void Label::enableOutline(const Color4B& color, int size) {
    _style.outline = size;
    _style.outlineColor = color;
    rebuild();
}

void Label::disableEffect() {
    _style.shadow = false;
    _style.outline = 0;
    rebuild();
}

void Label::setMaxLineWidth(double width) {
    _style.maxWidth = static_cast<float>(width);
    rebuild();
}

void Label::setDimensions(double width, double height) {
    _style.boxWidth = static_cast<float>(width);
    _style.boxHeight = static_cast<float>(height);
    if (width > 0) _style.maxWidth = static_cast<float>(width);
    rebuild();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    _style.hAlign = h;
    _style.vAlign = v;
    rebuild();
}

void Label::rebuild() {
    Graphics* g = Graphics::current();
    RenderedText rendered = g ? g->text().render(_text, _style) : RenderedText{};
    _lines = rendered.lines;
    _placeholder = !g || (!_text.empty() && rendered.image.empty());
    if (_placeholder) {
        // No font could be opened at all: a box where the text would be.
        _texture = g ? g->textures().placeholder() : nullptr;
        setContentSize(Size(_style.size * 0.6 * static_cast<double>(_text.size()), _style.size));
        return;
    }
    _texture = rendered.image.empty() ? nullptr : Texture::create(std::move(rendered.image));
    setContentSize(_texture ? Size(_texture->width(), _texture->height()) : Size());
}

void Label::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (!_texture) return;
    const Size& size = getContentSize();
    context.quad(_texture.get(), BlendMode::Normal, toWindow, Rect(0, 0, size.width, size.height),
                 QuadUv::of(*_texture, Rect(0, 0, _texture->width(), _texture->height())),
                 context.vertexColor());
}

}  // namespace engine
