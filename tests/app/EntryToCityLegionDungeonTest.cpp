// End to end against the development server: a member of 西凉铁骑 opens the
// legion dungeon's first chapter from the combat centre and fights its
// first event through the troop set-up; the replay runs and its result
// shows the legion rewards. A role climbs the limited expedition's first
// stage, goes back to it and sweeps it until the server says the sweep is
// over.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/team/UITeamDetailPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "modules/dungeonX/DungeonXModule.h"
#include "modules/dungeonX/panel/DungeonXCityPanel.h"
#include "modules/dungeonX/panel/DungeonXMapPanel.h"
#include "modules/dungeonX/view/DungeonXView.h"
#include "modules/legionCombatCenter/LegionCombatCenterModule.h"
#include "modules/legionCombatCenter/panel/LegionCapterPanel.h"
#include "modules/legionCombatCenter/view/LegionCombatCenterView.h"
#include "modules/limitExp/LimitExpModule.h"
#include "modules/limitExp/panel/LimitExpCityPanel.h"
#include "modules/limitExp/panel/LimitExpPanel.h"
#include "modules/limitExp/view/LimitExpView.h"
#include "support/devserver/DevExpedition.h"
#include "support/devserver/DevLegionDungeonRules.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

// An attribute id, not a level: both tests hand it to setAttr with the level itself as the second
// argument, 12 for the legion dungeon and 30 for the expedition.
constexpr int LEVEL = 110;

// The battle that the set-up's fight button started, played to its result.
game::BattleResultPanel* foughtToTheResult(ClientRun& run, game::UITeamDetailPanel& setUp, framework::BasicPanel& host) {
    // The line-up is chosen first and given a second to settle, since the fight button starts the
    // battle with whatever stands in the set-up.
    press(setUp.getMaxFightBtn());
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(host.getStoredWidget("fightBtn")));
    game::BattleModule* battle = nullptr;
    // The module is looked up again on each round, because it may not exist until the server has
    // answered. A timeout gives null, not a fatal assertion, which googletest allows only in
    // functions returning void; the callers assert on the null instead.
    if (!run.pumpUntil([&] {
            battle = dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
            return battle && battle->isModuleVisible() && battle->getBattle();
        }))
        return nullptr;
    game::BattleResultPanel* result = battle->getBattleView()->getBattleResultPanel();
    // The result panel is there before it is shown, so its visibility marks the replay's end. A
    // whole battle has to play, hence the limit of 60 * 120 = 7200, twice the 3600 given to the
    // city after a restart.
    return run.pumpUntil([&] { return result->isVisible(); }, 60 * 120) ? result : nullptr;
}

