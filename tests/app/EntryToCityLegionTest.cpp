// A new role joins a legion and is helped, against the development server:
// the city's legion hall opens the join window, where 西凉铁骑 takes the role
// at once; back in the city the hall offers the help a scripted member asked
// for and the running upgrades offer to ask the legion, and the command
// centre's request is answered by a scripted member, which shortens its
// countdown.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/LegionHelpProxy.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

constexpr int LEVEL = 110, LEGION_ID = 216;
constexpr int HALL_OPEN_LEVEL = 12;
constexpr const char* HALL = "buildingPanel17_14";
constexpr const char* COMMAND_CENTRE = "buildingPanel1_1";
constexpr const char* BARRACKS = "buildingPanel9_2";
constexpr const char* NEED_HELP = "images/mainScene/needHelp.png";

framework::BasicPanel* applyPanel(ClientRun& run, const char* panel) {
    framework::BasicModule* module = run.state()->getModule("LegionApplyModule");
    return module && module->getView() ? module->getView()->getPanel(panel) : nullptr;
}

// The visible row of the join window's list that names the legion.
engine::Widget* legionRow(ClientRun& run, const std::string& name) {
    framework::BasicPanel* list = applyPanel(run, "LegionListPanel");
    auto* view = list ? list->child<engine::ListView>("legionListV") : nullptr;
    if (!view) return nullptr;
    for (const auto& row : view->getItems()) {
        auto* label = framework::BasicPanel::child<engine::Text>(row.get(), "nameTxt");
        if (row->isVisible() && label && label->getString() == name) return row.get();
    }
    return nullptr;
}

engine::Widget* barOf(ClientRun& run, const char* building) {
    return framework::BasicPanel::child(published(run, "MainScenePanel", building), "infoPanel/barPanel");
}

std::string barIcon(ClientRun& run, const char* building) {
    engine::Widget* icon = framework::BasicPanel::child(barOf(run, building), "proIcon");
    return icon && icon->isVisible() ? icon->getProperty("url").asText() : "";
}

TEST(EntryToCityTest, LegionJoinedAndHelped) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole& role = *run.server.role("dev");
    testsupport::DevCity& city = role.state<testsupport::DevCity>();
    // The hall opens at level 12; two upgrades run an hour, far past the free finish.
    role.setAttr(LEVEL, HALL_OPEN_LEVEL);
    city.building(1, 1)->upgradeEnd = run.stage.director.getClock().monotonic() + 3600;
    city.building(9, 2)->upgradeEnd = run.stage.director.getClock().monotonic() + 3600;
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && published(run, "MainScenePanel", HALL); }, 3600));
    run.stepSeconds(2);
    EXPECT_EQ(barIcon(run, COMMAND_CENTRE), "images/mainScene/buildIcon.png") << "no legion to ask yet";

    tapBuilding(published(run, "MainScenePanel", HALL));
    ASSERT_TRUE(run.pumpUntil([&] { return legionRow(run, "西凉铁骑") != nullptr; })) << "the hall opens the join window";
    press(legionRow(run, "西凉铁骑"));
    ASSERT_TRUE(run.pumpUntil([&] {
        framework::BasicPanel* detail = applyPanel(run, "LegionApplyInfoPanel");
        return detail && detail->isVisible() && showsText(detail->getPanelRoot(), "马超");
    })) << "the legion's detail with its leader";
    run.stepSeconds(0.5);
    press(applyPanel(run, "LegionApplyInfoPanel")->child("applyBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role.attr(LEGION_ID) > 0; })) << "西凉铁骑 takes the role at once";

    run.openModule("MainSceneModule");
    ASSERT_TRUE(run.pumpUntil([&] {
        engine::Widget* bar = barOf(run, HALL);
        return panelShown(run, "MainScenePanel") && bar && bar->isVisible();
    })) << "the hall offers to help the scripted member's request";
    EXPECT_TRUE(run.pumpUntil([&] { return barIcon(run, COMMAND_CENTRE) == NEED_HELP; }));
    EXPECT_EQ(barIcon(run, BARRACKS), NEED_HELP);
    run.stage.render("city-legion-help");

    auto* buildings = dynamic_cast<game::BuildingProxy*>(run.boot->game()->getProxy("Building"));
    ASSERT_NE(buildings, nullptr);
    press(barOf(run, COMMAND_CENTRE));
    ASSERT_TRUE(run.pumpUntil([&] { return barIcon(run, COMMAND_CENTRE) == "images/mainScene/buildIcon.png"; }))
        << "asked once: the icon gives way to the plain one";
    const int64_t before = buildings->getBuildingUpReTime(1, 1);
    run.stepSeconds(testsupport::DevLegions::HELP_DELAY + 1);
    ASSERT_TRUE(run.pumpUntil([&] { return buildings->getBuildingUpReTime(1, 1) < before - 30; }))
        << "a scripted member helped, and the countdown dropped by the help";

    press(barOf(run, HALL));
    EXPECT_TRUE(run.pumpUntil([&] { return !barOf(run, HALL)->isVisible(); }))
        << "the hall's help went to the scripted member";
}

}  // namespace
