#pragma once
// The arena reports' frame: the full-screen page titled "yanwuchangReport"
// with the personal tab (text 1814) and the all-report tab (text 1815). No
// tab is selected until the screen opens without a shared report.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaMailPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ArenaMailPanel";
    static constexpr const char* TITLE_IMAGE = "yanwuchangReport";
    static constexpr int FIRST_TAB_TEXT = 1814;

    ArenaMailPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ArenaMailPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void setOpenModule();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
