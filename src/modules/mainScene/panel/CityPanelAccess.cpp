/*
 * Asks the given view whether it implements CityCover and, if so, passes the cover or uncover
 * request to it.
 */
#include "modules/mainScene/panel/CityPanelAccess.h"

#include "framework/module/BasicView.h"
#include "modules/mainScene/view/CityCover.h"

namespace game {

void coverCity(framework::BasicView& view, bool cover) {
    auto* city = dynamic_cast<CityCover*>(&view);
    if (!city) return;
    if (cover) {
        city->showFullScreenPanel();
    } else {
        city->hideFullScreenPanel();
    }
}

}  // namespace game
