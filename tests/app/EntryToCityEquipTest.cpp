// The generals screen against the development server: a named role at lord
// level 10 opens the equipment lottery from the toolbar and the generals
// screen from the lottery's look-at-equipment button, opens the position of
// its general, wears the stored armour with the one-key wear, upgrades its
// sword with a stored item and feeds its general an experience pill in the
// level-up dialog; each change arrives by the server's change push and shows
// on the screen.
#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "modules/equip/EquipModule.h"
#include "modules/equip/panel/EquipHeroChangePanel.h"
#include "modules/equip/panel/EquipHeroUpPanel.h"
#include "modules/equip/panel/EquipMainPanelNewPanel.h"
#include "modules/equip/panel/EquipUpNewPanel.h"
#include "modules/equip/view/EquipView.h"
#include "modules/lotteryEquip/panel/LotteryEquipPanel.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/devserver/DevGenerals.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

// Null while the screen or its view does not exist yet, or when another panel is shown, so tests
// can poll it. The static_cast depends on Panel::NAME being registered for exactly that class; a
// mismatch would not be caught at run time.
template <class Panel>
Panel* shownPanel(ClientRun& run) {
    auto* screen = dynamic_cast<game::EquipModule*>(run.state()->getModule("EquipModule"));
    if (!screen || !screen->getEquipView()) return nullptr;
    return static_cast<Panel*>(screen->getEquipView()->shownPanel(Panel::NAME));
}

// Gives an empty name for a null panel, a wrong path or a node that is not an image. A comparison
// then simply fails and a wait goes on, with no crash.
std::string imageOf(framework::BasicPanel* panel, const std::string& path) {
    auto* image = panel ? dynamic_cast<engine::ImageView*>(panel->getChildByName(path)) : nullptr;
    return image ? image->getImage().name : "";
}

// The level of the general on a position, as the server keeps it.
int64_t levelOn(testsupport::DevRole& dev, int64_t position) {
    // Scans the generals and takes the first one on that position; an empty position gives 0,
    // which is below any real level.
    for (const auto& [id, general] : dev.state<testsupport::DevGenerals>().generals())
        if (general["position"].asInt() == position) return general["generalLevel"].asInt();
    return 0;
}

}  // namespace

