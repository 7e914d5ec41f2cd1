// The draws' store: the equipment lottery's kinds with their free-draw
// countdowns and red dots, brought up to date on a copy; the draw request
// carrying its kind; the draw's result stored and handed on.
#include "game/proxy/LotteryProxy.h"

#include <gtest/gtest.h>

#include <optional>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::LotteryProxy;

// `time` matters only for a kind without free draws; with one left, the store starts no countdown
// from it.
Value kind(int64_t type, int64_t freeTimes, int64_t time, int64_t cost = 100, int64_t willNum = 0) {
    return Value::map({{"type", type},
                       {"freeTimes", freeTimes},
                       {"time", time},
                       {"cost", cost},
                       {"willNum", willNum}});
}

class LotteryProxyTest : public modulestest::PlayerDataFixture {
protected:
    LotteryProxyTest() {
        listen({AppEvent::PROXY_LOTTERY_INFOS_CHANGE, AppEvent::PROXY_BUY_LOTTERY});
    }
    // The dots are numbered from 1 and the list from 0: dot 7 is the equipment draws', dot 9 the
    // treasure hunts'.
    int64_t redDot(int slot) const { return redPoints.getRedPointInfos()[slot - 1].num; }

    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
    LotteryProxy& lottery = add(engine::make<LotteryProxy>());
};

TEST_F(LotteryProxyTest, OnlyAKindWithoutFreeDrawsCountsDownAndTheFreeDrawsAreTheRedDot) {
    struct Case {
        const char* name;
        Value kinds;
        std::vector<int64_t> countdowns;  // kinds 1 to 3
        std::optional<int64_t> redDot;
    };
    // All cases go into one store, so the second must remove the 3600 s the first gave kind 2. The
    // dot adds up the free draws: 2 + 0 + 0, then 1 + 1 + 0. The last case leaves its dot
    // unchecked.
    const Case cases[] = {
        {"two free draws, the others waiting",
         Value::list({kind(1, 2, 600), kind(2, 0, 3600), kind(3, 0, 86400)}), {0, 3600, 86400}, 2},
        {"a free draw back clears its countdown",
         Value::list({kind(1, 1, 0), kind(2, 1, 3600), kind(3, 0, 86400)}), {0, 0, 86400}, 2},
        {"a negative count is no free draw", Value::list({kind(3, -1, 30)}), {0, 0, 30}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lottery.setLotteryInfos(c.kinds);
        std::vector<int64_t> left;
        for (int64_t k = 1; k <= LotteryProxy::KINDS; ++k)
            left.push_back(lottery.getRemainTime(LotteryProxy::countdownKey(k)));
        EXPECT_EQ(left, c.countdowns);
        if (c.redDot) {
            EXPECT_EQ(redDot(7), *c.redDot);
        }
    }
    EXPECT_EQ(lottery.findRemainTime("Lottery_infos2"), nullptr) << "a countdown of 0 is removed";
}

TEST_F(LotteryProxyTest, UpToDateTimesComeOnACopyAndAMissingKindGivesNothing) {
    lottery.setLotteryInfos(Value::list({kind(1, 0, 600), kind(3, 0, 20)}));
    // 25 ticks take 600 s down to 575 and run past the 20 s of kind 3, so one record shows a
    // running countdown and the other an ended one.
    for (int i = 0; i < 25; ++i) second();

    const Value all = lottery.onGetUpdateTimeInfos();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at(0)["time"].asInt(), 575);
    EXPECT_EQ(all.at(1)["time"].asInt(), 0) << "an ended countdown is dropped";
    EXPECT_EQ(lottery.onGetUpdateTimeInfos(3)["cost"].asInt(), 100);
    EXPECT_TRUE(lottery.onGetUpdateTimeInfos(2).isNull());
    EXPECT_EQ(lottery.getNetInfos().at(0)["time"].asInt(), 600) << "the stored records keep theirs";
}

