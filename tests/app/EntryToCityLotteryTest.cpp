// The equipment lottery against the development server: a new role's free
// draw goes out from the recruiting screen, the drawn item shows in the
// result view and arrives in the equipment store's storage, and the kind
// drawn from counts down to its next free draw.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ClientRun.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicModule.h"
#include "game/Game.h"
#include "game/manager/Services.h"
#include "game/proxy/EquipProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/lotteryEquip/panel/LotteryEquipPanel.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

// This is the key under which the role keeps its lord level, not a level: setAttr(LEVEL, 3) below
// makes the role level 3.
constexpr int LEVEL = 110;

// Null stands for a missing module, a missing panel and a hidden panel alike, so that a wait can
// poll this from the moment the module is asked for.
game::LotteryEquipPanel* lotteryPanel(ClientRun& run) {
    framework::BasicModule* module = run.state()->getModule("LotteryEquipModule");
    auto* panel = module ? dynamic_cast<game::LotteryEquipPanel*>(module->getPanel(game::LotteryEquipPanel::NAME))
                         : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
}


}  // namespace

TEST(EntryToCityTest, EquipmentDrawnIntoTheStore) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    // The lottery opens from lord level 3.
    testsupport::DevRole* dev = run.server.role("dev");
    ASSERT_NE(dev, nullptr);
    // The level changes on the server's role, and the restart makes the client log in again and
    // load it.
    dev->setAttr(LEVEL, 3);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    run.openModule("LotteryEquipModule");
    ASSERT_TRUE(run.pumpUntil([&] { return lotteryPanel(run) != nullptr; }));
    run.stepSeconds(1);
    game::LotteryEquipPanel* panel = lotteryPanel(run);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrType(), 2) << "a new role's highest free kind comes to the front";
    EXPECT_EQ(panel->getNormalPrice(), 0);

    auto* store = dynamic_cast<game::EquipProxy*>(run.boot->game()->getProxy("Equip"));
    auto* lottery = dynamic_cast<game::LotteryProxy*>(run.boot->game()->getProxy("Lottery"));
    ASSERT_NE(store, nullptr);
    ASSERT_NE(lottery, nullptr);
    // This must be a copy: the ids from before the draw are compared with the store's contents
    // after it.
    const std::map<std::string, engine::Value> before = store->getAllEquip();
    press(panel->child("downPanel/normalBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return panel->child("Image_130")->isVisible(); }));
    run.stepSeconds(1);

    ASSERT_EQ(store->getAllEquip().size(), before.size() + 1);
    engine::Value drawn;
    for (const auto& [id, item] : store->getAllEquip()) {
        // The size check above found one more item than before, so at least one id is absent from
        // the old map; that item is the draw.
        if (!before.count(id)) drawn = item;
    }
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn["position"].asInt(), 0) << "in the storage";
    EXPECT_GE(drawn["quality"].asInt(), 2) << "kind 2 draws quality 2 or 3";
    EXPECT_LE(drawn["quality"].asInt(), 3);
    // The expected name comes from the configuration row of the drawn type, because the draw's
    // outcome is not fixed.
    const game::ConfigRow row = run.boot->game()->services().configData().getConfigById(
        "WarriorsConfig", drawn["typeid"]);
    auto* name = panel->child<engine::Text>("Image_130/item5/attr");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), row.getText("name"));
    EXPECT_EQ(lottery->onGetUpdateTimeInfos(2)["freeTimes"].asInt(), 0);
    // The countdown has been running since the draw, so the bound is six hours less ten seconds:
    // 21600 - 10 = 21590.
    EXPECT_GT(lottery->getRemainTime(game::LotteryProxy::countdownKey(2)), 6 * 3600 - 10);
}
