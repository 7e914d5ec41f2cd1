// The bag against the development server: a new role uses a resource chest
// (its resources arrive in the role bar) and renames its commander with the
// rename card (the new name comes back with the next role data).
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
#include "game/proxy/RoleProxy.h"
#include "modules/bag/BagModule.h"
#include "modules/bag/panel/BagAllItemPanel.h"
#include "modules/bag/view/BagView.h"
#include "modules/especialGoodsUse/EspecialGoodsUseModule.h"
#include "modules/especialGoodsUse/panel/EspecialGoodsUsePanel.h"
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"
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
