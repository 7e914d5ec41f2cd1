#pragma once
// One tab of the legion melee rankings (the win streaks and the legions are
// twins): on every show it asks the server for its ranking; an answer that
// comes while it is shown draws the player's own line (his place, or
// "未上榜", his count and capacity), one row an entry in the answer's order
// with a stripe on the first, third, fifth … rows, and keeps the answer's
// reward group, which the reward button opens (nothing before an answer).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsRankTabPanel : public framework::BasicPanel {
public:
    static constexpr const char* NOT_RANKED = "未上榜";

    // `countField` is the entries' count: "wins" or "memberNum".
    WarlordsRankTabPanel(framework::BasicView& view, const std::string& name, std::string countField)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "WarlordsRankTabPanel"),
          _countField(std::move(countField)) {}

    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updateRank(const engine::Value& reply);
    void renderRow(const engine::Value& args);
    void onRewardTouch();

protected:
    virtual void askRanking() = 0;

private:
    std::string _countField;
    std::optional<engine::Value> _rankingReward;
};

}  // namespace game
