/*
 * Starts the scene on construction; touch and tap queue their input first and then step one frame,
 * so it has been delivered on return.
 */
#include "support/SceneStage.h"

namespace testsupport {

SceneStage::SceneStage() { director.runWithScene(scene); }

void SceneStage::frame() { director.stepFrame(1.0 / 60); }

void SceneStage::touch(engine::TouchPhase phase, const engine::Vec2& at) {
    director.getTouchDispatcher().queueTouches(phase, {{0, at}});
    frame();
}

void SceneStage::tap(const engine::Vec2& at) {
    director.getTouchDispatcher().tap(at);
    frame();
}

}  // namespace testsupport
