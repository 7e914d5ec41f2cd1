#pragma once
// The arena screen, opened by module jumps (the city's arena, quests). It
// reads the arena store and sends every request through it. While shown it
// follows the store's record (a record with rs 0 opens the arena tab and is
// drawn), the refresh countdown (the re-ask rule below), the claimed rank
// reward, the role's points and the opponents' cards.
//
// Re-ask rule, run when the screen opens with the arena open and on every
// PROXY_ARENA_REFRESHTIME: with r the seconds left on the refresh countdown,
// r <= 0 asks for the record at once, r up to three hours asks once r
// seconds later (one pending timer at a time, dropped when the screen
// hides), and a longer r asks nothing.
//
// A card is cached under the id the answer names, so a late card or one
// meant for another screen never takes the place of the opponent asked for.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class ArenaView;

class ArenaModule : public framework::BasicModule {
public:
    static constexpr int64_t RE_ASK_LIMIT = 10800;

    explicit ArenaModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    ArenaView* getArenaView() const;

    void onKeepTeamReq(const engine::Value& record);
    void onGetRewardReq();
    void onBuyCountReq();
    void onFightReq(const engine::Value& record);
    void onBuyColdTimeReq();
    void onOpenArenaShop();
    void onPersonInfoReq(const engine::Value& record);

    void onRoleInfo();
    void onAllInfosResp(const engine::Value& record);
    void onRefreshTime();
    void onGetRewardResp();
    void onPersonInfoResp(const engine::Value& card);
    // The re-ask timer's request of the arena record.
    void askArenaRecord();

private:
    void reAskRecord();
    void openArena();
};

}  // namespace game
