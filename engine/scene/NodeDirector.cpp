/*
 * Finds the director for a node by climbing to its root and comparing that with each live
 * director's running scene, and removes touch listeners from all live directors.
 */
#include "engine/scene/NodeDirector.h"

#include "engine/core/EngineContext.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* directorOf(const Node& node) {
    const Node* root = &node;
    while (root->getParent()) root = root->getParent();
    // A context may have no director yet or any more, so null is skipped here and in the removals.
    // The fallback can itself be null.
    for (EngineContext* context : EngineContext::live()) {
        Director* director = context->director();
        if (director && director->getRunningScene() == root) return director;
    }
    return Director::current();
}

void removeTouchListenerEverywhere(EventListener* listener) {
    if (!listener) return;
    for (EngineContext* context : EngineContext::live())
        if (Director* director = context->director())
            director->getTouchDispatcher().removeEventListener(listener);
}

void removeTouchListenersEverywhere(const Node* node) {
    if (!node) return;
    for (EngineContext* context : EngineContext::live())
        if (Director* director = context->director())
            director->getTouchDispatcher().removeListenersFor(node);
}

}  // namespace engine
