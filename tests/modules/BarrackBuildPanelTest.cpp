// The barracks screen's build tab: the viewed building's own level row in
// the building widget, the buttons the tutorial presses, and the upgrade
// speed-up it sends for that building.
#include "modules/barrack/panel/BarrackBuildPanel.h"

#include <gtest/gtest.h>

#include "BarrackFixture.h"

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

}  // namespace
}  // namespace entrytest
