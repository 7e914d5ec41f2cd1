#pragma once
// Writes an image by the file's extension: ".webp" (lossless, so pages and
// backgrounds come out the same on every build) or ".png".
#include <string>

#include "engine/render/Image.h"

namespace art {

bool writeImageFile(const engine::Image& image, const std::string& path, std::string* why);

}  // namespace art
