#pragma once
// A director running an empty scene, for tests of what lives in the tree (nodes, actions,
// touches, widgets); frames of 1/60 s.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace testsupport {

struct SceneStage {
    SceneStage();

    void frame();
    // One finger (id 0) at a design position, delivered by the next frame.
    void touch(engine::TouchPhase phase, const engine::Vec2& at);
    // A tap (down and up) at a design position, delivered by the next frame.
    void tap(const engine::Vec2& at);

    engine::Director director;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
};

}  // namespace testsupport
