#pragma once
// The legion welfare window's frame: the full-screen background titled
// "welfare", whose close button closes the window, with the daily welfare
// tab and the legion activity tab. Every show of the window selects the
// daily tab again.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionWelfarePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionWelfarePanel";
    static constexpr const char* TITLE_IMAGE = "welfare";
    static constexpr int DAILY_TAB_TEXT = 3401;
    static constexpr int ACTIVE_TAB_TEXT = 3403;

    LegionWelfarePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionWelfarePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
