#pragma once
// The legion melee rankings' frame: the full-screen page titled "rank"
// with its close button and the tabs of the win streaks ("连胜排名") and the
// legions ("军团排名"); the win streaks are selected when it is built and at
// every opening, and selecting the tab already selected does nothing.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsRankPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsRankPanel";
    static constexpr const char* TITLE_IMAGE = "rank";
    static constexpr const char* WIN_STREAK_TAB = "连胜排名";
    static constexpr const char* LEGION_TAB = "军团排名";

    WarlordsRankPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarlordsRankPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    void selectWinStreaks();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
};

}  // namespace game
