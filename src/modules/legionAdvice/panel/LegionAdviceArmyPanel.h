#pragma once
// The legion intelligence's battle reports: each row the time and two rich
// lines, "attacker attacked defender (legion)" and the outcome with, for a
// battle not won, the loss.
#include "modules/legionAdvice/panel/LegionAdviceListPanel.h"

namespace game {

class LegionAdviceArmyPanel : public LegionAdviceListPanel {
public:
    static constexpr const char* NAME = "LegionAdviceArmyPanel";
    static constexpr int ATTACKED_TEXT = 3504;
    static constexpr int ATTACK_TEXT = 732;
    static constexpr int WON_TEXT = 3505;
    static constexpr int LOST_TEXT = 3506;
    static constexpr int LOSS_UNIT_TEXT = 500;
    static constexpr int64_t WON = 1;
    static constexpr int FONT_SIZE = 22;
    static constexpr double LINE_GAP = 35;
    static constexpr const char* NAME_COLOUR = "#FFFFFF";
    static constexpr const char* TEXT_COLOUR = "#eed6aa";
    static constexpr const char* LEGION_COLOUR = "#FF121C";

    LegionAdviceArmyPanel(framework::BasicView& view, const std::string& name)
        : LegionAdviceListPanel(view, name, "LegionAdviceArmyPanel") {}

protected:
    engine::Value records() override;
    void drawRecord(engine::Widget* row, const engine::Value& record) override;
};

}  // namespace game
