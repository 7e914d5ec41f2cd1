#pragma once
// The limited expedition's stage panel: a full-screen troop set-up of type
// 2 for the current stage, shown without a loss estimate, a sweep button or
// stars. Its fight goes the adventures' road through TeamDetailProxy's ask
// (60002); an allowed fight closes the panel. The set-up is made on the
// first show, given the new stage on later ones and released with the panel.
#include <string>

#include "component/team/TeamSetUpPanel.h"
#include "engine/core/Value.h"

namespace game {

class LimitExpCityPanel : public TeamSetUpPanel {
public:
    static constexpr const char* NAME = "limitExpCityPanel";
    static constexpr int SET_UP_TYPE = 2;

    LimitExpCityPanel(framework::BasicView& view, const std::string& name)
        : TeamSetUpPanel(view, name, "LimitExpCityPanel", SET_UP_TYPE) {}

    // {data: the expedition state, _info: the stage's design row}.
    void onShowHandler(const engine::Value& stage) override;
};

}  // namespace game
