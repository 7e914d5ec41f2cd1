// The troop screen against the development server: the HUD's troop button
// opens it on the attack team, the best-fight button fills the open slots, a
// finger drags one stack onto another and the two trade slots, and the save
// sends the team, which the server keeps: after a restart of the client the
// troop screen shows it as it was saved. The repair tab heals the new
// role's wounded, and a fight opening for an authored event asks the
// pre-fight question, fights the battle and replays it to its result.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicProxy.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/DungeonProxy.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevSoldierRules.h"
#include "support/devserver/DevTroops.h"

namespace {

using namespace entrytest;
using engine::Value;
using testsupport::DevSoldierRules;

// Both the type the set-up reports for its team and the key under which the server stores it.
constexpr int ATTACK_TEAM = 2;

// Null while the module does not exist, so it can be polled; whether the set-up is visible is left
// to the caller. After a restart it has to be asked again, as the earlier result belongs to the
// client before it.
game::UITeamMiPanel* setUp(ClientRun& run) {
    auto* team = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
    return team ? team->getTeamView()->getTeamSetPanel()->getSetUp() : nullptr;
}

// The members as "post:type:num", in slot order.
std::string members(const engine::Value& list) {
    // The client's member list and the server's saved one have the same three fields, so both can
    // be compared as text. Post 1 with 120 of type 101 and post 2 with 80 of type 401 give
    // "1:101:120 2:401:80"; the same members in another order give a different text.
    std::string out;
    for (const engine::Value& m : list.items())
        out += (out.empty() ? "" : " ") + std::to_string(m["post"].asInt()) + ":" +
               std::to_string(m["typeid"].asInt()) + ":" + std::to_string(m["num"].asInt());
    return out;
}

// The middle is taken in the node's own coordinates and then converted, so the parents' positions
// and scales are counted in. A node of 100 x 60 starts from (50, 30).
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The HUD's troop button (the second of the toolbar's bottom row).
engine::Widget* troopButton(ClientRun& run) {
    // Null until the toolbar exists, which lets the test wait for the button after a restart
    // before pressing it.
    auto* toolbar = dynamic_cast<game::ToolbarModule*>(run.state()->getModule("ToolbarModule"));
    game::ToolbarPanel* panel = toolbar ? toolbar->getToolbarView()->getToolbarPanel() : nullptr;
    return panel ? dynamic_cast<engine::Widget*>(panel->getStoredWidget("btnItem2")) : nullptr;
}

// The set-up is looked up on each pass because the module may be made only after the press. False
// means that it did not show within the wait.
bool openTroops(ClientRun& run) {
    press(troopButton(run));
    return run.pumpUntil([&] {
        game::UITeamMiPanel* shown = setUp(run);
        return shown && shown->isVisible();
    });
}

TEST(EntryToCityTest, DefaultTeamSavedAndKept) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(openTroops(run)) << "the HUD's troop button opens the troop screen";
    // The reference is sound because openTroops has just seen the set-up; it is used only up to
    // the restart below.
    game::UITeamMiPanel& team = *setUp(run);
    EXPECT_EQ(team.getType(), ATTACK_TEAM);

    press(team.getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    const std::string best = members(team.getMemberList());
    ASSERT_EQ(team.getMemberList().size(), 2u) << "both lines of soldiers stand in the open slots: " << best;

    // A finger takes the stack of slot 1 and drops it on slot 2.
    const int64_t first = team.getSlotWidget(1)->getProperty("modeId").asInt();
    const int64_t second = team.getSlotWidget(2)->getProperty("modeId").asInt();
    // With the same id in both slots, the checks after the drag would hold even if nothing had
    // moved.
    ASSERT_NE(first, second);
    run.stage.director.getTouchDispatcher().drag(centreOf(team.getSlotWidget(1)),
                                                 centreOf(team.getSlotWidget(2)), 8);
    run.stepSeconds(1);
    // Both slots are checked, since a stack that merely replaced or joined the other would leave
    // one of them wrong.
    EXPECT_EQ(team.getSlotWidget(1)->getProperty("modeId").asInt(), second);
    EXPECT_EQ(team.getSlotWidget(2)->getProperty("modeId").asInt(), first);
    const std::string swapped = members(team.getMemberList());
    EXPECT_NE(swapped, best);
    run.stage.render("city-troops");

    press(team.getChildByName("DownPanel/protectBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("TeamModule"); }))
        << "a saved attack team closes the screen";
    // The screen closing is the client's side only. The server's store is polled separately, and a
    // team not yet stored is found as end() and keeps the wait going.
    ASSERT_TRUE(run.pumpUntil([&] {
        const auto& teams = role->state<testsupport::DevTroops>().teams;
        auto saved = teams.find(ATTACK_TEAM);
        return saved != teams.end() && members(saved->second) == swapped;
    })) << "70001 carried the swapped team";

    // The new client starts without the line-up set above, so what it shows afterwards has to come
    // from the server.
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] {
        return run.sceneEntries == 1 && troopButton(run);
    }, 3600));
    ASSERT_TRUE(openTroops(run));
    run.stepSeconds(1);
    EXPECT_EQ(members(setUp(run)->getMemberList()), swapped)
        << "the saved team comes back with the role data";
}

// The troop screen opened as a shortcut or an event screen opens it.
void openTroopsWith(ClientRun& run, const Value& extraMsg) {
    // extraMsg is passed on as it is, and the tests use two forms of it: a map with a panelName,
    // which selects a tab, and the plain text "fight", which opens the set-up for a battle.
    run.boot->game()->getMsgCenter().sendNotification(
        std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_OPEN_EVENT),
        Value::map({{"moduleName", "TeamModule"}, {"extraMsg", extraMsg}}));
}

