/*
 * Sets three factories into the Game's CityDialogs, so that a panel can open a city dialog without
 * naming its class. Each factory finds the Game through the host panel's view state at the moment
 * it is called and returns a null pointer when there is none, so callers must check the result.
 * Otherwise the new dialog belongs to the caller, while it keeps working on the host it was opened
 * for.
 */
#include "modules/mainScene/view/CityDialogOpeners.h"

#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/mainScene/view/UIAcceleration.h"
#include "modules/mainScene/view/UIBuildingTip.h"

namespace game {

void fillCityDialogs(CityDialogs& dialogs) {
    dialogs.showAcceleration = [](framework::BasicPanel& host, SpeedUpHost& requests,
                                  bool building) -> std::unique_ptr<SpeedUpDialog> {
        Game* game = gameOf(host.getView().getState());
        if (!game) return nullptr;
        return std::make_unique<UIAcceleration>(*game, host, requests, building);
    };
    dialogs.showBuildingTip =
        [](framework::BasicPanel& host) -> std::unique_ptr<BuildingTipDialog> {
        Game* game = gameOf(host.getView().getState());
        if (!game) return nullptr;
        return std::make_unique<UIBuildingTip>(*game, host.getParent(), host);
    };
    // Builds the same class as the building tip; the extra SCIENCE_MODE argument alone sets the
    // two apart.
    dialogs.showScienceTip = [](framework::BasicPanel& host) -> std::unique_ptr<BuildingTipDialog> {
        Game* game = gameOf(host.getView().getState());
        if (!game) return nullptr;
        return std::make_unique<UIBuildingTip>(*game, host.getParent(), host,
                                               UIBuildingTip::SCIENCE_MODE);
    };
}

}  // namespace game
