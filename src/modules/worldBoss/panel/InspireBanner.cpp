/*
 * Makes a looping clip, attaches and places it, and passes ownership to the caller.
 */
#include "modules/worldBoss/panel/InspireBanner.h"

namespace game {

std::unique_ptr<component::UIMovieClip> InspireBanner::plant(engine::Node* parent, double x, double y, double scale) {
    auto banner = std::make_unique<component::UIMovieClip>(CLIP, DELAY);
    banner->setName(CLIP);
    banner->setParent(parent);
    banner->setPosition(x, y);
    banner->setScale(scale);
    banner->play(true);
    return banner;
}

}  // namespace game
