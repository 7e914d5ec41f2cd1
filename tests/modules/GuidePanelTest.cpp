// The overlay's highlight over the real city: a help topic scrolls the city
// to the command centre and flies the circle onto its building.
#include "modules/guide/panel/GuidePanel.h"

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "game/manager/guide/GuideManager.h"
#include "modules/guide/GuideModule.h"
#include "modules/guide/view/GuideView.h"

namespace entrytest {
namespace {

// The shipped help topic whose first highlight is the command centre.
constexpr int COMMAND_CENTRE_TOPIC = 201;
constexpr const char* COMMAND_CENTRE = "buildingPanel1_1";

struct GuidePanelTest : CityFixture {
    GuidePanelTest() {
        setup.guides = [](game::Game& g) {
            return std::make_unique<game::GuideManager>(g, g.getMsgCenter(), g.moduleJumpManager());
        };
    }
    game::GuidePanel* guidePanel() {
        auto* module = dynamic_cast<game::GuideModule*>(state()->getModule("GuideModule"));
        return module ? module->getGuideView()->getGuidePanel() : nullptr;
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(GuidePanelTest, TheHighlightStandsOnTheCommandCentreOfTheCity) {
    login({buildingRecord(1, 1, 1)});
    dynamic_cast<game::GuideManager&>(*game->guides()).trigger(COMMAND_CENTRE_TOPIC, true);
    ASSERT_TRUE(pumpUntil([&] {
        game::GuidePanel* panel = guidePanel();
        engine::Node* area = panel ? panel->getChildByName("areaClickPanel") : nullptr;
        return area && area->isVisible() && !panel->isTouchBlocked();
    }));
    step(0.6);  // the ring's glow and the hand settle
    engine::Node* building = panel().getStoredWidget(COMMAND_CENTRE);
    ASSERT_NE(building, nullptr);
    engine::Node* circle = guidePanel()->getChildByName("areaClickPanel")->getChildByName("circleImg");
    ASSERT_NE(circle, nullptr);
    const engine::Vec2 ring = centreOf(circle), target = centreOf(building);
    EXPECT_NEAR(ring.x, target.x, 1);
    EXPECT_NEAR(ring.y, target.y, 1);
    const engine::Size window = stage.director.getWinSize();
    EXPECT_TRUE(target.x > 0 && target.x < window.width && target.y > 0 && target.y < window.height)
        << "the city scrolled to it";
    stage.render("GuidePanel-area-click");
}

}  // namespace
}  // namespace entrytest
