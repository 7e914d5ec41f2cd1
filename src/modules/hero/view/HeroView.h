#pragma once
// The heroes screen's view: its three panels by class name, the main panel
// shown at every opening with the hero list closed, and the module's
// updates handed to the panels that are built and shown.
#include <string>

#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace game {

class HeroView : public framework::BasicView {
public:
    static constexpr const char* MAIN_PANEL = "HeroPanel";
    static constexpr const char* INFO_PANEL = "HeroInfoPanel";
    static constexpr const char* TEAM_PANEL = "HeroTeamPanel";

    explicit HeroView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "HeroView") {}

    // The panel when it has been built and is shown, else null.
    framework::BasicPanel* shownPanel(const std::string& panelName);

    void showMainPanel();
    void onRoleInfoUpdate();
    void onHeroUpdate();
    void onPutOnOrOff();
    void onPosChange(int rs);
    void onReconnect();

protected:
    void registerPanels() override;
};

}  // namespace game
