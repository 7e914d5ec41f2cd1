// The VIP chest screen over the real stores: the chosen chest's row of the
// activity's effect group, the purchases left, a purchase asked for and gold
// checked before it goes out, the store's refreshes of the open screen, and
// the opening shake, which opens only the chest still chosen when it ends.
#include "modules/vipBox/panel/VipBoxPanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/ImageView.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/VIPBoxProxy.h"
#include "modules/vipBox/VipBoxModule.h"
#include "modules/vipBox/view/VipBoxView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::VIPBoxProxy;
namespace P = game::PlayerPowerDefine;

// Drives the VIP chest screen from login to server reply and reads the result off its labels,
// boxes and effects. open sets the activity, logs in with VIP level, gold and counts, and opens
// the module, in that order; a test then taps, steps time and looks again. Tests that loop over
// cases call endRun so each case starts from a new login. Server messages are delivered by hand to
// check that the open screen follows them.
constexpr int64_t ACTIVITY = 31;

Value bought(int64_t type, int64_t times) {
    return Value::map({{"activityId", ACTIVITY}, {"boxType", type}, {"boxTimes", times}});
}

struct VipBoxPanelTest : ActivityScreenFixture {
    // The default counts list all three chests with 0 bought, since a type without an entry has no
    // purchases left. The 0.1 s step leaves the opening shake still running, which the shake test
    // depends on.
    game::VipBoxPanel& open(int64_t vip, int64_t gold, int64_t effect = 1,
                            Value counts = Value::list({bought(101, 0), bought(102, 0), bought(103, 0)})) {
        withActivity(ACTIVITY, effect);
        loginWith({{P::POWER_vipLevel, vip}, {P::POWER_gold, gold}}, "vipBoxTimesInfo", counts);
        openModule("VipBoxModule");
        step(0.1);
        return panel();
    }
    // Valid once openModule has loaded the module, because the result of the lookup is
    // dereferenced directly.
    game::VipBoxPanel& panel() {
        auto* module = dynamic_cast<game::VipBoxModule*>(state()->getModule("VipBoxModule"));
        return *module->getVipBoxView()->getVipBoxPanel();
    }
    std::string label(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // Reads the path kept as a property on the box, which tells a closed chest's picture from an
    // open one's.
    std::string picture(int64_t type) {
        return panel().getBox(type)->getProperty(game::TextureManager::URL_PROPERTY).asText();
    }
};

TEST_F(VipBoxPanelTest, TheChosenChestShowsItsRowOfTheActivitysEffectGroup) {
    struct Case {
        int64_t effect;
        int64_t type;
        int64_t price;
        int64_t firstCount;
        std::string info;
    };
    // The effect group changes the price and the samples: brass costs 20 in group 1 and 50 in
    // group 2, where the first sample also doubles from 1 to 2. The info text depends on the chest
    // alone.
    for (const Case& c : {Case{1, 101, 20, 1, "购买黄铜宝箱，有几率开出军械箱和珍贵道具"},
                          Case{2, 101, 50, 2, "购买黄铜宝箱，有几率开出军械箱和珍贵道具"},
                          Case{2, 103, 150, 2, "购买黄金宝箱，有几率开出军械箱和万能碎片"},
                          Case{1, 102, 50, 1, "购买白银宝箱，有几率开出军械箱和珍贵道具"}}) {
        SCOPED_TRACE(std::to_string(c.effect) + "/" + std::to_string(c.type));
        game::VipBoxPanel& box = open(5, 1000, c.effect, Value::list({bought(c.type, 7)}));
        ASSERT_TRUE(box.isVisible());
        EXPECT_EQ(box.getType(), VIPBoxProxy::BRASS) << "the brass chest comes chosen";
        // Brass is chosen on opening, so just the other chests need a tap.
        if (c.type != VIPBoxProxy::BRASS) tap(box.getBox(c.type));
        EXPECT_EQ(box.getType(), c.type);
        EXPECT_EQ(label("downPanel/useGoldLab"), std::to_string(c.price));
        EXPECT_EQ(box.getCost(), c.price);
        EXPECT_EQ(label("totalPanel/midPanel/boxInfoLab"), c.info);
        EXPECT_EQ(box.getSampleIcon(0)->_data["num"], Value(c.firstCount));
        // At VIP 5 the limits are 25 for brass and silver and 8 for gold, so 7 bought leaves 18 or
        // 1.
        EXPECT_EQ(label("downPanel/canBuyTimesLab"), c.type == 103 ? "1" : "18");
        EXPECT_EQ(label("downPanel/vipLevelLab"), "VIP5");
        EXPECT_EQ(label("totalPanel/topPanel/timeLab"), "1/5 09:03 - 1/12 21:30");
        endRun();
    }
}

TEST_F(VipBoxPanelTest, APurchaseIsAskedThenGoldCheckedBeforeItGoesOut) {
    struct Case {
        int64_t vip;
        int64_t gold;
        std::string box;
        bool sent;
    };
    // 20 gold is just enough and 19 is one short, yet both get the same question, because gold is
    // checked after the OK. The VIP 0 case has plenty of gold, so its refusal can come from the
    // limit alone.
    for (const Case& c : {Case{3, 20, "是否花费20元宝购买该宝箱？", true},
                          Case{3, 19, "是否花费20元宝购买该宝箱？", false},
                          Case{0, 1000, "今日该宝箱的购买次数已用完，提升VIP等级可增加次数", false}}) {
        SCOPED_TRACE(std::to_string(c.vip) + "/" + std::to_string(c.gold));
        game::VipBoxPanel& box = open(c.vip, c.gold);
        // The in-process server keeps what every run sent.
        const std::size_t before = sent(230014).size();
        tap(box.child("downPanel/buyBtn"));
        step(0.5);
        EXPECT_TRUE(onLayer("uiTopLayer", c.box));
        tapBox("okBtn");
        step(0.5);
        const std::vector<std::string> requests = sent(230014);
        // Compared with the count taken before the tap, as requests from earlier cases are still
        // in the list.
        ASSERT_EQ(requests.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(requests.back(), R"({"activityId":31,"type":101})");
        }
        game::UIRecharge* shownPrompt = prompt(box);
        // The recharge prompt belongs to the case short of gold and must stay away when the daily
        // limit is the obstacle.
        EXPECT_EQ(shownPrompt && shownPrompt->isVisible(), c.vip > 0 && !c.sent);
        endRun();
    }
}

TEST_F(VipBoxPanelTest, TheReplyAndTheDailyResetRefreshTheOpenScreen) {
    game::VipBoxPanel& box = open(12, 1000, 1, Value::list({bought(103, 21), bought(101, 0)}));
    tap(box.getBox(VIPBoxProxy::GOLD));
    EXPECT_EQ(label("downPanel/canBuyTimesLab"), "1");
    // The count of 22 reaches VIP 12's gold limit, so the one purchase left becomes 0. A refresh
    // that fell back to brass would show 60 here instead.
    game->netChannel().deliver(23, 230014, Value::map({{"rs", 0}, {"vipBoxInfo", bought(103, 22)}}));
    step(0.1);
    EXPECT_EQ(label("downPanel/canBuyTimesLab"), "0");
    EXPECT_EQ(box.getType(), VIPBoxProxy::GOLD) << "the refresh keeps the chosen chest";
    game->netChannel().deliver(3, 30103, Value::map());
    step(0.1);
    EXPECT_EQ(label("downPanel/canBuyTimesLab"), "22");
}

TEST_F(VipBoxPanelTest, AChestChosenDuringTheShakeIsTheOnlyOneThatOpens) {
    game::VipBoxPanel& box = open(5, 1000);
    ASSERT_EQ(box.getEffectType(), VIPBoxProxy::BRASS);
    // Sampled 0.1 s after opening, while the shake holds the box at an angle.
    EXPECT_NE(box.getBox(VIPBoxProxy::BRASS)->getRotation(), 0) << "the brass chest shakes";
    // Choosing gold must stop the brass shake at once, upright and without its flash, and start
    // the gold one with the info text hidden.
    tap(box.getBox(VIPBoxProxy::GOLD));
    EXPECT_EQ(box.getBox(VIPBoxProxy::BRASS)->getRotation(), 0);
    EXPECT_FALSE(box.child("totalPanel/midPanel/boxInfoLab")->isVisible());
    EXPECT_TRUE(box.getEffect(VIPBoxProxy::GOLD)->isFlashShown());
    EXPECT_FALSE(box.getEffect(VIPBoxProxy::BRASS)->isFlashShown());
    // Brass would have opened by now, while gold started about 0.1 s later and is still closed.
    // The gap between the two starts is what lets this step tell them apart.
    step(0.7);  // past the end of the brass chest's shake
    EXPECT_EQ(picture(VIPBoxProxy::BRASS), "images/vipBox/tong1.png");
    EXPECT_EQ(picture(VIPBoxProxy::GOLD), "images/vipBox/jin1.png");
    // Long enough for gold to finish: the chest opens, the info text returns, the goods panel has
    // reached full size and the rays show.
    step(1.0);
    EXPECT_EQ(picture(VIPBoxProxy::BRASS), "images/vipBox/tong1.png");
    EXPECT_EQ(picture(VIPBoxProxy::GOLD), "images/vipBox/jin2.png");
    EXPECT_TRUE(box.child("totalPanel/midPanel/boxInfoLab")->isVisible());
    EXPECT_DOUBLE_EQ(box.child("totalPanel/midPanel/showGoodsPanel")->getScaleX(), 1);
    EXPECT_TRUE(box.getEffect(VIPBoxProxy::GOLD)->areRaysShown());
    stage.render("VipBoxPanel");
}

TEST_F(VipBoxPanelTest, TheHelpTipListsTheTwelveLevelsInOrder) {
    game::VipBoxPanel& box = open(5, 1000);
    tap(box.child("totalPanel/topPanel/tipsBtn"));
    step(0.1);
    for (const char* line : {"VIP1：  黄铜宝箱*5、  白银宝箱*5、 黄金宝箱*1",
                             "VIP12：黄铜宝箱*60、白银宝箱*60、黄金宝箱*22"}) {
        // Searched from the panel's parent, so the tip is found whether it hangs inside the panel
        // or beside it.
        EXPECT_TRUE(showsText(box.getParent(), line)) << line;
    }
}

}  // namespace
}  // namespace entrytest
