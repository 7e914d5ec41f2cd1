#pragma once
// WebP pages decode through libwebp itself: SDL_image's WebP loader leaks on
// some malformed files.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

std::optional<Image> decodeWebp(std::string_view bytes, std::string* why);

}  // namespace engine
