// The activity centre over the real stores: the running limited activities
// as rows, a tap routing an activity by its kind to its screen with the
// store's own record as the current activity, a kind without a screen, the
// screens closed when their activities end, and every opening landing on
// the limited tab.
#include "modules/activityCenter/ActivityCenterModule.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "game/proxy/ActivityProxy.h"
#include "game/proxy/VIPBoxProxy.h"
#include "modules/activityCenter/panel/ActivityCenterPanel.h"
#include "modules/activityCenter/panel/ActivityFirstPanel.h"
#include "modules/activityCenter/panel/ActivitySecondPanel.h"
#include "modules/activityCenter/view/ActivityCenterView.h"

namespace entrytest {
namespace {

using engine::Value;

// Builds a limited-activity record whose uitype decides which screen a tap opens. The kind is
// repeated as text in bgIcon, and the period comes from the fixture's constants, so records differ
// in id, kind and name alone.
Value limited(int64_t id, int64_t kind, const std::string& name) {
    return Value::map({{"activityId", id}, {"uitype", kind}, {"name", name}, {"effectId", 1},
                       {"bgIcon", std::to_string(kind)}, {"startTime", ActivityScreenFixture::ACTIVITY_START},
                       {"endTime", ActivityScreenFixture::ACTIVITY_END}});
}

struct ActivityCenterTest : ActivityScreenFixture {
    // The login comes first so that the store already holds the list when the module draws its
    // rows. VIP level 3 is part of the login. A test that calls this again in a loop ends the
    // previous run first.
    void openCentre(Value list) {
        loginWith({{game::PlayerPowerDefine::POWER_vipLevel, 3}}, "limitActivitys", list);
        openModule("ActivityCenterModule");
    }
    // Looks the module up afresh on each call, so it still works after the centre was closed and
    // opened again. The result is dereferenced unchecked: call it only while the centre is loaded.
    game::ActivityCenterView& view() {
        return *dynamic_cast<game::ActivityCenterModule*>(state()->getModule("ActivityCenterModule"))
                    ->getActivityCenterView();
    }
    game::ActivityProxy& store() { return *dynamic_cast<game::ActivityProxy*>(game->getProxy("Activity")); }
    // The rows on screen, top first.
    std::vector<engine::Widget*> rows() {
        // Hidden items are skipped, so the size is the number of rows on show and index 0 is the
        // topmost of them. The list keeps ownership of the widgets; fetch the rows again after a
        // step that may rebuild them.
        std::vector<engine::Widget*> out;
        auto* list = view().getActivityFirstPanel()->child<engine::ListView>("ListView");
        for (const auto& item : list->getItems())
            if (item->isVisible()) out.push_back(item.get());
        return out;
    }
    std::string label(engine::Widget* row, const char* path) {
        auto* text = dynamic_cast<engine::Text*>(framework::BasicPanel::child(row, path));
        return text ? text->getString() : "<none>";
    }
};

TEST_F(ActivityCenterTest, EachRunningLimitedActivityIsARowWithItsNameAndPeriod) {
    openCentre(Value::list({limited(1041, 104, "VIP宝箱"), limited(1061, 106, "充值返利")}));
    ASSERT_TRUE(view().getActivityFirstPanel()->isVisible());
    const std::vector<engine::Widget*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(label(shown[0], "Label_name"), "VIP宝箱");
    EXPECT_EQ(label(shown[1], "Label_name"), "充值返利");
    // The period is written month/day without padding, while the hours and minutes have two
    // digits.
    EXPECT_EQ(label(shown[0], "Label_desc"), "1/5 09:03 - 1/12 21:30");
    stage.render("ActivityCenterPanel");
}

TEST_F(ActivityCenterTest, ATapOpensTheScreenOfTheActivitysKindOnTheStoresRecord) {
    struct Case {
        const char* what;
        int64_t kind;
        const char* moduleName;
    } cases[] = {
        {"the VIP chest", 104, "VipBoxModule"},
        {"the recharge rebate", 106, "VipRebateModule"},
        {"a kind without a screen", 110, nullptr},
    };
    // The activity id stays 900 in the three cases, so the differences in outcome come from the
    // kind alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openCentre(Value::list({limited(900, c.kind, c.what)}));
        // This taps the button inside the row; the tests below tap the row itself, and both ways
        // open the screen.
        tap(framework::BasicPanel::child(rows().at(0), "Button_buy"));
        step(0.5);
        if (!c.moduleName) {
            // For kind 110 the tap must leave no trace: no current activity is set and no module
            // name is kept under the id.
            EXPECT_TRUE(store().getCurActivityData().isNull());
            EXPECT_EQ(store().getModuleData(900), "");
        } else {
            // Sharing storage is stricter than being equal: an equal copy would pass a plain
            // comparison but would miss later changes to the listed record.
            EXPECT_TRUE(store().getCurActivityData().sameStorage(store().getLimitActivityInfo().at(0)))
                << "the store's own record, not a copy";
            EXPECT_EQ(store().getModuleData(900), c.moduleName);
            EXPECT_TRUE(state()->isModuleShow(c.moduleName));
            EXPECT_TRUE(state()->isModuleShow("ActivityCenterModule")) << "the centre stays beneath";
        }
        // Ends this login before the next case starts its own, so neither the open screen nor the
        // current activity carries over.
        endRun();
    }
}

TEST_F(ActivityCenterTest, TheVipChestOpenedFromTheCentreSellsThatActivitysChests) {
    openCentre(Value::list({limited(1041, 104, "VIP宝箱")}));
    tap(rows().at(0));
    step(0.5);
    auto* chest = dynamic_cast<game::VIPBoxProxy*>(game->getProxy("VIPBox"));
    ASSERT_NE(chest, nullptr);
    // The chest's store must have taken the id of the tapped record, which shows that the route
    // passes on the activity and not just the screen's name.
    EXPECT_EQ(chest->getActivityId(), Value(1041));
}

TEST_F(ActivityCenterTest, AnEndedActivityClosesTheScreenOpenedForIt) {
    openCentre(Value::list({limited(1041, 104, "VIP宝箱"), limited(1061, 106, "充值返利")}));
    tap(rows().at(0));
    step(0.5);
    ASSERT_TRUE(state()->isModuleShow("VipBoxModule"));
    // The server's notice names both ended activities, in the reverse of the list's order, though
    // a screen is open for 1041 alone. Both rows must go, while the centre itself stays open with
    // an empty list.
    game->netChannel().deliver(23, 230008, Value::map({{"activityIds", Value::list({1061, 1041})}}));
    step(0.5);
    EXPECT_FALSE(state()->isModuleShow("VipBoxModule"));
    EXPECT_EQ(store().getModuleData(1041), "");
    EXPECT_TRUE(state()->isModuleShow("ActivityCenterModule"));
    EXPECT_EQ(rows().size(), 0u);
}

TEST_F(ActivityCenterTest, EveryOpeningLandsOnTheLimitedTab) {
    openCentre(Value::list({limited(1041, 104, "VIP宝箱")}));
    // Leaves the limited tab on purpose; without this the reopening below would prove nothing,
    // since that tab is the one shown at first.
    view().getActivityCenterPanel()->getTabs()->setTabSelectByName(game::ActivitySecondPanel::NAME);
    step(0.1);
    EXPECT_FALSE(view().getActivityFirstPanel()->isVisible());
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "ActivityCenterModule"}}));
    step(0.5);
    openModule("ActivityCenterModule");
    // No tab is chosen after reopening, so the limited panel is visible only if the opening itself
    // selects it. The row count then shows that its list is filled as well.
    EXPECT_TRUE(view().getActivityFirstPanel()->isVisible());
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
}  // namespace entrytest
