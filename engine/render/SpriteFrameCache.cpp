/*
 * Loads frame lists into one table of sprite frames by name, and records per list which names it
 * brought. Both addSpriteFramesWithFile overloads go through load, which reads the plist, picks
 * the texture page, turns each entry into a SpriteFrame and registers it under its name and
 * aliases. The record per list doubles as the mark that a list is loaded and as the set of names
 * to drop with it, so the two tables have to change together.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// The numbers of "{{x,y},{w,h}}" or "{x,y}" in order.
std::vector<double> numbersIn(const std::string& text) {
    // Skips whatever cannot start a number, so braces, commas and spaces need no parsing:
    // "{{2,4},{30,40}}" gives 2, 4, 30, 40.
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            // A lone sign or point looks like a number but converts to nothing. Stepping over it
            // keeps the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    // Exactly four numbers come back, so callers may index 0 to 3 unchecked: "{5,-3}" gives 5, -3,
    // 0, 0.
    out.resize(4, 0.0);
    return out;
}

// Keeps the slash so that a file name can be appended directly: "ui/menu.plist" gives "ui/", and a
// bare name gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

struct FrameFields {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size source;
};

// Formats 0 to 3 of the frame-list plist.
FrameFields readFrame(const Value& f) {
    FrameFields out;
    // The oldest layout has plain numeric keys instead of brace texts, and has no rotation, so
    // rotated stays false.
    if (f.has("x")) {
        out.rect =
            Rect(f["x"].asReal(), f["y"].asReal(), f["width"].asReal(), f["height"].asReal());
        out.offset = Vec2(f["offsetX"].asReal(), f["offsetY"].asReal());
        out.source = Size(f["originalWidth"].asReal(), f["originalHeight"].asReal());
        return out;
    }
    // One key decides which set of names the entry uses; the brace texts are read alike in both.
    bool v3 = f.has("textureRect");
    auto r = numbersIn(f[v3 ? "textureRect" : "frame"].asText());
    out.rect = Rect(r[0], r[1], r[2], r[3]);
    out.rotated = f[v3 ? "textureRotated" : "rotated"].asBool();
    auto o = numbersIn(f[v3 ? "spriteOffset" : "offset"].asText());
    out.offset = Vec2(o[0], o[1]);
    auto s = numbersIn(f[v3 ? "spriteSourceSize" : "sourceSize"].asText());
    out.source = Size(s[0], s[1]);
    return out;
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : _textures(textures) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return load(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& page) {
    return load(plist, &page);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _framesOfFile.count(plist) != 0;
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* pageGiven) {
    // A list already loaded counts as success and is not read again, even if another page is
    // given. To reload it, remove its frames first.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    std::string why;
    auto bytes = FileUtils::readPath(_textures.resolvePath(plist), MAX_FILE_BYTES, &why);
    Value root = bytes ? parsePlist(*bytes, &why) : Value();
    Value frames = root["frames"];
    // Returns before anything is recorded, so a list that failed can be tried again later.
    if (!frames.isMap()) {
        logError("frame list \"" + plist + "\" not loaded: " + (root.isNull() ? why : "no frames"));
        return false;
    }
    std::string page;
    if (pageGiven) {
        page = *pageGiven;
    } else {
        Value meta = root["metadata"];
        // The real name wins, and textureFileName is the default when it is absent.
        std::string named = meta["realTextureFileName"].asText(meta["textureFileName"].asText());
        if (!named.empty()) {
            page = folderOf(plist) + named;
        } else {
            // "ui/menu.plist" gives "ui/menu.png"; a name without any dot just gets ".png" added.
            auto dot = plist.find_last_of('.');
            page = plist.substr(0, dot) + ".png";
        }
    }
    RefPtr<Texture> texture = _textures.addImage(page);
    bool missing = !texture;
    if (missing) {
        logError("frame list \"" + plist + "\" names a page that cannot be loaded: \"" + page +
                 "\"");
        texture = _textures.placeholder();
    }
    // Creating this entry marks the list as loaded, even with a missing page or no frames, so its
    // placeholders stay until the list is removed.
    auto& names = _framesOfFile[plist];
    for (const auto& [name, fields] : frames.entries()) {
        FrameFields f = readFrame(fields);
        RefPtr<SpriteFrame> frame;
        if (missing) {
            // The list's rect belongs to the missing page, so the whole placeholder is used. The
            // untrimmed size still comes from the list, so a 100 by 50 sprite keeps that size in a
            // layout; without a source size the rect's size is passed, or SpriteFrame would take
            // the placeholder's own.
            frame = SpriteFrame::create(texture, Rect(0, 0, texture->width(), texture->height()),
                                        false, Vec2(), f.source.width > 0 ? f.source : f.rect.size);
            frame->markPlaceholder();
        } else {
            frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.source);
        }
        // A name that is already taken now leads to the new frame.
        _frames[name] = frame;
        names.insert(name);
        for (const Value& alias : fields["aliases"].items()) {
            _frames[alias.asText()] = frame;
            // Aliases share the frame object and are recorded too, so that they go when the list
            // is removed.
            names.insert(alias.asText());
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
    _frames[name] = std::move(frame);
}

RefPtr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

// The frame's list still counts as loaded, so adding that list again does not bring the frame
// back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _framesOfFile.find(plist);
    if (it == _framesOfFile.end()) return;
    for (const auto& name : it->second) _frames.erase(name);
    _framesOfFile.erase(it);
}

// Both tables are emptied, as a list still marked loaded would make load return early with its
// frames gone.
void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _framesOfFile.clear();
}

}  // namespace engine
