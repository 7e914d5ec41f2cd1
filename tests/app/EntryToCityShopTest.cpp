// The gold and the shop's popups against the development server: a resource
// short for an upgrade is bought with gold from the resource list and used,
// and the upgrade then goes out; a gold finish with too little gold opens the
// recharge prompt, whose button opens the recharge screen, where the desktop
// refuses the payment and says so.
#include <gtest/gtest.h>

#include <functional>

#include "ClientRun.h"
#include "component/shop/UIResourceBuy.h"
#include "engine/host/Host.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "modules/recharge/RechargeModule.h"
#include "modules/recharge/panel/RechargePanel.h"
#include "modules/recharge/view/RechargeView.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

// Attribute ids of the server's role, as attr and setAttr take them.
constexpr int GOLD = 206, IRON = 202;
constexpr int64_t THOUSAND_IRON = 1001;  // 5 gold in the iron list

// The command centre's upgrade dialog of a role set up by `prepare`, on the next login.
framework::BasicPanel* upgradeDialog(ClientRun& run, const std::function<void(testsupport::DevRole&)>& prepare) {
    // A failed step returns null, so a dialog that is not null also tells the caller that the
    // server has the role "dev".
    if (!reachTheNamedCity(run)) return nullptr;
    testsupport::DevRole* role = run.server.role("dev");
    if (!role) return nullptr;
    // This changes the server's role while the running client still holds the old numbers, so it
    // has to come before the restart; the next login then brings the changed role.
    prepare(*role);
    run.restart();
    if (!run.pumpUntil([&] {
            return run.sceneEntries == 1 && published(run, "MainScenePanel", "buildingPanel1_1");
        }, 3600))
        return nullptr;
    tapBuilding(published(run, "MainScenePanel", "buildingPanel1_1"));
    if (!run.pumpUntil([&] { return panelShown(run, "BuildingUpPanel"); })) return nullptr;
    run.stepSeconds(1);
    return cityPanel(run, "BuildingUpPanel");
}

