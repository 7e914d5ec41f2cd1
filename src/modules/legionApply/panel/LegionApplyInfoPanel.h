#pragma once
// One legion's detail over the join list: its rank, level, members, leader,
// join mode, conditions and declaration, and the button that applies or
// withdraws the application. The button acts on the last detail received,
// refused with one toast while the player is below the level or capacity
// limit, and nothing before a first detail has come.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "component/UIHeadImg.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionApplyInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionApplyInfoPanel";
    static constexpr int CONTENT_HEIGHT = 560;
    static constexpr int TITLE_TEXT = 3155;
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int JOIN_TYPE_TEXT = 3110;
    static constexpr int APPLY_TEXT = 3124;
    static constexpr int NO_NOTICE_TEXT = 3007;
    static constexpr int LEVEL_COND_TEXT = 3121;
    static constexpr int CAPACITY_COND_TEXT = 3122;
    static constexpr int NO_COND_TEXT = 3123;
    static constexpr int BOTH_SHORT_TEXT = 3147;
    static constexpr int LEVEL_SHORT_TEXT = 3145;
    static constexpr int CAPACITY_SHORT_TEXT = 3146;

    LegionApplyInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionApplyInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    // A short legion record of the list.
    void onShowHandler(const engine::Value& record) override;
    // The legion's detail record.
    void updateData(const engine::Value& detail);
    // The line of a legion's joining conditions.
    std::string conditionsText(int64_t level, int64_t capacity);

private:
    void onApplyTap();

    engine::Value _id;
    std::string _name;
    bool _hasDetail = false;
    int64_t _applyState = 0;
    int64_t _levelLimit = 0;
    int64_t _capacityLimit = 0;
    engine::RefPtr<component::UIHeadImg> _head;
};

}  // namespace game
