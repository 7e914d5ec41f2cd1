// Battles against the development server: with archers of its own, the
// player asks the battle store for a battle as the campaign does, the
// server's record replays to its end on the battle screen with no tap, the
// victory shows its rewards, leaving acknowledges the battle, and back in
// the city the soldiers are as the battle type's loss rate leaves them: a
// level battle keeps them all, an explore battle sends its fallen, archers
// the barracks recruited, to the wounded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClientRun.h"
#include "component/SceneMap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "modules/mainScene/panel/MainScenePanel.h"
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
constexpr int EXPLORE_BATTLE = 2;
constexpr int64_t EXPLORE_TARGET = 2;  // the explore battles' third group, which strikes archers down

game::BattleModule* battleScreen(ClientRun& run) {
    return dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
}

// The archers among the client's wounded.
int64_t woundedArchers(game::SoldierAccess& soldiers) {
    for (const Value& record : soldiers.getBadSoldiersList().items())
        if (record["typeid"].asInt() == ARCHER) return record["num"].asInt();
    return 0;
}

engine::Node* archersInTheCity(ClientRun& run) {
    auto* city = dynamic_cast<game::MainScenePanel*>(cityPanel(run, "MainScenePanel"));
    return city ? find(find(city->getSceneMap()->getRootNode(), "soldierPanel"), "soldier401") : nullptr;
}

TEST(EntryToCityTest, LevelBattleReplayedToItsResult) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    // Archers of its own; the next login brings them.
    role->setSoldier(ARCHER, ARCHERS);
    const int64_t woundedBefore = role->state<testsupport::DevTroops>().wounded[ARCHER];
    // The new-player gift holds the reward's item too: taken already, it cannot come between.
    role->tutorialRewarded = true;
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

TEST(EntryToCityTest, ExploreBattleSendsItsFallenToTheWounded) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    const int64_t recruited = recruitArchersInTheBarracks(run);
    ASSERT_GT(recruited, 0);
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    const int64_t archers = role->soldier(ARCHER);
    ASSERT_EQ(soldiers->getSoldierCountById(ARCHER), archers);
    const int64_t team = archers;  // the recruited ones among them
    const int64_t woundedBefore = woundedArchers(*soldiers);
    ASSERT_EQ(role->state<testsupport::DevTroops>().wounded[ARCHER], woundedBefore);

    auto* battles = dynamic_cast<game::BattleProxy*>(run.boot->game()->getProxy("Battle"));
    ASSERT_NE(battles, nullptr);
    battles->startBattleReq(Value::map(
        {{"type", EXPLORE_BATTLE},
         {"id", EXPLORE_TARGET},
         {"infos", Value::list({Value::map({{"post", 1}, {"typeid", ARCHER}, {"num", team}})})}}));
    ASSERT_TRUE(run.pumpUntil([&] {
        game::BattleModule* screen = battleScreen(run);
        return screen && screen->isModuleVisible() && screen->getBattle();
    })) << "the 50000 reply opened the battle screen";
    game::BattleModule& screen = *battleScreen(run);
    game::BattleResultPanel& result = *screen.getBattleView()->getBattleResultPanel();
    ASSERT_TRUE(run.pumpUntil([&] { return result.isVisible(); }, 60 * 120)) << "the replay reached its result";
    run.stepSeconds(2.5, 1.0 / 60);
    const int64_t left = archers - role->soldier(ARCHER);
    ASSERT_GT(left, 0) << "the defenders struck some archers down";
    EXPECT_EQ(role->state<testsupport::DevTroops>().wounded[ARCHER], woundedBefore + left)
        << "an explore battle wounds every fallen soldier";
    auto* loss = dynamic_cast<engine::Text*>(result.child("mainPanel/loseTxt"));
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->getString(),
              std::to_string(std::lround(100.0 * double(left) / double(team))) + "%")
        << "the share of the team that left it";
    run.stage.render("city-explore-battle-result");

    press(result.child("mainPanel/exitBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return !screen.isModuleVisible() && cityOnScreen(run); }));
    EXPECT_EQ(soldiers->getSoldierCountById(ARCHER), archers - left) << "gone from the store";
    EXPECT_TRUE(run.pumpUntil([&] { return woundedArchers(*soldiers) == woundedBefore + left; }))
        << "40001 brought them into the wounded list";

    // The city's archers tell their count in their popup.
    engine::Node* inTheCity = archersInTheCity(run);
    ASSERT_NE(inTheCity, nullptr);
    auto* city = dynamic_cast<game::MainScenePanel*>(cityPanel(run, "MainScenePanel"));
    auto* area = dynamic_cast<engine::Widget*>(inTheCity->getChildByName("touchPanel"));
    engine::Callback tapped = city->getSceneMap()->getTouchCallback(area);
    ASSERT_TRUE(tapped);
    tapped(Value::list({Value(static_cast<const engine::Ref*>(inTheCity))}));
    engine::Node* top = run.state()->getLayer("uiTopLayer");
    EXPECT_TRUE(run.pumpUntil([&] { return showsText(top, "*" + std::to_string(archers - left)); }))
        << "the city's archers are the survivors";
    run.stepSeconds(1);
    run.stage.render("city-explore-battle-survivors");
}

}  // namespace
