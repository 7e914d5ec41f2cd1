#pragma once
// The leader's pop-up of how players join: the join type, the lowest
// commander level and the lowest highest fighting capacity (each counted
// only while its box is ticked, typed on a keypad) and the declaration.
// Every showing draws the legion record as the store holds it, so values a
// refused save did not change come back as they were; saving hands the four
// values to the store, which sends only the changed ones.
#include <cstdint>
#include <memory>

#include "component/UINumKeyBoard.h"
#include "component/UIRadioGroup.h"
#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionEditPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionEditPanel";
    static constexpr int CONTENT_HEIGHT = 700;
    static constexpr int TITLE_TEXT = 3020;
    static constexpr int64_t MAX_LEVEL_COND = 99;
    static constexpr int64_t MAX_CAPACITY_COND = 99999999;
    static constexpr int NOTICE_LENGTH = 120;
    static constexpr int NOTICE_LINE = 20;

    LegionEditPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionEditPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

private:
    void onCondTouch(const engine::Value& touch);
    // The keypad's {sender, value}: the number goes to the line it was opened for.
    void onKeyNumber(const engine::Value& typed);
    void onNoticeConfirmed();
    void onSaveTap();
    // The condition of line 1 or 2: 0 unless ticked, else its number.
    int64_t condition(int line);

    std::unique_ptr<component::UIRadioGroup> _joinGroup;
    engine::RefPtr<component::UINumKeyBoard> _keyBoard;
    engine::RefPtr<engine::EditBox> _noticeBox;
};

}  // namespace game
