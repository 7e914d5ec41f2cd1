// The draws' store for the treasure hunts: the histories fetched once a login
// from level 8, the hero hunt's record with its opened cards merged into the
// dealt ones, its countdown asking the state again, and a refused state.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerDataFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::LotteryProxy;
namespace P = game::PlayerPowerDefine;

Value triple(int64_t typeId, int64_t num) {
    return Value::map({{"power", 401}, {"typeid", typeId}, {"num", num}});
}

// The dealt cards have type ids 101 to 109, far from the small ids the tests use for opened ones,
// so the merged list shows at a glance which card came from where.
Value nineCards() {
    Value cards = Value::list();
    for (int64_t i = 1; i <= 9; ++i) cards.push(triple(100 + i, 1));
    return cards;
}

// `indexes` and `rewards` belong together pair by pair: the reward at position n is the opened
// card for the place `indexes` names at n. Places count from 0, and `lotterytimes` follows from
// the number of opened cards.
Value openHunt(Value indexes, Value rewards, int64_t lasttime = 300) {
    return Value::map({{"status", 1},
                       {"lasttime", lasttime},
                       {"opentimes", 1},
                       {"lotterytimes", static_cast<int64_t>(indexes.size())},
                       {"refreshtimes", 2},
                       {"indexes", indexes},
                       {"rewards", rewards},
                       {"candidates", nineCards()}});
}

class LotteryProxyRecordsTest : public modulestest::PlayerDataFixture {
protected:
    // The journal hears this one event, so its size in the tests is the number of hero hunt
    // updates raised.
    LotteryProxyRecordsTest() { listen({AppEvent::PROXY_HEROLOTTERY_UPDATE}); }

    // The level goes in before the event, so the lottery store meets the new level when it handles
    // the notification.
    void levelEvent(int64_t level, std::string_view event) {
        role.setRoleAttrValue(P::POWER_level, level);
        role.sendNotification(event, Value::list());
    }
    Value reply(Value fields) {
        fields.set("rs", 0);
        return fields;
    }

    // Members are built in the order declared, so the red dots, items and role are in place before
    // the lottery store is added.
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
    game::ItemProxy& items = add(engine::make<game::ItemProxy>());
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    LotteryProxy& lottery = add(engine::make<LotteryProxy>());
};

TEST_F(LotteryProxyRecordsTest, TheHistoriesAreAskedOnceALoginFromLevelEight) {
    struct Step {
        int64_t level;
        std::string_view event;
        std::vector<int64_t> sent;  // everything sent so far
    };
    // Both events count as a chance to ask, but the request waits for level 8. After that neither
    // a higher level nor fresh role data asks again.
    const Step steps[] = {
        {7, AppEvent::PROXY_GET_ROLE_INFO, {}},
        {7, AppEvent::PROXY_UPDATE_ROLE_INFO, {}},
        {8, AppEvent::PROXY_UPDATE_ROLE_INFO, {150000, 150001}},
        {9, AppEvent::PROXY_UPDATE_ROLE_INFO, {150000, 150001}},
        {9, AppEvent::PROXY_GET_ROLE_INFO, {150000, 150001}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        levelEvent(s.level, s.event);
        EXPECT_EQ(sentCommands(), s.sent);
    }
    // A draw uses command 150001 as well and carries its type; the empty object is what makes this
    // one a history request.
    EXPECT_EQ(game.channel.sent[1]["obj"], Value::map()) << "the special history carries no draw kind";

    // resetAttr() forgets that the histories were asked. The list of sent commands is not cleared,
    // so the second pair follows the first.
    lottery.resetAttr();
    levelEvent(9, AppEvent::PROXY_GET_ROLE_INFO);
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{150000, 150001, 150000, 150001})) << "the next login";
}

