/*
 * Builds the root node and gives it the director's design size as its content size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() { return make<Scene>(); }

Scene::Scene() : Scene("Scene") {}

Scene::Scene(std::string kind) : Node(std::move(kind)) {
    setContentSize({Director::DESIGN_WIDTH, Director::DESIGN_HEIGHT});
}

}  // namespace engine
