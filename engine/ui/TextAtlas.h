#pragma once
// A widget of digits (or any run of characters) from a character-map sheet,
// as LabelAtlas draws them: glyphs of one width and height, the first being
// `startChar`. Its size follows the text.
#include <string>

#include "engine/text/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextAtlas : public Widget {
public:
    static RefPtr<TextAtlas> create(const std::string& text = {},
                                    const std::string& charMapFile = {}, int itemWidth = 0,
                                    int itemHeight = 0, char startChar = '0');

    // The sheet and the text together; the sheet is loaded now.
    void setCharMap(const std::string& text, const std::string& charMapFile, int itemWidth,
                    int itemHeight, char startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    const std::string& getCharMapFile() const { return _charMapFile; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    TextAtlas() : Widget("TextAtlas") {}
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    std::string _text;
    std::string _charMapFile;
    int _itemWidth = 0, _itemHeight = 0;
    char _startChar = '0';
    RefPtr<LabelAtlas> _label;  // drawn in place, not a child
};

}  // namespace engine