TEST_F(LotteryProxyRecordsTest, AHistoryReplyStoresItsKindAndTickets) {
    const Value history = Value::list({Value::map({{"name", "甲"}, {"reward", triple(4014, 2)}})});
    // A refused reply stores nothing, although it carries a full list.
    lottery.syncNetRecv(150000, Value::map({{"rs", 3}, {"histories", history}}));
    // Command 150001 serves history 2 and the special tickets, 150000 serves history 1 and the
    // normal ones. The tickets are stored even when the reply has no list.
    lottery.syncNetRecv(150001, reply(Value::map({{"itemCount", 4}})));
    EXPECT_TRUE(lottery.getHistoriesMap(2).isNull()) << "no list leaves the kind absent";
    EXPECT_EQ(items.getItemNumByType(LotteryProxy::SPECIAL_TICKET), 4);
    EXPECT_EQ(journal.size(), 1u) << "the refusal raises nothing";

    lottery.syncNetRecv(150000, reply(Value::map({{"histories", history}, {"itemCount", 7}})));
    EXPECT_EQ(lottery.getHistoriesMap(1), history);
    EXPECT_TRUE(lottery.getHistoriesMap(2).isNull());
    EXPECT_EQ(items.getItemNumByType(LotteryProxy::NORMAL_TICKET), 7);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(LotteryProxyRecordsTest, OpenedCardsAreMergedIntoTheDealtOnes) {
    struct Step {
        const char* name;
        int64_t cmd;
        Value info;
        std::vector<int64_t> cards;  // type ids of the nine candidates after the reply
    };
    // The steps build on one another. Places 0 and 4 become cards 1 and 5; the next state names
    // only 4 and 8, yet card 1 stays, since opened cards are gathered over the replies. Command
    // 150005 starts a new deal and clears them.
    const Step steps[] = {
        {"dealt", 150005, openHunt(Value::list(), Value::list()), {101, 102, 103, 104, 105, 106, 107, 108, 109}},
        {"two opened", 150007, openHunt(Value::list({0, 4}), Value::list({triple(1, 5), triple(5, 5)})),
         {1, 102, 103, 104, 5, 106, 107, 108, 109}},
        {"a state repeating an earlier card", 150004,
         openHunt(Value::list({4, 8}), Value::list({triple(5, 5), triple(9, 5)})),
         {1, 102, 103, 104, 5, 106, 107, 108, 9}},
        {"dealt anew forgets the opened", 150005, openHunt(Value::list(), Value::list()),
         {101, 102, 103, 104, 105, 106, 107, 108, 109}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        lottery.syncNetRecv(s.cmd, reply(Value::map({{"itemCount", 3}, {"info", s.info}})));
        std::vector<int64_t> cards;
        for (const Value& card : lottery.getHeroLotteryInfo()["candidates"].items())
            cards.push_back(card["typeid"].asInt());
        EXPECT_EQ(cards, s.cards);
        EXPECT_EQ(lottery.getHeroGoldCount(), 3);
        EXPECT_EQ(items.getItemNumByType(LotteryProxy::HERO_TICKET), 3);
    }
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LotteryProxyRecordsTest, AClosedHuntZeroesItsCountsAndStopsTheCountdown) {
    lottery.syncNetRecv(150005, reply(Value::map({{"info", openHunt(Value::list(), Value::list())}})));
    EXPECT_EQ(lottery.getHeroRemainTime(), 300);
    EXPECT_EQ(lottery.getHeroGoldCount(), 0) << "a reply without tickets counts none";

    Value closed = openHunt(Value::list(), Value::list());
    // The closed record still says 300 s and 2 refreshes, so the zeroes below come from the store
    // and not from the server. `opentimes` is kept.
    closed.set("status", 0);
    lottery.syncNetRecv(150008, reply(Value::map({{"info", closed}})));
    const Value info = lottery.getHeroLotteryInfo();
    EXPECT_EQ(info["lasttime"].asInt(), 0);
    EXPECT_EQ(info["lotterytimes"].asInt(), 0);
    EXPECT_EQ(info["refreshtimes"].asInt(), 0);
    EXPECT_EQ(info["opentimes"].asInt(), 1);
    EXPECT_EQ(lottery.getHeroRemainTime(), 0);
    EXPECT_EQ(lottery.findRemainTime(LotteryProxy::HERO_KEY), nullptr);

    // The reply is a good one but has no `info`, so the whole record must stay as it was.
    lottery.syncNetRecv(150006, reply(Value::map()));
    EXPECT_EQ(lottery.getHeroLotteryInfo(), info) << "a reply without a record keeps the stored one";
}

TEST_F(LotteryProxyRecordsTest, TheCountdownsEndAsksTheStateEveryThreeSecondsUntilAnswered) {
    lottery.syncNetRecv(150005, reply(Value::map({{"info", openHunt(Value::list(), Value::list(), 10)}})));
    // Nine ticks of the 10 s leave one second and nothing sent, so the first request below falls
    // exactly on the end.
    for (int i = 0; i < 9; ++i) second();
    EXPECT_EQ(lottery.getHeroRemainTime(), 1);
    EXPECT_TRUE(sentCommands().empty());

    struct Step {
        int seconds;
        std::vector<int64_t> sent;
    };
    // Counted from the start, the requests come at seconds 10, 13 and 16. The step of 2 s shows
    // that nothing is sent in between.
    const Step steps[] = {{1, {150004}}, {2, {150004}}, {1, {150004, 150004}}, {3, {150004, 150004, 150004}}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.seconds; ++i) second();
        EXPECT_EQ(sentCommands(), s.sent);
    }
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map());

    // The fresh 60 s replace the asking: after 30 more ticks there are still three requests and 30
    // s left.
    lottery.syncNetRecv(150004, reply(Value::map({{"info", openHunt(Value::list(), Value::list(), 60)}})));
    for (int i = 0; i < 30; ++i) second();
    EXPECT_EQ(sentCommands().size(), 3u) << "the answer starts the countdown again";
    EXPECT_EQ(lottery.getHeroRemainTime(), 30);
}