TEST(EntryToCityTest, LegionDungeonFought) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole& role = *run.server.role("dev");
    // Level and membership are written straight into the server's state, so the client has to
    // restart afterwards to log in with them.
    role.setAttr(LEVEL, 12);
    auto& legions = run.server.world().states().get<testsupport::DevLegions>();
    // The name must match one of the server's legions exactly, as the result is dereferenced at
    // once.
    legions.join(*legions.legionNamed("西凉铁骑"), role);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));

    run.openModule("LegionCombatCenterModule");
    framework::BasicModule* centre = nullptr;
    engine::Widget* start = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        centre = run.state()->getModule("LegionCombatCenterModule");
        framework::BasicPanel* chapters = centre ? centre->getPanel(game::LegionCapterPanel::NAME) : nullptr;
        // A hidden chapter panel resets the button to null, so the wait can't end on a button
        // found in an earlier round.
        start = chapters && chapters->isVisible()
                    ? dynamic_cast<engine::Widget*>(find(chapters->getPanelRoot(), "startBtn"))
                    : nullptr;
        return start && start->isVisible();
    })) << "the combat centre lists the first chapter";
    run.stepSeconds(1);
    press(start);
    game::DungeonXModule* dungeon = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        dungeon = dynamic_cast<game::DungeonXModule*>(run.state()->getModule("DungeonXModule"));
        // The view is tested before its map panel is used, and the reference taken after the wait
        // relies on that same test.
        return dungeon && dungeon->isModuleVisible() && dungeon->getDungeonXView() &&
               dungeon->getDungeonXView()->getMapPanel()->isVisible();
    })) << "the open chapter opens the legion dungeon";
    game::DungeonXView& view = *dungeon->getDungeonXView();
    EXPECT_EQ(dungeon->getShownChapter(), 1);
    run.stepSeconds(1);
    EXPECT_EQ(view.getMapPanel()->getTapKind(1), game::DungeonXMapPanel::Tap::CITY);

    press(view.getMapPanel()->getStronghold(1));
    game::DungeonXCityPanel& city = *view.getCityPanel();
    // Visibility alone is not enough: foughtToTheResult presses the stored fightBtn without
    // waiting for it.
    ASSERT_TRUE(run.pumpUntil([&] { return city.isVisible() && city.getStoredWidget("fightBtn"); }));
    run.stepSeconds(1);
    game::BattleResultPanel* result = foughtToTheResult(run, *city.getSetUp(), city);
    ASSERT_NE(result, nullptr) << "270001 said yes and the fight's replay reached its result";
    auto& dayOfRole = role.state<testsupport::DevLegionDungeonDay>();
    // Victory is not asserted here; the day's record and the reward row are expected whichever
    // side wins.
    EXPECT_EQ(dayOfRole.fought.count(1), 1u) << "the server counted the day's fight at the first event";
    EXPECT_TRUE(result->child("mainPanel/rewardPanel/item1")->isVisible()) << "the legion rewards, won or lost";
    run.stage.render("BattleResultPanel-legion");
    press(result->child("mainPanel/exitBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return view.getMapPanel()->isVisible() && !city.isVisible(); }));
}

TEST(EntryToCityTest, LimitedExpeditionSwept) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole& role = *run.server.role("dev");
    role.setAttr(LEVEL, 30);
    // Unlike the legion fight, this one must be won: the reset and the sweep both need a cleared
    // stage.
    role.setSoldier(101, 5000);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    auto& expedition = role.state<testsupport::DevExpedition>();

    // Opens the expedition and waits for the given title, which shows that the stage has been
    // drawn and is the expected one. A panel still showing another stage at the timeout counts as
    // a failure and gives null.
    auto openExpedition = [&](const std::string& title) -> game::LimitExpPanel* {
        run.openModule("LimitExpModule");
        game::LimitExpPanel* main = nullptr;
        const bool drawn = run.pumpUntil([&] {
            auto* module = dynamic_cast<game::LimitExpModule*>(run.state()->getModule("LimitExpModule"));
            main = module && module->isModuleVisible() && module->getLimitExpView()
                       ? module->getLimitExpView()->getMainPanel()
                       : nullptr;
            auto* label = main ? main->child<engine::Text>("mainPanel/titleLab") : nullptr;
            return label && label->getString() == title;
        });
        return drawn ? main : nullptr;
    };
    // Needs the module to exist, so it is called only after a successful openExpedition.
    auto closeExpedition = [&] {
        run.state()->getModule("LimitExpModule")->onHideSelfHandler();
        run.stepSeconds(1);
    };
    // Answers the question in the top layer; the reset and the sweep both ask one.
    auto confirm = [&] {
        engine::Widget* ok = nullptr;
        EXPECT_TRUE(run.pumpUntil([&] {
            ok = dynamic_cast<engine::Widget*>(find(run.state()->getLayer("uiTopLayer"), "okBtn"));
            return ok && ok->isVisible();
        }));
        // The expectation above doesn't stop the test, so the button can still be null here.
        if (ok) press(ok);
        run.stepSeconds(1);
    };

    game::LimitExpPanel* main = openExpedition("第1关 西域关隘1");
    ASSERT_NE(main, nullptr) << "the expedition opens on its first stage";
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(main->getStoredWidget("fightBtn")));
    auto& stage = *dynamic_cast<game::LimitExpCityPanel*>(main->getPanel(game::LimitExpCityPanel::NAME));
    ASSERT_TRUE(run.pumpUntil([&] { return stage.isVisible() && stage.getStoredWidget("fightBtn"); }));
    run.stepSeconds(1);
    game::BattleResultPanel* result = foughtToTheResult(run, *stage.getSetUp(), stage);
    ASSERT_NE(result, nullptr) << "60002 said yes and the stage's replay reached its result";
    EXPECT_TRUE(result->child("mainPanel/vImg")->isVisible()) << "five thousand riders take the first stage";
    press(result->child("mainPanel/exitBtn"));
    // maxId is the highest stage cleared, while id is the stage the role stands at. The win sets
    // maxId to 5401, and the reset below moves only id back to it.
    ASSERT_TRUE(run.pumpUntil([&] { return expedition.maxId() == 5401 && !stage.isVisible(); }));
    closeExpedition();

    // Back to the first stage, which is swept now.
    main = openExpedition("第2关 西域关隘2");
    ASSERT_NE(main, nullptr) << "the next stage is current";
    press(dynamic_cast<engine::Widget*>(main->getStoredWidget("backBtn")));
    confirm();
    // Waiting for the server's own state before closing keeps the reopened screen from being
    // filled with the stage before the reset.
    ASSERT_TRUE(run.pumpUntil([&] { return expedition.id() == 5401; })) << "the reset took the role back";
    closeExpedition();
    main = openExpedition("第1关 西域关隘1");
    ASSERT_NE(main, nullptr);
    press(dynamic_cast<engine::Widget*>(main->getStoredWidget("sweepBtn")));
    confirm();
    ASSERT_TRUE(run.pumpUntil([&] { return expedition.sweeping(); })) << "the sweep runs on the server";
    closeExpedition();
    // Reopening during the sweep checks that the screen recovers the running state from the server
    // instead of remembering the press.
    main = openExpedition("第1关 西域关隘1");
    ASSERT_NE(main, nullptr);
    // STOP is the kind while a sweep runs, START when none does.
    ASSERT_TRUE(run.pumpUntil([&] { return main->getSweepKind() == game::LimitExpPanel::Sweep::STOP; }));
    EXPECT_TRUE(main->child<engine::Widget>("mainPanel/timeLab")->isVisible());
    // With id and maxId both at 5401 there is one stage to sweep, so one stage's time plus five
    // seconds outlasts the countdown.
    run.stepSeconds(testsupport::DevExpedition::STAGE_SECONDS + 5);
    EXPECT_TRUE(run.pumpUntil([&] { return main->getSweepKind() == game::LimitExpPanel::Sweep::START; }))
        << "the countdown ran out, the server confirmed the end and the screen shows no sweep";
    // Sweeping moved id from 5401 to 5402, one past the highest cleared stage.
    EXPECT_EQ(expedition.id(), 5402) << "the swept stage is behind";
}

}  // namespace
