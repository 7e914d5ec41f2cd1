/*
 * Finds the layout files by walking the resource folder, and reads one by the relative name that
 * the listing gave.
 */
#include "support/ShippedLayouts.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

namespace {

const std::filesystem::path RES = std::filesystem::path(testsupport::sourceDir()) / "res";

}  // namespace

std::vector<std::string> shippedLayouts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RES / "ui")) {
        if (entry.path().extension() == ".ExportJson")
            names.push_back(std::filesystem::relative(entry.path(), RES).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string shippedLayoutText(const std::string& name) {
    // Binary mode keeps line endings as they are in the file; one that cannot be opened gives an
    // empty text.
    std::ifstream in(RES / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testsupport
