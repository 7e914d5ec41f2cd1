#pragma once
// The academy screen's frame: the full-screen background with the title
// image and the academy's level, the close button, and the tab strip of the
// build tab and the research tab.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ScienceMuseumPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ScienceMuseumPanel";
    static constexpr const char* TITLE_IMAGE = "taixueyuan";
    static constexpr int BUILD_TAB_TEXT = 891;
    static constexpr int RESEARCH_TAB_TEXT = 8104;

    ScienceMuseumPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ScienceMuseumPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void onUpdateBuildingInfo();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
