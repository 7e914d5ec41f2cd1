#pragma once
// The limited expedition's stage panel: a full-screen troop set-up of type
// 2 for the current stage, shown without a loss estimate, a sweep button or
// stars. Its fight goes the adventures' road through TeamDetailProxy's ask
// (60002); an allowed fight closes the panel. The set-up is made on the
// first show, given the new stage on later ones and released with the panel.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class UITeamDetailPanel;

class LimitExpCityPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "limitExpCityPanel";
    static constexpr const char* TITLE_IMAGE = "budui";
    static constexpr int SET_UP_TYPE = 2;

    LimitExpCityPanel(framework::BasicView& view, const std::string& name);
    ~LimitExpCityPanel() override;

    void initPanel() override;
    void finalize() override;
    // {data: the expedition state, _info: the stage's design row}.
    void onShowHandler(const engine::Value& event) override;
    void onClosePanelHandler() override;
    // While the panel shows.
    UITeamDetailPanel* getSetUp();

private:
    engine::RefPtr<UITeamDetailPanel> _setUp;
};

}  // namespace game
