// Popular support's store: the cards and the day's refresh count of the
// login data, the refresh offer of the player's military rank, a claimed
// card replaced in its place, and the daily reset that tops the support
// points up to their cap.
#include "game/proxy/PopularSupportProxy.h"

#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;

constexpr int SUPPORT = 218, SUPPORT_LIMIT = 219, MILITARY_RANK = 113;

// The reward amount follows from the id, so no two cards with different ids are alike.
Value card(int64_t id, int64_t quality) {
    return Value::map({{"id", id},
                       {"quality", quality},
                       {"infos", Value::map({{"power", 407}, {"typeid", 201}, {"num", 100 * id}})}});
}

class PopularSupportProxyTest : public modulestest::PlayerDataFixture {
protected:
    // Feeds the message to the support proxy alone. The role proxy doesn't see it, so the tests
    // set rank and points on it themselves.
    void login(int64_t refreshes) {
        support.syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"supportRefresh", refreshes}})},
                                               {"supportReward", Value::list({card(1, 1), card(2, 2), card(3, 3)})}}));
    }
    // Keeps the stored order, which is what the replacement tests are about.
    std::vector<int64_t> ids() const {
        std::vector<int64_t> out;
        for (const Value& c : support.getInfos().items()) out.push_back(c["id"].asInt());
        return out;
    }

    // Declared ahead of the support proxy, so that it is registered in the game first.
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::PopularSupportProxy& support = add(engine::make<game::PopularSupportProxy>());
};

TEST_F(PopularSupportProxyTest, TheOfferFollowsTheRanksRowAndTheRefreshesMade) {
    struct Case {
        int64_t rank, refreshes, left;
        // What is left is 5 minus the refreshes made: 5 - 4 = 1, and 5 - 9 = -4. It isn't held at
        // zero. The rank alone changes the description's amount.
        const char* description;
    } cases[] = {
        {9, 0, 5, "每次领取可获得1民心和10000银两"},
        {1, 4, 1, "每次领取可获得1民心和500银两"},
        {17, 9, -4, "每次领取可获得1民心和26000银两"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        role.setRoleAttrValue(MILITARY_RANK, c.rank);
        login(c.refreshes);
        const auto offer = support.getRefreshTimes();
        EXPECT_EQ(offer.left, c.left);
        EXPECT_EQ(offer.price, 2);
        EXPECT_EQ(offer.description, c.description);
    }
    // Continues from the last case: its 9 refreshes become 10, and 5 - 10 = -5.
    support.addRefreshTimes();
    EXPECT_EQ(support.getRefreshTimes().left, -5);
}

TEST_F(PopularSupportProxyTest, AClaimedCardIsReplacedInItsPlace) {
    login(0);
    EXPECT_EQ(support.getIndex(), 0);
    // Card 7 takes the middle place instead of going to the end, and the index moves from 0,
    // before a claim, to 2. An unknown id, such as 99 below, leaves both list and index as they
    // were.
    support.updateSupportGetReward(card(7, 1), Value(2));
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 7, 3}));
    EXPECT_EQ(support.getIndex(), 2);
    support.updateSupportGetReward(card(8, 1), Value(99));
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 7, 3})) << "no such card";
    EXPECT_EQ(support.getIndex(), 2);
    support.updateSupportReward(Value::list({card(4, 1), card(5, 1), card(6, 1)}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{4, 5, 6}));
}

TEST_F(PopularSupportProxyTest, TheDailyResetStartsTheRefreshesAgainAndTopsThePointsUp) {
    struct Case {
        int64_t points, cap, after;
    } cases[] = {{3, 10, 10}, {14, 10, 14}, {10, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Logging in again gives each case a count of 7, so that the 0 expected after the reset is
        // a real change.
        login(7);
        role.setRoleAttrValue(SUPPORT, c.points);
        role.setRoleAttrValue(SUPPORT_LIMIT, c.cap);
        support.resetCountSyncData();
        EXPECT_EQ(support.getRefreshCount(), 0);
        EXPECT_EQ(role.getRoleAttrValue(SUPPORT), c.after);
    }
}

}  // namespace
