#pragma once
// The combat centre's battle activity tab: the legion melee's row with the
// melee's state (under way, about to start or ending, or not running) as
// the battle activities hold it. Its button asks for the melee's status for
// a member of a legion; without a battle activity store it says so in the
// log. The tab redraws on every show and on the store's list updates while
// shown.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionActivityPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionActivityPanel";
    static constexpr int64_t MELEE_ACTIVITY = 2;
    static constexpr int CLOSED_TEXT = 280137;
    static constexpr int RUNNING_TEXT = 280138;
    static constexpr int NO_LEGION_TEXT = 280139;

    LegionActivityPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionActivityPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateData();
    void onMeleeTouch();
};

}  // namespace game
