#pragma once
// Places the frames of one folder's atlas on its pages. Pinned entries keep
// the page and corner they are given; the others go on page 0, around
// whatever is pinned there, with a one-pixel gap to every other frame and to
// the page's edges, packed so that the page (which is uploaded whole) is as
// small as the packer finds: its width is chosen per atlas. Shared entries
// take an earlier entry's rectangle. Every frame must lie within a
// 2048 x 2048 page and distinct frames of a page must not overlap. The same
// description always gives the same placement.
#include <optional>
#include <string>
#include <vector>

#include "AtlasSpec.h"

namespace art {

constexpr int ATLAS_PAGE_SIDE = 2048;

struct PackedFrame {
    std::string key;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool shared = false;  // drawn by the entry whose rectangle it takes
};

struct PackedAtlas {
    std::string folder;
    std::vector<PackedFrame> frames;  // in the description's order
    // Width and height of each page: the extent of its frames.
    std::vector<std::pair<int, int>> pageSizes;
};

// Null with `why` set when a key is malformed or repeated, a share names no
// earlier entry, a frame leaves its page, two frames overlap, or a frame does
// not fit.
std::optional<PackedAtlas> packAtlas(const AtlasSpec& spec, std::string* why);

// "ui/<folder>_ui_resouce_big_<page>" and "ui/<folder>_ui_resouce_big_config".
std::string atlasPageStem(const std::string& folder, int page);
std::string atlasIndexStem(const std::string& folder);

}  // namespace art
