#pragma once
// The limited expedition's replays: four slots, the first pass of the
// current stage and its three latest passes, each with its player, level,
// time and a replay button; an empty slot (no record, or a level of 0 or
// less) keeps the placeholders and a greyed button.
#include <array>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LimitExpReplayPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LimitExpReplayPanel";
    static constexpr int TITLE_TEXT = 4100, NOBODY_TEXT = 4103, NO_TIME_TEXT = 4104;
    static constexpr int SLOTS = 4;
    static constexpr double HEIGHT = 620;

    LimitExpReplayPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    // The expedition state.
    void onShowHandler(const engine::Value& info) override;
    void onReplayBtn(int slot);

private:
    std::array<engine::Value, SLOTS> _records;
};

}  // namespace game
