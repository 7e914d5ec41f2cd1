#pragma once
// The activity ranking's panel: the player's own place (text 1701 while
// unranked, "未上榜" and 0 without an own entry) and value at the top, and
// one row per ranked entry with its place, value and name, every other row
// striped and the player's own row marked.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class ActivityRankPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActivityRankPanel";
    static constexpr const char* TITLE = "rank";
    static constexpr int NOT_RANKED_TEXT = 1701;
    static constexpr const char* NO_ENTRY = "未上榜";
    static constexpr double BOTTOM_GAP = 40;

    ActivityRankPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ActivityRankPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void updateRank(const engine::Value& record);
    void renderRow(const engine::Value& args);
    engine::ListView* getRankList();
};

}  // namespace game
