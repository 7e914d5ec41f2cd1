#pragma once
// The window of a player outside any legion: it sends the legion list,
// detail, application, creation and search requests itself and hands their
// good replies to its view. Joining at once or creating makes the player a
// member (the role's legion attribute takes the low half of the legion id),
// opens the legion base and closes this window.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionApplyView;

class LegionApplyModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t LIST_CMD = 220100;
    static constexpr int64_t DETAIL_CMD = 220101;
    static constexpr int64_t APPLY_CMD = 220102;
    static constexpr int64_t CREATE_CMD = 220103;
    static constexpr int64_t SEARCH_CMD = 220104;
    static constexpr int64_t WELFARE_CMD = 220012;
    static constexpr int APPLIED = 1;
    static constexpr int JOINED = 3;
    static constexpr int APPLIED_TEXT = 3148;
    static constexpr int JOINED_TEXT = 3149;
    static constexpr int WITHDRAWN_TEXT = 3150;
    static constexpr int CREATED_TEXT = 3151;
    static constexpr int FOUND_TEXT = 3152;
    static constexpr int NOT_FOUND_TEXT = 3153;

    explicit LegionApplyModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LegionApplyView* getLegionApplyView() const;

private:
    void onDetailReq(const engine::Value& request);
    void onSearchReq(const engine::Value& request);
    void onApplyReq(const engine::Value& request);
    void onCreateReq(const engine::Value& request);
    void onListResp(const engine::Value& reply);
    void onDetailResp(const engine::Value& reply);
    void onApplyResp(const engine::Value& reply);
    void onCreateResp(const engine::Value& reply);
    void onSearchResp(const engine::Value& reply);
    // The player is now a member of the legion of that 8-byte id.
    void enterLegion(const engine::Value& legionId, int toastText);
};

}  // namespace game
