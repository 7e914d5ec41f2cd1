/*
 * Sets the inherited scene map up for the legion's ground; loading and scrolling are left to the
 * base class.
 */
#include "modules/legionScene/panel/LegionSceneMap.h"

#include "game/manager/TextureManager.h"

namespace game {

engine::RefPtr<LegionSceneMap> LegionSceneMap::create(component::UiServices& services,
                                                      component::SceneMapOwner& owner) {
    return engine::RefPtr<LegionSceneMap>(new LegionSceneMap(services, owner));
}

LegionSceneMap::LegionSceneMap(component::UiServices& services, component::SceneMapOwner& owner)
    : SceneMap(services, owner) {
    // The tile number's place stays unfilled here; only the texture suffix is appended. These are
    // base class fields, so they are assigned in the body, after SceneMap is constructed.
    url = std::string("bg/legion/1_%02d") + TextureManager::bg_type;
    maxCol = COLUMNS;
    _maxScale = MAX_SCALE;
    _dtSceneY = 0;
}

}  // namespace game
