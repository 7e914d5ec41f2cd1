// The treasure hunts against the development server: a role of lord level 8
// opens the treasure screen from the toolbar, spends its free normal hunt on
// a spot, finds the item it won in the bag and, back on the normal tab, its
// own find in the ticker.
#include <gtest/gtest.h>

#include <map>

#include "ClientRun.h"
#include "component/TipLineLabel.h"
#include "component/UIGetProp.h"
#include "engine/ui/Layout.h"
#include "framework/module/BasicModule.h"
#include "game/Game.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "engine/ui/Text.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/treasure/core/RichTextAnimation.h"
#include "modules/treasure/panel/TreasurePanel.h"
#include "modules/treasure/TreasureModule.h"
#include "modules/treasure/panel/TreasureNorPanel.h"
#include "modules/treasure/view/TreasureView.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTreasure.h"
#include "support/devserver/DevWorld.h"

namespace {

using namespace entrytest;

// The attribute id that setAttr takes, not a level itself: the test sets attribute 110 to 8.
constexpr int LEVEL = 110;

// Gives null while the module is missing or the normal hunt's panel is hidden, so callers can poll
// it until the screen is up and ask it again after a change of tab.
game::TreasureHuntPanel* normalHunt(ClientRun& run) {
    auto* module = dynamic_cast<game::TreasureModule*>(run.state()->getModule("TreasureModule"));
    game::TreasureHuntPanel* panel = module ? module->getTreasureView()->getHuntPanel(1) : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
}

}  // namespace

TEST(EntryToCityTest, FreeTreasureHunt) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* dev = run.server.role("dev");
    ASSERT_NE(dev, nullptr);
    // The level changes on the server's role, so the client has to log in again through the
    // restart below before the toolbar is used.
    dev->setAttr(LEVEL, 8);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));

    press(toolbarOf(run)->child<engine::Widget>("funcPanel3/treasureBtn/btn"));
    ASSERT_TRUE(run.pumpUntil([&] { return normalHunt(run) != nullptr; }));
    run.stepSeconds(1);
    game::TreasureHuntPanel* panel = normalHunt(run);
    ASSERT_NE(panel, nullptr);
    auto* single = panel->child<engine::Widget>("downPanel/bgImg/getBtn");
    ASSERT_TRUE(single->getProperty("isFree").asBool()) << "a new role's free normal hunt";

    auto* items = dynamic_cast<game::ItemProxy*>(run.boot->game()->getProxy("Item"));
    auto* lottery = dynamic_cast<game::LotteryProxy*>(run.boot->game()->getProxy("Lottery"));
    ASSERT_NE(items, nullptr);
    ASSERT_NE(lottery, nullptr);
    // A copy, not a reference: the bag changes when the find arrives, and the check further down
    // needs the counts from before the hunt.
    const std::map<int64_t, int64_t> before = items->getItemNum();
    // The hunt takes two presses, first the button and then a spot on the board; the reward popup
    // is awaited only after the second.
    press(single);
    run.stepSeconds(0.5);
    press(panel->child<engine::Widget>("Image_2/item5"));
    ASSERT_TRUE(run.pumpUntil([&] {
        component::UIGetProp* popup = panel->getRewardPopup();
        return popup && popup->getLayer() && popup->getLayer()->isVisible();
    }));
    run.stepSeconds(1);
    EXPECT_EQ(lottery->getisFreeTanbao()[0]["times"].asInt(), 0) << "the free hunt is spent";

    // The server's history of the hunt holds the find; the bag has it.
    const engine::Value hunts = run.server.world().states().get<testsupport::DevTreasureHistories>().list(1);
    // Exactly one record shows that the two presses made one hunt, and it makes the read of entry
    // 0 below valid.
    ASSERT_EQ(hunts.size(), 1u);
    const engine::Value reward = hunts.at(0)["reward"];
    const int64_t found = reward["typeid"].asInt();
    const auto was = before.find(found);
    // An item the bag did not hold before has no entry in the copy and counts as zero. Winning 3
    // of a new item expects 0 + 3 = 3; with 2 already owned it expects 2 + 3 = 5.
    EXPECT_EQ(items->getItemNumByType(found), (was == before.end() ? 0 : was->second) + reward["num"].asInt());
    // The client's count is also held against the server's own, so both sides must agree on the
    // total.
    EXPECT_EQ(items->getItemNumByType(found), dev->item(static_cast<int>(found)));
    const int64_t count = reward["num"].asInt();

    // Confirmed, and the normal tab shown again: the ticker names the find.
    press(panel->getRewardPopup()->getChildByName("mainPanel/sureBtn"));
    run.stepSeconds(0.5);
    auto* module = dynamic_cast<game::TreasureModule*>(run.state()->getModule("TreasureModule"));
    game::TreasurePanel* frame = module->getTreasureView()->getTreasurePanel();
    // The test leaves the normal tab and comes back to it, and reads the ticker only after the
    // return.
    press(dynamic_cast<engine::Widget*>(frame->getStoredWidget("tabBtn2")));
    run.stepSeconds(0.5);
    press(dynamic_cast<engine::Widget*>(frame->getStoredWidget("tabBtn1")));
    const std::string item =
        run.boot->game()->services().configData().getConfigByPowerAndID(401, engine::Value(found))["name"].asText();
    // The ticker line in full: a role A that won 2 of item B gives "A获得B*2".
    const std::string expected = dev->name + "获得" + item + "*" + std::to_string(count);
    // Looks up the panel, ticker and label afresh on each poll and joins the label's text
    // segments, as one line is split over several of them. While something is not there it gives
    // an empty string, which can't equal the expected line.
    auto lineShown = [&] {
        game::TreasureHuntPanel* shown = normalHunt(run);
        game::RichTextAnimation* ticker = shown ? shown->getRichText() : nullptr;
        component::TipLineLabel* label = ticker ? ticker->getLabel(1) : nullptr;
        if (!label) return std::string();
        std::string text;
        for (const auto& child : label->getChildren())
            if (auto* segment = dynamic_cast<engine::Text*>(child.get())) text += segment->getString();
        return text;
    };
    EXPECT_TRUE(run.pumpUntil([&] { return lineShown() == expected; })) << lineShown() << " is not " << expected;
}
