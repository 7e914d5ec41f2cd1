// The toolbar's module: where it sits, how it keeps the toolbar's scene in
// step with the screens that open, the build-queue purchase, the garrison
// orders and its one mail request.
#include "modules/toolbar/ToolbarModule.h"

#include <gtest/gtest.h>

#include "BuildingRecord.h"
#include "ToolbarFixture.h"
#include "game/events/ToolbarEvent.h"

namespace entrytest {
namespace {

using game::AppEvent;
using Strings = std::vector<std::string>;

// openFromToolbar takes the toolbar's own way to a screen, while the fixture's open() stands for
// any other screen asking; the scene tests depend on telling the two apart.
struct ToolbarModuleTest : ToolbarFixture {
    void openFromToolbar(const std::string& moduleName) {
        module()->getToolbarView()->showOtherModule(Value::map({{"moduleName", moduleName}}));
    }
    std::string sceneLabel() { return label("mainPanel/sceneBtn/nameTxt"); }
};

// A large city arrives in shares over several steps, and a count made halfway would show too few
// busy builders. The label must hold its old value until the last share is in.
TEST_F(ToolbarModuleTest, TheBuildersAreRecountedOnceTheRoleDataIsWholeNotForEachShare) {
    start();
    attrs({{P::POWER_buildsize, 2}, {P::POWER_level, 30}});
    const std::string builders = "funcPanel1/queuePanel/buildingBtn/stateLTxt";
    // One login's worth of buildings: the message is taken in and then the sync is closed, which
    // already handles the first share.
    auto intake = [this](const Value& list) {
        building().syncNetRecv(20000, Value::map({{"buildingInfos", list}}));
        building().afterInitSyncData();
    };
    intake(Value::list({buildingRecord(11, 1, 3)}));
    ASSERT_FALSE(building().isTakingRoleData());
    ASSERT_EQ(label(builders), "0") << "the city drawn once it is whole: both builders free";
    // Three shares; the first and the last each hold an upgrade.
    constexpr int COUNT = 2 * game::BuildingProxy::SYNC_BUILDINGS_PER_FRAME + 1;
    Value list = Value::list();
    for (int i = 1; i <= COUNT; ++i)
        list.push(buildingRecord(11, i, 3, i == 1 || i == COUNT ? 300 : 0));
    intake(list);
    building().syncStep();
    ASSERT_TRUE(building().syncPending());
    // The share already taken holds an upgrade, so a recount now would have changed the label from
    // 0.
    EXPECT_EQ(label(builders), "0") << "no recount while the shares come";
    building().syncStep();
    ASSERT_FALSE(building().isTakingRoleData());
    EXPECT_FALSE(shown(builders)) << "both builders busy: the first upgrade's time shows";
    // The upgrade has 300 s left, shown as 5 minutes.
    EXPECT_EQ(label("funcPanel1/queuePanel/buildingBtn/stateTime1"), "5");
}

TEST_F(ToolbarModuleTest, AFreeBarOnTheSecondUiLayer) {
    start();
    EXPECT_FALSE(module()->isFullScreen);
    EXPECT_EQ(module()->moduleLevel, game::ModuleLevel::FREE_LEVEL);
    EXPECT_EQ(module()->getRootNode()->getParent(), state()->getLayer("ui2Layer"));
    EXPECT_EQ(module()->getRootNode()->getLocalZOrder(), game::ModuleLayer::UI_Z_ORDER_1);
    EXPECT_TRUE(shown("mainPanel/btnListView"));
}

// The first three groups need both a name and an old player, and each of the last two cases breaks
// one of these conditions. The fourth group shows in all three.
TEST_F(ToolbarModuleTest, OpeningTheCityClosesTheOtherScenesAndShowsTheGroupsToANamedOldPlayer) {
    struct Case {
        const char* name;
        bool newPlayer;
        bool groups;
    };
    for (const Case& c :
         {Case{"赵云", false, true}, Case{"", false, false}, Case{"赵云", true, false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.newPlayer ? " new" : ""));
        start(c.name, c.newPlayer);
        open("MapModule");
        // Forgets what opening the map closed, so the comparison below holds the city's requests
        // alone.
        closed.clear();
        open("MainSceneModule");
        // The close requests name all three other scenes, although this test opened just the map.
        EXPECT_EQ(closed, (Strings{"MapModule", "LegionSceneModule", "LegionModule"}));
        EXPECT_EQ(sceneLabel(), "主城");
        EXPECT_EQ(groups(), (std::vector<bool>{c.groups, c.groups, c.groups, true}));
        endGame();
    }
}

TEST_F(ToolbarModuleTest, TheSceneFollowsTheMapWhoeverOpensIt) {
    start();
    open("MainSceneModule");
    open("MapModule");  // another screen, a tile link for instance
    EXPECT_EQ(sceneLabel(), "世界") << "at once";
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, true}));

    // With the map already open, the toolbar's own request changes nothing.
    module()->getToolbarView()->setCurSceneState("LegionSceneModule");
    openFromToolbar("MapModule");
    EXPECT_EQ(opened.back(), "MapModule") << "the request still goes out";
    EXPECT_EQ(sceneLabel(), "军团");

    // With the map closed and the city showing, the legion scene is really opened by the next
    // request, so the scene change has to come with it.
    close("MapModule");
    open("MainSceneModule");
    openFromToolbar("LegionSceneModule");
    EXPECT_EQ(sceneLabel(), "军团") << "through the beforeCall, as the scene opened";
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, false}));
}

