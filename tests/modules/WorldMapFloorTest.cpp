// The floor under the world map: where the block of sixteen sprites is laid
// for a position, that it moves only across cell boundaries, the grid
// overlay above the floor and shown on demand, and the 16-bit pictures.
#include "modules/map/view/WorldMapFloor.h"

#include <gtest/gtest.h>

#include "WorldMapFixture.h"

namespace modulestest {
namespace {

using game::WorldMapFloor;

// The floor is a member, so it is built after the WorldMapFixture base has set up the stage, and
// each test gets a new one.
struct WorldMapFloorTest : WorldMapFixture {
    engine::RefPtr<WorldMapFloor> floor = WorldMapFloor::create(game::MapRes::worldMapRes());
};

// A cell is 1080 by 540. The origin moves by whole cells: (-1079, -539) still gives (-135, -144),
// while (-1080, -540) gives (-135 + 1080, -144 + 540) = (945, 396). At (-40000, -20000) it has
// moved 37 cells on both axes, 37 * 1080 = 39960 and 37 * 540 = 19980.
TEST_F(WorldMapFloorTest, TheBlockIsLaidUnderTheScreenInCellsOfTheScaledPicture) {
    struct Case {
        Vec2 position, origin;
    };
    for (const Case& c : {Case{{0, 0}, {-135, -144}}, Case{{-2000, -1000}, {945, 396}},
                          Case{{-1079, -539}, {-135, -144}}, Case{{-1080, -540}, {945, 396}},
                          Case{{-40000, -20000}, {39960 - 135, 19980 - 144}}}) {
        SCOPED_TRACE(std::to_string(c.position.x));
        floor->setMapPosition(c.position);
        EXPECT_NEAR(floor->getBlockOrigin().x, c.origin.x, 1e-6);
        EXPECT_NEAR(floor->getBlockOrigin().y, c.origin.y, 1e-6);
        const auto& cells = floor->getFloorSprites();
        for (int i = 0; i < WorldMapFloor::CELLS; ++i) {
            // The block is filled column by column, four sprites to a column: i = 5 is column 1,
            // row 1, at origin + (1080, 540).
            const Vec2 expected = floor->getBlockOrigin() + Vec2((i / 4) * 1080.0, (i % 4) * 540.0);
            EXPECT_NEAR(cells[i]->getPosition().x, expected.x, 1e-6) << i;
            EXPECT_NEAR(cells[i]->getPosition().y, expected.y, 1e-6) << i;
            EXPECT_EQ(floor->getAlphaSprites()[i]->getPosition(), cells[i]->getPosition());
        }
    }
}

TEST_F(WorldMapFloorTest, TheGridDrawsAboveTheFloorAndShowsOnlyWhenAsked) {
    const auto& children = floor->getChildren();
    ASSERT_EQ(children.size(), 16u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(children[i].get(), floor->getFloorSprites()[i].get());
        EXPECT_EQ(children[8 + i].get(), floor->getAlphaSprites()[i].get());
        EXPECT_EQ(children[i]->getAnchorPoint(), Vec2(0, 0));
        EXPECT_DOUBLE_EQ(children[i]->getScale(), 0.9);
        EXPECT_EQ(floor->getFloorSprites()[i]->getTexture()->pixelFormat(), engine::PixelFormat::RGBA4444);
    }
    floor->setAlphaFloorVisible(false);
    for (const auto& grid : floor->getAlphaSprites()) EXPECT_FALSE(grid->isVisible());
    floor->setAlphaFloorVisible(true);
    for (const auto& grid : floor->getAlphaSprites()) EXPECT_TRUE(grid->isVisible());
    // The pixel format is a default shared by later textures, so creating the floor must put
    // RGBA8888 back after loading its own pictures as RGBA4444.
    EXPECT_EQ(stage.graphics.textures().defaultPixelFormat(), engine::PixelFormat::RGBA8888)
        << "the previous default is back";
}

}  // namespace
}  // namespace modulestest
