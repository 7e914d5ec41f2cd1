#pragma once
// The window of a member of a legion: the information, members, ranking and
// all-legions tabs and the pop-ups that run the legion. Every opening selects
// the information tab and asks for the legion (220200); the store's answer
// redraws it. The module sends the search and the recruit request itself and
// shows the outcome of the legion answers, which reach it before the store
// applies them. Losing the legion (the store's exit event, or a role update
// without a legion id) closes the window.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionView;

class LegionModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t LIST_CMD = 220100;
    static constexpr int64_t DETAIL_CMD = 220101;
    static constexpr int64_t SEARCH_CMD = 220104;
    static constexpr int64_t MEMBER_OPT_CMD = 220201;
    static constexpr int64_t APPLY_LIST_CMD = 220202;
    static constexpr int64_t APPROVE_OPT_CMD = 220203;
    static constexpr int64_t CLEAR_APPLY_CMD = 220204;
    static constexpr int64_t EDIT_CMD = 220210;
    static constexpr int64_t NOTICE_CMD = 220211;
    static constexpr int64_t JOB_NAMES_CMD = 220220;
    static constexpr int64_t SET_JOB_CMD = 220221;
    static constexpr int64_t RECRUIT_CMD = 220400;
    static constexpr int FOUND_TEXT = 3152;
    static constexpr int NOT_FOUND_TEXT = 3153;
    static constexpr int HANDED_OVER_TEXT = 3017;
    static constexpr int ACCEPTED_TEXT = 3012;
    static constexpr int HANDLED_TEXT = 3010;
    static constexpr int NOTICE_SAVED_TEXT = 3119;
    static constexpr int JOB_NAMES_SAVED_TEXT = 3005;
    static constexpr int JOB_GIVEN_TEXT = 3014;
    static constexpr int JOB_TAKEN_TEXT = 3013;

    explicit LegionModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LegionView* getLegionView() const;

private:
    void onSearchReq(const engine::Value& request);
    void onRecruitReq();

    void onListResp(const engine::Value& reply);
    void onDetailResp(const engine::Value& reply);
    void onSearchResp(const engine::Value& reply);
    void onApplyListResp(const engine::Value& reply);
    void onMemberOptResp(const engine::Value& reply);
    void onApproveOptResp(const engine::Value& reply);
    void onClearApplyResp(const engine::Value& reply);
    void onEditResp(const engine::Value& reply);
    void onNoticeResp(const engine::Value& reply);
    void onJobNamesResp(const engine::Value& reply);
    void onSetJobResp(const engine::Value& reply);

    void onLegionInfoUpdate();
    void onLegionMemberUpdate();
    void onLegionApprovePointUpdate();
    void onLegionExit();
    void onRoleInfoUpdate();
    void onChatPersonInfo(const engine::Value& card);
};

}  // namespace game
