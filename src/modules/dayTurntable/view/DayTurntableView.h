#pragma once
// The daily turntable's view: its one panel, shown again on each show of the
// module; the draw results and the daily reset go to it while it is shown.
#include "framework/module/BasicView.h"

namespace game {

class DayTurntablePanel;

class DayTurntableView : public framework::BasicView {
public:
    explicit DayTurntableView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "DayTurntableView") {}
    DayTurntablePanel* getDayTurntablePanel();
    void onDrawResult(const engine::Value& rewards);
    void onDailyReset();
    void onRankData();
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
