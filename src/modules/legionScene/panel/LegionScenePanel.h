#pragma once
// The legion base itself: the legion's six buildings on the scrolling map,
// each opening its window 220 ms after a short tap, with its level on a
// name plate that shows while a finger is on the map; and two buttons fixed
// over the map, the legion window (its badge counts the pending
// applications for the leader and the deputy) and the help list (its badge
// counts, every second, the other members' requests still open to help).
#include <array>
#include <string_view>

#include "component/SceneMap.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "modules/legionScene/panel/LegionSceneMap.h"

namespace game {

class LegionScenePanel : public framework::BasicPanel, public component::SceneMapOwner {
public:
    static constexpr const char* NAME = "LegionScenePanel";
    static constexpr int LEVEL_TEXT = 50012;
    static constexpr double NAME_GAP = 4;
    static constexpr int BUILDINGS = 6;
    // By building id, which is also the index in the legion's building map.
    static constexpr std::array<std::string_view, BUILDINGS> BUILDING_MODULES = {
        ModuleName::LegionScienceTechModule, ModuleName::LegionHallModule,
        ModuleName::LegionWelfareModule,     ModuleName::LegionAdviceModule,
        ModuleName::LegionShopModule,        ModuleName::LegionCombatCenterModule};

    LegionScenePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionScenePanel") {}

    void finalize() override;
    void initPanel() override;
    void update(int ms) override;

    // SceneMapOwner
    bool isModuleVisible() const override { return BasicPanel::isModuleVisible(); }
    void setAllBuildingNameVisible(bool visible) override;

    void updateBuildingInfo();
    void onLegionApprovePointUpdate();
    // The argument is a list holding the tapped building's button.
    void onBuildingTouch(const engine::Value& tapped);
    void onInfoBtnTouch();
    void onHelpBtnTouch();

    LegionSceneMap* getSceneMap() {
        GC_PANEL_GUARD(nullptr);
        return _sceneMap.get();
    }
    engine::Widget* getBuilding(int id) {
        GC_PANEL_GUARD(nullptr);
        return id >= 1 && id <= BUILDINGS ? _buildings[id - 1].get() : nullptr;
    }
    engine::Widget* getInfoBtn() {
        GC_PANEL_GUARD(nullptr);
        return _infoBtn.get();
    }
    engine::Widget* getHelpBtn() {
        GC_PANEL_GUARD(nullptr);
        return _helpBtn.get();
    }

private:
    // Moves a corner button from the layout onto the module's root, over the map.
    engine::RefPtr<engine::Widget> liftButton(const std::string& name);
    void showBadge(engine::Widget* button, int64_t count);
    void updateHelpBadge();

    engine::RefPtr<LegionSceneMap> _sceneMap;
    std::array<engine::RefPtr<engine::Widget>, BUILDINGS> _buildings;
    std::array<engine::WeakRef<engine::Widget>, BUILDINGS> _buttons;
    engine::RefPtr<engine::Widget> _infoBtn;
    engine::RefPtr<engine::Widget> _helpBtn;
};

}  // namespace game
