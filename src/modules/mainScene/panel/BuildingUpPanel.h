#pragma once
// The city's upgrade screen of the command centre, the warehouses and the
// resource fields: a full-screen page whose content is the building detail
// widget (UIBuilding) of the building the Building proxy views. While it
// shows it covers the city (CityCover of its view), follows every change of
// the viewed building's record and ticks the widget each second; hiding it
// drops that following. It publishes the widget's buttons as "upBtn" and
// "quickBtn" for the tutorial. show() may carry a close callback, which runs
// once at the next close and is then forgotten.
#include <cstdint>

#include "engine/core/Callback.h"
#include "framework/module/BasicPanel.h"
#include "modules/mainScene/view/UIBuilding.h"

namespace game {

class BuildingUpPanel : public framework::BasicPanel, public UIBuildingHost {
public:
    static constexpr const char* NAME = "BuildingUpPanel";
    static constexpr int TITLE_TEXT_BASE = 18100;  // + building type: the title image's name

    BuildingUpPanel(framework::BasicView& view, const std::string& name);

    // `data` may be the close callback.
    void show(const engine::Value& data = engine::Value(),
              const std::string& prePanelName = "") override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;
    void update(int ms) override;
    void finalize() override;

    // The Building proxy calls it when the viewed building's record changes.
    void onUpdateBuildingInfo();
    // UIBuildingHost
    void onQuickReq(int64_t useType, int64_t cost, const engine::Value& productionInfo,
                    int64_t useNum) override;
    void onDemolitHandler() override;

    UIBuilding* getUIBuilding() {
        GC_PANEL_GUARD(nullptr);
        return _uiBuilding.get();
    }

private:
    void renderBuilding();

    engine::RefPtr<UIBuilding> _uiBuilding;
    engine::Callback _closeCallback;
};

}  // namespace game
