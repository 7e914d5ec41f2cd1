// The development server's role answers that the special items read: the
// recent contacts are the scripted players, and a renamed role keeps its
// name into the next role data; and the daily gifts: the open-server days,
// the daily login gift after them, and popular support's cards; and the
// new-player gift the tutorial's end claims.
#include "support/devserver/DevRoleRules.h"

#include <map>

#include "DevServerFixture.h"
#include "support/devserver/DevDailyGifts.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevDailyGifts;
using testsupport::DevRoleRules;

// The attribute that holds gold; the same number names gold as an itemId in the daily draw.
constexpr int GOLD = 206;

struct DevRoleRulesTest : DevServerFixture {};

TEST_F(DevRoleRulesTest, TheRecentContactsAreTheScriptedPlayersAndARenameStays) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    const Value contacts = call(client, 2, 20400);
    EXPECT_EQ(contacts["rs"], Value(0));
    ASSERT_EQ(contacts["infos"].size(), 3u);
    EXPECT_EQ(contacts["infos"][0]["name"], Value("马超"));
    // The id is sent as eight raw bytes, not as a decimal number.
    EXPECT_EQ(contacts["infos"][0]["playerId"].asText().size(), 8u);

    server.role("r1")->name = "旧名字";
    server.role("r1")->setItem(3351, 1);
    EXPECT_EQ(call(client, 9, 90004, Value::map({{"typeId", 3351}, {"name", "新名字"}}))["rs"],
              Value(0));
    // Read from a new role data answer, so the name must have been stored in the role and not just
    // accepted by the rename.
    EXPECT_EQ(call(client, 2, 20000)["actorInfo"]["name"], Value("新名字"));
}

TEST_F(DevRoleRulesTest, OpenServerDaysAreClaimableOnceUntilTheDailyLoginGiftTakesOver) {
    LoopbackWebSocketClient& c = loggedIn("g1");
    testsupport::DevRole& role = *server.role("g1");
    // allDay is the day reached, counted from 1, and canGet lists the days reached but not yet
    // claimed.
    EXPECT_EQ(call(c, 2, 20000)["legionrewardinfo"],
              Value::map({{"type", 1}, {"allDay", 1}, {"canGet", Value::list({1})}}));
    const int64_t gold = role.attr(GOLD);
    auto claim = [&](int64_t day) { return call(c, 2, 20015, Value::map({{"dayNum", day}}))["rs"].asInt(); };
    EXPECT_EQ(claim(2), DevDailyGifts::BAD_REQUEST) << "not reached";
    EXPECT_EQ(claim(1), 0);
    EXPECT_EQ(role.attr(GOLD), gold + 20) << "day 1's gold";
    EXPECT_EQ(claim(1), DevDailyGifts::CLAIMED);
    // Two days on, day 1 becomes day 3. Day 1 is claimed and gone from the list, while day 2, on
    // which nobody logged in, can still be claimed.
    advance(2 * 24 * 3600);
    EXPECT_EQ(call(c, 2, 20000)["legionrewardinfo"],
              Value::map({{"type", 1}, {"allDay", 3}, {"canGet", Value::list({2, 3})}}));

    // Moves the first look back instead of the clock forward, which ends the open-server days at
    // once. The answer then turns to type 2 and has no canGet.
    role.state<DevDailyGifts>().firstLook -= DevDailyGifts::DAYS * 24 * 3600;
    EXPECT_EQ(call(c, 2, 20000)["legionrewardinfo"], Value::map({{"type", 2}, {"allDay", 0}}));
    EXPECT_EQ(claim(4), DevDailyGifts::BAD_REQUEST) << "the gift days are over";
    // Type 0 asks for the state of today's draw and type 1 makes the draw.
    auto draw = [&](int64_t type) { return call(c, 2, 20016, Value::map({{"type", type}})); };
    EXPECT_EQ(draw(0), Value::map({{"rs", 0}})) << "today's draw is open";
    const Value drawn = draw(1);
    ASSERT_EQ(drawn["rs"].asInt(), 0);
    ASSERT_EQ(drawn["rewardInfo"].size(), 3u);
    EXPECT_EQ(drawn["rewardInfo"][0]["itemId"].asInt(), 206) << "reel 1 is gold";
    EXPECT_EQ(drawn["rewardInfo"][1]["itemId"].asInt(), 104) << "reel 2 is prestige";
    EXPECT_EQ(draw(1)["rs"].asInt(), DevDailyGifts::CLAIMED);
    // The whole answer must be equal, rewards included, so the draw is kept and not rolled again
    // when asked about.
    EXPECT_EQ(draw(0), drawn) << "the state tells today's draw";
    // For the daily gift allDay no longer counts days: it is 0 while the draw is open and -1 once
    // it is made, and the next day opens it again.
    EXPECT_EQ(call(c, 2, 20000)["legionrewardinfo"]["allDay"].asInt(), -1);
    advance(24 * 3600);
    EXPECT_EQ(call(c, 2, 20000)["legionrewardinfo"]["allDay"].asInt(), 0);
}

