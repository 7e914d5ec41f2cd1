#include "AtlasPacker.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

namespace art {
namespace {

struct Box {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool overlaps(const Box& o, int gap) const {
        return x < o.x + o.w + gap && o.x < x + w + gap && y < o.y + o.h + gap && o.y < y + h + gap;
    }
    bool contains(const Box& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
};

// The page's free space as maximal free rectangles ("max rects"): every
// rectangle is as large as it can be, so they overlap; taking a box splits
// each free rectangle it touches into the parts around it.
class FreeSpace {
public:
    explicit FreeSpace(const Box& area) : _free{area} {}

    void take(const Box& used) {
        std::vector<Box> untouched, parts;
        for (const Box& f : _free) {
            if (!f.overlaps(used, 0)) {
                untouched.push_back(f);
                continue;
            }
            // What is left of f beside each side of `used`.
            if (used.x > f.x) parts.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.right() < f.right())
                parts.push_back({used.right(), f.y, f.right() - used.right(), f.h});
            if (used.y > f.y) parts.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.bottom() < f.bottom())
                parts.push_back({f.x, used.bottom(), f.w, f.bottom() - used.bottom()});
        }
        // The untouched rectangles hold none of each other: only a part can
        // hold another rectangle or be held by one. Of equal parts the last stays.
        std::vector<Box> kept;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto holds = [&](const Box& o) { return o.contains(parts[i]); };
            if (std::none_of(untouched.begin(), untouched.end(), holds) &&
                std::none_of(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1, parts.end(), holds) &&
                std::none_of(kept.begin(), kept.end(), holds))
                kept.push_back(parts[i]);
        }
        std::erase_if(untouched, [&](const Box& u) {
            return std::any_of(kept.begin(), kept.end(), [&](const Box& k) { return k.contains(u); });
        });
        untouched.insert(untouched.end(), kept.begin(), kept.end());
        _free = std::move(untouched);
    }

    // The free corner where a w x h box reaches least far down, then the
    // leftmost: the page stays short and its bottom edge even.
    std::optional<Box> find(int w, int h) const {
        std::optional<Box> best;
        for (const Box& f : _free) {
            if (w > f.w || h > f.h) continue;
            if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = Box{f.x, f.y, w, h};
        }
        return best;
    }

private:
    std::vector<Box> _free;
};

// Narrower steps found no smaller page for the shipped atlases, at many times the work.
constexpr int WIDTH_STEP = 16;

struct Packing {
    std::vector<Box> corners;  // of the frames, in the order given
    long area = 0;             // of the page: the extent of its frames and pins, gaps included
};

// Frames keep a one-pixel gap to each other, to the page's edges and to pins:
// each takes its box grown by one pixel to the right and down, inside the
// page less its first row and column. Null when a frame finds no room, or
// once the page cannot come out smaller than `smallerThan`.
std::optional<Packing> packAtWidth(const std::vector<PackedFrame*>& frames,
                                   const std::vector<std::size_t>& order, const std::vector<Box>& pins,
                                   int width, long smallerThan) {
    FreeSpace space({1, 1, width - 1, ATLAS_PAGE_SIDE - 1});
    int right = 1, bottom = 1;
    for (const Box& pin : pins) {
        Box grown{pin.x, pin.y, pin.w + 1, pin.h + 1};
        space.take(grown);
        right = std::max(right, grown.right());
        bottom = std::max(bottom, grown.bottom());
    }
    Packing packing;
    packing.corners.resize(frames.size());
    auto area = [&] {
        return static_cast<long>(std::min(right, ATLAS_PAGE_SIDE)) * std::min(bottom, ATLAS_PAGE_SIDE);
    };
    for (std::size_t i : order) {
        if (area() >= smallerThan) return std::nullopt;
        auto box = space.find(frames[i]->width + 1, frames[i]->height + 1);
        if (!box) return std::nullopt;
        space.take(*box);
        packing.corners[i] = *box;
        right = std::max(right, box->right());
        bottom = std::max(bottom, box->bottom());
    }
    packing.area = area();
    if (packing.area >= smallerThan) return std::nullopt;
    return packing;
}

// Places `frames` on a page around `pins`, trying page widths (every
// WIDTH_STEP pixels, then each pixel around the best) and a few orders of the
// frames (tallest, largest, longest side first) for the smallest page; the
// first of equal pages wins, so a build repeats exactly.
bool placeTightly(const std::vector<PackedFrame*>& frames, const std::vector<Box>& pins) {
    using Key = std::pair<long, long>;
    const std::vector<std::function<Key(const PackedFrame&)>> sortKeys = {
        [](const PackedFrame& f) { return Key{f.height, f.width}; },
        [](const PackedFrame& f) { return Key{static_cast<long>(f.width) * f.height, f.height}; },
        [](const PackedFrame& f) { return Key{std::max(f.width, f.height), std::min(f.width, f.height)}; },
    };
    int narrowest = 2;
    for (const PackedFrame* f : frames) narrowest = std::max(narrowest, f->width + 2);
    std::optional<Packing> best;
    for (const auto& key : sortKeys) {
        std::vector<std::size_t> order(frames.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return key(*frames[a]) > key(*frames[b]); });
        // Both ends are tried: the widest page may be the only one that holds the frames.
        auto tryWidths = [&](int from, int to, int step) {
            int bestWidth = 0;
            for (int width = from;; width = std::min(width + step, to)) {
                auto packing = packAtWidth(frames, order, pins, width, best ? best->area : LONG_MAX);
                if (packing) {
                    best = std::move(packing);
                    bestWidth = width;
                }
                if (width == to) return bestWidth;
            }
        };
        int coarse = tryWidths(narrowest, ATLAS_PAGE_SIDE, WIDTH_STEP);
        if (coarse)
            tryWidths(std::max(narrowest, coarse - WIDTH_STEP + 1),
                      std::min(ATLAS_PAGE_SIDE, coarse + WIDTH_STEP - 1), 1);
    }
    if (!best) return false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i]->x = best->corners[i].x;
        frames[i]->y = best->corners[i].y;
    }
    return true;
}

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

    std::vector<PackedFrame*> toPlace;
    for (PackedFrame& f : out.frames) {
        if (f.shared || f.width >= 0) continue;
        f.width = -f.width;
        f.page = 0;
        if (f.width + 2 > ATLAS_PAGE_SIDE || f.height + 2 > ATLAS_PAGE_SIDE)
            return fail("\"" + f.key + "\" does not fit on page 0");
        toPlace.push_back(&f);
    }
    if (!toPlace.empty() && !placeTightly(toPlace, occupied[0]))
        return fail("the frames do not fit on page 0");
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
