#pragma once
// Writes a packed atlas under a resource root: for each page
// "ui/<folder>_ui_resouce_big_<page>.webp" with its frame list ".plist"
// (frames named by their logical paths), and the folder's index
// "ui/<folder>_ui_resouce_big_config.json", a map from each logical path to
// [page, x, y, width, height] in the description's order. A frame whose
// picture is undrawn is left out of both, so the client shows its fallback.
#include <string>

#include "AtlasPacker.h"
#include "PictureRenderer.h"

namespace art {

// The frame list of one page in the common plist form (format 2).
std::string atlasPagePlist(const PackedAtlas& atlas, int page);
// The index text.
std::string atlasIndexJson(const PackedAtlas& atlas);

// False with `why` set when a picture fails to draw or a file cannot be written.
bool writeAtlas(const PackedAtlas& atlas, const std::string& root, const DrawPicture& draw, std::string* why);

}  // namespace art
