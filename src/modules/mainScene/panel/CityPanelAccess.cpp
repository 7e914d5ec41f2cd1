#include "modules/mainScene/panel/CityPanelAccess.h"

#include <string>

#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/mainScene/view/CityCover.h"

namespace game {

BuildingProxy* buildingsOf(const framework::BasicPanel& panel) {
    return dynamic_cast<BuildingProxy*>(panel.getProxy(std::string(GameProxys::Building)));
}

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