// No screen is asked to open here: the legion proxy's notice alone must lead to the city, with the
// same closings as when the city is opened directly.
TEST_F(ToolbarModuleTest, LeavingTheLegionGoesBackToTheCityThroughTheFunctionOpenCheck) {
    start();
    open("LegionSceneModule");
    ASSERT_EQ(sceneLabel(), "军团");
    closed.clear();
    game->getProxy("Legion")->sendNotification(std::string(AppEvent::PROXY_LEGION_EXIT_INFO),
                                               Value());
    EXPECT_EQ(opened.back(), "MainSceneModule");
    EXPECT_EQ(closed, (Strings{"MapModule", "LegionSceneModule", "LegionModule"}));
    EXPECT_EQ(sceneLabel(), "主城");
}

// Rank 0 with 2 queues is told to raise its rank and rank 12 with 7 has reached its limit, while
// rank 12 with 3 may buy and is asked for 60.
TEST_F(ToolbarModuleTest, AnExtraBuildQueueIsRefusedByToastOrPricedInADialog) {
    struct Case {
        int64_t vip;
        int64_t owned;
        const char* toast;  // "" for the price dialog
    };
    for (const Case& c : {Case{0, 2, "提升VIP等级可以购买更多建筑队列"},
                          Case{12, 7, "建筑队列已达上限"}, Case{12, 3, ""}}) {
        SCOPED_TRACE(c.vip);
        start();
        attrs({{P::POWER_vipLevel, c.vip}, {P::POWER_buildsize, c.owned}});
        building().buyVipBuilding();
        // Tests the first character: an empty text marks the case where the dialog is expected.
        if (*c.toast) {
            EXPECT_TRUE(toast(c.toast));
        } else {
            seconds(0.5);
            EXPECT_TRUE(onLayer("uiTopLayer", "是否花费60元宝购买一个建筑队列？"));
        }
        endGame();
    }
}

TEST_F(ToolbarModuleTest, TheConfirmedPurchaseGoesAheadOnlyWhenGoldSuffices) {
    start();
    int sure = 0;
    // Counts the view's event for a purchase that goes ahead, which must stay at 0 when gold is
    // short.
    module()->getToolbarView()->addEventListener(game::ToolbarEvent::BUY_VIP_INFO_SURE,
                                                 engine::Callback::lambda([&sure] { ++sure; }));
    attrs({{P::POWER_vipLevel, 12}, {P::POWER_buildsize, 3}, {P::POWER_gold, 59}});
    building().buyVipBuilding();
    seconds(0.5);
    tapBox("okBtn");
    EXPECT_EQ(opened, Strings{"RechargeModule"}) << "59 gold is short of 60";
    EXPECT_EQ(sure, 0);

    // Exactly the price is enough. All three attributes are given again, so the second attempt
    // differs from the first by one gold alone.
    attrs({{P::POWER_vipLevel, 12}, {P::POWER_buildsize, 3}, {P::POWER_gold, 60}});
    seconds(0.5);
    building().buyVipBuilding();
    seconds(0.5);
    tapBox("okBtn");
    EXPECT_EQ(sure, 1);
    // Still the single entry from the first attempt: the paid one must not lead to the recharge
    // screen.
    EXPECT_EQ(opened, Strings{"RechargeModule"});
}

TEST_F(ToolbarModuleTest, GarrisonOrdersGoOutWithTheTeamId) {
    start();
    // Removes the mail request from the toolbar's opening, so the two orders are the whole record.
    sent.clear();
    auto& view = *module()->getToolbarView();
    // The extra x must not reach the server; the order carries the id alone.
    view.dispatchEvent(game::ToolbarEvent::SET_DEFEND_TEAM, Value::map({{"id", 41}, {"x", 1}}));
    view.dispatchEvent(game::ToolbarEvent::SET_GO_HOME_TEAM, Value::map({{"id", 42}}));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["cmdId"].asInt(), 80014);
    EXPECT_EQ(sent[0]["obj"].toJson(), R"({"id":41})");
    EXPECT_EQ(sent[1]["cmdId"].asInt(), 80004);
    EXPECT_EQ(sent[1]["obj"].toJson(), R"({"id":42})");
}

// Closing hides the toolbar but keeps its module object, so opening it again must not repeat the
// request. sent is not cleared in between, so a second request would appear as a second entry.
TEST_F(ToolbarModuleTest, TheMailRequestGoesOutOncePerModuleObject) {
    start();
    EXPECT_EQ(commands(), std::vector<int64_t>{160002});
    close("ToolbarModule");
    open("ToolbarModule");
    EXPECT_EQ(commands(), std::vector<int64_t>{160002});
}

TEST_F(ToolbarModuleTest, ATaskTeamChangeMovesTheQueueBadge) {
    start();
    EXPECT_FALSE(shown("mainPanel/queueBtnBg/redDot"));
    // Changing the fake's lists alone announces nothing; the notification below prompts the
    // recount. Its payload is empty, so the 2 must come from the proxy: one own team and one
    // attack.
    soldier().ownTeams.push(Value::map({{"id", 1}, {"type", 1}}));
    soldier().attacks.push(Value::map({{"key", 7}}));
    soldier().sendNotification(std::string(AppEvent::TASK_TEAM_INFO_UPDATE), Value());
    EXPECT_TRUE(shown("mainPanel/queueBtnBg/redDot"));
    EXPECT_EQ(label("mainPanel/queueBtnBg/redDot/workCountTxt"), "2");
}

}  // namespace
}  // namespace entrytest
