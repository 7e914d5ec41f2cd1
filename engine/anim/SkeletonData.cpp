#include "engine/anim/SkeletonData.h"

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
        if (!t) t = g->textures().placeholder();
    }
    return t.get();
}

}  // namespace engine
