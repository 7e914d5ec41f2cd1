#pragma once
// The generals screen's view: its panels by class name, the positions panel
// shown at every opening, and the module's updates handed to the panels
// that are built and shown (a panel not shown redraws itself from the store
// at its next show). A redraw is the panel's onShowHandler with nothing,
// save for the equipment panels: after an equipment change the upgrade
// panel refreshes its item with the bar's run, the selection moves its top
// as the last button asked, the storage rebuilds its list, then its counts;
// a successful upgrade plays the upgrade panel's effect and an expansion's
// count becomes the storage's capacity.
//
// The main panel is shown with a position, the change-general and level-up
// panels with a position.
#include <initializer_list>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace game {

class EquipView : public framework::BasicView {
public:
    static constexpr const char* ENTRY_PANEL = "EquipHeroChangePanel";
    static constexpr const char* MAIN_PANEL = "EquipMainPanelNewPanel";
    static constexpr const char* SELECT_PANEL = "EquipSelectPanel";
    static constexpr const char* UP_PANEL = "EquipUpNewPanel";
    static constexpr const char* STORAGE_PANEL = "EquipAddPanel";
    static constexpr const char* CHANGE_HERO_PANEL = "EquipHeroGenghuanPanel";
    static constexpr const char* HERO_UP_PANEL = "EquipHeroUpPanel";

    explicit EquipView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "EquipView") {}

    // The panel when it has been built and is shown, else null.
    framework::BasicPanel* shownPanel(const std::string& panelName);

    void showEntryPanel();
    void hideModuleHandler();

    void onAllEquipsUpdate();
    void onMainViewUpdate();
    void onTouchStateUpdate();
    void onPosExchangeResp();
    void onReconnect();
    void onAllHeroUpdate();
    void onUpEquipSuccess();
    void onBigHouseSuccess(const engine::Value& reply);

protected:
    void registerPanels() override;

private:
    void redrawShown(std::initializer_list<const char*> panelNames);
};

}  // namespace game
