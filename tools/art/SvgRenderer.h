#pragma once
// Renders SVG text into an image of a given size with librsvg, the only unit
// that includes it. The document is fitted into the image as its own width,
// height and viewBox say. The text is read with no base location, so a
// source cannot pull in other files. Straight alpha out; never throws.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace art {

// Null with `why` set when the text is not a document librsvg can draw.
std::optional<engine::Image> renderSvg(std::string_view svg, int width, int height, std::string* why);

}  // namespace art
