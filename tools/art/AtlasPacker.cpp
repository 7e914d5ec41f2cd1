#include "AtlasPacker.h"

#include <algorithm>
#include <map>

namespace art {
namespace {

struct Box {
    int x, y, w, h;
    bool overlaps(const Box& o, int gap) const {
        return x < o.x + o.w + gap && o.x < x + w + gap && y < o.y + o.h + gap && o.y < y + h + gap;
    }
};

}  // namespace

std::string atlasPageStem(const std::string& folder, int page) {
    return "ui/" + folder + "_ui_resouce_big_" + std::to_string(page);
}

std::string atlasIndexStem(const std::string& folder) {
    return "ui/" + folder + "_ui_resouce_big_config";
}

std::optional<PackedAtlas> packAtlas(const AtlasSpec& spec, std::string* why) {
    auto fail = [&](const std::string& what) -> std::optional<PackedAtlas> {
        if (why) *why = spec.folder + ": " + what;
        return std::nullopt;
    };
    const std::string prefix = "images/" + spec.folder + "/";
    PackedAtlas out;
    out.folder = spec.folder;
    std::map<std::string, std::size_t> byKey;
    std::map<int, std::vector<Box>> occupied;
    std::vector<std::size_t> modelOf;  // the frame whose rectangle each frame takes

    auto place = [&](PackedFrame& f) -> bool {
        Box box{f.x, f.y, f.width, f.height};
        if (f.x + f.width > ATLAS_PAGE_SIDE || f.y + f.height > ATLAS_PAGE_SIDE) return false;
        for (const Box& o : occupied[f.page]) {
            if (box.overlaps(o, 0)) return false;
        }
        occupied[f.page].push_back(box);
        return true;
    };

    // Keys, shares and pins first, so placed frames flow around every pin.
    for (const AtlasSpecEntry& e : spec.entries) {
        if (!e.key.starts_with(prefix) || !e.key.ends_with(".png") || e.key.size() == prefix.size() + 4)
            return fail("\"" + e.key + "\" is not an image of \"" + prefix + "\"");
        if (byKey.count(e.key)) return fail("\"" + e.key + "\" is listed twice");
        PackedFrame f;
        f.key = e.key;
        f.width = e.width;
        f.height = e.height;
        if (!e.sharesWith.empty()) {
            auto it = byKey.find(e.sharesWith);
            if (it == byKey.end()) return fail("\"" + e.key + "\" shares with no earlier \"" + e.sharesWith + "\"");
            f.shared = true;
        } else if (e.pin) {
            f.page = e.pin->page;
            f.x = e.pin->x;
            f.y = e.pin->y;
            if (!place(f)) return fail("pinned \"" + e.key + "\" leaves its page or overlaps another frame");
        } else {
            f.width = -e.width;  // marks a frame still to place
        }
        std::size_t index = out.frames.size();
        modelOf.push_back(f.shared ? modelOf[byKey[e.sharesWith]] : index);
        byKey[e.key] = index;
        out.frames.push_back(std::move(f));
    }

    int x = 1, y = 1, rowHeight = 0;
    for (PackedFrame& f : out.frames) {
        if (f.shared || f.width >= 0) continue;
        f.width = -f.width;
        f.page = 0;
        if (f.width + 2 > ATLAS_PAGE_SIDE) return fail("\"" + f.key + "\" does not fit on page 0");
        while (true) {
            if (x + f.width + 1 > ATLAS_PAGE_SIDE) {
                x = 1;
                y += rowHeight + 1;
                rowHeight = 0;
            }
            if (y + f.height + 1 > ATLAS_PAGE_SIDE) return fail("\"" + f.key + "\" does not fit on page 0");
            Box box{x, y, f.width, f.height};
            auto& boxes = occupied[0];
            auto hit = std::find_if(boxes.begin(), boxes.end(), [&](const Box& o) { return box.overlaps(o, 1); });
            if (hit == boxes.end()) break;
            x = hit->x + hit->w + 1;
        }
        f.x = x;
        f.y = y;
        occupied[0].push_back({x, y, f.width, f.height});
        x += f.width + 1;
        rowHeight = std::max(rowHeight, f.height);
    }
    for (std::size_t i = 0; i < out.frames.size(); ++i) {
        if (!out.frames[i].shared) continue;
        const PackedFrame& model = out.frames[modelOf[i]];
        PackedFrame& f = out.frames[i];
        f.page = model.page;
        f.x = model.x;
        f.y = model.y;
        f.width = model.width;
        f.height = model.height;
    }

    for (const PackedFrame& f : out.frames) {
        if (static_cast<int>(out.pageSizes.size()) <= f.page) out.pageSizes.resize(f.page + 1, {1, 1});
        auto& size = out.pageSizes[f.page];
        size.first = std::max(size.first, f.x + f.width + 1);
        size.second = std::max(size.second, f.y + f.height + 1);
    }
    for (auto& size : out.pageSizes) {
        size.first = std::min(size.first, ATLAS_PAGE_SIDE);
        size.second = std::min(size.second, ATLAS_PAGE_SIDE);
    }
    return out;
}

}  // namespace art
