// The bag against the development server: a new role uses a resource chest
// (its resources arrive in the role bar), finds its speed-ups listed but not
// used from the bag and uses them in an upgrading building's speed-up dialog
// (the upgrade's time drops), and renames its commander with the rename card
// (the new name comes back with the next role data).
#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/events/AppEvent.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/bag/BagModule.h"
#include "modules/bag/panel/BagAllItemPanel.h"
#include "modules/bag/view/BagView.h"
#include "modules/especialGoodsUse/EspecialGoodsUseModule.h"
#include "modules/especialGoodsUse/panel/EspecialGoodsUsePanel.h"
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

game::BagAllItemPanel* allItems(ClientRun& run) {
    auto* bag = dynamic_cast<game::BagModule*>(run.state()->getModule("BagModule"));
    if (!bag || !bag->getBagView()) return nullptr;
    auto* tab = dynamic_cast<game::BagAllItemPanel*>(
        bag->getBagView()->getPanel(game::BagAllItemPanel::NAME));
    return tab && tab->isVisible() ? tab : nullptr;
}

// The all-items cell the tutorial would tap for an item.
engine::Widget* itemCell(ClientRun& run, int64_t typeId) {
    game::BagAllItemPanel* tab = allItems(run);
    return tab ? dynamic_cast<engine::Widget*>(
                     tab->getStoredWidget("item" + std::to_string(typeId)))
               : nullptr;
}

game::RoleProxy* role(ClientRun& run) {
    return dynamic_cast<game::RoleProxy*>(run.boot->game()->getProxy("Role"));
}

// The role holds the items the next role data brings.
testsupport::DevRole* withItems(ClientRun& run,
                                std::initializer_list<std::pair<int, int64_t>> items) {
    testsupport::DevRole* dev = run.server.role("dev");
    if (!dev) return nullptr;
    for (const auto& [id, num] : items) dev->setItem(id, num);
    run.restart();
    if (!run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600)) return nullptr;
    if (!run.pumpUntil([&] { return published(run, "MainScenePanel", "buildingPanel1_1"); }))
        return nullptr;
    return dev;
}

}  // namespace

