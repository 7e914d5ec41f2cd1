// A counsellor and an ordnance part against the development server: the role,
// raised to the level that opens the first ordnance slots, fills the troop
// screen with its best-fight line-up; its ordnance button leads to the
// ordnance screen and its warehouse, where the role's pieces compound a part
// that is then worn, and the troop screen shows a higher fight value; its
// counsellor seat opens the counsellor screen, whose go button posts a
// counsellor there, which raises the value again, and saving the team stands
// that counsellor in it on the server.
#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "game/Game.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/ConsigliereAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamPanel.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/devserver/DevCounsellors.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

constexpr int TROOP_BUTTON = 2;
constexpr int64_t SLOTS_OPEN_LEVEL = 21;  // the ordnance screen opens at 21, its first slots at 18
constexpr int64_t COMPOUNDED_PIECE = 131;  // two held and the universal piece make its three
constexpr int64_t COMPOUNDED_PART = 2401;

game::UITeamMiPanel* setUp(ClientRun& run) {
    auto* team = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
    return team ? team->getTeamView()->getTeamSetPanel()->getSetUp() : nullptr;
}

// The troop screen, its open slots filled with the best-fight line-up.
bool openTroops(ClientRun& run) {
    press(dynamic_cast<engine::Widget*>(toolbarOf(run)->getStoredWidget("btnItem" + std::to_string(TROOP_BUTTON))));
    if (!run.pumpUntil([&] {
            game::UITeamMiPanel* shown = setUp(run);
            return shown && shown->isVisible();
        }))
        return false;
    run.stepSeconds(1);
    press(setUp(run)->getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    return true;
}

framework::BasicPanel* shownPanel(ClientRun& run, const char* moduleName, const char* panelName) {
    framework::BasicModule* module = run.state()->getModule(moduleName);
    framework::BasicPanel* panel = module && run.state()->isModuleShow(moduleName) ? module->getPanel(panelName) : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
}

// The warehouse cell whose record's part or piece has that type id.
engine::Widget* warehouseCell(framework::BasicPanel& tab, const char* field, int64_t typeId) {
    for (const auto& row : tab.child<engine::ListView>("listView")->getItems()) {
        if (!row->isVisible()) continue;
        for (const char* name : {"Button_cell1", "Button_cell2"}) {
            auto* cell = dynamic_cast<engine::Widget*>(row->getChildByName(name));
            if (cell && cell->isVisible() && cell->getProperty("record")[field]["typeid"].asInt() == typeId) return cell;
        }
    }
    return nullptr;
}

// A pop-up's button over the warehouse, once it shows.
engine::Widget* popupButton(ClientRun& run, framework::BasicPanel& tab, const char* name) {
    engine::Widget* button = nullptr;
    run.pumpUntil([&] { return (button = dynamic_cast<engine::Widget*>(find(tab.getParent(), name))) != nullptr; });
    return button;
}

}  // namespace

TEST(EntryToCityTest, CounsellorAndOrdnanceRaiseTheFight) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* dev = run.server.role("dev");
    ASSERT_NE(dev, nullptr);
    dev->setAttr(game::PlayerPowerDefine::POWER_level, SLOTS_OPEN_LEVEL);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && toolbarOf(run); }, 3600));
    auto* parts = dynamic_cast<game::PartsAccess*>(run.boot->game()->getProxy("Parts"));
    ASSERT_NE(parts, nullptr);

    ASSERT_TRUE(openTroops(run)) << "the HUD's troop button opens the troop screen";
    const double bare = setUp(run)->getCurrFight();
    ASSERT_GT(bare, 0) << "both lines of soldiers stand in the open slots";

    // The ordnance button, the warehouse button, then the pieces tab.
    press(setUp(run)->getChildByName("DownPanel/PeijianBtn"));
    framework::BasicPanel* ordnance = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (ordnance = shownPanel(run, "PartsModule", "PartsMainPanel")); }));
    run.stepSeconds(1);
    press(ordnance->child("Button_warehouse"));
    framework::BasicPanel* warehouse = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (warehouse = shownPanel(run, "PartsWarehouseModule", "PartsWarehousePanel")); }));
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(warehouse->getStoredWidget("tabBtn2")));
    framework::BasicPanel* pieces = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (pieces = shownPanel(run, "PartsWarehouseModule", "PWPiecePanel")); }));
    run.stepSeconds(0.5);
    press(warehouseCell(*pieces, "piece", COMPOUNDED_PIECE));
    press(popupButton(run, *pieces, "compoundBtn"));
    auto held = [&](int64_t position) {
        for (const Value& part : parts->getAllData().items())
            if (part["typeid"].asInt() == COMPOUNDED_PART && part["position"].asInt() == position) return true;
        return false;
    };
    ASSERT_TRUE(run.pumpUntil([&] { return held(0); })) << "130102 compounded the part into the warehouse";
    run.stepSeconds(0.5);

    // The parts tab shows it; its pop-up wears it.
    press(dynamic_cast<engine::Widget*>(warehouse->getStoredWidget("tabBtn1")));
    framework::BasicPanel* stored = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (stored = shownPanel(run, "PartsWarehouseModule", "PWPartsPanel")); }));
    run.stepSeconds(0.5);
    press(warehouseCell(*stored, "parts", COMPOUNDED_PART));
    press(popupButton(run, *stored, "equipBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return held(1); })) << "130104 wore it";
    run.stepSeconds(0.5);
    run.stage.render("PartsWarehousePanel-worn");
    warehouse->onClosePanelHandler();
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "PartsModule", "PartsMainPanel"); }))
        << "closing the warehouse shows the ordnance screen again";
    ordnance->onClosePanelHandler();
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("PartsModule"); }));
    auto* team = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
    press(dynamic_cast<engine::Widget*>(team->getTeamView()->getTeamPanel()->getCloseBtn()));
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("TeamModule"); }));

    ASSERT_TRUE(openTroops(run));
    const double worn = setUp(run)->getCurrFight();
    EXPECT_GT(worn, bare) << "the archers' part raises their stack";

    // The empty counsellor seat opens the counsellor screen to choose; its
    // first counsellor's go button posts it.
    press(setUp(run)->getChildByName("movePanel/consuImg"));
    framework::BasicPanel* counsellors = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (counsellors = shownPanel(run, "ConsigliereModule", "ConsiglierePanel")); }));
    run.stepSeconds(1);
    press(counsellors->child<engine::ListView>("listView")->getItem(0));
    framework::BasicPanel* card = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (card = shownPanel(run, "ConsigliereModule", "ConsigliereInfoPanel")); }));
    run.stepSeconds(0.5);
    press(card->child("Panel_1/goBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("ConsigliereModule"); }));
    const int64_t posted = setUp(run)->getConsuId();
    ASSERT_GT(posted, 0) << "the chosen counsellor takes the seat";
    EXPECT_GT(setUp(run)->getCurrFight(), worn) << "and enters every stack's value";
    run.stage.render("city-troops-counsellor");

    press(setUp(run)->getChildByName("DownPanel/protectBtn"));
    auto& devCounsellors = dev->state<testsupport::DevCounsellors>();
    ASSERT_TRUE(run.pumpUntil([&] { return devCounsellors.fightnum(posted) == 1; }))
        << "70001 stood the counsellor in the saved team";
    auto* store = dynamic_cast<game::ConsigliereAccess*>(run.boot->game()->getProxy("Consigliere"));
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(run.pumpUntil([&] { return store->getConsuById(posted)["fightnum"].asInt() == 1; }))
        << "and the change push told the client";
}
