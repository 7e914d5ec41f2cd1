// The barracks screen's build tab: the viewed building's own level row in
// the building widget, the buttons the tutorial presses, and the upgrade
// speed-up it sends for that building.
#include "modules/barrack/panel/BarrackBuildPanel.h"

#include <gtest/gtest.h>

#include "BarrackFixture.h"
#include "engine/ui/Button.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using engine::Value;

struct BarrackBuildPanelTest : BarrackFixture {};

TEST_F(BarrackBuildPanelTest, TheSecondBarracksUpgradesItselfFromItsBuildTab) {
    BarrackBuildPanelTest& screen = *this;
    screen.start();
    screen.login({buildingRecord(1, 1, 9), buildingRecord(9, 2, 5), buildingRecord(9, 3, 3)});
    screen.openBarrack(9, 3);
    game::BarrackBuildPanel& build = *screen.barrackView().getBarrackBuildPanel();
    ASSERT_TRUE(build.isVisible());
    auto* name = dynamic_cast<engine::Text*>(
        build.getBuilding()->getSkin()->getChildByName("topPanel/nameTxt"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), screen.game->services()
                                     .configData()
                                     .getInfoFindByTwoKey("BuildFunctionConfig", "type", Value(9),
                                                          "lv", Value(3))
                                     .getText("name"));
    EXPECT_NE(build.getStoredWidget("upBtn"), nullptr) << "the tutorial's upgrade button";
    screen.stage.render("BarrackBuildPanel-level-3");

    build.onQuickReq(1, 45, Value(), 0);
    EXPECT_EQ(screen.sent(280004),
              (std::vector<std::string>{R"({"buildingType":9,"index":3,"useType":1})"}));
}

// The build tab's black backdrop fills the body under the tab strip: above
// the captioned tabs the frame shows as it does on the other tabs.
TEST_F(BarrackBuildPanelTest, TheBlackBackdropStaysUnderTheTabStrip) {
    BarrackBuildPanelTest& screen = *this;
    screen.start();
    screen.login({buildingRecord(1, 1, 9), buildingRecord(9, 2, 5)});
    screen.openBarrack(9, 2);
    ASSERT_TRUE(screen.barrackView().getBarrackBuildPanel()->isVisible());
    engine::Node* black = screen.frame().getChildByName("UIPanelBg/bgImg5");
    ASSERT_NE(black, nullptr);
    ASSERT_TRUE(black->isVisible());
    for (int tab = 1; tab <= 3; ++tab) {
        SCOPED_TRACE(tab);
        auto* button =
            dynamic_cast<engine::Button*>(screen.frame().getStoredWidget("tabBtn" + std::to_string(tab)));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->getTitleText().empty());
        EXPECT_LE(testsupport::worldBox(*black).getMaxY(), testsupport::worldBox(*button).getMinY() + 0.5);
    }
    screen.stage.render("BarrackBuildPanel-under-the-tabs");
}

}  // namespace
}  // namespace entrytest
