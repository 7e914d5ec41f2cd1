#pragma once
// The legion window's frame: the full-screen background titled "legion",
// whose close button closes the window, and the four tabs: information,
// members, contribution ranking and all legions. It opens on the information
// tab; selecting the tab already selected shows nothing anew.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionPanel";
    static constexpr const char* TITLE_IMAGE = "legion";
    static constexpr int FIRST_TAB_TEXT = 3101;

    LegionPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void setFirstPanelShow();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
