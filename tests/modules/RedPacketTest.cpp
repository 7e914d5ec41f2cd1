// The red packets over the real stores: the amount to pay for each balance,
// the discount badge, the sample rewards, a payment confirmed and sent, the
// lowered balance after the server's answer, and too little gold leading to
// the recharge prompt with nothing sent.
#include "modules/redPacket/panel/RedPacketPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/redPacket/RedPacketModule.h"
#include "modules/redPacket/panel/RedPacketPrice.h"
#include "modules/redPacket/view/RedPacketView.h"

namespace entrytest {
namespace {

using engine::Value;

// This one id ties the data together: the activity record, the balance in "redBagInfo" and the
// payment request all carry it.
constexpr int64_t ACTIVITY = 3001;
constexpr int GOLD = 206;

// Every test opens the packet with a given balance and amount of gold. The balance is the packet's
// own credit towards the price; gold pays the rest.
struct RedPacketTest : ActivityScreenFixture {
    game::RedPacketPanel& open(int64_t balance, int64_t gold) {
        addModule("RechargeModule");
        start();
        // The activity and its balance arrive as two separate lists of the login record, joined
        // only by the id.
        const Value record = Value::map({{"activityId", ACTIVITY}, {"uitype", 103}, {"effectId", 1},
                                         {"startTime", ACTIVITY_START}, {"endTime", ACTIVITY_END}});
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {{GOLD, gold}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"limitActivitys", Value::list({record})},
                        {"redBagInfo", Value::list({Value::map({{"id", ACTIVITY}, {"num", balance}})})}}));
        step(0.5);
        // openModule() is given no activity, so the current one has to be set on the proxy
        // beforehand.
        dynamic_cast<game::ActivityProxy*>(game->getProxy("Activity"))->setCurActivityData(record);
        openModule("RedPacketModule");
        step(0.5);
        return panel();
    }
    game::RedPacketPanel& panel() {
        auto* module = dynamic_cast<game::RedPacketModule*>(state()->getModule("RedPacketModule"));
        return *module->getRedPacketView()->getRedPacketPanel();
    }
    // A wrong path returns a text that names it, so the failed comparison shows which label was
    // not found.
    std::string label(const char* path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<no " + std::string(path) + ">";
    }
};

// The price is 3000, and the balance may cover at most 2700 of it, so at least 300 is paid in
// gold. A balance of 1000 leaves 2000 to pay. A balance of 5000 still leaves 300, and 5000 - 2700
// = 2300 remains afterwards.
TEST_F(RedPacketTest, TheBalancePaysAllButTheGoldShare) {
    struct Case {
        int64_t balance, amount, after;
    } cases[] = {{0, 3000, 0}, {1000, 2000, 0}, {2700, 300, 0}, {5000, 300, 2300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        game::RedPacketPanel& packet = open(c.balance, 10000);
        ASSERT_TRUE(packet.isVisible());
        EXPECT_EQ(label("bottomPanel/Label_6_2"), std::to_string(c.amount));
        EXPECT_EQ(label("bottomPanel/lab_use"), std::to_string(c.balance));
        EXPECT_EQ(label("bottomPanel/lab_have"), "3000");
        EXPECT_EQ(label("topPanel/alt_num"), "1");
        tap(packet.child("bottomPanel/btn_pay"));
        step(0.5);
        EXPECT_NE(boxText().find(std::to_string(c.amount)), std::string::npos) << boxText();
        tapBox("okBtn");
        step(0.2);
        // The request names the activity alone; neither the amount nor the balance is sent with
        // it.
        EXPECT_EQ(sent(230016).back(), R"({"id":3001})");
        // The answer reports success but carries no new balance, so the figure checked next is the
        // client's own subtraction.
        game->netChannel().deliver(23, 230016, Value::map({{"rs", 0}}));
        step(0.2);
        EXPECT_EQ(label("bottomPanel/lab_use"), std::to_string(c.after));
        if (c.balance == 1000) stage.render("RedPacketPanel");
        endRun();
    }
}

// The balance of 2700 leaves 300 to pay. With 250 gold held, 50 are missing, and OK in this box
// opens the recharge prompt in place of the payment.
TEST_F(RedPacketTest, TooLittleGoldLeadsToTheRechargePrompt) {
    game::RedPacketPanel& packet = open(2700, 250);
    tap(packet.child("bottomPanel/btn_pay"));
    step(0.5);
    EXPECT_NE(boxText().find("3000"), std::string::npos);
    EXPECT_NE(boxText().find("250"), std::string::npos);
    EXPECT_NE(boxText().find("50"), std::string::npos);
    tapBox("okBtn");
    step(0.2);
    EXPECT_TRUE(sent(230016).empty());
    EXPECT_EQ(prompts(), 1);
}

// The badge is the share left to pay, in tenths of the price: (100 - 90) / 10 = 1 and (100 - 85) /
// 10 = 1.5. The samples appear even for a player with no balance and no gold.
TEST_F(RedPacketTest, TheBadgeAndTheSamplesFollowTheRow) {
    EXPECT_EQ(game::RedPacketPrice::badgeOf(90), "1");
    EXPECT_EQ(game::RedPacketPrice::badgeOf(85), "1.5");
    game::RedPacketPanel& packet = open(0, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(packet.child("topPanel/img_icon" + std::to_string(k))->isVisible()) << k;
}

TEST_F(RedPacketTest, EveryShowSpringsThePacketUpAsThePageFills) {
    game::RedPacketPanel& packet = open(1000, 10000);
    // Together with the half second inside open(), a full second has passed, so the first
    // animation is over and the resting values can be checked.
    step(0.5);
    engine::Widget* bag = packet.child("topPanel/redbagImg");
    engine::Widget* badge = packet.child("topPanel/badgeImg");
    EXPECT_DOUBLE_EQ(bag->getScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(bag->getRotation(), 0.0);
    EXPECT_DOUBLE_EQ(badge->getScaleX(), 1.0);
    // Hiding and showing the same panel must restart the animation from small and faint, not leave
    // the packet at its resting size.
    packet.hide();
    step(0.2);
    packet.show();
    // An eighth of a second is early enough to catch the packet still growing and fading in, while
    // the badge has hardly begun.
    step(0.125);
    EXPECT_LT(bag->getScaleX(), 0.9) << "the packet springs up again";
    EXPECT_LT(bag->getOpacity(), 255);
    EXPECT_LT(badge->getScaleX(), 0.1) << "the badge waits for it";
    EXPECT_EQ(label("bottomPanel/lab_use"), "1000") << "the page fills at once, not at the end";
    // 0.925 s after the show, scale, rotation and opacity must be back at their exact resting
    // values, so that repeated shows leave no drift.
    step(0.8);
    EXPECT_DOUBLE_EQ(bag->getScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(bag->getRotation(), 0.0);
    EXPECT_EQ(bag->getOpacity(), 255);
    EXPECT_DOUBLE_EQ(badge->getScaleX(), 1.0);
    EXPECT_EQ(packet.child("topPanel/alt_num")->getOpacity(), 255);
}

}  // namespace
}  // namespace entrytest
