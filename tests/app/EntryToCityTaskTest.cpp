// End to end against the development server: a new role's task tip leads
// it through its first two main quests. The camp beside the city is beaten
// and the first quest claimed by a tap on the tip; the tip then asks for the
// command centre at level 3, which two upgrades reach, and that quest is
// claimed from the quest screen. Each claim's experience levels the role
// up, and each level-up plays the unlock popup on the effect queue, which
// goes on once a touch has closed it.
#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"
#include "WorldMapRun.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/EffectQueueManager.h"
#include "modules/task/TaskModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/unlock/UnlockModule.h"
#include "modules/unlock/panel/UnlockPanel.h"
#include "modules/unlock/view/UnlockView.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

constexpr int QUEST_BUTTON = 3;
constexpr int LEVEL = 110, TAEL = 201;

std::string tipName(ClientRun& run) {
    game::ToolbarPanel* toolbar = toolbarOf(run);
    auto* name = toolbar ? toolbar->child<engine::Text>("funcPanel4/taskBtn/taskNameTxt") : nullptr;
    return name && visibleIn(toolbar, "funcPanel4/taskBtn") ? name->getString() : "";
}

game::UnlockModule* unlockPopup(ClientRun& run) {
    auto* popup = dynamic_cast<game::UnlockModule*>(run.state()->getModule("UnlockModule"));
    return popup && popup->isModuleVisible() ? popup : nullptr;
}

// The popup the level-up queued shows its first card, a touch once the cards
// are out closes it, and the effect queue is done after it.
void unlockPopupPlaysAndCloses(ClientRun& run, int64_t firstRow) {
    ASSERT_TRUE(run.pumpUntil([&] { return unlockPopup(run) != nullptr; }, 600)) << "the unlock popup opens";
    run.stepSeconds(1.6, 1.0 / 60);
    game::UnlockPanel& panel = *unlockPopup(run)->getUnlockView()->getUnlockPanel();
    auto* card = panel.child<engine::Text>("mainPanel/funPanel1/infoTxt");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getString(), run.boot->game()
                                     ->services()
                                     .configData()
                                     .getConfigById("NewFunctionOpenConfig", Value(firstRow))
                                     .getText("info"));
    run.stage.director.getTouchDispatcher().tap({320, 480});
    ASSERT_TRUE(run.pumpUntil([&] { return !unlockPopup(run); }, 60)) << "a touch closes it";
    EXPECT_TRUE(run.pumpUntil([&] { return run.boot->game()->effectQueueManager().isComplete(); }, 60))
        << "and the effect queue goes on";
}

TEST(EntryToCityTest, FirstMainQuestClaimedAndUnlockShown) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(run.pumpUntil([&] { return tipName(run) == "战胜一次黄巾贼"; })) << "the first main quest";
    ASSERT_TRUE(beatTheCampBeside(run, *role));

    // The win is counted and the tip's tap claims the quest.
    run.stepSeconds(1);
    press(toolbarOf(run)->child<engine::Widget>("funcPanel4/taskBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return tipName(run) == "官邸达到3级"; })) << "the next quest's tip";
    EXPECT_EQ(role->attr(LEVEL), 3);
    unlockPopupPlaysAndCloses(run, 1);

    press(sceneButton(run));
    ASSERT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 240));
    testsupport::DevCity& city = role->state<testsupport::DevCity>();
    tapBuilding(published(run, "MainScenePanel", "buildingPanel1_1"));
    ASSERT_TRUE(run.pumpUntil([&] { return panelShown(run, "BuildingUpPanel"); }));
    // 160 s to level 2 and 330 s to level 3: the quick finish is free in the last 300 s.
    const struct {
        int64_t level;
        double wait;
    } upgrades[] = {{2, 0}, {3, 31}};
    for (const auto& [level, wait] : upgrades) {
        SCOPED_TRACE(level);
        run.stepSeconds(1);
        press(published(run, "BuildingUpPanel", "upBtn"));
        ASSERT_TRUE(run.pumpUntil([&] { return city.building(1, 1)->upgradeEnd > 0; }));
        run.stepSeconds(wait);
        ASSERT_TRUE(run.pumpUntil([&] {
            engine::Widget* quick = published(run, "BuildingUpPanel", "quickBtn");
            return quick && quick->isVisible();
        }));
        press(published(run, "BuildingUpPanel", "quickBtn"));
        ASSERT_TRUE(run.pumpUntil([&] { return city.building(1, 1)->level == level; }));
    }
    run.stepSeconds(2);
    press(dynamic_cast<engine::Widget*>(
        toolbarOf(run)->getStoredWidget("btnItem" + std::to_string(QUEST_BUTTON))));
    framework::BasicPanel* quests = nullptr;
    engine::Widget* claim = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        framework::BasicModule* module = run.state()->getModule("TaskModule");
        quests = module && module->isModuleVisible() ? module->getPanel("MainTaskPanel") : nullptr;
        claim = quests && quests->isVisible() ? dynamic_cast<engine::Widget*>(quests->getStoredWidget("rewardBtn1"))
                                              : nullptr;
        return claim && claim->getProperty("record")["typeId"] == Value(2);
    })) << "the quest screen opens on the main tab with the done quest's claim";
    const int64_t silver = role->attr(TAEL);
    press(claim);
    ASSERT_TRUE(run.pumpUntil([&] { return role->attr(LEVEL) == 4; })) << "claimed for its experience";
    EXPECT_EQ(role->attr(TAEL), silver + 4000) << "and its silver";
    unlockPopupPlaysAndCloses(run, 2);
}

}  // namespace
