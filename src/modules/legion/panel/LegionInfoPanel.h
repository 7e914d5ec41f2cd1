#pragma once
// The legion window's information tab: the legion's name, leader, rank,
// level, members, build degree, join type, joining conditions and members'
// notice, and the commands the player's job allows. It is drawn from the
// store's record on each information update while it is shown, never on a
// tab switch, so a job changed by a member answer keeps the old job's
// controls until the next update. The leader edits the notice in an entry
// of at most 40 characters and saves what was entered.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class EditBox;
}

namespace game {

class LegionInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionInfoPanel";
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int JOIN_TYPE_TEXT = 3110;
    static constexpr int NO_NOTICE_TEXT = 3006;
    static constexpr int EXIT_QUESTION_TEXT = 3116;
    static constexpr int OK_TEXT = 100;
    static constexpr int CANCEL_TEXT = 101;
    static constexpr int ALONE_TEXT = 3018;
    static constexpr int TO_SCENE_TEXT = 3024;
    static constexpr int NOTICE_MAX_LENGTH = 40;
    static constexpr int NOTICE_LINE_WIDE_CHARS = 16;
    static constexpr int EXIT_TYPE = 3;

    LegionInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LegionInfoPanel") {}

    void initPanel() override;
    void onLegionInfoUpdate();
    void onLegionApprovePointUpdate();

private:
    void onExitTap();
    void onExitConfirmed();
    void onJobEditTap();
    void onEditTap();
    void onRecruitTap();
    void onChatTap();
    void onMailTap();
    void onApproveTap();
    void onSceneTap();
    void onIntelTap();
    void onNoticeEntered();
    void onSaveTap();
    void setControlsByJob(int64_t job);
    void showPanelOf(const char* panelName);

    engine::WeakRef<engine::EditBox> _noticeEntry;
    int64_t _curNum = 0;
};

}  // namespace game
