// The recharge share over the real stores: the tiers' description rows with
// the gold that earns each, the packages tab's badge and rows with their
// time left, and a claim that removes the very row tapped, not another of
// the same tier.
#include "modules/chargeShare/panel/ChargeSharePanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/chargeShare/ChargeShareModule.h"
#include "modules/chargeShare/panel/ActDescPanel.h"
#include "modules/chargeShare/panel/GetRewardPanel.h"
#include "modules/chargeShare/view/ChargeShareView.h"

namespace entrytest {
namespace {

using engine::Value;

constexpr int64_t ACTIVITY = 18;

// The tier is sent as the id, so two packages of one tier share the same id and differ by player
// and time left. The time is in seconds.
Value package(int64_t tier, const char* player, int64_t left) {
    return Value::map({{"id", tier}, {"player", player}, {"timeLeft", left}});
}

struct ChargeShareTest : ActivityScreenFixture {
    // Brings the share screen up in the order the data depends on: the login with the activity
    // record, then the packages, then the current activity, and the module last. The steps between
    // let what was delivered be handled before the next part builds on it.
    game::ChargeShareView& open(const Value& packages) {
        addModule("RechargeModule");
        start();
        const Value record = Value::map({{"activityId", ACTIVITY}, {"uitype", 102}, {"effectId", 1}, {"info", "军团成员充值可获得礼包"},
                                         {"startTime", ACTIVITY_START}, {"endTime", ACTIVITY_END}});
        game->netChannel().deliver(2, 20000,
                                   Value::map({{"actorInfo", actorRecord("赵云")},
                                               {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                               {"limitActivitys", Value::list({record})}}));
        step(0.5);
        // Delivered without a request, as a push from the server. An empty list is the case
        // without a badge.
        game->netChannel().deliver(23, 230005, Value::map({{"rs", 0}, {"legionShareInfo", packages}}));
        step(0.2);
        dynamic_cast<game::ActivityProxy*>(game->getProxy("Activity"))->setCurActivityData(record);
        openModule("ChargeShareModule");
        step(0.5);
        return view();
    }
    game::ChargeShareView& view() {
        return *dynamic_cast<game::ChargeShareModule*>(state()->getModule("ChargeShareModule"))->getChargeShareView();
    }
    // The lists belong to the tab panels, not to the frame, so the panel is looked up by name
    // first and the path is relative to it.
    engine::ListView* list(const char* panel, const char* path) {
        return view().getPanel(panel)->child<engine::ListView>(path);
    }
    static std::string text(engine::Widget* row, const char* path) {
        auto* t = framework::BasicPanel::child<engine::Text>(row, path);
        return t ? t->getString() : "<none>";
    }
};

TEST_F(ChargeShareTest, TheDescriptionListsEveryTierWithItsGold) {
    game::ChargeShareView& share = open(Value::list());
    ASSERT_TRUE(share.getChargeSharePanel()->isVisible());
    EXPECT_EQ(share.getChargeSharePanel()->getTab(), 1);
    engine::ListView* tiers = list(game::ActDescPanel::NAME, "ListView_2");
    // The count is asserted because the rows 0 and 5 are read next. The rows run from the dearest
    // tier, 10000, down to 100.
    ASSERT_EQ(tiers->getItemCount(), 6u);
    EXPECT_EQ(text(tiers->getItem(0), "lab_desc"), "充值10000元宝可获得，可开出稀有道具");
    EXPECT_EQ(text(tiers->getItem(5), "lab_desc"), "充值100元宝可获得，可获得大量军资");
    EXPECT_FALSE(share.getChargeSharePanel()->child("tabPanel/tabBtn2/dot")->isVisible()) << "no packages, no badge";
    stage.render("ChargeSharePanel");
}

TEST_F(ChargeShareTest, AClaimRemovesTheTappedPackage) {
    // Two packages share tier 3, and the second of them will be claimed: a removal by id that took
    // the first match would drop the wrong one.
    game::ChargeShareView& share = open(
        Value::list({package(3, "张飞", 3726), package(3, "关羽", 60), package(1, "刘备", 7200)}));
    game::ChargeSharePanel& main = *share.getChargeSharePanel();
    EXPECT_TRUE(main.child("tabPanel/tabBtn2/dot")->isVisible());
    EXPECT_EQ(main.child<engine::Text>("tabPanel/tabBtn2/dot/numLab")->getString(), "3");
    tap(main.child("tabPanel/tabBtn2"));
    step(0.2);
    engine::ListView* rows = list(game::GetRewardPanel::NAME, "ListView_1");
    ASSERT_EQ(rows->getItemCount(), 3u);
    // A second has passed since the packages arrived.
    EXPECT_EQ(text(rows->getItem(0), "lab_name"), "1h2m5s后过期");
    // 3726 seconds are 1h2m6s and 60 are 0h1m0s; both rows read one second less.
    EXPECT_EQ(text(rows->getItem(1), "lab_name"), "0h0m59s后过期");
    tap(framework::BasicPanel::child(rows->getItem(1), "Button_15"));
    // The request carries the tier and nothing about the player, and the answer names no package
    // either. Which row goes must therefore come from the tap itself.
    EXPECT_EQ(sent(230006).back(), R"({"id":3})");
    game->netChannel().deliver(23, 230006, Value::map({{"result", 0}}));
    step(0.2);
    ASSERT_EQ(rows->getItemCount(), 2u);
    // In these rows lab_time holds the player and lab_name the time left. 张飞, of the same tier as
    // the claimed package, must still be first.
    EXPECT_EQ(text(rows->getItem(0), "lab_time"), "张飞");
    EXPECT_EQ(text(rows->getItem(1), "lab_time"), "刘备");
    EXPECT_EQ(main.child<engine::Text>("tabPanel/tabBtn2/dot/numLab")->getString(), "2");
}

}  // namespace
}  // namespace entrytest
