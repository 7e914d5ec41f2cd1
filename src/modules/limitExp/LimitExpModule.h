#pragma once
// The limited expedition screen: the current stage of the ladder with its
// picture, title, pass condition and description, the fights and resets
// left and the sweep with its time left, leading to the fight (through the
// stage panel's troop set-up, type 2), the sweep, the reset, the ranking,
// the passes' replays, the milestone rewards and a tip. Every opening asks
// for the state (60100), and the main panel redraws from each 60100 reply
// (the module hears a reply before the store keeps it). After a reset or a
// sweep's start or stop nothing more is asked; a stopped sweep's rewards
// open in their own panel.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class LimitExpView;

class LimitExpModule : public framework::BasicModule {
public:
    static constexpr int MODULE = 6;
    static constexpr int SWEEPING_TEXT = 4099;

    explicit LimitExpModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    void onInfoReply(const engine::Value& reply);
    void onStopReply(const engine::Value& reply);
    void onAgainReq(const engine::Value& record);
    void onBackFightReq(const engine::Value& record);
    void onBeginFightReq();
    void onStopFightReq();
    void onFlushFightReq();
    void onOpenTeamModule(const engine::Value& record);

    LimitExpView* getLimitExpView() const;

private:
    int _refreshMark = 0;
};

}  // namespace game
