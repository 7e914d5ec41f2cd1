#pragma once
// Operations on scene nodes and widgets, most of them adapting layouts made
// for the 640 x 960 design size to the screen: the adaptive scale s (window
// width over visible width; 1 on screens of aspect 2:3 and wider), stretched
// heights, and lists fitted between a bottom and a top anchor.
//
// The delayed adaptations run their immediate form once, 1 ms later, on the
// timer service. They belong to NodeUtils, not to any panel: hiding a panel
// leaves them pending; the end of the game state cancels them with every
// other timer, and one whose node is gone by then is skipped.
#include <utility>

#include "engine/core/Geometry.h"

namespace framework {

class NodeUtils {
public:
    static double getAdaptiveScale();
    static double getAdaptiveScaleY();
    // Half the visible width and half the visible height.
    static std::pair<double, double> getCenterPosition();
};

}  // namespace framework
