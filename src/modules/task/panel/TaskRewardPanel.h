#pragma once
// A quest's reward tip: its icon, name and progress, and up to four rewards
// each with its icon, name in its quality's colour and count. A daily
// quest's tip lists first the experience it gives, which grows with the
// commander's level and the quest's stars. A touch anywhere closes it. A
// show without a quest (the screen shown again while the tip was up)
// closes it too.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class TaskRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TaskRewardPanel";
    static constexpr double CONTENT_HEIGHT = 400;
    static constexpr int SLOTS = 4;
    static constexpr int CLOSE_LAYER_Z = 2;
    static constexpr int DAILY = 1;

    TaskRewardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, true, "TaskRewardPanel") {}

    void finalize() override;
    void initPanel() override;
    // `record` is a quest record with its row as `conf` and TASKTYPE 0 (main) or 1 (daily).
    void onShowHandler(const engine::Value& record) override;
    void onClosePanelHandler() override;

private:
    engine::Value rewardsOf(const engine::Value& record);
    void fillSlot(int slot, const engine::Value& entry);

    component::RowIcons _icons;
    bool _closeLayerAdded = false;
};

}  // namespace game
