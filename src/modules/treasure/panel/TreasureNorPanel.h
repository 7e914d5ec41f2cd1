#pragma once
// The normal hunt's tab (kind 1, its tokens item 4014). A hunt-state record
// also sets the lottery store's free hunts. While a free normal hunt is
// offered the single-hunt button says so, stands ten token prices further
// right and the ten-fold button is gone; a free hunt of either kind clears
// the ten-fold button at every drawing of the counts.
#include "engine/core/Geometry.h"
#include "modules/treasure/panel/TreasureHuntPanel.h"

namespace game {

class TreasureNorPanel : public TreasureHuntPanel {
public:
    static constexpr const char* NAME = "TreasureNorPanel";
    static constexpr int64_t KIND = 1;
    static constexpr int TITLE_TEXT = 1850, TIP_TEXT = 1853;

    TreasureNorPanel(framework::BasicView& view, const std::string& name)
        : TreasureHuntPanel(view, name, Kind{KIND, TITLE_TEXT, TIP_TEXT}) {}

    void initPanel() override;
    void onLotterRespHandle(const engine::Value& record) override;
    void onUpdateRoleInfoOpenFun() override;

private:
    // The single-hunt button moved aside and the ten-fold button hidden.
    void showFreeLayout();

    double _xPoint = 0;
    double _yPoint = 0;
};

}  // namespace game
