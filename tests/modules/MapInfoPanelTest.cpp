// The world map's information bar: the coordinate keypad and its refusals,
// the arrow towards the own city, the crusade-energy box and the buttons
// that centre the map.
#include "modules/map/panel/MapInfoPanel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MapScreenFixture.h"
#include "engine/scene/Director.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/map/MapDef.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

namespace P = game::PlayerPowerDefine;
using game::MapInfoPanel;

// The fixture puts the player's city on tile (40,60) with 12 crusade energy and leaves the map
// open, so each test starts from the same panel state. The tests drive the panel either through
// button paths, with press() and keys(), or by handing setWayDir() a map centre directly. What
// comes out is read from labels, from node visibility and from the goto and show calls and toasts
// the fixture records. Those records pile up within a test, so a test that compares them case by
// case clears them first.
struct MapInfoPanelTest : MapScreenFixture {
    MapInfoPanelTest() {
        start();
        login(40, 60, {{P::POWER_crusadeEnergy, 12}});
        openMap();
    }
    MapInfoPanel& info() { return panel<MapInfoPanel>(); }
    // Taps past the button lock.
    void press(const std::string& path) {
        // Without the half second a second tap in a row would fall inside the button lock and do
        // nothing.
        step(0.5);
        tap(info().getChildByName(path));
    }
    void keys(const std::string& typed) {
        // The key buttons are named by their character, so a string may mix digits with C, which
        // clears, and E, which closes the keypad.
        for (char key : typed) press(std::string("mainPanel/numBgPanel/numInputPanel/numBtn") + key);
    }
    // The centre point that puts the own city `by` map points away.
    static engine::Vec2 centreAway(const engine::Vec2& by) {
        // The centre is the city's point minus by, so the vector from the centre to the city is by
        // itself: {0, 501} puts the city 501 points above the centre.
        return game::MapDef::worldTileToScreen(40, 60) - by;
    }
};

