/*
 * Draws text through a LabelAtlas that exists only once setCharMap() has been given a sheet, and
 * takes over the label's size on each change of text.
 */
#include "engine/ui/TextAtlas.h"

namespace engine {

RefPtr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& charMapFile,
                                    int itemWidth, int itemHeight, char startChar) {
    RefPtr<TextAtlas> t(new TextAtlas());
    if (!charMapFile.empty()) t->setCharMap(text, charMapFile, itemWidth, itemHeight, startChar);
    return t;
}

void TextAtlas::setCharMap(const std::string& text, const std::string& charMapFile, int itemWidth,
                           int itemHeight, char startChar) {
    _charMapFile = charMapFile;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar;
    _label = LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, startChar);
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    _text = text;
    // Without a sheet the text is only remembered and the size stays as it is.
    if (!_label) return;
    _label->setString(text);
    setContentSize(_label->getContentSize());
}

void TextAtlas::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (_label) _label->draw(context, toWindow);
}

RefPtr<Widget> TextAtlas::createCloneInstance() const { return create(); }

void TextAtlas::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const TextAtlas*>(&model);
    if (!m || m->_charMapFile.empty()) return;
    // Builds a label of the copy's own. clone() calls this after copyProperties(), so the size
    // measured here replaces the one copied from the model.
    setCharMap(m->_text, m->_charMapFile, m->_itemWidth, m->_itemHeight, m->_startChar);
}

}  // namespace engine
