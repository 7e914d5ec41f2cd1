// End to end against the development server: a new role enters the campaign
// on the road the toolbar's campaign button takes into the newest chapter,
// fights its first city with its best line-up through the city panel, wins
// it with three stars in the replay, looks at the chapter's first star box
// and sweeps the city through the sweep popup (its wounded healed first,
// since a sweep waits while wounded soldiers wait for repair).
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/team/UITeamDetailPanel.h"
#include "component/team/UITeamSleepPanel.h"
#include "engine/ui/Widget.h"
#include "game/proxy/DungeonProxy.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "modules/dungeon/DungeonModule.h"
#include "modules/dungeon/panel/DungeonCityPanel.h"
#include "modules/dungeon/panel/DungeonMapPanel.h"
#include "modules/dungeon/panel/DungeonRewardPanel.h"
#include "modules/dungeon/view/DungeonView.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevEventRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTroops.h"

namespace {

using namespace entrytest;

using engine::Value;

// Typed int64_t because the map's target city and the server's star record are both compared with
// it.
constexpr int64_t FIRST_CITY = 1101;
// A role attribute id. The test never reads the sweep's reward; it recognises a finished sweep by
// this attribute falling on the server.
constexpr int TAEL = 201;

// One long chain: each stage leaves the state the next one needs, so the waits are ASSERTs. A
// stage that fails ends the test before its unset pointers are used.
TEST(EntryToCityTest, FirstCampaignEventWonAndSwept) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    // A sweep waits while wounded soldiers wait: the role's are healed for the next login.
    role->state<testsupport::DevTroops>().wounded.clear();
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    // Looked up after the restart, because it has to be the proxy of the client now running.
    auto* dungeons = dynamic_cast<game::DungeonProxy*>(run.boot->game()->getProxy("Dungeon"));
    ASSERT_NE(dungeons, nullptr);
    ASSERT_EQ(dungeons->getDungeonListInfo()["dungeoInfos"][0]["id"], Value(101))
        << "the new role's list opens chapter 101";

    dungeons->onExterInstanceSender(0);
    game::DungeonModule* module = nullptr;
    engine::Widget* city = nullptr;
    // The lambda looks up the module and the city anew on each frame and keeps the last result
    // outside. The wait can only end with both set, which is what makes the dereference of module
    // below valid.
    ASSERT_TRUE(run.pumpUntil([&] {
        module = dynamic_cast<game::DungeonModule*>(run.state()->getModule("DungeonModule"));
        game::DungeonMapPanel* map = module ? module->getDungeonView()->getMapPanel() : nullptr;
        // A hidden map yields null even if it already stores the widget, so the wait cannot end on
        // a map that is not on screen.
        city = map && map->isVisible()
                   ? dynamic_cast<engine::Widget*>(map->getStoredWidget("city1"))
                   : nullptr;
        return city && city->isVisible();
    })) << "the map opened on chapter 101 with its first city";
    game::DungeonView& view = *module->getDungeonView();
    EXPECT_EQ(view.getMapPanel()->getTargetCity(), FIRST_CITY);

    press(city);
    game::DungeonCityPanel& cityPanel = *view.getCityPanel();
    // Visibility alone is not enough: the fight button is looked up by its stored name further
    // down and pressed without a null check.
    ASSERT_TRUE(run.pumpUntil(
        [&] { return cityPanel.isVisible() && cityPanel.getStoredWidget("fightBtn"); }));
    run.stepSeconds(1);
    // The line-up has to be filled in before the fight button is pressed, since the fight goes out
    // with what the set-up holds.
    press(cityPanel.getSetUp()->getMaxFightBtn());
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(cityPanel.getStoredWidget("fightBtn")));

    game::BattleModule* battle = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        battle = dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
        return battle && battle->isModuleVisible() && battle->getBattle();
    })) << "60002 said yes, the attack played and the battle opened the replay";
    game::BattleResultPanel& result = *battle->getBattleView()->getBattleResultPanel();
    // The replay runs in full, so it gets its own limit: 60 * 120 is 7200 frames, two minutes at
    // 60 frames a second.
    ASSERT_TRUE(run.pumpUntil([&] { return result.isVisible(); }, 60 * 120))
        << "the replay reached its result";
    // Stepped in sixtieths of a second, 150 frames in all, before the victory image is checked.
    run.stepSeconds(2.5, 1.0 / 60);
    EXPECT_TRUE(result.child("mainPanel/vImg")->isVisible()) << "the default team won";
    press(result.child("mainPanel/exitBtn"));
    ASSERT_TRUE(run.pumpUntil([&] {
        return !battle->isModuleVisible() && module->isModuleVisible();
    })) << "back on the dungeon map";
    run.stepSeconds(2);  // the battle's acknowledgement comes back
    // Read from the server's own campaign state, so it proves the result was recorded there and
    // not merely drawn by the client.
    EXPECT_EQ(role->state<testsupport::DevCampaign>().stars(FIRST_CITY), 3)
        << "won with three stars";
    // The panel must be seen closed here. Otherwise the later wait for it to open would succeed at
    // once on its old showing, and the sweep would start from a panel about to close.
    ASSERT_TRUE(run.pumpUntil([&] {
        return !cityPanel.isVisible() && dungeons->getDungeonById(101)["eventInfo"].size() == 2;
    })) << "the battle's end closed the city panel and the record opened the next city";

    press(dynamic_cast<engine::Widget*>(view.getMapPanel()->getStoredWidget("boxBtn1")));
    ASSERT_TRUE(run.pumpUntil([&] { return view.getRewardPanel()->isVisible(); }))
        << "the first star box opens";
    run.stage.render("DungeonRewardPanel-first-box");
    view.getRewardPanel()->hide();

    int stars = 0;
    for (int s = 1; s <= 3; ++s) {
        engine::Node* star =
            city->getChildByName("xingPanel")->getChildByName("Mxing" + std::to_string(s));
        // The comparison adds 1 or 0. A star that is visible but fully transparent does not count,
        // so two opaque stars and one at opacity 0 give 2 and fail the check.
        stars += star->isVisible() && star->getOpacity() > 0;
    }
    EXPECT_EQ(stars, 3) << "the map shows the won stars";
    // Taken before the sweep starts, as the wait below measures the drop from this amount.
    const int64_t tael = role->attr(TAEL);
    press(city);
    ASSERT_TRUE(run.pumpUntil([&] { return cityPanel.isVisible(); }));
    run.stepSeconds(1);
    // Checked again after a second, so that a panel which opens and is then closed by something
    // late fails here and not at the sweep button.
    ASSERT_TRUE(cityPanel.isVisible()) << "the city panel stays for the sweep";
    press(cityPanel.getSetUp()->getMaxFightBtn());
    run.stepSeconds(1);
    press(
        dynamic_cast<engine::Widget*>(cityPanel.getSetUp()->getChildByName("DownPanel/sleepBtn")));
    // With 1000 held and a price of 50, say, this passes at 950 or below. It is an upper bound, so
    // a popup that goes on to sweep more than once also passes.
    ASSERT_TRUE(run.pumpUntil(
        [&] { return role->attr(TAEL) <= tael - testsupport::DevEventRules::SWEEP_TAEL; }, 60 * 30))
        << "the sweep popup swept the city";
    ASSERT_NE(cityPanel.getSetUp()->getSleepPanel(), nullptr);
    run.stepSeconds(1);
    run.stage.render("campaign-sweep");
}

}  // namespace
