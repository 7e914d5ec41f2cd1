// The troops against the development server: a new role's two lines of
// soldiers stand in the city, a tap on one opens its popup, and the march
// queue offers the idle marches of a role with no team out.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "component/ComponentUtils.h"
#include "component/SceneMap.h"
#include "engine/ui/Widget.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/mainScene/panel/MainScenePanel.h"

namespace {

using namespace entrytest;

engine::Node* soldierIn(game::MainScenePanel& city, int type) {
    return find(find(city.getSceneMap()->getRootNode(), "soldierPanel"),
                "soldier" + std::to_string(type));
}

TEST(EntryToCityTest, SoldiersStandInTheCity) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(soldiers->getSoldierCountById(101), 120) << "the role data's soldier list";
    EXPECT_EQ(soldiers->getBadSoldiersList().size(), 1u);

    auto* city = dynamic_cast<game::MainScenePanel*>(cityPanel(run, "MainScenePanel"));
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(run.pumpUntil([&] {
        engine::Node* archers = soldierIn(*city, 401);
        return archers && archers->isVisible();
    }));
    EXPECT_TRUE(soldierIn(*city, 101)->isVisible());
    EXPECT_FALSE(soldierIn(*city, 201)->isVisible()) << "no cavalry owned";

    // The map's tap test hands the tapped soldier to the city.
    engine::Node* archers = soldierIn(*city, 401);
    auto* area = dynamic_cast<engine::Widget*>(archers->getChildByName("touchPanel"));
    engine::Callback tapped = city->getSceneMap()->getTouchCallback(area);
    ASSERT_TRUE(tapped);
    tapped(engine::Value::list({engine::Value(static_cast<const engine::Ref*>(archers))}));
    engine::Node* top = run.state()->getLayer("uiTopLayer");
    ASSERT_TRUE(run.pumpUntil([&] { return showsText(top, "弓兵") && showsText(top, "*80"); }))
        << "the archers' popup with their count";
    // Past the scene loader's fade, so the frame shows the city under the popup.
    run.stepSeconds(1);
    run.stage.render("city-soldier-popup");

    EXPECT_EQ(idleMarchesInTheQueue(run), 3)
        << "the default team is home: every march of VIP 0 is idle";
}

}  // namespace
