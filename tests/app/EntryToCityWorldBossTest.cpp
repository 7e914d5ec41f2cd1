// The world boss against the development server with two clients: a role
// of level 30 opens the activity centre from the toolbar, the battle
// activities' tab and the world boss row, saves its boss team in the set-up
// and, while the boss fights, attacks it once: its troop runs to the boss,
// the battle replays when the strike ends, and its damage comes off the
// boss's shared hit points, which a second client with the boss screen open
// sees on its HP bar.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/UIBattleActivityPanel.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "modules/activityCenter/ActivityCenterModule.h"
#include "modules/activityCenter/panel/ActivityCenterPanel.h"
#include "modules/activityCenter/panel/ActivitySecondPanel.h"
#include "modules/activityCenter/view/ActivityCenterView.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/worldBoss/WorldBossModule.h"
#include "modules/worldBoss/panel/WorldBossPanel.h"
#include "modules/worldBoss/panel/WorldBossTeamSetPanel.h"
#include "modules/worldBoss/view/WorldBossView.h"
#include "support/devserver/DevBattleActivities.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldBoss.h"

namespace {

using namespace entrytest;

constexpr int BOSS_TEAM = 4;
constexpr int LEVEL = 110;

game::WorldBossView* bossView(ClientRun& run) {
    auto* boss = dynamic_cast<game::WorldBossModule*>(run.state()->getModule("WorldBossModule"));
    return boss && boss->isVisible() ? boss->getWorldBossView() : nullptr;
}

game::ActivitySecondPanel* battleTab(ClientRun& run) {
    framework::BasicModule* centre = run.state()->getModule("ActivityCenterModule");
    auto* tab = centre ? dynamic_cast<game::ActivitySecondPanel*>(centre->getPanel(game::ActivitySecondPanel::NAME))
                       : nullptr;
    return tab && tab->isVisible() ? tab : nullptr;
}

// The toolbar's activity centre, its battle activities' tab, the world boss
// row: the boss screen once it has laid the server's boss out, or null.
game::WorldBossPanel* openTheWorldBoss(ClientRun& run) {
    game::ToolbarPanel* toolbar = nullptr;
    if (!run.pumpUntil([&] {
            toolbar = toolbarOf(run);
            return toolbar && visibleIn(toolbar, "funcPanel3/activityCenter");
        }))
        return nullptr;
    press(dynamic_cast<engine::Widget*>(toolbar->getChildByName("funcPanel3/activityCenter/btn")));
    game::ActivityCenterPanel* centre = nullptr;
    if (!run.pumpUntil([&] {
            framework::BasicModule* module = run.state()->getModule("ActivityCenterModule");
            centre = module ? dynamic_cast<game::ActivityCenterPanel*>(module->getPanel(game::ActivityCenterPanel::NAME))
                            : nullptr;
            return centre && centre->isVisible() && centre->getTabs();
        }))
        return nullptr;
    press(dynamic_cast<engine::Widget*>(centre->getTabs()->getTabItem(2)->getChildByName("tabBtn1")));
    engine::Widget* bossRow = nullptr;
    if (!run.pumpUntil([&] {
            game::ActivitySecondPanel* tab = battleTab(run);
            auto* list = tab && tab->getBattleActivityList()
                             ? dynamic_cast<engine::ListView*>(tab->getBattleActivityList()->getChildByName("ListView"))
                             : nullptr;
            bossRow = list ? list->getItem(0) : nullptr;
            return bossRow && showsText(bossRow, "世界Boss");
        }))
        return nullptr;
    press(bossRow);
    game::WorldBossPanel* panel = nullptr;
    if (!run.pumpUntil([&] {
            game::WorldBossView* view = bossView(run);
            panel = view ? view->getWorldBossPanel() : nullptr;
            return panel && panel->isVisible() && panel->isInit();
        }))
        return nullptr;
    return panel;
}

// The share of its segment the top HP bar shows: the full boss's is 100.
double topBar(game::WorldBossPanel& panel) {
    auto* bar = panel.child<engine::LoadingBar>("topPanel/infoPanel/HpBgImg/HpBar1");
    return bar ? bar->getPercent() : -1;
}

TEST(EntryToCityTest, WorldBossAttacked) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    role->setAttr(LEVEL, game::WorldBossPanel::MIN_LEVEL);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    ASSERT_TRUE(run.pumpUntil([&] { return published(run, "MainScenePanel", "buildingPanel1_1"); }));
    ClientRun second(run, "boss2");
    ASSERT_NE(enterTheCityAsANewRole(second), nullptr);
    while (testsupport::DevBattleActivities::bossState(run.stage.director.getClock().monotonic()) != 2)
        run.stepSeconds(1);

    game::WorldBossPanel* watcher = openTheWorldBoss(second);
    ASSERT_NE(watcher, nullptr) << "the second client watches the boss";
    EXPECT_DOUBLE_EQ(topBar(*watcher), 100);
    game::WorldBossPanel* panel = openTheWorldBoss(run);
    ASSERT_NE(panel, nullptr) << "the boss screen lays out the server's boss";
    const auto& boss = *run.server.world().states().find<testsupport::DevWorldBoss>();
    const int64_t before = boss.nowHp;
    EXPECT_EQ(before, boss.totalHp());
    // The boss team: the best line-up, saved.
    press(panel->child("topPanel/setBtn"));
    game::UITeamMiPanel* team = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* setUp = bossView(run)->getWorldBossTeamSetPanel();
        team = setUp->isVisible() ? setUp->getSetUp() : nullptr;
        return team != nullptr;
    }));
    press(team->getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    press(team->getChildByName("DownPanel/protectBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role->state<testsupport::DevTroops>().teams.count(BOSS_TEAM) > 0; }))
        << "320003 saved the boss team";
    bossView(run)->getWorldBossTeamSetPanel()->hide();
    run.stepSeconds(1);

    // One attack: the own troop runs, the strike ends in the replay.
    press(panel->child("bottomPanel/attackBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return panel->getStage()->isSlotBusy(game::WorldBossStage::OWN_SLOT); }))
        << "the own troop runs";
    EXPECT_NE(panel->getStage()->slotTroop(game::WorldBossStage::OWN_SLOT), nullptr);
    ASSERT_TRUE(run.pumpUntil([&] {
        framework::BasicModule* battle = run.state()->getModule("BattleModule");
        return battle && battle->isVisible();
    }, 2400)) << "the battle replays when the strike ends";
    EXPECT_LT(boss.nowHp, before) << "the damage came off the shared boss";
    EXPECT_GT(boss.damageOf(role->account()), 0);
    EXPECT_TRUE(second.pumpUntil([&] { return topBar(*watcher) < 100; }))
        << "the second client's HP bar shows the lowered hit points";
    EXPECT_TRUE(second.pumpUntil([&] {
        return watcher->getStage()->slotTroop(1) != nullptr;
    })) << "and the attack runs on its stage";
}

}  // namespace
