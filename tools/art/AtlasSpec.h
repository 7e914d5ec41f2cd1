#pragma once
// The description of one folder's atlas, read from a ".atlas" text file.
//
// One entry per line, fields separated by tabs (keys may hold blanks):
//   <key> TAB <w>x<h>                  placed by the packer
//   <key> TAB <w>x<h> TAB @<page>,<x>,<y>   pinned where the shipped index has it
//   <key> TAB =<other key>             the same rectangle as an earlier entry
// A line "folder <name>" names the folder; "#" starts a comment line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct AtlasPin {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct AtlasSpecEntry {
    std::string key;
    int width = 0;
    int height = 0;
    std::optional<AtlasPin> pin;
    std::string sharesWith;  // non-empty: takes that entry's rectangle
};

struct AtlasSpec {
    std::string folder;
    std::vector<AtlasSpecEntry> entries;
};

// Null with `why` naming the line when the text is not a valid description.
std::optional<AtlasSpec> parseAtlasSpec(std::string_view text, std::string* why);

}  // namespace art
