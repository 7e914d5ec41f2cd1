#pragma once
// Turns a command's reward collector into the reward push (module 2, command
// 20007): the listed item and soldier types with the model's current counts,
// not the changes, so the client shows what the player now holds.
#include <cstdint>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/basic/PlayerReward.h"
#include "server/define/ActorDefine.h"

namespace server {

class RewardProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::REWARD_PROXY_NAME;

    explicit RewardProxy(GameProxy& gameProxy) : BasicProxy(gameProxy) {}

    static void addItemToReward(PlayerReward& reward, int typeId, int64_t num);
    static void addSoldierToReward(PlayerReward& reward, int typeId, int64_t num);
    // {itemList, soldierList, equipinfos, odpInfos, odInfos}; a soldier type
    // the model does not hold is left out.
    engine::Value getRewardClientInfo(const PlayerReward& reward) const;
};

}  // namespace server
