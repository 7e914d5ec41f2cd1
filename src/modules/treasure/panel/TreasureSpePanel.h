#pragma once
// The special hunt's tab (kind 2, its tokens item 4042). A hunt-state record
// only draws the counts and marks the free special hunt; nothing moves.
#include "modules/treasure/panel/TreasureHuntPanel.h"

namespace game {

class TreasureSpePanel : public TreasureHuntPanel {
public:
    static constexpr const char* NAME = "TreasureSpePanel";
    static constexpr int64_t KIND = 2;
    static constexpr int TITLE_TEXT = 1851, TIP_TEXT = 1854;

    TreasureSpePanel(framework::BasicView& view, const std::string& name)
        : TreasureHuntPanel(view, name, Kind{KIND, TITLE_TEXT, TIP_TEXT}) {}

    void onLotterRespHandle(const engine::Value& record) override;
};

}  // namespace game
