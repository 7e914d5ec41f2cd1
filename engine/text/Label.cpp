/*
 * Measures text on every change but leaves glyph layout to the next draw. Setters write to the
 * style or text and call remeasure, which drops the old quads, sets the content size and marks the
 * label stale. draw then calls layOutIfStale, which fetches either glyph quads or the placeholder
 * texture, and emits them. Both steps look up Graphics::current() for themselves, so it must exist
 * at measuring and again at the first draw for text to appear.
 */
#include "engine/text/Label.h"

#include "engine/render/RenderContext.h"
#include "engine/text/Graphics.h"

namespace engine {

RefPtr<Label> Label::create(const std::string& text, const std::string& font, int size) {
    return RefPtr<Label>(new Label(text, font, size));
}

RefPtr<Label> Label::create(const std::string& text, const std::string& font, int size,
                            const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    auto label = create(text, font, size);
    // The alignments can be written straight into the style because setDimensions below
    // remeasures.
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
    remeasure();
}

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the current layout, so a caller may do it every frame at
    // little cost.
    if (text == _text) return;
    _text = text;
    remeasure();
}

void Label::setFont(const std::string& font) {
    _style.font = font;
    remeasure();
}

void Label::setFontSize(int size) {
    _style.size = size;
    remeasure();
}

void Label::setTextColor(const Color4B& color) {
    _style.color = color;
    remeasure();
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    _style.shadow = true;
    _style.shadowColor = color;
    _style.shadowDx = static_cast<float>(offset.width);
    _style.shadowDy = static_cast<float>(offset.height);
    remeasure();
}

void Label::enableOutline(const Color4B& color, int size) {
    _style.outline = size;
    _style.outlineColor = color;
    remeasure();
}

void Label::disableEffect() {
    _style.shadow = false;
    _style.outline = 0;
    remeasure();
}

void Label::setMaxLineWidth(double width) {
    _style.maxWidth = static_cast<float>(width);
    remeasure();
}

void Label::setDimensions(double width, double height) {
    _style.boxWidth = static_cast<float>(width);
    _style.boxHeight = static_cast<float>(height);
    // A positive width also replaces the limit from setMaxLineWidth, so the later of the two calls
    // wins; a width of zero leaves that limit as it is.
    if (width > 0) _style.maxWidth = static_cast<float>(width);
    remeasure();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    _style.hAlign = h;
    _style.vAlign = v;
    remeasure();
}

void Label::remeasure() {
    _stale = true;
    _glyphs = TextGlyphs{};
    _placeholderTexture = nullptr;
    Graphics* g = Graphics::current();
    // Without a Graphics the text counts as having no font, so it takes the placeholder path
    // below.
    TextMetrics metrics = g ? g->text().measure(_text, _style) : TextMetrics{{}, 0, true};
    _lines = metrics.lines;
    _placeholder = !_text.empty() && metrics.noFont;
    // The box is a rough guess of 0.6 of the font size per byte: "Hello" at size 24 gives 72 by
    // 24. A Chinese character is three bytes in UTF-8 and so counts three times.
    if (_placeholder) {
        // No font could be opened at all: a box where the text would be.
        setContentSize(Size(_style.size * 0.6 * static_cast<double>(_text.size()), _style.size));
        return;
    }
    setContentSize(metrics.size);
}

void Label::layOutIfStale() {
    if (!_stale) return;
    // A layout that fails (no font, or a text past the image caps) is not
    // retried every frame: the label waits for its next change.
    _stale = false;
    Graphics* g = Graphics::current();
    if (!g) return;
    if (_placeholder)
        _placeholderTexture = g->textures().placeholder();
    else
        _glyphs = g->text().layoutGlyphs(_text, _style);
}

void Label::draw(RenderContext& context, const AffineTransform& toWindow) {
    layOutIfStale();
    const Size& size = getContentSize();
    // The whole placeholder texture is stretched over the estimated box, tinted by the node's own
    // vertex colour.
    if (_placeholderTexture) {
        const Texture& t = *_placeholderTexture;
        context.quad(_placeholderTexture.get(), BlendMode::Normal, toWindow,
                     Rect(0, 0, size.width, size.height),
                     QuadUv::of(t, Rect(0, 0, t.width(), t.height())), context.vertexColor());
        return;
    }
    // In a box 40 high, a glyph 10 high whose top is 4 below the box's top gets local y 26. The
    // quad is as large as its source rectangle, so glyphs are not scaled here.
    for (const GlyphQuad& q : _glyphs.quads) {
        // Glyph pixels run down from the box's top; the node's y runs up.
        Rect local(q.x, size.height - q.y - q.source.h, q.source.w, q.source.h);
        // The colour comes from each quad, not from the style, so changing a text colour needs a
        // new layout.
        context.quad(q.page, BlendMode::Normal, toWindow, local,
                     QuadUv::of(*q.page, Rect(q.source.x, q.source.y, q.source.w, q.source.h)),
                     context.vertexColor(Color3B(q.color.r, q.color.g, q.color.b), q.color.a));
    }
}

}  // namespace engine
