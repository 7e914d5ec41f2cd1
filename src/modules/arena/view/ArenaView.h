#pragma once
// The arena's view: the frame with its two tabs and the rank reward popup.
// It keeps the win count of the last record drawn, which the line-up tab
// shows, and hands each record to the panels that have been built; a panel
// not on show fills itself when it is next shown.
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class ArenaMainPanel;
class ArenaPanel;
class ArenaRewPanel;

class ArenaView : public framework::BasicView {
public:
    explicit ArenaView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "ArenaView") {}

    ArenaMainPanel* getArenaMainPanel();
    ArenaPanel* getArenaPanel();
    ArenaRewPanel* getArenaRewPanel();

    // (true): the arena is open and its tab selected; (false, true): only
    // the line-up tab, the arena tab answering with a toast.
    void setOpenModule(bool open, bool force);
    void onGetAllInfosResp(const engine::Value& record);
    void onGetRewardResp();
    void updateRoleInfo();
    void showPlayerInfo(const engine::Value& card);
    void hideModuleHandler();
    // 0 before the first record.
    int64_t getWinTimes() const { return _winTimes.value_or(0); }

protected:
    void registerPanels() override;
    void initView() override;

private:
    std::optional<int64_t> _winTimes;
};

}  // namespace game
