// The mailbox against the development server: a bandit camp fought on the
// world map leaves its attack report in the mailbox, whose losses are the
// soldiers the army lost and whose replay button replays the battle; a
// bookmark saved from the map's goal panel is listed in the bookmarks tab
// the information bar opens.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "WorldMapRun.h"
#include "component/UIWorldBuilding.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "game/proxy/MailProxy.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "modules/friend/FriendModule.h"
#include "modules/friend/panel/CollectionPanel.h"
#include "modules/friend/view/FriendView.h"
#include "modules/mail/MailModule.h"
#include "modules/mail/panel/MailListPanel.h"
#include "modules/mail/panel/MailPanel.h"
#include "modules/mail/panel/MailReportInfoPanel.h"
#include "modules/mail/view/MailView.h"
#include "modules/map/MapModule.h"
#include "modules/map/panel/BanditPanel.h"
#include "modules/map/view/MapView.h"
#include "modules/map/view/WorldMap.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

// Null until the battle module exists, which is before the first fight of the run.
game::BattleModule* battleScreen(ClientRun& run) {
    return dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
}

// The module can outlive a replay as a hidden one, so its existence proves nothing. It must be
// visible and hold a battle, which lets the test wait for a second replay with the same check.
bool replaying(ClientRun& run) {
    game::BattleModule* battle = battleScreen(run);
    return battle && battle->isModuleVisible() && battle->getBattle();
}

// Call this only once replaying() holds, since the module and its view are used without a null
// check. It returns void because gtest's ASSERT macros return from the function they stand in.
void leaveTheReplay(ClientRun& run) {
    game::BattleResultPanel& result = *battleScreen(run)->getBattleView()->getBattleResultPanel();
    // The bound is 60 * 120 = 7200, twice what a restart gets in these tests, because the whole
    // battle has to play out first.
    ASSERT_TRUE(run.pumpUntil([&] { return result.isVisible(); }, 60 * 120)) << "the replay reached its result";
    run.stepSeconds(2.5, 1.0 / 60);
    press(result.child("mainPanel/exitBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return !battleScreen(run)->isModuleVisible(); }));
}

TEST(EntryToCityTest, BattleReportInTheMailbox) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    component::UIWorldBuilding* camp = campBeside(*worldMapLayer(run), cityOf(run, *role));
    ASSERT_NE(camp, nullptr);
    // A small army, so that the camp costs it soldiers; the change reaches the
    // client with the next answer.
    for (const auto& [type, num] : std::map<int, int64_t>(role->soldiers())) role->setSoldier(type, type == 101 ? 12 : 0);
    // A copy taken after the army was cut to 12 soldiers of type 101 and before the fight, so that
    // the difference computed at the end holds the fight's losses alone.
    const std::map<int, int64_t> before = role->soldiers();

    tapTile(run, camp);
    framework::BasicPanel* bandit = mapModule(run)->getMapView()->getPanel(game::BanditPanel::NAME);
    ASSERT_TRUE(run.pumpUntil([&] {
        // The button is looked up anew on each poll, because it may not be stored yet while the
        // panel is being built.
        auto* fight = dynamic_cast<engine::Widget*>(bandit->getStoredWidget("fightBtn"));
        return bandit->isVisible() && fight && fight->isVisible();
    }));
    run.stepSeconds(1);
    // The camp's set-up opens empty, so an army has to be chosen, here with the best-fight button,
    // before the fight button is pressed.
    press(dynamic_cast<engine::Widget*>(bandit->getStoredWidget("maxFightBtn")));
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(bandit->getStoredWidget("fightBtn")));
    ASSERT_TRUE(run.pumpUntil([&] { return replaying(run); })) << "the camp was fought";
    leaveTheReplay(run);

    run.openModule("MailModule");
    // The module is looked up once, so it must exist as soon as openModule returns; a null here
    // makes the wait below run out.
    auto* mail = dynamic_cast<game::MailModule*>(run.state()->getModule("MailModule"));
    ASSERT_TRUE(run.pumpUntil([&] { return mail && mail->isModuleVisible(); }));
    game::MailView& view = *mail->getMailView();
    game::MailListPanel* reports = view.getMailPanel()->listOfKind(game::MailProxy::REPORT);
    ASSERT_TRUE(run.pumpUntil([&] { return reports->getList().size() == 1; })) << "the report is in the mailbox";
    // The report is opened by its id through the panel's own handler, not by a tap on its row.
    reports->onReadMailReq(reports->getList().at(0)["id"].asInt());
    game::MailReportInfoPanel& viewer = *view.getReportInfoPanel();
    ASSERT_TRUE(run.pumpUntil([&] { return viewer.isVisible(); })) << "the report opens";
    run.stepSeconds(0.5);
    run.stage.render("MailReportInfoPanel-bandit-camp");

    // Each loss slot reads the soldiers of one kind the army no longer has.
    engine::Widget* losses = viewer.child("ListView_2/Panel_lostBegin");
    // The labels carry a minus sign, so subtracting them adds up a positive loss: "-3" and "-2"
    // would give 0 + 3 + 2 = 5.
    int64_t shown = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        // Hidden slots are skipped, so their text never counts. The first row of slots is enough,
        // because the army had only one kind of soldier.
        engine::Widget* cell = framework::BasicPanel::child(losses, "Panel_lost1/Image" + std::to_string(slot));
        if (cell && cell->isVisible())
            shown -= std::stoll(framework::BasicPanel::child<engine::Text>(cell, "count")->getString());
    }
    int64_t left = 0;
    // Kinds the role had none of add 0 - 0; if 7 of the 12 soldiers came home, left would be 5.
    for (const auto& [type, num] : before) left += num - role->soldier(type);
    // Without this check a fight with no losses would pass the comparison below as 0 == 0.
    EXPECT_GT(left, 0) << "the fight cost soldiers";
    EXPECT_EQ(shown, left) << "the report's losses are the soldiers the army lost";

    press(viewer.child("downPanel/btnPanel1/againBtn"));
    // leaveTheReplay waited until the battle screen was hidden, so a true here can only come from
    // a newly started replay.
    ASSERT_TRUE(run.pumpUntil([&] { return replaying(run); })) << "the replay button replays the battle";
}

