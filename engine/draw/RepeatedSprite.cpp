#include "engine/draw/RepeatedSprite.h"

#include <utility>

namespace engine {

RefPtr<RepeatedSprite> RepeatedSprite::create(RefPtr<Sprite> model) {
    return RefPtr<RepeatedSprite>(new RepeatedSprite(std::move(model)));
}

RepeatedSprite::RepeatedSprite(RefPtr<Sprite> model)
    : Node("RepeatedSprite"), _model(model ? std::move(model) : Sprite::create()) {}

void RepeatedSprite::setPlaces(std::vector<Place> places) {
    _places = std::move(places);
    _toNode.clear();
    _toNode.reserve(_places.size());
    // The model's own transform at each place: the very arithmetic a sprite
    // child there goes through, so that the pixels are the same.
    for (const Place& place : _places) {
        _model->setPosition(place.position);
        _model->setRotation(place.rotation);
        _toNode.push_back(_model->getNodeToParentTransform());
    }
}

void RepeatedSprite::draw(RenderContext& context, const AffineTransform& toWindow) {
    for (const AffineTransform& toNode : _toNode) _model->draw(context, toNode.concat(toWindow));
}

}  // namespace engine
