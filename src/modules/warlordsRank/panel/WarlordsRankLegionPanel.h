#pragma once
// The rankings' legion tab: the legions by their place (330008).
#include "modules/warlordsRank/panel/WarlordsRankTabPanel.h"

namespace game {

class WarlordsRankLegionPanel : public WarlordsRankTabPanel {
public:
    static constexpr const char* NAME = "WarlordsRankLegionPanel";

    WarlordsRankLegionPanel(framework::BasicView& view, const std::string& name)
        : WarlordsRankTabPanel(view, name, "memberNum") {}

protected:
    void askRanking() override;
};

}  // namespace game
