#pragma once
// The rankings' win-streak tab: the players by their streak (330007).
#include "modules/warlordsRank/panel/WarlordsRankTabPanel.h"

namespace game {

class WarlordsRankPerPanel : public WarlordsRankTabPanel {
public:
    static constexpr const char* NAME = "WarlordsRankPerPanel";

    WarlordsRankPerPanel(framework::BasicView& view, const std::string& name)
        : WarlordsRankTabPanel(view, name, "wins") {}

protected:
    void askRanking() override;
};

}  // namespace game
