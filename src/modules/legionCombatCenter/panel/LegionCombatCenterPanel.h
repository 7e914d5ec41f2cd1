#pragma once
// The combat centre's frame: the full-screen background titled
// "combatCenter", whose close button closes the window, with the legion
// dungeon's chapter tab and the battle activity tab; it opens on the
// chapter tab.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionCombatCenterPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionCombatCenterPanel";
    static constexpr const char* TITLE_IMAGE = "combatCenter";
    static constexpr int CHAPTER_TAB_TEXT = 3600;
    static constexpr const char* ACTIVITY_TAB_TITLE = "战斗";

    LegionCombatCenterPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionCombatCenterPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void setFirstPanelShow();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
