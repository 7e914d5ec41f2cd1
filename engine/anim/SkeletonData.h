#pragma once
// The parsed, shared part of a skeleton: bones, slots, region attachments on
// atlas pages and animations. One instance per skeleton file; every
// SkeletonAnimation made from it only adds its own pose and track.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct AtlasRegion {
    int page = 0;
    Rect rect;  // on the page, in pixels (y down)
    bool rotated = false;
};

struct RegionAttachment {
    std::string name;
    int region = -1;  // into SkeletonData::regions
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4B color;
    int attachment = -1;  // the setup attachment, into `attachments`, or none
    std::vector<RegionAttachment> attachments;
    int attachmentNamed(const std::string& name) const;
};

// A key of a bone or slot timeline: up to four numbers, or an attachment (-1: none).
struct SkeletonKey {
    double time = 0;
    double v[4] = {0, 0, 0, 0};
    int attachment = -1;
};

enum class BoneProperty { Translate, Rotate, Scale };
enum class SlotProperty { Color, Attachment };

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Translate;
    std::vector<SkeletonKey> keys;
};

struct SlotTimeline {
    int slot = 0;
    SlotProperty property = SlotProperty::Color;
    std::vector<SkeletonKey> keys;
};

struct SkeletonEvent {
    double time = 0;
    std::string name;
};

struct SkeletonAnimationData {
    std::string name;
    double duration = 0;  // the last key or event
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<SkeletonEvent> events;  // ordered by time
};

class SkeletonData : public Ref {
public:
    SkeletonData() : Ref("SkeletonData") {}

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order
    std::vector<AtlasRegion> regions;
    std::vector<std::string> pages;  // image files of the atlas pages
    std::map<std::string, SkeletonAnimationData> animations;

    const SkeletonAnimationData* findAnimation(const std::string& name) const;
    // The page's texture, loaded on first use through the current graphics
    // caches (the placeholder when it cannot be loaded).
    Texture* pageTexture(int page) const;
    // Has the pages decoded on the texture thread, and with an outline
    // colour the outlined regions baked there too, before anything draws
    // them; once for the pages and once for each colour.
    void decodePicturesAhead(const std::optional<Color3B>& outline) const;

private:
    mutable std::vector<RefPtr<Texture>> _textures;
    mutable bool _pagesAhead = false;
    mutable std::set<std::uint32_t> _outlinesAhead;  // colours as 0xRRGGBB
};

}  // namespace engine
