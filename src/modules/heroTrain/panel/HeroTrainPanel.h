#pragma once
// The hero training screen's frame: the full-screen page titled "hero" with
// the tab bar of its three tabs, level-up (text 810), star-up (290000) and
// strategics (290002). Every show opens the level-up tab. The close button
// first closes the level-up tab's feed picker when it is open; otherwise it
// closes the screen.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroTrainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroTrainPanel";
    static constexpr const char* TITLE_IMAGE = "hero";
    static constexpr const char* CHOOSE_TITLE_IMAGE = "heroChoose";
    static constexpr int TAB_TEXTS[] = {810, 290000, 290002};

    HeroTrainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "HeroTrainPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // The title image: "heroChoose" while a picker lies over the tab, else "hero".
    void setChoosing(bool choosing);
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
