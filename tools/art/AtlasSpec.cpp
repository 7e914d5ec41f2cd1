/*
 * Reads an atlas description line by line into an AtlasSpec and stops at the first line it cannot
 * read. An entry line is split at its tabs, and its second field decides whether it is a share or
 * a size with an optional pin. Only the form of a line is judged here; repeated keys, unknown
 * shares and overlaps are left for packAtlas to report.
 */
#include "AtlasSpec.h"

#include <cstdio>

namespace art {
namespace {

std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        // Without a further tab the count is npos, so the last field runs to the end of the line.
        // Empty fields are kept: a trailing tab adds one.
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

bool parseSize(const std::string& text, AtlasSpecEntry& entry) {
    char tail = 0;
    // The %c catches leftovers: "40x52" converts two items, "40x52px" three, and is refused.
    return std::sscanf(text.c_str(), "%dx%d%c", &entry.width, &entry.height, &tail) == 2 &&
           entry.width > 0 && entry.height > 0;
}

bool parsePin(const std::string& text, AtlasPin& pin) {
    char tail = 0;
    return std::sscanf(text.c_str(), "@%d,%d,%d%c", &pin.page, &pin.x, &pin.y, &tail) == 3 &&
           pin.page >= 0 && pin.x >= 0 && pin.y >= 0;
}

}  // namespace

std::optional<AtlasSpec> parseAtlasSpec(std::string_view text, std::string* why) {
    AtlasSpec spec;
    int lineNo = 0;
    auto fail = [&](const std::string& what) -> std::optional<AtlasSpec> {
        if (why) *why = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("folder ")) {
            spec.folder = std::string(line.substr(7));
            continue;
        }
        auto fields = splitTabs(line);
        if (fields.size() < 2 || fields[0].empty()) return fail("expected <key> TAB <size or =key>");
        AtlasSpecEntry entry;
        entry.key = fields[0];
        if (fields[1].starts_with("=")) {
            // Width and height stay 0 here, since a share has no size of its own.
            entry.sharesWith = fields[1].substr(1);
            if (fields.size() != 2) return fail("a shared entry takes no size or pin");
        } else {
            if (!parseSize(fields[1], entry)) return fail("bad size \"" + fields[1] + "\"");
            if (fields.size() == 3) {
                AtlasPin pin;
                if (!parsePin(fields[2], pin)) return fail("bad pin \"" + fields[2] + "\"");
                entry.pin = pin;
            } else if (fields.size() > 3) {
                return fail("too many fields");
            }
        }
        spec.entries.push_back(std::move(entry));
    }
    // By now lineNo is the last line's number, or 0 for empty text.
    if (spec.folder.empty()) return fail("no \"folder\" line");
    return spec;
}

}  // namespace art
