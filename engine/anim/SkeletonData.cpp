/*
 * Looks up the shared parts of a skeleton and obtains its atlas pictures when needed.
 * decodePicturesAhead can request them early, and pageTexture later fetches a page for drawing and
 * keeps it. Both work on const data through mutable members, and without current graphics both
 * return without recording anything, so a later call can still succeed.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/draw/SpriteEffect.h"
#include "engine/text/Graphics.h"

namespace engine {

int SlotData::attachmentNamed(const std::string& n) const {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i].name == n) return static_cast<int>(i);
    }
    return -1;
}

const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

Texture* SkeletonData::pageTexture(int page) const {
    if (page < 0 || page >= static_cast<int>(pages.size())) return nullptr;
    if (_textures.size() != pages.size()) _textures.resize(pages.size());
    RefPtr<Texture>& t = _textures[page];
    if (!t) {
        Graphics* g = Graphics::current();
        if (!g) return nullptr;
        t = g->textures().addImage(pages[page]);
        // The placeholder is kept like a real texture, so a page that failed to load is not
        // requested again by this object.
        if (!t) t = g->textures().placeholder();
    }
    return t.get();
}

void SkeletonData::decodePicturesAhead(const std::optional<Color3B>& outline) const {
    Graphics* g = Graphics::current();
    if (!g) return;
    if (outline) {
        const std::uint32_t colour = static_cast<std::uint32_t>(outline->r) << 16 |
                                     static_cast<std::uint32_t>(outline->g) << 8 | outline->b;
        if (!_outlinesAhead.insert(colour).second) return;
    } else if (_pagesAhead) {
        return;
    }
    // Set on the outline path too, since that also decodes the pages; a later call without an
    // outline then has nothing to do. The reverse does not hold: a new colour still goes through
    // after a plain call.
    _pagesAhead = true;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!outline) {
            g->textures().decodeAhead(pages[page]);
            continue;
        }
        std::vector<AtlasRegion> onPage;
        for (const AtlasRegion& region : regions)
            if (region.page == static_cast<int>(page)) onPage.push_back(region);
        const SpriteEffect effect = SpriteEffect::outline(*outline);
        // The callback runs later on another thread, so it holds copies of the key, the regions
        // and the effect and touches nothing of this object.
        g->textures().decodeAhead(
            pages[page], [key = pages[page], onPage, effect](const Image& file) {
                std::vector<std::pair<std::string, Image>> baked;
                for (const AtlasRegion& r : onPage)
                    baked.emplace_back(bakedKey(key, r.rect, r.rotated, effect),
                                       bakedImage(uprightCopy(file, r.rect, r.rotated), effect));
                return baked;
            });
    }
}

}  // namespace engine
