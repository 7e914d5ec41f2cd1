#pragma once
// Placeholder art: a framed box in a colour of the name's own, with the
// name written across it, so a screen made of placeholders still shows which
// image is where. The same name always gives the same picture.
#include <string>

#include "engine/render/Image.h"
#include "engine/text/TextRasterizer.h"

namespace art {

// `text` may be null (or find no font): the box is drawn without its name.
engine::Image drawPlaceholder(const std::string& name, int width, int height,
                              engine::TextRasterizer* text);

// Copies `src` into `dst` with its top-left corner at (x, y), clipped to `dst`.
void copyInto(engine::Image& dst, const engine::Image& src, int x, int y);

}  // namespace art
