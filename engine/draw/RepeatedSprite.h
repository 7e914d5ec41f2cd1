#pragma once
// One picture drawn at many places of this node. Each place draws exactly
// as the model sprite would as a child of this node standing there with the
// place's rotation (its frame, size, anchor, flips and effect), tinted by the
// colour and opacity this node displays, in the order the places were
// given. The places are not nodes: thousands of them cost one node to make,
// walk and free, which is what a route of dots across a map needs. They are
// neither touched nor given children; a picture that needs either is a
// sprite of its own.
//
// The node holds the model (none draws nothing), which is never added to the tree. Its size,
// anchor and scale are read when the places are set; its own position,
// rotation, colour and opacity are not used.
#include <vector>

#include "engine/draw/Sprite.h"

namespace engine {

class RepeatedSprite : public Node {
public:
    struct Place {
        Vec2 position;
        double rotation = 0;  // degrees clockwise, as Node::setRotation
    };

    static RefPtr<RepeatedSprite> create(RefPtr<Sprite> model);

    void setPlaces(std::vector<Place> places);
    const std::vector<Place>& getPlaces() const { return _places; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

private:
    explicit RepeatedSprite(RefPtr<Sprite> model);
    RefPtr<Sprite> _model;
    std::vector<Place> _places;
    // Each place's transform to this node, the model's standing there; as _places.
    std::vector<AffineTransform> _toNode;
};

}  // namespace engine
