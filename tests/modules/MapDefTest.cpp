// The world map's constants and its tile <-> point conversions, with the
// y + 1 of the way back and the playable diamond's bounds.
#include "modules/map/MapDef.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
namespace MapDef = game::MapDef;

// The map is 602 tiles wide and high: 162540 / 270 and 81270 / 135. The corner points leave one
// tile free on each side, such as 270 on the left and 162540 - 270 = 162270 on the right, so 600
// by 600 tiles are playable.
TEST(MapDefTest, TheConstantsFollowFromTheFloorAndTheMapScale) {
    EXPECT_DOUBLE_EQ(MapDef::tileWidth, 270);
    EXPECT_DOUBLE_EQ(MapDef::tileHeight, 135);
    EXPECT_DOUBLE_EQ(MapDef::mapSize.width, 162540);
    EXPECT_DOUBLE_EQ(MapDef::mapSize.height, 81270);
    EXPECT_EQ(MapDef::mapOrigin, Vec2(81270, 135));
    EXPECT_EQ(MapDef::mapTopPoint, Vec2(81270, 81135));
    EXPECT_EQ(MapDef::mapLeftPoint, Vec2(270, 40635));
    EXPECT_EQ(MapDef::mapRightPoint, Vec2(162270, 40635));
    EXPECT_EQ(game::MapRes::worldMapRes().bg, "bg/map/map_bg.webp");
    EXPECT_EQ(game::MapRes::worldMapRes().bg2, "bg/map/map-alpha.webp");
}

TEST(MapDefTest, ATileCentreConvertsBackOneTileHigherOnY) {
    struct Case {
        int x, y;
        Vec2 centre;
    };
    // A step in x goes right and up by half a tile, a step in y left and up. Tile 10,20 lies at
    // 81270 + (10 - 20) * 135 = 79920 across and 135 + (10 + 20 + 1) * 67.5 = 2227.5 up. The first
    // four cases are the corners of the playable area.
    for (const Case& c : {Case{0, 0, {81270, 202.5}}, Case{599, 599, {81270, 81067.5}},
                          Case{0, 599, {405, 40635}}, Case{599, 0, {162135, 40635}},
                          Case{10, 20, {79920, 2227.5}}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const Vec2 p = MapDef::worldTileToScreen(c.x, c.y);
        EXPECT_DOUBLE_EQ(p.x, c.centre.x);
        EXPECT_DOUBLE_EQ(p.y, c.centre.y);
        // The way back is not an exact inverse: the centre of tile 10,20 gives 10,21. Code that
        // goes from point to tile must allow for that extra 1 on y.
        EXPECT_EQ(MapDef::screenToWorldTile(p), (MapDef::Tile{c.x, c.y + 1}));
        // Anywhere strictly inside the tile's diamond gives the same answer.
        for (const Vec2& nudge : {Vec2{60, 0}, Vec2{-60, 0}, Vec2{0, 30}, Vec2{0, -30}})
            EXPECT_EQ(MapDef::screenToWorldTile(p + nudge), (MapDef::Tile{c.x, c.y + 1}));
    }
}

TEST(MapDefTest, OnlyPointsStrictlyInsideThePlayableDiamondAreInner) {
    struct Case {
        Vec2 point;
        bool inner;
    };
    const Vec2 corners[] = {MapDef::mapOrigin, MapDef::mapTopPoint, MapDef::mapLeftPoint,
                            MapDef::mapRightPoint};
    // The corners lie on the border and count as outside, so the test for the inner area has to be
    // strict.
    for (const Vec2& corner : corners) EXPECT_FALSE(MapDef::isInnerArea(corner));
    // One unit inwards from a corner is enough to be inside. The middle of the lower-left edge is
    // (40770, 20385), exactly on the line and so outside, and one unit right and up from it is
    // inside.
    for (const Case& c : {Case{MapDef::mapOrigin + Vec2(0, 1), true},
                          Case{MapDef::mapTopPoint - Vec2(0, 1), true},
                          Case{MapDef::mapLeftPoint + Vec2(1, 0), true},
                          Case{MapDef::mapRightPoint - Vec2(1, 0), true},
                          Case{MapDef::mapOrigin - Vec2(0, 1), false},
                          Case{MapDef::mapLeftPoint - Vec2(1, 0), false},
                          // On the lower-left edge, half way up: the line itself is outside.
                          Case{(MapDef::mapOrigin + MapDef::mapLeftPoint) / 2, false},
                          Case{(MapDef::mapOrigin + MapDef::mapLeftPoint) / 2 + Vec2(1, 1), true},
                          Case{MapDef::worldTileToScreen(300, 300), true}}) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(MapDef::isInnerArea(c.point), c.inner);
    }
    EXPECT_TRUE(MapDef::isPlayableTile(0, 599));
    EXPECT_FALSE(MapDef::isPlayableTile(-1, 0));
    // Tile numbers run from 0 to 599 on each axis, so 600 is the first one out.
    EXPECT_FALSE(MapDef::isPlayableTile(0, 600));
    // The separator keeps pairs such as 12,345 and 123,45 apart, and a negative number keeps its
    // sign.
    EXPECT_EQ(MapDef::tileKey(12, 345), "12_345");
    EXPECT_EQ(MapDef::tileKey(-1, 3), "-1_3");
}

}  // namespace