TEST(EntryToCityTest, BagItemsUsed) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* dev = withItems(run, {{2051, 1}});
    ASSERT_NE(dev, nullptr);

    // The toolbar's fifth button is the bag's.
    framework::BasicModule* toolbar = run.state()->getModule("ToolbarModule");
    ASSERT_NE(toolbar, nullptr);
    press(dynamic_cast<engine::Widget*>(
        toolbar->getPanel("ToolbarPanel")->getStoredWidget("btnItem5")));
    ASSERT_TRUE(run.pumpUntil([&] { return allItems(run) != nullptr; }));
    run.stepSeconds(1);
    run.stage.render("BagPanel-all-items");
    // The chest sorts below the role's speed-ups: its row is made once it scrolls into view.
    allItems(run)->getListView()->jumpToBottom();
    ASSERT_TRUE(run.pumpUntil([&] { return itemCell(run, 2051) != nullptr; }));
    // A speed-up is listed but is a kind the bag does not use: its tap sends nothing.
    ASSERT_NE(itemCell(run, 3134), nullptr);
    press(itemCell(run, 3134));
    run.stepSeconds(1);
    EXPECT_EQ(dev->item(3134), 5);
    const int64_t silver = role(run)->getRoleAttrValue(201);
    press(itemCell(run, 2051));
    ASSERT_TRUE(run.pumpUntil([&] { return dev->item(2051) == 0; }))
        << "a single piece is used at once";
    // The city's yield adds a little meanwhile.
    ASSERT_TRUE(run.pumpUntil([&] { return role(run)->getRoleAttrValue(201) >= silver + 5000; }))
        << "the chest's silver arrives with the attribute push";
    const std::string shown =
        framework::StringUtils::formatNumberByK3(Value(role(run)->getRoleAttrValue(201)));
    // The full-screen bag hides the role bar until it closes.
    run.boot->game()->getMsgCenter().sendNotification(
        std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_CLOSE_EVENT),
        Value::map({{"moduleName", "BagModule"}}));
    EXPECT_TRUE(run.pumpUntil([&] { return showsText(run.state()->getLayer("ui2Layer"), shown); }))
        << "the role bar shows " << shown;

    // Speed-ups are used where they are chosen, in the speed-up dialog of an
    // upgrading building: an hour-long upgrade of the command centre.
    dev->state<testsupport::DevCity>().building(1, 1)->upgradeEnd =
        run.stage.director.getClock().monotonic() + 3600;  // the server's clock
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    ASSERT_TRUE(
        run.pumpUntil([&] { return published(run, "MainScenePanel", "buildingPanel1_1"); }));
    auto* buildings = dynamic_cast<game::BuildingProxy*>(run.boot->game()->getProxy("Building"));
    ASSERT_NE(buildings, nullptr);
    const std::string countdown = game::BuildingProxy::getLvUpRemainKey(1, 1);
    tapBuilding(published(run, "MainScenePanel", "buildingPanel1_1"));
    ASSERT_TRUE(run.pumpUntil([&] {
        engine::Widget* quick = published(run, "BuildingUpPanel", "quickBtn");
        return panelShown(run, "BuildingUpPanel") && quick && quick->isVisible();
    }));
    press(published(run, "BuildingUpPanel", "quickBtn"));
    ASSERT_TRUE(run.pumpUntil([&] {
        engine::Widget* use = published(run, "BuildingUpPanel", "accUpBtn");
        return use && use->isVisible();
    }));
    run.stepSeconds(1);
    const int64_t left = buildings->getRemainTime(countdown);
    ASSERT_GT(left, 3000);
    // The dialog offers the five-minute items first, as many as the time
    // beyond the free 300 s takes.
    press(published(run, "BuildingUpPanel", "accUpBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return dev->item(3134) == 0; })) << "all five used";
    EXPECT_TRUE(
        run.pumpUntil([&] { return buildings->getRemainTime(countdown) <= left - 5 * 300; }))
        << "the upgrade's time drops by 25 minutes in the city";
}

TEST(EntryToCityTest, CommanderRenamed) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* dev = withItems(run, {{3351, 1}});
    ASSERT_NE(dev, nullptr);
    const std::string before = role(run)->getRoleName();

    run.openModule("BagModule");
    ASSERT_TRUE(run.pumpUntil([&] { return itemCell(run, 3351) != nullptr; }));
    run.stepSeconds(1);
    press(itemCell(run, 3351));
    game::EspecialGoodsUsePanel* input = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* screen = dynamic_cast<game::EspecialGoodsUseModule*>(
            run.state()->getModule("EspecialGoodsUseModule"));
        input = screen && screen->getEspecialGoodsUseView()
                    ? screen->getEspecialGoodsUseView()->getEspecialGoodsUsePanel()
                    : nullptr;
        return input && input->isVisible() && input->getNameBox();
    }));
    EXPECT_FALSE(run.state()->isModuleShow("BagModule"));
    run.stepSeconds(1);
    engine::EditBox* box = input->getNameBox();
    box->openKeyboard();
    box->insertText("新主公");
    box->confirm();
    run.stage.render("EspecialGoodsUsePanel-rename");
    press(dynamic_cast<engine::Widget*>(input->getChildByName("Panel_1/Button_4")));
    ASSERT_TRUE(run.pumpUntil([&] { return dev->name == "新主公"; }));
    EXPECT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("EspecialGoodsUseModule"); }))
        << "the screen closes on the server's yes";
    EXPECT_NE(before, "新主公");

    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    EXPECT_TRUE(run.pumpUntil([&] { return role(run)->getRoleName() == "新主公"; }));
}
