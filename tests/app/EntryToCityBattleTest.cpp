// A level battle against the development server: with archers of its own,
// the player asks the battle store for a battle as the campaign does, the
// server's record replays to its end on the battle screen with no tap, the
// victory shows its rewards, leaving acknowledges the battle, and back in
// the city the soldiers are as the level battle's loss rate leaves them.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTroops.h"

namespace {

using namespace entrytest;
using engine::Value;

constexpr int ARCHER = 401;
constexpr int64_t ARCHERS = 60;
constexpr int LEVEL_BATTLE = 1;
constexpr int64_t TARGET = 3001;  // the level's second group, which gives two of item 1001
constexpr int REWARD_ITEM = 1001;
constexpr int64_t REWARD_COUNT = 2;

game::BattleModule* battleScreen(ClientRun& run) {
    return dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
}

TEST(EntryToCityTest, LevelBattleReplayedToItsResult) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    // Archers of its own; the next login brings them.
    role->setSoldier(ARCHER, ARCHERS);
    const int64_t woundedBefore = role->state<testsupport::DevTroops>().wounded[ARCHER];
    const int64_t itemsBefore = role->item(REWARD_ITEM);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    ASSERT_EQ(soldiers->getSoldierCountById(ARCHER), ARCHERS);

    auto* battles = dynamic_cast<game::BattleProxy*>(run.boot->game()->getProxy("Battle"));
    ASSERT_NE(battles, nullptr);
    battles->startBattleReq(Value::map(
        {{"type", LEVEL_BATTLE},
         {"id", TARGET},
         {"infos",
          Value::list({Value::map({{"post", 1}, {"typeid", ARCHER}, {"num", ARCHERS}})})}}));
    ASSERT_TRUE(run.pumpUntil([&] {
        game::BattleModule* screen = battleScreen(run);
        return screen && screen->isModuleVisible() && screen->getBattle();
    })) << "the 50000 reply opened the battle screen";
    game::BattleModule& screen = *battleScreen(run);
    run.stepSeconds(4.5, 1.0 / 60);
    ASSERT_FALSE(screen.getBattle()->isEnded());
    run.stage.render("city-battle");

    game::BattleResultPanel& result = *screen.getBattleView()->getBattleResultPanel();
    ASSERT_TRUE(run.pumpUntil([&] { return result.isVisible(); }, 60 * 120))
        << "the replay reached its result by itself";
    run.stepSeconds(2.5, 1.0 / 60);
    EXPECT_TRUE(result.child("mainPanel/vImg")->isVisible()) << "a victory";
    EXPECT_TRUE(result.child("mainPanel/rewardPanel/item1")->isVisible()) << "with its reward";
    EXPECT_FALSE(result.child("mainPanel/rewardPanel/item2")->isVisible());
    EXPECT_EQ(role->item(REWARD_ITEM), itemsBefore + REWARD_COUNT);
    run.stage.render("city-battle-result");

    press(result.child("mainPanel/exitBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return result.getStoredWidget("exitBtn") != nullptr; }))
        << "the acknowledgement went out and its reply came back";
    EXPECT_FALSE(screen.isModuleVisible());
    EXPECT_TRUE(cityOnScreen(run));
    // A level battle loses no soldier and wounds none.
    EXPECT_EQ(soldiers->getSoldierCountById(ARCHER), ARCHERS);
    EXPECT_EQ(role->soldier(ARCHER), ARCHERS);
    EXPECT_EQ(role->state<testsupport::DevTroops>().wounded[ARCHER], woundedBefore);
}

}  // namespace
