#pragma once
// The quest screen's frame: the full-screen background titled "task", its
// close button and the two tabs, the main line and the exploits, each with
// a badge: the claimable main quests, and the exploit boxes that can be
// opened now. The exploit badge shows 1 the first time it would show
// nothing, once in the frame's life, so that a new player notices the tab.
#include "component/UITabControl.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TaskPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TaskPanel";
    static constexpr const char* TITLE_IMAGE = "task";
    static constexpr int MAIN_TAB_TEXT = 1301;
    static constexpr int EXPLOIT_TAB_TEXT = 13031;
    static constexpr int MAIN_TAB = 1;
    static constexpr int EXPLOIT_TAB = 2;

    TaskPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "TaskPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // Nothing in the game calls it; the tutorial's steps may.
    void resetTabSelectByName(const std::string& panelName);
    // Draws the tab shown again, then recounts the badges.
    void onUpdateTaskInfoResp();
    // Back on the main line, with the quest dot recounted.
    void setFirstPanelShow();
    void onUpdateCount();
    component::UITabControl* getTabs();

private:
    engine::RefPtr<component::UITabControl> _tabs;
    bool _notFirstOpen = false;
};

}  // namespace game
