#pragma once
// The list of the buildings an empty field site can take, each with its
// picture, name, construction time (without the build-speed bonus), a tip
// and a create button. show() takes the site's BuildBlankConfig row ({ID,
// canbulid}); a create sends the build request for the site through the
// Building proxy and closes the list at once, the store reporting any
// refusal. While it shows it covers the city (CityCover of its view). The
// create buttons are published as "createBtn1", "createBtn2", ... (list
// position from 1) for the tutorial; a tap on an item opens the building tip
// through CityDialogs.
#include <memory>

#include "framework/module/BasicPanel.h"
#include "game/manager/CityDialogs.h"

namespace game {

class BuildingCreatePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BuildingCreatePanel";
    static constexpr const char* TITLE_IMAGE = "jianzao";
    static constexpr double INFO_BUTTON_GAP = 20;

    BuildingCreatePanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void onShowHandler(const engine::Value& siteRow) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;
    void finalize() override;

    void renderBuildingItem(const engine::Value& args);
    void onCreateBtnTouch(const engine::Value& touch);
    void onInfoBtnTouch(const engine::Value& touch);

    int getSiteIndex() {
        GC_PANEL_GUARD(0);
        return _siteIndex;
    }

private:
    int _siteIndex = 0;
    std::unique_ptr<BuildingTipDialog> _tip;
};

}  // namespace game
