#pragma once
// The images that the shipped layouts, timeline effects and design tables
// under res/ name, each with the file that names it. Layouts write images as
// {"file": ...} or {"frame": ...}; effect nodes carry the same keys directly,
// and an effect's "frame" track keys name frames as their values; a table
// cell names an image when it is a path ending in .png, .jpg or .webp.
// A file that is not readable JSON is reported in `unreadable`.
#include <string>
#include <vector>

namespace testsupport {

struct NamedImage {
    std::string source;  // the resource file naming it, relative to res/
    std::string name;
};

std::vector<NamedImage> shippedImageNames(const std::string& resFolder, std::vector<std::string>* unreadable);

}  // namespace testsupport
