#pragma once
// The member card over the member and contribution tabs: a member's name,
// place, level, capacity, contribution, job, head and whether they are
// online, with the controls the viewer's job allows, decided at every
// drawing. Mail and chat go to another member; the leader appoints, removes
// and hands over the leadership, a deputy removes members below deputy; on
// the own card a non-leader steps down, and anyone may leave (the server
// judges a leader's leaving). Removing and leaving close the card at once;
// the window closes it on a good job or member answer.
#include <cstdint>
#include <string>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LegionMemberInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionMemberInfoPanel";
    static constexpr int CONTENT_HEIGHT = 420;
    static constexpr int TITLE_TEXT = 3022;
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int ONLINE_TEXT = 3106;
    static constexpr int OFFLINE_TEXT = 3107;
    static constexpr int APPOINT_TEXT = 3113;
    static constexpr int STEP_DOWN_TEXT = 3114;
    static constexpr int LEADER_STAYS_TEXT = 3115;
    static constexpr int LEAVE_QUESTION_TEXT = 3116;
    static constexpr int HAND_OVER_QUESTION_TEXT = 3117;
    static constexpr int REMOVE_QUESTION_TEXT = 3118;
    static constexpr int OFFLINE_CHAT_TEXT = 3015;
    static constexpr int REMOVE = 1;
    static constexpr int HAND_OVER = 2;
    static constexpr int LEAVE = 3;
    static constexpr int STEP_DOWN = 2;

    LegionMemberInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "LegionMemberInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    // A member record of the legion store.
    void onShowHandler(const engine::Value& record) override;
    // A newer record of the member shown.
    void onLegionInfoUpdate(const engine::Value& record);
    void onClose();
    // The player card asked for by the chat button.
    void onChatPersonInfoResp(const engine::Value& card);

private:
    void draw();
    void onMailTap();
    void onChatTap();
    void onJobTap();
    void onKickTap();
    void onTransferTap();
    void onExitTap();
    void onKickConfirmed();
    void onTransferConfirmed();
    void onExitConfirmed();

    engine::Value _record;
    engine::RefPtr<component::UIHeadImg> _head;
};

}  // namespace game
