// The barracks against the development server: a tap on the barracks in the
// city opens its screen, ten archers are recruited with the slider and paid
// for, their line runs in the queue tab and is finished with gold, and the soldiers
// arrive in the soldier store and the city.
#include <gtest/gtest.h>

#include <map>

#include "ClientRun.h"
#include "component/ComponentUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/barrack/panel/BarrackPanel.h"
#include "modules/barrack/panel/BarrackProductPanel.h"
#include "modules/barrack/panel/RecruitingPanel.h"
#include "modules/barrack/view/BarrackView.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

constexpr int64_t ARCHER = 401;
// ArmProductConfig's price of one archer: iron, wood, stone and food.
const std::map<int, int64_t> ARCHER_COST = {{202, 360}, {203, 360}, {204, 320}, {205, 80}};

// A finger's short press on the middle of the widget.
void tapOn(ClientRun& run, engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size& size = node->getContentSize();
    run.stage.director.getTouchDispatcher().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

TEST(EntryToCityTest, ArchersRecruitedInTheBarracks) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    game::BarrackView* opened = openTheArchersRecruitDialog(run);
    ASSERT_NE(opened, nullptr) << "the city's tap opens the barracks and their archers' dialog";
    game::BarrackView& view = *opened;
    game::BarrackProductPanel& dialog = *view.getBarrackProductPanel();
    // 5000 iron pay for 13 archers of 360; three steps down make ten.
    ASSERT_EQ(dialog.getCount(), 13);
    for (int i = 0; i < 3; ++i) {
        tapOn(run, find(dialog.child("mainPanel/moveBtnContainer"), "minusBtn"));
        run.stepSeconds(0.25);
    }
    ASSERT_EQ(dialog.getCount(), 10);
    std::map<int, int64_t> before;
    for (const auto& [resource, each] : ARCHER_COST) before[resource] = role->attr(resource);
    press(dynamic_cast<engine::Widget*>(dialog.getStoredWidget("sureBtn")));

    game::RecruitingPanel& queue = *view.getRecruitingPanel();
    ASSERT_TRUE(run.pumpUntil([&] { return queue.isVisible() && queue.getStoredWidget("quickBtn1"); }))
        << "280006 was accepted and its line is in the queue tab";
    EXPECT_FALSE(role->state<testsupport::DevCity>().building(9, 2)->orders.empty());
    auto* roleStore = dynamic_cast<game::RoleAccess*>(run.boot->game()->getProxy("Role"));
    ASSERT_NE(roleStore, nullptr);
    for (const auto& [resource, each] : ARCHER_COST) {
        SCOPED_TRACE(resource);
        EXPECT_EQ(role->attr(resource), before[resource] - 10 * each) << "the order paid for ten";
        EXPECT_TRUE(run.pumpUntil([&] { return roleStore->getRoleAttrValue(resource) == role->attr(resource); }))
            << "and the client holds what is left";
    }
    auto* soldiers =
        dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    const int64_t archersBefore = soldiers->getSoldierCountById(ARCHER);
    // The tutorial's press pays the rest of the line in gold at once.
    queue.onQuickBtn(dynamic_cast<engine::Widget*>(queue.getStoredWidget("quickBtn1")), true);
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getSoldierCountById(ARCHER) == archersBefore + 10; }))
        << "280009 finished the line and 20007 brought the archers";
    EXPECT_EQ(role->soldier(ARCHER), archersBefore + 10);
    EXPECT_TRUE(role->state<testsupport::DevCity>().building(9, 2)->orders.empty());

    // Back in the city, the new archers stand among the soldiers there.
    press(dynamic_cast<engine::Widget*>(view.getBarrackPanel()->getCloseBtn()));
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("BarrackModule"); }));
    run.stepSeconds(2);
    run.stage.render("city-barracks");
}

}  // namespace
