#include "engine/io/SafePath.h"

namespace engine {

namespace {

constexpr std::size_t MAX_PATH_BYTES = 4096;
constexpr std::size_t MAX_SEGMENT_BYTES = 255;

bool isDrivePrefix(std::string_view segment) {
    return segment.size() >= 2 && segment[1] == ':' &&
           ((segment[0] >= 'A' && segment[0] <= 'Z') || (segment[0] >= 'a' && segment[0] <= 'z'));
}

}  // namespace

std::optional<std::string> normalizeRelativePath(std::string_view name) {
    if (name.empty() || name.size() > MAX_PATH_BYTES || name.front() == '/') {
        return std::nullopt;
    }
    for (char c : name) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return std::nullopt;
        }
    }
    std::string normal;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        std::string_view segment = name.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".") {
            continue;
        }
        if (segment == ".." || segment.size() > MAX_SEGMENT_BYTES ||
            (normal.empty() && isDrivePrefix(segment))) {
            return std::nullopt;
        }
        if (!normal.empty()) {
            normal += '/';
        }
        normal += segment;
    }
    if (normal.empty()) {
        return std::nullopt;
    }
    return normal;
}

std::optional<std::string> safeJoin(std::string_view folder, std::string_view name) {
    std::optional<std::string> normal = normalizeRelativePath(name);
    if (!normal) {
        return std::nullopt;
    }
    std::string joined(folder);
    if (!joined.empty() && joined.back() != '/') {
        joined += '/';
    }
    return joined + *normal;
}

}  // namespace engine