TEST_F(LotteryProxyTest, TheDrawRequestCarriesItsKind) {
    struct Case {
        const char* name;
        Value record;
        Value sent;
    };
    // Only the kind goes out: the price of the multi-draw is left behind, and a null record still
    // sends a request, with an empty object.
    const Case cases[] = {
        {"one draw of kind 3", Value::map({{"type", 3}}), Value::map({{"type", 3}})},
        {"the multi-draw", Value::map({{"type", 4}, {"price", 900}}), Value::map({{"type", 4}})},
        {"no kind", Value(), Value::map()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.channel.sent.clear();
        lottery.onTriggerNet150001Req(c.record);
        ASSERT_EQ(game.channel.sent.size(), 1u);
        EXPECT_EQ(game.channel.sent[0]["moduleId"].asInt(), 15);
        EXPECT_EQ(game.channel.sent[0]["cmdId"].asInt(), 150001);
        EXPECT_EQ(game.channel.sent[0]["obj"], c.sent);
    }
}

TEST_F(LotteryProxyTest, AGoodDrawStoresTheKindsAndHandsTheResultOn) {
    lottery.setLotteryInfos(Value::list({kind(1, 1, 0), kind(2, 1, 0), kind(3, 1, 0)}));
    const Value after = Value::list({kind(1, 1, 0), kind(2, 1, 0), kind(3, 0, 86400, 100, 9)});
    const Value result =
        Value::map({{"rs", 0}, {"type", 3}, {"equips", Value::list({41})}, {"equipLotterInfos", after}});

    lottery.syncNetRecv(150001, Value::map({{"rs", -2}, {"type", 3}}));
    // This reply succeeds and has the draw's own command, so it is the `histories` in it that
    // tells it from a draw.
    lottery.syncNetRecv(150001, Value::map({{"rs", 0}, {"histories", Value::list()}}));
    EXPECT_TRUE(journal.empty()) << "a refusal and a history reply are no draw";

    lottery.syncNetRecv(150001, result);
    ASSERT_EQ(journal.size(), 2u);
    // A journal entry starts with the event's name. The kinds are announced before the result, so
    // whoever handles the draw already finds the new records in the store.
    EXPECT_EQ(journal[0].rfind(AppEvent::PROXY_LOTTERY_INFOS_CHANGE, 0), 0u);
    EXPECT_EQ(journal[1], std::string(AppEvent::PROXY_BUY_LOTTERY) + ":" + result.describe());
    EXPECT_EQ(lottery.getNetInfos().at(2)["willNum"].asInt(), 9);
    EXPECT_EQ(lottery.getRemainTime("Lottery_infos3"), 86400);
    // Kind 3 has spent its free draw, which leaves 1 + 1 + 0 = 2.
    EXPECT_EQ(redDot(7), 2);
}

TEST_F(LotteryProxyTest, TheKindsComeWithTheRoleDataAndTheRefreshReplyAndGoAtLogout) {
    // The kinds that come with the role data are stored and start their countdown, but no change
    // is announced, unlike those of the refresh reply below.
    lottery.syncNetRecv(20000, Value::map({{"equipLotterInfos", Value::list({kind(2, 0, 300)})}}));
    EXPECT_EQ(lottery.getRemainTime("Lottery_infos2"), 300);
    EXPECT_TRUE(journal.empty());

    lottery.onTriggerNet150000Req(Value::map({{"type", 2}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map()) << "the refresh asks for nothing in particular";
    lottery.syncNetRecv(150000, Value::map({{"rs", 0}, {"equipLotterInfos", Value::list({kind(2, 1, 0)})}}));
    EXPECT_EQ(lottery.getRemainTime("Lottery_infos2"), 0);
    EXPECT_EQ(journal.size(), 1u);
    lottery.syncNetRecv(150000, Value::map({{"rs", 0}}));
    EXPECT_EQ(lottery.getNetInfos().size(), 1u) << "a reply without kinds keeps them";
    EXPECT_EQ(journal.size(), 1u);

    // Logging out must empty the store, so that the next role does not see these kinds.
    lottery.resetAttr();
    EXPECT_TRUE(lottery.getNetInfos().empty());
}

TEST_F(LotteryProxyTest, TheFreeTreasureHuntsAreTheOtherRedDot) {
    lottery.setIsFreeTanbao(0, 2);
    EXPECT_EQ(lottery.getisFreeTanbao(),
              Value::list({Value::map({{"type", 1}, {"times", 0}}), Value::map({{"type", 2}, {"times", 2}})}));
    EXPECT_EQ(redDot(9), 2);
}

}  // namespace
