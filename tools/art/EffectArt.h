#pragma once
// Frame clips: a sheet "effect/frame/<name>.png" with its frame list, frames
// "<name>/0000" … side by side in a row. Each frame is the picture
// "effect/frame/<name>.png" of the art sources drawn with the parameters
// "frame" (from 0) and "frames", so a template moves its drawing along the loop.
#include <string>

#include "PictureRenderer.h"

namespace art {

// The frame list of a clip sheet whose frames stand side by side.
std::string clipPlist(const std::string& name, int count, int width, int height);
// Writes nothing for a clip on the undrawn list; false with `why` set when a
// frame fails to draw or a file cannot be written.
bool writeFrameClip(const std::string& name, int count, int width, int height, const std::string& root,
                    const DrawPicture& draw, std::string* why);

}  // namespace art