TEST(EntryToCityTest, ResourceBoughtForAnUpgrade) {
    ClientRun run;
    framework::BasicPanel* dialog =
        upgradeDialog(run, [](testsupport::DevRole& role) { role.setAttr(IRON, 0); });
    ASSERT_NE(dialog, nullptr);
    testsupport::DevRole& role = *run.server.role("dev");
    // Gold is compared as a difference, so the test does not depend on what a new role starts
    // with.
    const int64_t goldBefore = role.attr(GOLD);

    engine::Widget* add = shownNamed(dialog->getPanelRoot(), "addBtn");
    ASSERT_NE(add, nullptr) << "the iron row offers its +";
    press(add);
    // The property is read once, right after the press, so the list has to exist by then and only
    // its showing is waited for. A missing list leaves the pointer null and fails the assertion
    // below instead of crashing.
    auto* list = dynamic_cast<game::UIResourceBuy*>(
        dialog->getPanelRoot()->getProperty("resourceBuy").asObject());
    ASSERT_TRUE(run.pumpUntil([&] { return list && list->isVisible(); })) << "the iron list opens";
    // The item is found by its id, not by a fixed place. If it is missing, row ends equal to the
    // size and the assertion stops the test before getRow is asked for a row past the end.
    std::size_t row = 0;
    while (row < list->getEntries().size() &&
           list->getEntries()[row]["row"]["itemID"].asInt() != THOUSAND_IRON)
        ++row;
    ASSERT_LT(row, list->getEntries().size());
    press(framework::BasicPanel::child(list->getRow(row), "buyBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return shownNamed(run.state()->getLayer("uiTopLayer"), "okBtn"); }));
    press(shownNamed(run.state()->getLayer("uiTopLayer"), "okBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role.attr(IRON) == 1000; }))
        << "100007 bought the item and used it";
    EXPECT_EQ(role.attr(GOLD), goldBefore - 5);
    // The attributes read above are the server's, which change before the client hears of it. The
    // wait for the + to go makes sure that the client, too, counts the iron before upBtn is
    // pressed.
    ASSERT_TRUE(run.pumpUntil([&] { return !shownNamed(dialog->getPanelRoot(), "addBtn"); }))
        << "the pushed iron meets the need";

    press(published(run, "BuildingUpPanel", "upBtn"));
    ASSERT_TRUE(run.pumpUntil(
        [&] { return role.state<testsupport::DevCity>().building(1, 1)->upgradeEnd > 0; }))
        << "the upgrade goes out with the bought iron";
    // The upgrade takes 20 of the 1000 iron bought.
    EXPECT_EQ(role.attr(IRON), 980);
}

TEST(EntryToCityTest, RechargePromptWhenGoldIsShort) {
    ClientRun run;
    framework::BasicPanel* dialog = upgradeDialog(run, [](testsupport::DevRole& role) {
        // Level 2 to 3 takes 330 s, past the free finish.
        role.state<testsupport::DevCity>().building(1, 1)->level = 2;
        role.setAttr(GOLD, 0);
    });
    ASSERT_NE(dialog, nullptr);
    testsupport::DevRole& role = *run.server.role("dev");
    press(published(run, "BuildingUpPanel", "upBtn"));
    // The upgrade takes 330 s and its last 300 s can be finished for free, so about 30 s of game
    // time are left to reach the gold finish. Longer waits on the way would let the finish go
    // through without gold.
    ASSERT_TRUE(run.pumpUntil([&] {
        engine::Widget* quick = published(run, "BuildingUpPanel", "quickBtn");
        return quick && quick->isVisible();
    }));
    press(published(run, "BuildingUpPanel", "quickBtn"));
    ASSERT_TRUE(run.pumpUntil([&] {
        engine::Widget* gold = published(run, "BuildingUpPanel", "accQuickBtn");
        return gold && gold->isVisible();
    })) << "the speed-up dialog opens";
    run.stepSeconds(1);
    press(published(run, "BuildingUpPanel", "accQuickBtn"));
    ASSERT_TRUE(run.pumpUntil(
        [&] { return shownNamed(run.state()->getLayer("uiTopLayer"), "rewardBtn"); }))
        << "the recharge prompt instead of the finish";
    EXPECT_GT(role.state<testsupport::DevCity>().building(1, 1)->upgradeEnd, 0) << "still upgrading";

    run.stepSeconds(1);
    press(shownNamed(run.state()->getLayer("uiTopLayer"), "rewardBtn"));
    // Set inside the wait below, on each pass anew. Once that wait succeeds it points to the
    // visible panel, whose offer list has at least the one item pressed later.
    game::RechargePanel* recharge = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* module = dynamic_cast<game::RechargeModule*>(run.state()->getModule("RechargeModule"));
        recharge = module ? module->getRechargeView()->getRechargePanel() : nullptr;
        return recharge && recharge->isVisible() && recharge->getOfferList() &&
               !recharge->getOfferList()->getItems().empty();
    })) << "the prompt's button opens the recharge screen";
    run.stepSeconds(1);
    run.stage.render("city-recharge-screen");

    // The desktop host has no payment bridge; this one answers as it does.
    run.host.answer("showChargeView", engine::BridgeResult::failure("no native bridge on the desktop"));
    // Calls recorded on the way here are dropped, so the count of 1 below belongs to this press
    // alone.
    run.host.clearCalls();
    press(framework::BasicPanel::child(recharge->getOfferList()->getItems()[0].get(), "Image_18/buyBtn"));
    // Checked with no pump in between: the request goes out during the press itself, while its
    // refusal may take some frames to show.
    EXPECT_EQ(run.host.callsOf("static").size(), 1u) << "the payment request is recorded";
    EXPECT_TRUE(run.pumpUntil([&] {
        return showsText(run.state()->getLayer("popLayer"), "充值功能暂未开启，敬请期待!") ||
               showsText(run.state()->getLayer("uiTopLayer"), "充值功能暂未开启，敬请期待!");
    }, 120)) << "and refused with its text";
    EXPECT_EQ(role.attr(GOLD), 0) << "nothing is charged";
}

}  // namespace
