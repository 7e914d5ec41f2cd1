#pragma once
// A text widget. The text is measured when its size is asked or at its
// first draw, and rendered at draw, not when it is set, so building a panel
// full of texts costs no font work until the panel shows. With an area size the text wraps and
// aligns inside it; without one the widget takes the measured size.
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

struct TextShadow {
    Color4B color{0, 0, 0, 255};
    Size offset{2, -2};
};

struct TextOutline {
    Color4B color{0, 0, 0, 255};
    int size = 1;
};

class Text : public Widget {
public:
    static RefPtr<Text> create(const std::string& text = {}, const std::string& font = {},
                               int size = 24);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return _font; }
    void setFontSize(int size);
    int getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // 0 by 0: no area, the widget takes the text's own size.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _area; }
    void setTextHorizontalAlignment(TextHAlign a);
    void setTextVerticalAlignment(TextVAlign a);
    TextHAlign getTextHorizontalAlignment() const { return _hAlign; }
    TextVAlign getTextVerticalAlignment() const { return _vAlign; }
    void enableShadow(const TextShadow& shadow);
    void enableOutline(const TextOutline& outline);
    void disableEffect();
    bool hasShadow() const { return _shadow; }
    bool hasOutline() const { return _outline; }

    // Measures the text when it has changed and gives its size.
    Size getMeasuredSize();
    // True while the text waits for its first rasterisation.
    bool isRasterPending() const { return _dirty; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    Text();
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    void rasterise();

    std::string _text;
    std::string _font;
    int _fontSize = 24;
    Color4B _textColor{255, 255, 255, 255};
    Size _area;
    TextHAlign _hAlign = TextHAlign::Left;
    TextVAlign _vAlign = TextVAlign::Top;
    bool _shadow = false;
    TextShadow _shadowStyle;
    bool _outline = false;
    TextOutline _outlineStyle;
    RefPtr<Label> _label;
    bool _dirty = true;
};

}  // namespace engine
