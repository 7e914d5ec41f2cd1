/*
 * Sums gains per type id in a PlayerReward, then turns the collected ids into the client's lists.
 * The amounts stay behind: ItemProxy and SoldierProxy are asked for what they hold at that moment,
 * so the gains must already be in the model when getRewardClientInfo runs.
 */
#include "server/proxy/RewardProxy.h"

#include "server/proxy/GameProxy.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/SoldierProxy.h"

namespace server {

using engine::Value;

void RewardProxy::addItemToReward(PlayerReward& reward, int typeId, int64_t num) {
    // A type not yet in the map starts at 0, so gains of 3 and then 2 end as one entry of 5.
    reward.addItemMap[typeId] += num;
}

void RewardProxy::addSoldierToReward(PlayerReward& reward, int typeId, int64_t num) {
    reward.soldierMap[typeId] += num;
}

Value RewardProxy::getRewardClientInfo(const PlayerReward& reward) const {
    Value itemList = Value::list();
    const auto& items = gameProxy().get<ItemProxy>();
    for (const auto& entry : reward.addItemMap) itemList.push(items.getItemInfo(entry.first));
    Value soldierList = Value::list();
    const auto& soldiers = gameProxy().get<SoldierProxy>();
    for (const auto& entry : reward.soldierMap) {
        Value info = soldiers.getSoldierInfo(entry.first);
        if (!info.isNull()) soldierList.push(info);
    }
    return Value::map({{"itemList", itemList},
                       {"soldierList", soldierList},
                       {"equipinfos", Value::list()},
                       {"odpInfos", Value::list()},
                       {"odInfos", Value::list()}});
}

}  // namespace server
