/*
 * Draws a string by cutting equal cells from one sheet, indexed by each byte's distance from the
 * start character. create loads the sheet or falls back to a placeholder, setString derives the
 * size from the byte count, and draw emits a quad per byte found on the sheet.
 */
#include "engine/text/LabelAtlas.h"

#include "engine/render/RenderContext.h"
#include "engine/text/Graphics.h"

namespace engine {

RefPtr<LabelAtlas> LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                                      int itemWidth, int itemHeight, char startChar) {
    Graphics* g = Graphics::current();
    RefPtr<Texture> sheet = g ? g->textures().addImage(charMapFile) : nullptr;
    bool placeholder = !sheet;
    // With no Graphics the sheet stays null, and draw then does nothing.
    if (placeholder && g) sheet = g->textures().placeholder();
    RefPtr<LabelAtlas> label(
        new LabelAtlas(std::move(sheet), placeholder, itemWidth, itemHeight, startChar));
    label->setString(text);
    return label;
}

// Cell sides below 1 become 1, since draw divides by them.
LabelAtlas::LabelAtlas(RefPtr<Texture> sheet, bool placeholder, int w, int h, char start)
    : Node("LabelAtlas"),
      _sheet(std::move(sheet)),
      _placeholder(placeholder),
      _itemWidth(w > 0 ? w : 1),
      _itemHeight(h > 0 ? h : 1),
      _startChar(start) {}

void LabelAtlas::setString(const std::string& text) {
    _text = text;
    setContentSize(Size(static_cast<double>(_itemWidth) * text.size(), _itemHeight));
}

void LabelAtlas::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (!_sheet) return;
    Color4B color = context.vertexColor();
    if (_placeholder) {
        const Size& size = getContentSize();
        context.quad(_sheet.get(), BlendMode::Normal, toWindow, Rect(0, 0, size.width, size.height),
                     QuadUv::of(*_sheet, Rect(0, 0, _sheet->width(), _sheet->height())), color);
        return;
    }
    int columns = _sheet->width() / _itemWidth;
    int rows = _sheet->height() / _itemHeight;
    // A sheet smaller than one cell has nothing to show.
    if (columns <= 0 || rows <= 0) return;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        // Going through unsigned char keeps bytes above 127 from turning negative. With start '0'
        // and 5 columns of 16 by 20 cells, '7' gives index 7: column 2, row 1, so the cell starts
        // at (32, 20).
        int index = static_cast<unsigned char>(_text[i]) - static_cast<unsigned char>(_startChar);
        if (index < 0 || index >= columns * rows) continue;  // not on the sheet: a gap
        Rect cell((index % columns) * _itemWidth, (index / columns) * _itemHeight, _itemWidth,
                  _itemHeight);
        // Placed by position in the string, so a skipped character still takes up one cell's
        // width.
        context.quad(_sheet.get(), BlendMode::Normal, toWindow,
                     Rect(static_cast<double>(i) * _itemWidth, 0, _itemWidth, _itemHeight),
                     QuadUv::of(*_sheet, cell), color);
    }
}

}  // namespace engine