// The bookmark is made through the goal panel's own buttons and read back from the list on screen,
// so saving and listing are checked together.
TEST(EntryToCityTest, BookmarkListed) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    const Tile farm = farmBeside(run, cityOf(run, *role));
    component::UIWorldBuilding* node = worldMapLayer(run)->getTileNode(farm.first, farm.second);
    ASSERT_NE(node, nullptr);
    tapTile(run, node);
    framework::BasicPanel* goal = mapModule(run)->getMapView()->getPanel("MapGoalInfoPanel");
    ASSERT_TRUE(run.pumpUntil([&] { return goal->isVisible(); }));
    // The order matters: the collect button starts the bookmark and the save button confirms it,
    // with a second between the presses for the panel to follow.
    for (const char* button : {"mainPanel/collectBtn", "mainPanel/saveBtn"}) {
        run.stepSeconds(1);
        press(goal->child<engine::Widget>(button));
    }
    run.stepSeconds(1);
    press(mapModule(run)->getMapView()->getPanel("MapInfoPanel")->child<engine::Widget>("mainPanel/socialBtn"));
    // Declared outside the wait because the rows are read from it afterwards; each poll sets it
    // again, to null while the bookmarks screen is not visible.
    framework::BasicPanel* tab = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* friends = dynamic_cast<game::FriendModule*>(run.state()->getModule("FriendModule"));
        tab = friends && friends->isModuleVisible() ? friends->getFriendView()->getPanel(game::CollectionPanel::NAME)
                                                    : nullptr;
        return tab && tab->isVisible();
    })) << "the information bar opens the bookmarks tab";
    std::vector<std::string> names;
    for (const auto& row : tab->child<engine::ListView>("collectListView")->getItems())
        if (row->isVisible()) names.push_back(framework::BasicPanel::child<engine::Text>(row.get(), "nameTxt")->getString());
    // The whole list is compared, so a second visible row, even a duplicate of the farm, fails the
    // test as a missing one does.
    EXPECT_EQ(names, std::vector<std::string>{"农田"});
}

}  // namespace