// Progress is judged on two sides: the server's state shows that a request took effect, and the
// panel shows that the push came back. Where both matter, the server is waited for first.
TEST(EntryToCityTest, GeneralEquippedAndUpgraded) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* dev = run.server.role("dev");
    ASSERT_NE(dev, nullptr);
    // Attribute 110 is the lord level, and item 3402 is the pill fed at the end. Both are set
    // before the restart so that the login carries them.
    dev->setAttr(110, 10);
    dev->setItem(3402, 1);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    ASSERT_TRUE(run.pumpUntil([&] { return published(run, "MainScenePanel", "buildingPanel1_1"); }));

    // The toolbar's lottery button, then the lottery's look-at-equipment button.
    game::ToolbarPanel* toolbar = nullptr;
    // The toolbar can exist before its lottery button does, so the wait covers both, and the
    // button is looked up again for the press.
    ASSERT_TRUE(run.pumpUntil([&] {
        toolbar = toolbarOf(run);
        return toolbar && toolbar->getChildByName("funcPanel3/lotteryEpBtn/btn");
    }));
    press(dynamic_cast<engine::Widget*>(toolbar->getChildByName("funcPanel3/lotteryEpBtn/btn")));
    game::LotteryEquipPanel* lottery = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        framework::BasicModule* module = run.state()->getModule("LotteryEquipModule");
        lottery = module ? dynamic_cast<game::LotteryEquipPanel*>(
                               module->getPanel(game::LotteryEquipPanel::NAME))
                         : nullptr;
        return lottery && lottery->isVisible();
    })) << "the lottery opens from lord level 3";
    run.stepSeconds(1);
    press(lottery->child("downPanel/lookBtn"));
    game::EquipHeroChangePanel* positions = nullptr;
    // The assignment inside the condition is intended: the pointer found on the successful frame
    // stays in positions for the steps below.
    ASSERT_TRUE(run.pumpUntil([&] { return (positions = shownPanel<game::EquipHeroChangePanel>(run)); }));
    run.stepSeconds(1);
    engine::Widget* first = positions->getCardAt(1);
    ASSERT_NE(first, nullptr);
    const engine::Size size = first->getContentSize();
    // A real touch at the card's middle, passed through the dispatcher and not straight to the
    // widget. A card of 200 by 100 is touched at its local point (100, 50), converted to world
    // coordinates.
    run.stage.director.getTouchDispatcher().tap(first->convertToWorldSpace({size.width / 2, size.height / 2}));
    game::EquipMainPanelNewPanel* main = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (main = shownPanel<game::EquipMainPanelNewPanel>(run)); }));
    // Ties the first card to position 1, the position whose general is levelled and checked on the
    // server later.
    EXPECT_EQ(main->getCurrentPos(), 1);
    EXPECT_EQ(imageOf(main, "mainPanel/img12"), "images/general/11.png") << "the new role's sword";
    // Slot 11 starts with a placeholder picture, meaning no armour is worn. That makes the change
    // to an item picture after the one-key wear a real proof.
    EXPECT_EQ(imageOf(main, "mainPanel/img11"), "images/equip/equiptype6.png");

    // The one-key wear: the server dresses the position from the storage.
    press(dynamic_cast<engine::Widget*>(main->getStoredWidget("yijianBtn")));
    ASSERT_TRUE(run.pumpUntil([&] { return imageOf(main, "mainPanel/img11") == "images/general/12.png"; }))
        << "the stored armour is worn";
    run.stepSeconds(1);
    run.stage.render("EquipMainPanel-worn");

    // The worn sword is upgraded with the first item the upgrade panel offers.
    const Value sword = main->getSlotItem(12);
    // The sword's id is the key for each server lookup below, so an empty slot has to stop the
    // test here.
    ASSERT_FALSE(sword.isNull());
    // The server's values before feeding, read ahead of the upgrade so there is something to
    // compare with.
    const Value swordBefore = dev->state<testsupport::DevGenerals>().item(sword["id"]);
    press(dynamic_cast<engine::Widget*>(main->getChildByName("mainPanel/img12")));
    // The press on the slot only opens the item's details; the upgrade button is pressed once
    // those are visible.
    ASSERT_TRUE(run.pumpUntil([&] { return main->getChildByName("detailPanel")->isVisible(); }));
    press(dynamic_cast<engine::Widget*>(main->getStoredWidget("upBtn")));
    game::EquipUpNewPanel* up = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (up = shownPanel<game::EquipUpNewPanel>(run)); }));
    run.stepSeconds(1);
    engine::Widget* feed = nullptr;
    // The list may still be empty when the panel shows, so its first row and that row's first cell
    // are looked up on each frame until they exist.
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* list = dynamic_cast<engine::ListView*>(up->getChildByName("mainPanle/ListView"));
        engine::Widget* row = list ? list->getItem(0) : nullptr;
        feed = row ? dynamic_cast<engine::Widget*>(row->getChildByName("roleBgImg1")) : nullptr;
        return feed != nullptr;
    }));
    press(feed);
    run.stepSeconds(0.5);
    // Confirms that the press selected one item. Upgrading with nothing selected would only
    // surface later, as a long wait for the server.
    ASSERT_EQ(up->getUseids().size(), 1u);
    press(dynamic_cast<engine::Widget*>(up->getChildByName("mainPanle/downPanel/upBtn")));
    // Either value may show the gain, because experience can fall when a level is reached: going
    // from level 1 with 80 to level 2 with 10 fails the first comparison and passes the second.
    ASSERT_TRUE(run.pumpUntil([&] {
        const Value now = dev->state<testsupport::DevGenerals>().item(sword["id"]);
        return now["exp"].asInt() > swordBefore["exp"].asInt() ||
               now["level"].asInt() > swordBefore["level"].asInt();
    })) << "the server feeds the item to the sword";
    EXPECT_TRUE(run.pumpUntil([&] { return up->getUseids().size() == 0; })) << "the panel follows the push";
    run.stepSeconds(2);
    run.stage.render("EquipUpNewPanel-fed");
    up->onClosePanelHandler();
    // The main panel must be back on screen before main is used again for the level-up dialog.
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel<game::EquipMainPanelNewPanel>(run) != nullptr; }));

    // The level-up dialog feeds the held pill.
    const int64_t before = levelOn(*dev, 1);
    press(dynamic_cast<engine::Widget*>(main->getChildByName("mainPanel/lvUpImg")));
    game::EquipHeroUpPanel* levelUp = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (levelUp = shownPanel<game::EquipHeroUpPanel>(run)); }));
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(levelUp->getChildByName("mainPanel/downPanel/touchPanel2")));
    // The server's level has to settle before the expected text is built from it. Should the pill
    // lift the general from 1 to 5, the text waited for is "Lv.5".
    ASSERT_TRUE(run.pumpUntil([&] { return levelOn(*dev, 1) > before; })) << "the server levels the general";
    const std::string shown = "Lv." + std::to_string(levelOn(*dev, 1));
    // The label runs up through the levels in between, so the final text is polled, with a longer
    // limit of 2400 frames. It is searched for within the label, which holds the name as well.
    EXPECT_TRUE(run.pumpUntil([&] {
        auto* name = dynamic_cast<engine::Text*>(
            levelUp->getChildByName("mainPanel/topPanel/infoPanel/nameLVLab"));
        return name && name->getString().find(shown) != std::string::npos;
    }, 2400)) << "the dialog runs up to " << shown;
    // The one pill that was given is used up, so the level came from it.
    EXPECT_EQ(dev->item(3402), 0);
    run.stage.render("EquipHeroUpPanel-fed");
}
