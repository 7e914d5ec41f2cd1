// The arena against the development server: a new role opens the arena on
// its line-up tab, fills and saves the arena team, and after the next login
// the arena tab offers the ladder. It challenges the lowest opponent above
// it, watches the replay to its result and, back in the arena, finds the
// fight in its personal reports, opens its detail and replays it again.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/proxy/BattleProxy.h"
#include "modules/arena/ArenaModule.h"
#include "modules/arena/panel/ArenaPanel.h"
#include "modules/arena/panel/ArenaSqurePanel.h"
#include "modules/arena/view/ArenaView.h"
#include "modules/arenaMail/ArenaMailModule.h"
#include "modules/arenaMail/panel/ArenaMailInfoPanel.h"
#include "modules/arenaMail/panel/ArenaMailPerPanel.h"
#include "modules/arenaMail/view/ArenaMailView.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "support/devserver/DevArena.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTroops.h"

namespace {

using namespace entrytest;

// The key under which the server's troops state files the arena line-up; the test looks for it in
// teams after the save.
constexpr int ARENA_TEAM = 3;

// Null for a missing module and for a hidden one, so a non-null result also means that the arena
// is on screen. The wait after the battle relies on this to tell that the player is back.
game::ArenaView* arenaView(ClientRun& run) {
    auto* arena = dynamic_cast<game::ArenaModule*>(run.state()->getModule("ArenaModule"));
    return arena && arena->isVisible() ? arena->getArenaView() : nullptr;
}

game::ArenaMailView* reportsView(ClientRun& run) {
    auto* reports = dynamic_cast<game::ArenaMailModule*>(run.state()->getModule("ArenaMailModule"));
    return reports && reports->isVisible() ? reports->getArenaMailView() : nullptr;
}

// The last opponent row that offers a challenge: the lowest rank above the player's.
engine::Widget* lowestChallenge(game::ArenaPanel& arena) {
    engine::Widget* found = nullptr;
    // Row names count from 1, so the loop runs from team1 up to and including ROWS.
    for (int i = 1; i <= game::ArenaPanel::ROWS; ++i) {
        engine::Widget* row = arena.child("topPanel/middlePanel/team" + std::to_string(i));
        engine::Widget* attack = row ? framework::BasicPanel::child(row, "attackBtn") : nullptr;
        // Each match replaces the one before, so the last one stays. If rows 1 to 4 show the
        // button and row 5 doesn't, the result is row 4's button; with no match it is null and the
        // caller's wait goes on.
        if (row && row->isVisible() && attack && attack->isVisible()) found = attack;
    }
    return found;
}

// Looks for a part of the text, because the name may stand among other words in the label. A
// missing label gives false, so the expectation fails without a crash.
bool contains(engine::Widget* from, const std::string& label, const std::string& part) {
    auto* text = framework::BasicPanel::child<engine::Text>(from, label);
    return text && text->getString().find(part) != std::string::npos;
}

TEST(EntryToCityTest, ArenaChallengeReplayedAndReported) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);

    run.openModule("ArenaModule");
    game::UITeamMiPanel* team = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        game::ArenaView* view = arenaView(run);
        // Both steps can yield null, the view while the arena is still opening and the cast if the
        // panel isn't there, so the wait simply polls again.
        auto* squre = view ? dynamic_cast<game::ArenaSqurePanel*>(view->getPanel(game::ArenaSqurePanel::NAME)) : nullptr;
        team = squre && squre->isVisible() ? squre->getSetUp() : nullptr;
        return team != nullptr;
    })) << "without an arena team the arena opens on its line-up tab";
    // The order matters: this button fills the line-up, and the next one sends what is in it to be
    // saved.
    press(team->getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    press(team->getChildByName("DownPanel/protectBtn"));
    ASSERT_TRUE(run.pumpUntil([&] {
        // Checked in the server's state, so a line-up that merely looks filled on the client
        // doesn't pass.
        return role->state<testsupport::DevTroops>().teams.count(ARENA_TEAM) > 0;
    })) << "70001 saved the arena team";

    // The restart makes the client log in afresh, now with a saved team, which is what moves the
    // arena from the line-up tab to the ladder. The role pointer is the server's and is used again
    // after this.
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    run.openModule("ArenaModule");
    engine::Widget* attack = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        game::ArenaView* view = arenaView(run);
        game::ArenaPanel* arena = view ? view->getArenaPanel() : nullptr;
        // The panel is dereferenced just when it exists and is visible; before that attack stays
        // null and the wait continues.
        attack = arena && arena->isVisible() ? lowestChallenge(*arena) : nullptr;
        return attack != nullptr;
    })) << "with soldiers in the arena team the login's record opens the arena tab";
    // Taken as a string before the press, while the row is still on screen; the report checks
    // compare against it long after the arena has been left.
    const std::string rival = attack->getProperty("entry")["name"].asText();

    press(attack);
    game::BattleModule* screen = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        screen = dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
        // A visible module isn't enough: the battle itself must be loaded, since its id is read
        // right after this wait.
        return screen && screen->isModuleVisible() && screen->getBattle();
    })) << "the challenge's battle opened the replay";
    auto* battles = dynamic_cast<game::BattleProxy*>(run.boot->game()->getProxy("Battle"));
    ASSERT_NE(battles, nullptr);
    // Remembered while the first replay is current, to be compared with the id of the replay
    // started from the report.
    const int64_t firstBattle = battles->getCurBattleId();
    game::BattleResultPanel& result = *screen->getBattleView()->getBattleResultPanel();
    // The replay runs through to its end here, so the limit is 60 * 120 = 7200, twice the 3600
    // given to the login.
    ASSERT_TRUE(run.pumpUntil([&] { return result.isVisible(); }, 60 * 120))
        << "the replay reached its result";
    run.stepSeconds(2.5, 1.0 / 60);
    press(result.child("mainPanel/exitBtn"));
    // Both halves are needed: the battle screen has gone, and the arena is visible again for the
    // history button pressed next.
    ASSERT_TRUE(run.pumpUntil([&] { return !screen->isModuleVisible() && arenaView(run); }))
        << "leaving the result returns to the arena";
    // The server's count runs down from the day's allowance, so one fight leaves one fewer: an
    // allowance of 5 would read 4.
    EXPECT_EQ(role->state<testsupport::DevArenaDay>().challenges, testsupport::DevArenaDay::CHALLENGES - 1);

    press(arenaView(run)->getArenaPanel()->child("downPanel/hisBtn"));
    engine::Widget* row = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        game::ArenaMailView* view = reportsView(run);
        framework::BasicPanel* list = view ? view->getPanel(game::ArenaMailPerPanel::NAME) : nullptr;
        auto* rows = list && list->isVisible() ? list->child<engine::ListView>("ListView_1") : nullptr;
        // The first item is taken as the fight just played: the role is new, and the rival's name
        // is checked on it below. The item count is tested first so that an empty list gives null.
        row = rows && rows->getItemCount() > 0 && rows->getItem(0)->isVisible() ? rows->getItem(0) : nullptr;
        return row != nullptr;
    })) << "the history button opens the personal reports with the fight";
    EXPECT_TRUE(contains(row, "info", rival));
    press(row);
    game::ArenaMailInfoPanel* detail = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        // The view is looked up on each poll and may be null, in which case detail is null too and
        // the wait goes on.
        detail = reportsView(run) ? reportsView(run)->getArenaMailInfoPanel() : nullptr;
        return detail && detail->isVisible();
    })) << "200101 brought the report's detail";
    auto* blocks = detail->child<engine::ListView>("ListView_1");
    // The header is read from item 0 next, so an empty detail has to stop the test here.
    ASSERT_GT(blocks->getItemCount(), 0u);
    EXPECT_TRUE(contains(blocks->getItem(0), "titleTxt", rival)) << "the header names the rival";
    run.stage.render("city-arena-report");

    press(detail->child("downPanel/replayBtn"));
    // The module pointer from the first replay is reused. The wait after the exit button saw it
    // hidden, so being visible now means that this press opened it again.
    ASSERT_TRUE(run.pumpUntil([&] { return screen->isModuleVisible() && screen->getBattle(); }))
        << "160005 replayed the report's battle";
    // Equal ids show that the report plays back the recorded battle and that no second one was
    // fought.
    EXPECT_EQ(battles->getCurBattleId(), firstBattle) << "the replay is the challenge's own fight";
}

}  // namespace
