/*
 * Creates the layers and the mask under the given scene, and switches their visibility by name.
 * The nodes are held both by the scene and by counted pointers here, which finalize() clears; the
 * calls that follow it find null pointers and do nothing.
 */
#include "game/GameLayer.h"

#include "engine/scene/Director.h"

namespace game {

GameLayer::GameLayer(engine::Node* scene) : _parent(scene) {
    for (std::size_t i = 0; i < LAYER_NAMES.size(); ++i) {
        _layers[i] = engine::Node::create();
        _layers[i]->setName(std::string(LAYER_NAMES[i]));
        _parent->addChild(_layers[i]);
    }
    // Added last, which puts it above the layers. Hiding it, not removing it, is what lets touches
    // through again.
    _mask = engine::Layout::create();
    _mask->setName("mask");
    _mask->setContentSize({engine::Director::DESIGN_WIDTH, engine::Director::DESIGN_HEIGHT});
    _mask->setTouchEnabled(true);
    _mask->setSwallowTouches(true);
    _mask->setVisible(false);
    _parent->addChild(_mask);
}

GameLayer::~GameLayer() { finalize(); }

// After finalize() a valid name gives null too.
engine::Node* GameLayer::getLayer(std::string_view name) const {
    for (std::size_t i = 0; i < LAYER_NAMES.size(); ++i) {
        if (LAYER_NAMES[i] == name) return _layers[i].get();
    }
    return nullptr;
}

void GameLayer::setMask(bool visible) {
    if (_mask) _mask->setVisible(visible);
}

bool GameLayer::isMaskVisible() const { return _mask && _mask->isVisible(); }

// Only hides: a kept layer that was already hidden stays so until resetLayers().
void GameLayer::hideAllLayerExcept(std::string_view keep1, std::string_view keep2) {
    for (std::size_t i = 0; i < LAYER_NAMES.size(); ++i) {
        if (_layers[i] && LAYER_NAMES[i] != keep1 && LAYER_NAMES[i] != keep2)
            _layers[i]->setVisible(false);
    }
}

void GameLayer::resetLayers() {
    for (auto& layer : _layers) {
        if (layer) layer->setVisible(true);
    }
}

// Safe to repeat, as the destructor does, because cleared pointers are skipped.
void GameLayer::finalize() {
    for (auto& layer : _layers) {
        if (layer) layer->removeFromParent();
        layer = nullptr;
    }
    if (_mask) _mask->removeFromParent();
    _mask = nullptr;
}

}  // namespace game