TEST_F(MapInfoPanelTest, TheKeypadTypesAtMostThreeDigits) {
    EXPECT_EQ(label(info(), "mainPanel/xTxt"), "40") << "the coordinates start on the own city";
    EXPECT_EQ(label(info(), "mainPanel/yTxt"), "60");
    struct Case {
        const char* keys;
        const char* shown;
    };
    // The cases run on one panel and build on each other. The fourth digit of 5307 is dropped, the
    // 0 of 05 does not stay in front of the 5, and each opening starts a new number instead of
    // adding to the last. CE empties the 5 left by the case before it, while C after 42 still
    // leaves 42 once E closes the keypad.
    const Case cases[] = {
        {"5307E", "530"}, {"05E", "5"}, {"CE", ""}, {"42CE", "42"}, {"9E", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        press("mainPanel/xTouchPanel");
        EXPECT_TRUE(shown(info(), "mainPanel/numBgPanel"));
        keys(c.keys);
        EXPECT_FALSE(shown(info(), "mainPanel/numBgPanel"));
        EXPECT_EQ(label(info(), "mainPanel/xTxt"), c.shown);
    }
    press("mainPanel/yTouchPanel");
    // One keypad serves both coordinates and is moved when it opens for y.
    EXPECT_EQ(info().getChildByName("mainPanel/numBgPanel/numInputPanel")->getPositionX(),
              MapInfoPanel::KEYPAD_X_FOR_Y);
    keys("7");
    // This taps the panel behind the keys, with no E pressed; the 7 typed so far is kept.
    press("mainPanel/numBgPanel");
    EXPECT_FALSE(shown(info(), "mainPanel/numBgPanel")) << "a tap beside the keypad closes it";
    EXPECT_EQ(label(info(), "mainPanel/yTxt"), "7");
    // The 9 comes from the last case of the loop above, so a new last case changes this line too.
    EXPECT_EQ(label(info(), "mainPanel/xTxt"), "9") << "the other coordinate is left alone";
}

TEST_F(MapInfoPanelTest, GoCentresOnTheTypedTileAndRefusesOneOffTheMap) {
    struct Case {
        const char* x;
        const char* y;
        std::vector<std::string> gotos;
        bool toast;
    };
    // 599 is the last column accepted and 600 the first refused. A refusal shows a toast and sends
    // no goto, and an empty coordinate is passed on without a refusal, noted as a dash.
    const Case cases[] = {
        {"12", "7", {"goto 12,7"}, false},
        {"599", "0", {"goto 599,0"}, false},
        {"600", "7", {}, true},
        {"12", "999", {}, true},
        {"", "7", {"goto -,7"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + "," + c.y);
        // Calls and toasts are compared as whole lists, so what an earlier case left behind would
        // fail the next one.
        calls.clear();
        toasts.clear();
        for (auto [touch, digits] : {std::pair{"mainPanel/xTouchPanel", c.x}, {"mainPanel/yTouchPanel", c.y}}) {
            press(touch);
            // The leading C matters for the empty x: it types CE, which leaves the field blank,
            // where the 12 of the case before would otherwise be at hand.
            keys(std::string("C") + digits + "E");
        }
        press("mainPanel/goBtn");
        EXPECT_EQ(callsOf("goto"), c.gotos);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{"主公，已经到达世界的尽头了"}
                                  : std::vector<std::string>{});
    }
    calls.clear();
    // The fields still hold the last case's blank and 7, yet this button goes to the own city's
    // tile.
    press("mainPanel/posBtn");
    EXPECT_EQ(callsOf("goto"), std::vector<std::string>{"goto 40,60"});
}

TEST_F(MapInfoPanelTest, TheArrowShowsOnlyBeyondFiveHundredPointsAndReadsUpright) {
    engine::Node* arrow = info().getChildByName("mainPanel/dirImg");
    engine::Node* len = info().getChildByName("mainPanel/dirImg/lenTxt");
    // setWayDir() drops calls that come within 0.1 s of the last one, so each call meant to count
    // has a step of 0.2 s before it.
    step(0.2);
    info().setWayDir(centreAway({0, 400}));
    EXPECT_FALSE(arrow->isVisible());
    step(0.2);
    info().setWayDir(centreAway({0, 501}));
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(len->isVisible());
    EXPECT_EQ(label(info(), "mainPanel/dirImg/lenTxt"), "501米");
    EXPECT_DOUBLE_EQ(arrow->getRotation(), -90) << "pointing up";
    // 400 points would hide the arrow, so its staying visible shows that the call was dropped and
    // not merely drawn late.
    info().setWayDir(centreAway({0, 400}));
    EXPECT_TRUE(arrow->isVisible()) << "a second call within 0.1 s is dropped";
    step(0.2);
    info().setWayDir(centreAway({0, 500}));
    EXPECT_FALSE(arrow->isVisible()) << "exactly 500 points is not beyond";
    EXPECT_FALSE(len->isVisible());

    step(0.2);
    info().setWayDir(centreAway({-800, 0}));
    // Pointing left may come out as 180 or -180, which look the same, so only the size of the
    // angle is compared.
    EXPECT_DOUBLE_EQ(std::abs(arrow->getRotation()), 180);
    // The label is a child of the arrow and turns with it; its own half turn cancels the arrow's.
    EXPECT_DOUBLE_EQ(len->getRotation(), 180) << "turned to read upright";
    const double s = framework::NodeUtils::getAdaptiveScale();
    const engine::Vec2 world = arrow->getParent()->convertToWorldSpace(arrow->getPosition());
    EXPECT_NEAR(world.x, 100 * s - 50, 1e-6) << "on the frame's left edge";
    // The expected height is 160 + 325 = 485, the middle of the frame's side, since the city lies
    // straight to the left.
    EXPECT_NEAR(world.y, 160 + 650 / 2.0, 1e-6);
    step(0.2);
    // Ten points up over 800 to the right tilts the arrow by less than one degree, and a label on
    // an arrow pointing right needs no half turn.
    info().setWayDir(centreAway({800, 10}));
    EXPECT_DOUBLE_EQ(len->getRotation(), 0);
}

// The HUD's prosperity display stays clear of the keypad, open for either
// coordinate, and of the arrow towards the city with its distance, wherever
// round the screen the arrow stands.
TEST_F(MapInfoPanelTest, TheKeypadAndTheArrowStandClearOfTheHudsProsperity) {
    open("ToolbarModule");
    openMap();
    auto* toolbar = dynamic_cast<game::ToolbarModule*>(state()->getModule("ToolbarModule"));
    ASSERT_NE(toolbar, nullptr);
    game::ToolbarPanel& hud = *toolbar->getToolbarView()->getToolbarPanel();
    ASSERT_TRUE(hud.getChildByName("funcPanel4")->isVisible());
    step(1);
    // The boxes are measured once, after a second for the screen to settle, and serve for every
    // check below.
    std::vector<engine::Rect> prosperity;
    for (const char* path : {"funcPanel4/booBgImg", "funcPanel4/curBoom", "funcPanel4/maxBoom"})
        prosperity.push_back(testsupport::worldBox(*hud.getChildByName(path)));
    auto clear = [&](engine::Node& node) {
        const engine::Rect box = testsupport::worldBox(node);
        // The first part that is not apart from the node is returned as it is, so the failure
        // message tells which overlap was found.
        for (const engine::Rect& part : prosperity)
            if (auto apart = testsupport::apart(part, box); !apart) return apart;
        return ::testing::AssertionSuccess();
    };

    engine::Node* keypad = info().getChildByName("mainPanel/numBgPanel/numInputPanel");
    for (const auto& [coordinate, frame] :
         {std::pair{"mainPanel/xTouchPanel", "x"}, std::pair{"mainPanel/yTouchPanel", "y"}}) {
        SCOPED_TRACE(coordinate);
        press(coordinate);
        ASSERT_TRUE(shown(info(), "mainPanel/numBgPanel"));
        EXPECT_TRUE(clear(*keypad));
        stage.render(std::string("MapInfoPanel-keypad-") + frame + "-beside-prosperity");
        // E closes the keypad again, so the next pass opens it afresh for the other coordinate.
        keys("E");
    }

    engine::Node* arrow = info().getChildByName("mainPanel/dirImg");
    auto* distance = info().child<engine::Text>("mainPanel/dirImg/lenTxt");
    // Steps of 5 degrees give 72 directions round the screen.
    for (int degrees = 0; degrees < 360; degrees += 5) {
        SCOPED_TRACE(degrees);
        const double radians = degrees * 3.14159265358979323846 / 180;
        // Without this step the call would be dropped, and the checks would measure the arrow of
        // the previous direction again.
        step(0.2);
        // A distance of 123456 is far beyond the 500 points that show the arrow, and its six
        // digits make the label wide.
        info().setWayDir(centreAway({123456 * std::cos(radians), 123456 * std::sin(radians)}));
        ASSERT_TRUE(arrow->isVisible());
        EXPECT_TRUE(clear(*arrow));
        EXPECT_TRUE(clear(*distance)) << distance->getString();
        if (degrees == 185) stage.render("MapInfoPanel-arrow-beside-prosperity");
    }
}

TEST_F(MapInfoPanelTest, TheCrusadeEnergyBoxFillsToTen) {
    struct Case {
        int64_t energy;
        engine::Color3B colour;
        double fill;
    };
    // The bar is measured against 10 and stops at full: 12 gives 100, 5 gives 50. The number
    // beside it is not capped and reads 12. Only the zero case is red.
    const Case cases[] = {
        {12, framework::ColorUtils::wordGreenColor, 100},
        {5, framework::ColorUtils::wordGreenColor, 50},
        {0, framework::ColorUtils::wordRedColor, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        login(40, 60, {{P::POWER_crusadeEnergy, c.energy}, {P::POWER_tael, 1500}, {P::POWER_tael_Capacity, 3000}});
        // The panel is told of the new attributes directly, so the labels can be read without a
        // step.
        info().onRoleInfoUpdateResp();
        EXPECT_EQ(label(info(), "mainPanel/resPanel/res6/curNumber"), std::to_string(c.energy));
        EXPECT_EQ(label(info(), "mainPanel/resPanel/res6/maxNumber"), "/10");
        const engine::Color4B colour = info().child<engine::Text>("mainPanel/resPanel/res6/curNumber")->getTextColor();
        EXPECT_EQ(colour.r, c.colour.r);
        EXPECT_EQ(colour.g, c.colour.g);
        EXPECT_DOUBLE_EQ(bar(info(), "mainPanel/resPanel/res6/barBG/bar"), c.fill);
    }
    // 1500 is shown shortened to two decimals, and against a capacity of 3000 it fills half the
    // bar.
    EXPECT_EQ(label(info(), "mainPanel/resPanel/res1/number"), "1.50K");
    EXPECT_DOUBLE_EQ(bar(info(), "mainPanel/resPanel/res1/barBG/bar"), 50);
    stage.render("MapInfoPanel-bar");
}

TEST_F(MapInfoPanelTest, ButtonsOpenBookmarksAndToggleTheMiniMap) {
    press("mainPanel/socialBtn");
    EXPECT_EQ(callsOf("show"),
              std::vector<std::string>{R"(show FriendModule {"panelName":"CollectionPanel"})"});
    // The same button opens and closes the mini map, so the second press has to come after the
    // button lock, which press() waits out.
    press("mapBtn");
    EXPECT_TRUE(panel<game::MiniMapPanel>().isVisible());
    press("mapBtn");
    EXPECT_FALSE(panel<game::MiniMapPanel>().isVisible());
    press("searchBtn");
    EXPECT_TRUE(panel<game::MapSearchPanel>().isVisible());
}

}  // namespace
}  // namespace entrytest