void openTroopsOn(ClientRun& run, const char* panelName) {
    openTroopsWith(run, Value::map({{"panelName", panelName}}));
}

// A missing module, a missing panel and a hidden panel all give null, so a wait needs just one
// test.
framework::BasicPanel* troopPanel(ClientRun& run, const char* panelName) {
    framework::BasicModule* module = run.state()->getModule("TeamModule");
    framework::BasicPanel* panel = module ? module->getPanel(panelName) : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
}

TEST(EntryToCityTest, WoundedRepaired) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    // The size counts entries, not soldiers: this one entry stands for all WOUNDED_COUNT of them.
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getBadSoldiersList().size() == 1; }))
        << "the new role's wounded arrive with its data";
    // Read before the repair, so that the healed soldiers show as a difference. The wounded are
    // not part of this count: it grows by WOUNDED_COUNT once they are healed.
    const int64_t before = soldiers->getSoldierCountById(DevSoldierRules::WOUNDED_TYPE);

    openTroopsOn(run, "TeamReparePanel");
    framework::BasicPanel* repair = nullptr;
    engine::Widget* row = nullptr;
    // repair and row are set by the passes of this wait and used after it. An item can be in the
    // list and still be hidden, so the first one has to be visible as well.
    ASSERT_TRUE(run.pumpUntil([&] {
        repair = troopPanel(run, "TeamReparePanel");
        auto* list = repair ? repair->child<engine::ListView>("ListView_71") : nullptr;
        row = list && list->getItemCount() > 0 && list->getItem(0)->isVisible() ? list->getItem(0)
                                                                                   : nullptr;
        return row != nullptr;
    })) << "the opening's panel name selects the repair tab, which lists the wounded";
    EXPECT_TRUE(showsText(row, "30"));

    // Paid in tael, the repair goes out without a question.
    press(framework::BasicPanel::child(row, "Image_73/yuanBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getBadSoldiersList().size() == 0; }))
        << "40002 healed them";
    EXPECT_EQ(soldiers->getSoldierCountById(DevSoldierRules::WOUNDED_TYPE),
              before + DevSoldierRules::WOUNDED_COUNT);
    // The checks above read the client's proxy; this one confirms that the server has dropped its
    // wounded too.
    EXPECT_TRUE(role->state<testsupport::DevTroops>().wounded.empty());
    // The emptied tab may either have no items or keep a hidden first one, and both count as
    // empty.
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* list = repair->child<engine::ListView>("ListView_71");
        return list && (list->getItemCount() == 0 || !list->getItem(0)->isVisible());
    })) << "the tab keeps only what is left: nothing";
    auto* total = repair->child<engine::Text>("downPanel/money");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->getString(), "0");
}

TEST(EntryToCityTest, EventFoughtFromTheTroopScreen) {
    constexpr int64_t COMMAND = 200;
    // Names the city to the client's dungeon proxy and, at the end, to the server's campaign
    // record.
    constexpr int64_t FIRST_CITY = 1101;
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    // A slot takes as many soldiers as the command allows; the next login brings it.
    role->setAttr(game::PlayerPowerDefine::POWER_command, COMMAND);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));

    // As the dungeon map leaves the campaign's store when a city is tapped.
    auto* dungeons = dynamic_cast<game::DungeonProxy*>(run.boot->game()->getProxy("Dungeon"));
    // The proxy is fetched after the restart, as one taken earlier would belong to the client
    // before it.
    ASSERT_NE(dungeons, nullptr);
    dungeons->setCurrType(101, 1);
    dungeons->setCurrCityType(FIRST_CITY);
    // The message names no city, so the choice has to stand in the proxy before the screen is
    // opened.
    openTroopsWith(run, Value("fight"));
    framework::BasicPanel* setUpTab = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        setUpTab = troopPanel(run, "TeamSetPanel");
        engine::Node* fight = setUpTab ? find(setUpTab->getPanelRoot(), "fightBtn") : nullptr;
        return fight && fight->isVisible();
    })) << "a fight opening shows the set-up with its fight button";
    run.stepSeconds(1);
    // The slots are filled before the fight button is pressed, so the battle is fought with the
    // best line-up the role has.
    press(dynamic_cast<engine::Widget*>(find(setUpTab->getPanelRoot(), "maxFightBtn")));
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(find(setUpTab->getPanelRoot(), "fightBtn")));

    ASSERT_TRUE(run.pumpUntil([&] {
        framework::BasicModule* battle = run.state()->getModule("BattleModule");
        return battle && battle->isModuleVisible();
    })) << "60002 said yes and the battle's reply opened the replay";
    EXPECT_FALSE(run.state()->getModule("TeamModule")->isModuleVisible())
        << "the troop screen closed as the battle started";
    // The result panel is looked up on each pass, since it may not exist while the replay runs.
    // The limit is twice that of a login because the whole battle is played out first.
    ASSERT_TRUE(run.pumpUntil(
        [&] {
            framework::BasicModule* battle = run.state()->getModule("BattleModule");
            framework::BasicPanel* result =
                battle ? battle->getPanel(game::BattleResultPanel::NAME) : nullptr;
            return result && result->isVisible();
        },
        7200))
        << "the replay plays to its result";
    // The stars are read from the server's record, so the win is checked apart from what the
    // replay shows.
    EXPECT_GT(role->state<testsupport::DevCampaign>().stars(FIRST_CITY), 0)
        << "the role's line-up beat the event's group";
}

}  // namespace
