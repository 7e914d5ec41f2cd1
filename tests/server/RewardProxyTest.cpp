/*
 * Fills a PlayerReward through the static add methods and has the model's RewardProxy turn it into
 * a record. The collector only decides which types are listed; the counts come from the model, so
 * the reward has to be applied there before the record is made.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/RewardProxy.h"

namespace servertest {
namespace {

using server::PlayerReward;
using server::RewardProxy;

class RewardProxyTest : public ServerFixture {};

TEST_F(RewardProxyTest, TheRecordListsEachTouchedTypeOnceWithTheModelsCount) {
    auto& rewards =
        makeModel(roleData({}, {}, {entry(3131, 6)}, {Value::map({{"typeid", 101}, {"num", 40}})}))
            .get<RewardProxy>();
    PlayerReward reward;
    RewardProxy::addItemToReward(reward, 3131, 1);
    RewardProxy::addItemToReward(reward, 3131, 1);
    RewardProxy::addItemToReward(reward, 9999, 1);
    RewardProxy::addSoldierToReward(reward, 101, 20);
    RewardProxy::addSoldierToReward(reward, 102, 20);
    const Value record = rewards.getRewardClientInfo(reward);
    // Item 3131 was added twice with 1 but shows the 6 held. Item 9999 isn't held and stays in the
    // list with 0, whereas soldier type 102 is left out.
    EXPECT_EQ(record["itemList"], Value::list({entry(3131, 6), entry(9999, 0)}));
    ASSERT_EQ(record["soldierList"].size(), 1u) << "a soldier type not held is left out";
    EXPECT_EQ(record["soldierList"][0]["num"].asInt(), 40);
}

TEST_F(RewardProxyTest, AnEmptyCollectorGivesFiveEmptyLists) {
    const Value record =
        makeModel(roleData({})).get<RewardProxy>().getRewardClientInfo(PlayerReward());
    for (const char* list : {"itemList", "soldierList", "equipinfos", "odpInfos", "odInfos"}) {
        EXPECT_EQ(record[list], Value::list()) << list;
    }
}

}  // namespace
}  // namespace servertest