TEST_F(LotteryProxyRecordsTest, ARefusedStateDropsTheCountdownInsteadOfAskingAgain) {
    lottery.syncNetRecv(150005, reply(Value::map({{"info", openHunt(Value::list(), Value::list(), 1)}})));
    second();
    ASSERT_EQ(sentCommands(), std::vector<int64_t>{150004});
    lottery.syncNetRecv(150004, Value::map({{"rs", -1}}));
    // Asking every three seconds would have sent 13 more requests in these 40 s, so a single one
    // proves that the refusal ended it.
    for (int i = 0; i < 40; ++i) second();
    EXPECT_EQ(sentCommands(), std::vector<int64_t>{150004});
    EXPECT_EQ(lottery.findRemainTime(LotteryProxy::HERO_KEY), nullptr);
    EXPECT_EQ(journal.size(), 1u) << "only the start was told";
}

TEST_F(LotteryProxyRecordsTest, TheHeroHuntOpensAtLevelTwenty) {
    struct Case {
        int64_t level;
        bool open;
        std::size_t toasts;
    };
    // The toasts add up over the cases: level 19 raises the one, and the open levels leave the
    // count at 1.
    const Case cases[] = {{19, false, 1}, {20, true, 1}, {35, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        role.setRoleAttrValue(P::POWER_level, c.level);
        EXPECT_EQ(lottery.isUnlockHeroLottery(), c.open);
        EXPECT_EQ(std::count(game.state.calls.begin(), game.state.calls.end(), "showSysMessage 主公20级开启武将招募"),
                  static_cast<std::ptrdiff_t>(c.toasts));
    }
}

TEST_F(LotteryProxyRecordsTest, TheDailyResetGivesOneFreeNormalHunt) {
    // The first number is the normal hunt's free times, the second the special one's. Either above
    // 0 makes a hunt free.
    lottery.setIsFreeTanbao(0, 2);
    EXPECT_TRUE(lottery.getIsFree());
    lottery.setIsFreeTanbao(0, 0);
    EXPECT_FALSE(lottery.getIsFree());
    lottery.resetCountSyncData();
    EXPECT_EQ(lottery.getisFreeTanbao(),
              Value::list({Value::map({{"type", 1}, {"times", 1}}), Value::map({{"type", 2}, {"times", 0}})}));
    // Index 8 is the ninth red dot, as the list counts from 0; it carries the one free hunt.
    EXPECT_EQ(redPoints.getRedPointInfos()[8].num, 1);
}

}  // namespace