TEST_F(DevRoleRulesTest, PopularSupportRefreshesFreeThenForGoldAndAClaimSpendsAPoint) {
    LoopbackWebSocketClient& c = loggedIn("p1");
    testsupport::DevRole& role = *server.role("p1");
    const Value data = call(c, 2, 20000);
    ASSERT_EQ(data["supportReward"].size(), 3u);
    EXPECT_EQ(data["actorInfo"]["supportRefresh"].asInt(), 0);
    role.setAttr(GOLD, 1000);
    std::vector<int64_t> paid;
    // Sixteen refreshes cover the whole price scale: five are free, the sixth costs 2, each
    // further one 2 more up to 20 at the fifteenth, and the sixteenth shows that 20 is the cap.
    // Together that is 130 of the 1000 gold.
    for (int i = 0; i < 16; ++i) {
        const int64_t before = role.attr(GOLD);
        ASSERT_EQ(call(c, 2, 20600)["supportReward"].size(), 3u);
        paid.push_back(before - role.attr(GOLD));
    }
    EXPECT_EQ(paid, (std::vector<int64_t>{0, 0, 0, 0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20}));
    // One gold short of the capped price.
    role.setAttr(GOLD, 19);
    EXPECT_EQ(call(c, 2, 20600)["rs"].asInt(), DevDailyGifts::NO_GOLD);

    // Copied before the claim, which puts another card in this place; the old id is needed again
    // below.
    const Value card = role.state<DevDailyGifts>().cards()[1];
    const Value claimed = call(c, 2, 20601, Value::map({{"id", card["id"]}}));
    EXPECT_EQ(claimed["id"], card["id"]);
    EXPECT_EQ(role.state<DevDailyGifts>().cards()[1], claimed["supportReward"]) << "the successor takes its place";
    EXPECT_EQ(role.attr(DevDailyGifts::SUPPORT), DevDailyGifts::START_SUPPORT - 1);
    // Support points are still left, so the refusal comes from the id, whose card is no longer on
    // offer.
    EXPECT_EQ(call(c, 2, 20601, Value::map({{"id", card["id"]}}))["rs"].asInt(), DevDailyGifts::BAD_REQUEST);
    role.setAttr(DevDailyGifts::SUPPORT, 0);
    // Uses the id of the card now on offer, so that the missing point is the sole reason to
    // refuse.
    EXPECT_EQ(call(c, 2, 20601, Value::map({{"id", claimed["supportReward"]["id"]}}))["rs"].asInt(),
              DevDailyGifts::BAD_REQUEST)
        << "no support point left";
    advance(24 * 3600);
    // A new day sets the sixteen refreshes back to 0 and lifts the support points from 0 to the
    // starting number.
    const Value next = call(c, 2, 20000);
    EXPECT_EQ(next["actorInfo"]["supportRefresh"].asInt(), 0);
    EXPECT_EQ(role.attr(DevDailyGifts::SUPPORT), DevDailyGifts::START_SUPPORT) << "topped up to the cap";
}

TEST_F(DevRoleRulesTest, TheNewPlayerGiftIsGivenOnceAndPushedAsTheTutorialsReward) {
    LoopbackWebSocketClient& c = loggedIn("n1");
    testsupport::DevRole& role = *server.role("n1");
    EXPECT_EQ(call(c, 2, 20000)["actorInfo"]["newGift"], Value(0));
    // Two in the bag beforehand show that the gift adds to the stock, 2 + 3 = 5, and that the push
    // tells the total and not the three given.
    role.setItem(4014, 2);
    // Drops what the setItem above may have noted, so that the pushes counted below stem from the
    // claim alone.
    role.journal().clear();
    std::map<int, int64_t> before;
    // Counted before the claim, as the expected list is built from old count plus gift.
    for (const auto& [typeId, num] : DevRoleRules::NEW_PLAYER_GIFT) before[typeId] = role.item(typeId);

    EXPECT_EQ(call(c, 2, 20301), Value::map({{"rs", 0}}));
    ASSERT_EQ(following().size(), 1u) << "the gift alone, no second push of its items";
    const Value gift = pushed(20007);
    EXPECT_EQ(gift["gettype"], Value(DevRoleRules::GIFT_GETTYPE));
    Value expected = Value::list();
    // The lists are compared in order, so the push has to name the items in the order of
    // NEW_PLAYER_GIFT.
    for (const auto& [typeId, num] : DevRoleRules::NEW_PLAYER_GIFT) {
        EXPECT_EQ(role.item(typeId), before[typeId] + num) << typeId;
        expected.push(Value::map({{"typeid", typeId}, {"num", before[typeId] + num}}));
    }
    EXPECT_EQ(gift["itemList"], expected) << "the bag's new counts";
    EXPECT_EQ(role.item(4014), 5);

    // The second claim is refused by its code, pushes nothing and leaves the bag at 5.
    EXPECT_EQ(call(c, 2, 20301), Value::map({{"rs", DevRoleRules::GIFT_CLAIMED}}));
    EXPECT_TRUE(following().empty());
    EXPECT_EQ(role.item(4014), 5);
    EXPECT_EQ(call(c, 2, 20000)["actorInfo"]["newGift"], Value(1)) << "the city claims it no more";
}

}  // namespace
}  // namespace devservertest
