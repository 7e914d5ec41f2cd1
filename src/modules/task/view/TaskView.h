#pragma once
// The quest screen's view: the frame with its two tabs, the panels no tab
// lists (the daily and daily-activity quests) and the popups (a quest's
// reward tip, the activity tiers' preview, an exploit quest's description).
// It hands the module's updates to the frame, and to the daily or activity
// panel while one is shown; every show of the module draws the shown
// panels again.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class TaskPanel;

class TaskView : public framework::BasicView {
public:
    explicit TaskView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TaskView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    TaskPanel* getTaskPanel();

    void setFirstPanelShow();
    // `info` is a quest record carrying its row as `conf`.
    void openTipView(const engine::Value& info);
    void openTipPreView();
    void hideModuleHandler();
    void onUpdateTaskInfoResp(const engine::Value& data);
    void onUpdateCount();
    // After the server opened an exploit box.
    void exploitHasget();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
