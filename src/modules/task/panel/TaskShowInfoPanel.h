#pragma once
// An exploit quest's description: what it asks, its progress toward one
// completion and its icon; the confirm button leads to where it is done and
// closes the quest screen, the frame's close button only this popup.
#include "component/RowIcons.h"
#include "component/TipLineLabel.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TaskShowInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TaskShowInfoPanel";
    static constexpr double CONTENT_HEIGHT = 286;
    static constexpr const char* TITLE = "任务描述";
    static constexpr int PROGRESS_TEXT = 1337;
    static constexpr int FONT_SIZE = 20;

    TaskShowInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "TaskShowInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;

    // `quest` is an ActiveMissionConfig row, `count` the player's progress.
    void updateInfos(const engine::Value& quest, int64_t count, const engine::Value& iconRecord);
    void onSureBtnTouch();

private:
    engine::RefPtr<component::TipLineLabel> _progress;
    engine::Value _quest;
    component::RowIcons _icons;
};

}  // namespace game
