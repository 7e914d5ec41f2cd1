#pragma once
// The inspire banner: the red war flag that marks the world boss's inspire,
// waving for ever where it is planted (the screen's inspire button, each
// row of the inspire dialog), its sprite named after the clip. The caller
// owns the clip and finalizes it.
#include <memory>

#include "component/UIMovieClip.h"

namespace engine {
class Node;
}

namespace game {

struct InspireBanner {
    static constexpr const char* CLIP = "rgb-boss-inspire";
    static constexpr double DELAY = 0.08;

    // On `parent` with the flag's centre at (x, y).
    static std::unique_ptr<component::UIMovieClip> plant(engine::Node* parent, double x, double y, double scale = 1);
};

}  // namespace game
