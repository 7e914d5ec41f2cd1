#pragma once
// A line or block of text drawn from a TTF font: size, colour, shadow,
// outline, a width limit with word wrap (Chinese text breaks between any two
// characters), horizontal and vertical alignment within given dimensions.
// Every change is measured at once (no pixels), so the size is always
// current; the glyphs are laid out once, at the first draw after a change,
// however many changes came before it, from pages shared by every label of
// the font, size and outline, so such labels batch into one draw call.
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

class Label : public Node {
public:
    // `font`: a registered name, a font file or a family; empty for the default font.
    static RefPtr<Label> create(const std::string& text, const std::string& font = {},
                                int size = 24);
    static RefPtr<Label> create(const std::string& text, const std::string& font, int size,
                                const Size& dimensions, TextHAlign hAlign = TextHAlign::Left,
                                TextVAlign vAlign = TextVAlign::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFont(const std::string& font);
    void setFontSize(int size);
    int getFontSize() const { return _style.size; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _style.color; }
    // Offset in design units, y up.
    void enableShadow(const Color4B& color = {0, 0, 0, 255}, const Size& offset = {2, -2});
    void enableOutline(const Color4B& color, int size = 1);
    void disableEffect();
    // Wraps at this width; 0 never wraps.
    void setMaxLineWidth(double width);
    double getMaxLineWidth() const { return _style.maxWidth; }
    // A box of this size (0 for a side means the text's own size); the text
    // is aligned inside it and wraps at its width.
    void setDimensions(double width, double height);
    void setAlignment(TextHAlign h, TextVAlign v = TextVAlign::Top);
    int getStringNumLines() const { return _lines; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

private:
    Label(const std::string& text, const std::string& font, int size);
    // After a change: the new size now, the pixels at the next draw.
    void remeasure();
    void layOutIfStale();

    std::string _text;
    TextStyle _style;
    TextGlyphs _glyphs;
    RefPtr<Texture> _placeholderTexture;
    int _lines = 0;
    bool _placeholder = false;
    bool _stale = true;
};

}  // namespace engine
