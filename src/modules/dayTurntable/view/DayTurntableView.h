#pragma once
// The daily turntable's view: its one panel, shown again on each show of the
// module; the draw results and the daily reset go to it while it is shown.
#include "framework/module/MainPanelView.h"

namespace game {

class DayTurntablePanel;

class DayTurntableView : public framework::MainPanelView {
public:
    explicit DayTurntableView(const engine::RefPtr<engine::Node>& root);
    DayTurntablePanel* getDayTurntablePanel();
    void onDrawResult(const engine::Value& rewards);
    void onDailyReset();
    void onRankData();

protected:
    void registerPanels() override;
};

}  // namespace game
