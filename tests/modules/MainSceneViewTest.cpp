// The city's view: building changes that arrive while a full-screen panel
// covers the city wait in arrival order and are drawn when it shows again.
#include "modules/mainScene/view/MainSceneView.h"

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "engine/ui/Text.h"
#include "modules/mainScene/panel/BuildingCreatePanel.h"
#include "modules/mainScene/panel/BuildingUpPanel.h"

namespace entrytest {
namespace {

struct MainSceneViewTest : CityFixture {
    std::string levelOf(int id) {
        auto* label = dynamic_cast<engine::Text*>(
            part(panel().getBuildingWidget(id), "infoPanel/namePanel/lvTxt"));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(MainSceneViewTest, ChangesWhileCoveredAreKeptWithRepeatsAndDrawnOnTheNextShow) {
    login({buildingRecord(1, 1, 1), buildingRecord(9, 2, 1)});
    ASSERT_EQ(levelOf(2), "1");
    view().showFullScreenPanel();
    // Three changes to the same barracks are made while the city is covered. Each must leave its
    // own entry; merging them would give a list of one.
    for (int64_t level : {2, 3, 4}) {
        Value barracks = buildings().getBuildingInfo(9, 2);
        barracks.set("level", level);
        buildings().updateBuildingInfo(barracks, false);
    }
    ASSERT_EQ(view().getHideUpdateBuildList().size(), 3u);
    // An entry names the building but not its level. The later redraw therefore has to read the
    // level from the building data, which is 4 by then, whichever entry it handles.
    EXPECT_EQ(view().getHideUpdateBuildList()[2].toJson(),
              R"({"buildingIndex":2,"buildingType":9})");
    view().hideFullScreenPanel();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(levelOf(2), "4");
    // The list must be emptied once drawn, or the next show would repeat old changes.
    EXPECT_TRUE(view().getHideUpdateBuildList().empty());
}

TEST_F(MainSceneViewTest, ACoveringPanelHidesTheHudAndItsEndBringsItBack) {
    // The toolbar is registered before login and opened after it, so that it is a live module
    // whose root node the view can hide.
    addModule("ToolbarModule");
    login({buildingRecord(1, 1, 1)});
    open("ToolbarModule");
    framework::BasicModule* toolbar = state()->getModule("ToolbarModule");
    ASSERT_NE(toolbar, nullptr);
    view().showFullScreenPanel();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(toolbar->getRootNode()->isVisible());
    view().hideFullScreenPanel();
    EXPECT_TRUE(toolbar->getRootNode()->isVisible());
}

TEST_F(MainSceneViewTest, ATapOpensTheUpgradeOrCreateListOverTheCity) {
    login({buildingRecord(1, 1, 10)});
    panel().getBuildingWidget(1)->getProperty("touchCallback").asFunction()(Value());
    auto* up = dynamic_cast<game::BuildingUpPanel*>(view().getPanel("BuildingUpPanel"));
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->isVisible());
    EXPECT_FALSE(panel().isVisible());
    // The panel is closed through its own handler, not through the view, so this also proves that
    // its closing reaches the view and uncovers the city.
    up->onClosePanelHandler();
    EXPECT_TRUE(panel().isVisible());

    panel().getFieldWidget(9)->getProperty("touchCallback").asFunction()(Value());
    auto* create = dynamic_cast<game::BuildingCreatePanel*>(view().getPanel("BuildingCreatePanel"));
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->isVisible());
    // The site number has to travel from the tapped widget to the panel, which needs it to know
    // where to build.
    EXPECT_EQ(create->getSiteIndex(), 9);
    EXPECT_FALSE(panel().isVisible());
    create->onClosePanelHandler();
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(MainSceneViewTest, ResourceItemRepliesToastOnlyOverTheUpgradePanel) {
    login({buildingRecord(1, 1, 3)});
    const std::string used = "资源道具使用成功！", bought = "资源道具购买并使用成功！";
    // Both replies are successes, but no upgrade panel is open, so they must pass without a toast.
    reply(9, 90001, Value::map({{"rs", 0}}));
    reply(10, 100007, Value::map({{"rs", 0}}));
    EXPECT_FALSE(toastShown(used));
    EXPECT_FALSE(toastShown(bought));
    // The building is chosen before the panel is shown directly, since no tap has done it here.
    buildings().setBuildingPos(1, 1);
    view().getPanel("BuildingUpPanel")->show();
    step(1);
    // A result other than 0 is a refusal, so the success text must not appear even though the
    // panel is open now.
    reply(9, 90001, Value::map({{"rs", -2}}));
    EXPECT_FALSE(toastShown(used)) << "a refusal shows only its error text";
    reply(9, 90001, Value::map({{"rs", 0}}));
    EXPECT_TRUE(toastShown(used));
    // Gives the first toast time to go before the second reply.
    step(3);
    reply(10, 100007, Value::map({{"rs", 0}}));
    EXPECT_TRUE(toastShown(bought));
}

}  // namespace
}  // namespace entrytest
