// The mini map: the diamond's mapping of tiles and the three marks placed
// on each show.
#include "modules/map/panel/MiniMapPanel.h"

#include <gtest/gtest.h>

#include "MapScreenFixture.h"

namespace entrytest {
namespace {

using engine::Vec2;
using game::MiniMapPanel;

// The constructor stops at start(), because each test logs in with its own tiles and the mapping
// test needs neither a role nor the map.
struct MiniMapPanelTest : MapScreenFixture {
    MiniMapPanelTest() { start(); }
    MiniMapPanel& mini() { return panel<MiniMapPanel>(); }
    // Opens the panel through the information bar's button, so openMap() must come first; it can
    // be repeated after the panel was closed.
    void showMini() {
        step(0.5);
        tap(panel<game::MapInfoPanel>().getChildByName("mapBtn"));
        ASSERT_TRUE(mini().isVisible());
    }
    Vec2 at(const std::string& mark) { return mini().getChildByName("mainPanel/bgImg/" + mark)->getPosition(); }
};

TEST_F(MiniMapPanelTest, TilesMapOntoTheDiamond) {
    struct Case {
        double x, y;
        Vec2 offset;
    };
    // The offset is ((x - y) * 0.55, (x + y + 1) * 0.3). For (601,0) that is 601 * 0.55 = 330.55
    // and 602 * 0.3 = 180.6; for (601,601) the x parts cancel and 1203 * 0.3 = 360.9 remains.
    const Case cases[] = {
        {0, 0, {0, 0.3}},
        {601, 0, {330.55, 180.6}},
        {0, 601, {-330.55, 180.6}},
        {601, 601, {0, 360.9}},
    };
    const Vec2 origin{331, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const Vec2 p = game::miniMapPoint(origin, c.x, c.y);
        EXPECT_NEAR(p.x - origin.x, c.offset.x, 1e-9);
        EXPECT_NEAR(p.y - origin.y, c.offset.y, 1e-9);
    }
}

TEST_F(MiniMapPanelTest, TheMarksStandOnTheCityTheLeaderAndTheLastCentredTile) {
    login(601, 0, {}, {-1, -1});
    openMap();
    showMini();
    // The diamond's origin is the middle of the image's lower edge, hence half the width here and
    // y = 0 below.
    const double ox = mini().getChildByName("mainPanel/bgImg")->getContentSize().width / 2;
    EXPECT_NEAR(at("selfPosImg").x, ox + 330.55, 1e-9);
    EXPECT_NEAR(at("selfPosImg").y, 180.6, 1e-9);
    EXPECT_FALSE(shown(mini(), "mainPanel/bgImg/leaderPosImg")) << "no legion, no leader";
    EXPECT_EQ(at("curPosImg"), at("selfPosImg")) << "the map has not moved yet";

    tap(mini().getChildByName("mainPanel"));
    EXPECT_FALSE(mini().isVisible()) << "a tap beside the image closes it";
    // The second login replaces the role's tiles, and the marks follow at the next show.
    login(300, 300, {}, {200, 100});
    world().setLastMoveTile(100, 500);
    showMini();
    EXPECT_TRUE(shown(mini(), "mainPanel/bgImg/leaderPosImg"));
    EXPECT_EQ(at("leaderPosImg"), game::miniMapPoint({ox, 0}, 200, 100));
    EXPECT_EQ(at("curPosImg"), game::miniMapPoint({ox, 0}, 100, 500));
    EXPECT_EQ(at("selfPosImg"), game::miniMapPoint({ox, 0}, 300, 300));
    stage.render("MiniMapPanel");
    mini().hide();
    mini().setSelfPosition(10, 10);
    // The mark keeps the place of (300,300), 180.3 above the origin, instead of moving to (10,10).
    EXPECT_EQ(at("selfPosImg"), game::miniMapPoint({ox, 0}, 300, 300)) << "hidden, it does nothing";
}

}  // namespace
}  // namespace entrytest
