// Popular support over the real stores: the support points and the refresh
// offer of the player's rank, the next refresh's price capped at 20 gold, a
// claim that needs a support point and replaces only the claimed card, and a
// refresh that replaces all three and counts the refresh.
#include "modules/popularSupport/panel/PopularSupportPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/proxy/PopularSupportProxy.h"
#include "modules/popularSupport/PopularSupportModule.h"
#include "modules/popularSupport/view/PopularSupportView.h"

namespace entrytest {
namespace {

using engine::Value;

constexpr int SUPPORT = 218, SUPPORT_LIMIT = 219, MILITARY_RANK = 113;

// The amount of silver shows up in the card's label, as in 银两*200, so the tests tell cards apart
// by it; each card needs its own amount.
Value card(int64_t id, int64_t quality, int64_t tael) {
    return Value::map({{"id", id},
                       {"quality", quality},
                       {"infos", Value::map({{"power", 407}, {"typeid", 201}, {"num", tael}})}});
}

struct PopularSupportTest : ActivityScreenFixture {
    // Starts a run, logs in with the given points and refreshes, a cap of 10 and rank 9, and opens
    // the module. The login has to come first, because the cards and the offer are drawn from what
    // it stored.
    game::PopularSupportPanel& open(int64_t points, int64_t refreshes) {
        addModule("RechargeModule");
        start();
        Value actor = actorRecord("赵云", {{SUPPORT, points}, {SUPPORT_LIMIT, 10}, {MILITARY_RANK, 9}});
        // The refresh count is a field of the actor record itself, beside the attribute list and
        // not an entry in it.
        actor.set("supportRefresh", refreshes);
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actor},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"supportReward", Value::list({card(1, 1, 100), card(2, 2, 200), card(3, 3, 300)})}}));
        step(0.5);
        openModule("PopularSupportModule");
        step(0.5);
        return panel();
    }
    // Looked up anew on each call, so it follows the current run; the module must be open, since
    // nothing here is checked for null.
    game::PopularSupportPanel& panel() {
        auto* module = dynamic_cast<game::PopularSupportModule*>(state()->getModule("PopularSupportModule"));
        return *module->getPopularSupportView()->getPopularSupportPanel();
    }
    // Returns the path in the text when the label is missing, so that a failed comparison names
    // the node.
    std::string label(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<no " + path + ">";
    }
    // Counts the cards from 1, as the item nodes do.
    std::string cardName(int k) { return label("mainPanel/infoPanel/item" + std::to_string(k) + "/Label_16"); }
};

TEST_F(PopularSupportTest, TheNextRefreshIsFreeThenPricedUpToTwentyGold) {
    struct Case {
        int64_t refreshes;
        // Up to four refreshes made, the next is free. After that it costs 2 gold for each refresh
        // beyond the fourth, at most 20: 5 made gives 2, 9 gives (9 - 4) * 2 = 10, 14 gives
        // exactly 20, and 30 would give 52 but stays at 20.
        std::string shown;
    } cases[] = {{0, "今日免费刷新剩余5次"}, {5, "刷新消耗2金币"}, {9, "刷新消耗10金币"}, {14, "刷新消耗20金币"}, {30, "刷新消耗20金币"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refreshes);
        game::PopularSupportPanel& popup = open(3, c.refreshes);
        ASSERT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.getParent(), state()->getModule("PopularSupportModule")->getRootNode())
            << "no screen layer of drawing order 5: the module's own node";
        EXPECT_EQ(label("mainPanel/refreshTimesLab"), c.shown);
        EXPECT_EQ(label("mainPanel/currentNumLab"), "3");
        EXPECT_EQ(label("mainPanel/maxNumLab"), "/10");
        EXPECT_EQ(label("mainPanel/describLab"), "每次领取可获得1民心和10000银两") << "rank 9's row";
        if (c.refreshes == 0) stage.render("PopularSupportPanel");
        // open() starts a new run for the next case, so this one is ended first.
        endRun();
    }
}

TEST_F(PopularSupportTest, AClaimReplacesOnlyTheClaimedCard) {
    game::PopularSupportPanel& popup = open(3, 0);
    EXPECT_EQ(cardName(2), "银两*200");
    tap(popup.child("mainPanel/infoPanel/item2/getBtn"));
    EXPECT_EQ(sent(20601).back(), R"({"id":2})");
    game->netChannel().deliver(2, 20601, Value::map({{"rs", 0}, {"id", 2}, {"supportReward", card(7, 3, 700)}}));
    // Waits out the card's animation; read sooner, the label could still show the old contents.
    step(1.2);
    EXPECT_EQ(cardName(1), "银两*100");
    EXPECT_EQ(cardName(2), "银两*700");
    EXPECT_EQ(cardName(3), "银两*300");
    auto* support = dynamic_cast<game::PopularSupportProxy*>(game->getProxy("PopularSupport"));
    EXPECT_EQ(support->getIndex(), 2);
    // The refusal carries a full card for place 1 on purpose, so the check fails if the panel
    // applies the reward without looking at rs.
    game->netChannel().deliver(2, 20601, Value::map({{"rs", -1}, {"id", 1}, {"supportReward", card(8, 1, 800)}}));
    step(1.2);
    EXPECT_EQ(cardName(1), "银两*100") << "a refusal changes nothing";
}

// The claim is refused on the client: the toast appears and no request 20601 goes out, so no reply
// is needed here.
TEST_F(PopularSupportTest, WithoutSupportPointsAClaimIsNotSent) {
    game::PopularSupportPanel& popup = open(0, 0);
    tap(popup.child("mainPanel/infoPanel/item1/getBtn"));
    step(0.2);
    EXPECT_TRUE(sent(20601).empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "民心不足，无法领取");
}

TEST_F(PopularSupportTest, ARefreshReplacesEveryCardAndCountsTheRefresh) {
    // Four refreshes made leave one free, so this refresh uses it up and the next offer is the
    // first paid one, at 2 gold.
    game::PopularSupportPanel& popup = open(3, 4);
    tap(popup.child("mainPanel/refreshBtn"));
    EXPECT_EQ(sent(20600).back(), "{}");
    game->netChannel().deliver(
        2, 20600, Value::map({{"rs", 0}, {"supportReward", Value::list({card(4, 1, 400), card(5, 2, 500), card(6, 3, 600)})}}));
    // Long enough for the reply to be handled but shorter than the fly-out: the offer changes at
    // once, while the cards keep their old text until the longer wait below.
    step(0.1);
    EXPECT_EQ(label("mainPanel/refreshTimesLab"), "刷新消耗2金币") << "the last free refresh was used";
    EXPECT_EQ(cardName(1), "银两*100") << "the new contents wait for the fly-out";
    step(1.2);
    EXPECT_EQ(cardName(1), "银两*400");
    EXPECT_EQ(cardName(3), "银两*600");
}

}  // namespace
}  // namespace entrytest
