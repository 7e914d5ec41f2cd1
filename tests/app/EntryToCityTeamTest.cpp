// The troop screen against the development server: the HUD's troop button
// opens it on the attack team, the best-fight button fills the open slots, a
// finger drags one stack onto another and the two trade slots, and the save
// sends the team, which the server keeps: after a restart of the client the
// troop screen shows it as it was saved.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTroops.h"

namespace {

using namespace entrytest;

constexpr int ATTACK_TEAM = 2;

game::UITeamMiPanel* setUp(ClientRun& run) {
    auto* team = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
    return team ? team->getTeamView()->getTeamSetPanel()->getSetUp() : nullptr;
}

// The members as "post:type:num", in slot order.
std::string members(const engine::Value& list) {
    std::string out;
    for (const engine::Value& m : list.items())
        out += (out.empty() ? "" : " ") + std::to_string(m["post"].asInt()) + ":" +
               std::to_string(m["typeid"].asInt()) + ":" + std::to_string(m["num"].asInt());
    return out;
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The HUD's troop button (the second of the toolbar's bottom row).
engine::Widget* troopButton(ClientRun& run) {
    auto* toolbar = dynamic_cast<game::ToolbarModule*>(run.state()->getModule("ToolbarModule"));
    game::ToolbarPanel* panel = toolbar ? toolbar->getToolbarView()->getToolbarPanel() : nullptr;
    return panel ? dynamic_cast<engine::Widget*>(panel->getStoredWidget("btnItem2")) : nullptr;
}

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
    game::UITeamMiPanel& team = *setUp(run);
    EXPECT_EQ(team.getType(), ATTACK_TEAM);

    press(team.getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    const std::string best = members(team.getMemberList());
    ASSERT_EQ(team.getMemberList().size(), 2u) << "both lines of soldiers stand in the open slots: " << best;

    // A finger takes the stack of slot 1 and drops it on slot 2.
    const int64_t first = team.getSlotWidget(1)->getProperty("modeId").asInt();
    const int64_t second = team.getSlotWidget(2)->getProperty("modeId").asInt();
    ASSERT_NE(first, second);
    run.stage.director.getTouchDispatcher().drag(centreOf(team.getSlotWidget(1)),
                                                 centreOf(team.getSlotWidget(2)), 8);
    run.stepSeconds(1);
    EXPECT_EQ(team.getSlotWidget(1)->getProperty("modeId").asInt(), second);
    EXPECT_EQ(team.getSlotWidget(2)->getProperty("modeId").asInt(), first);
    const std::string swapped = members(team.getMemberList());
    EXPECT_NE(swapped, best);
    run.stage.render("city-troops");

    press(team.getChildByName("DownPanel/protectBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("TeamModule"); }))
        << "a saved attack team closes the screen";
    ASSERT_TRUE(run.pumpUntil([&] {
        const auto& teams = role->state<testsupport::DevTroops>().teams;
        auto saved = teams.find(ATTACK_TEAM);
        return saved != teams.end() && members(saved->second) == swapped;
    })) << "70001 carried the swapped team";

    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] {
        return run.sceneEntries == 1 && troopButton(run);
    }, 3600));
    ASSERT_TRUE(openTroops(run));
    run.stepSeconds(1);
    EXPECT_EQ(members(setUp(run)->getMemberList()), swapped)
        << "the saved team comes back with the role data";
}

}  // namespace
