#pragma once
// The legion base's ground: the city's scene map over two by two tiles of
// "bg/legion/1_%02d", zooming to 1.2 at most, with no bottom margin.
#include "component/SceneMap.h"

namespace game {

class LegionSceneMap : public component::SceneMap {
public:
    static constexpr int COLUMNS = 2;
    static constexpr double MAX_SCALE = 1.2;

    static engine::RefPtr<LegionSceneMap> create(component::UiServices& services,
                                                 component::SceneMapOwner& owner);

private:
    LegionSceneMap(component::UiServices& services, component::SceneMapOwner& owner);
};

}  // namespace game
