// The client's entry point. Until the window exists it runs the director for a
// few frames on an empty scene and exits, so it is safe with no display.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

int main() {
    engine::Director director(engine::Clock::Mode::Real);
    director.runWithScene(engine::Scene::create());
    director.mainLoop(3);
    return 0;
}
