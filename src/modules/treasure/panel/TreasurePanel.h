#pragma once
// The treasure screen's frame: the full-screen background titled "treasure",
// its close button and the tab bar of the three hunts (normal, special, hero
// cards; their buttons published as "tabBtn1" to "tabBtn3"). The hero tab
// opens at lord level 20: below it the lottery store says so in a toast and
// the tab bar stays where it was; leaving the hero tab with a hunt under way
// waits for the hero tab's answer. The close button hands a shown hero tab
// the closing (it may keep its hunt), else lets each hunt tab clear its
// ticker and closes the module.
#include <optional>
#include <string>

#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TreasureHeroPanel;

class TreasurePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TreasurePanel";
    static constexpr const char* TITLE_IMAGE = "treasure";
    static constexpr const char* HERO_PANEL = "TreasureHeroPanel";
    static constexpr int NORMAL_TAB_TEXT = 1864, SPECIAL_TAB_TEXT = 1865, HERO_TAB_TEXT = 1866;

    TreasurePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "TreasurePanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // The tab bar's switch condition, asked before every change of tab.
    bool isUnlockHeroLottery(const std::string& panelName, const std::optional<std::string>& previous);
    // Selects the tab of that panel; a tab already selected is shown again.
    void setFirstPanelShow(const std::string& panelName);
    // The tab the bar counts as left at its next change (1 the normal tab).
    void setOldSelectIndex(int index = 1);
    component::UITabControl* getTabs();
    TreasureHeroPanel* heroTab();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
