#pragma once
// What the client shows until the game's states exist: a scene that
// exercises the engine's drawable nodes and actions.
#include "engine/scene/Scene.h"

namespace app {

engine::RefPtr<engine::Scene> makeEngineTestScene();

}  // namespace app
