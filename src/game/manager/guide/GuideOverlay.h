#pragma once
// What a guide step draws on: the overlay's view. `completion` is called once,
// by the first accepted tap after the drawing.
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Node;
}

namespace game {

class GuideOverlay {
public:
    virtual ~GuideOverlay() = default;
    // A dialogue line; with an icon name, in the function-unlock box.
    virtual void updateDialogueInfo(const std::string& text, const std::optional<std::string>& iconName,
                                    const engine::Callback& completion) = 0;
    // The highlight flown to the target, with the tip beside its arrow.
    virtual void updateAreaClick(engine::Node* target, const engine::Callback& completion,
                                 const std::string& tip, bool move,
                                 const std::optional<double>& arrowDir) = 0;
    // Hides the drawings; keepArrow keeps circle and arrow without the tip.
    virtual void resetView(bool keepArrow = false) = 0;
    // Hides the highlight and both boxes while the city scrolls.
    virtual void moveAreaClick() = 0;
};

}  // namespace game
