#pragma once
// Generated effect art: frame clips (a sheet "effect/frame/<name>.png" with
// its frame list, frames "<name>/0000" ... in a row, each a ring with one
// bright segment a step further round, so a looping clip turns) and digit
// sheets (the digits 0 to 9 side by side in cells of one size, the first
// cell standing for "0").
#include <string>

#include "engine/render/Image.h"
#include "engine/text/TextRasterizer.h"

namespace art {

engine::Image drawClipFrame(int index, int count, int width, int height);
// The frame list of a clip sheet whose frames stand side by side.
std::string clipPlist(const std::string& name, int count, int width, int height);
bool writeFrameClip(const std::string& name, int count, int width, int height, const std::string& root,
                    std::string* why);

// `text` may be null or find no font: the cells are then left empty.
engine::Image drawDigitSheet(int cellWidth, int cellHeight, engine::TextRasterizer* text);

}  // namespace art
