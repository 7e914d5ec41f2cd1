#pragma once
// Digits (or any run of characters) drawn from a character-map sheet: glyphs
// of one width and height in rows, the first one being `startChar`. All
// quads come from one texture, so a label is one batch.
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class LabelAtlas : public Node {
public:
    static RefPtr<LabelAtlas> create(const std::string& text, const std::string& charMapFile,
                                     int itemWidth, int itemHeight, char startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

private:
    LabelAtlas(RefPtr<Texture> sheet, bool placeholder, int w, int h, char start);

    RefPtr<Texture> _sheet;
    bool _placeholder;
    int _itemWidth, _itemHeight;
    char _startChar;
    std::string _text;
};

}  // namespace engine
