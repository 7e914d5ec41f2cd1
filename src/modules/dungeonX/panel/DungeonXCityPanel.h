#pragma once
// The legion dungeon's city panel: a full-screen troop set-up of type 6 for
// the tapped stronghold's event, shown without a loss estimate, a sweep
// button or stars. Its fight goes through TeamDetailProxy's ask (270001);
// an allowed fight closes the panel. The set-up is made on the first show,
// given the new event on later ones and released with the panel.
#include <string>

#include "component/team/TeamSetUpPanel.h"
#include "engine/core/Value.h"

namespace game {

class DungeonXCityPanel : public TeamSetUpPanel {
public:
    static constexpr const char* NAME = "DungeonXCityPanel";
    static constexpr int SET_UP_TYPE = 6;

    DungeonXCityPanel(framework::BasicView& view, const std::string& name)
        : TeamSetUpPanel(view, name, "DungeonXCityPanel", SET_UP_TYPE) {}

    // The stronghold's event record with its design row under `_info`.
    void onShowHandler(const engine::Value& event) override;
};

}  // namespace game
