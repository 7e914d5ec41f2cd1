#pragma once
// The legion intelligence's member events: each row eight labels, the time
// in Label_8 and by the event's kind (`smalltype` 1 to 8) the names and
// texts of Label_1 to Label_6, placed one after another as two lines
// (Label_1 to Label_4, Label_5 to Label_7); a kind outside 1 to 8 shows its
// time alone.
#include "modules/legionAdvice/panel/LegionAdviceListPanel.h"

namespace game {

class LegionAdvicePeoplePanel : public LegionAdviceListPanel {
public:
    static constexpr const char* NAME = "LegionAdvicePeoplePanel";
    static constexpr int LABELS = 8;
    static constexpr const char* HIDDEN_NAME = "######";

    LegionAdvicePeoplePanel(framework::BasicView& view, const std::string& name)
        : LegionAdviceListPanel(view, name, "LegionAdvicePeoplePanel") {}

protected:
    engine::Value records() override;
    void drawRecord(engine::Widget* row, const engine::Value& record) override;

private:
    // The name of the legion dungeon's event, "" without its row.
    std::string dungeonEventName(const engine::Value& id);
};

}  // namespace game
