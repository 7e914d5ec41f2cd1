// The last centred tile of the world map: unset at first, kept as given,
// and unset again by a logout.
#include "game/proxy/WorldProxy.h"

#include <gtest/gtest.h>

#include "shell/ShellFixture.h"

namespace {

class WorldProxyTest : public shelltest::ShellFixture {
protected:
    WorldProxyTest() {
        setup.proxies["World"] = [] { return engine::make<game::WorldProxy>(); };
    }
    game::WorldProxy& world() { return dynamic_cast<game::WorldProxy&>(*game->getProxy("World")); }
};

TEST_F(WorldProxyTest, TheLastTileIsUnsetUntilSetAndAgainAfterLogout) {
    using Tile = std::pair<int64_t, int64_t>;
    makeGame();
    EXPECT_EQ(world().getLastMoveTile(), Tile(-1, -1));
    world().setLastMoveTile(120, 81);
    EXPECT_EQ(world().getLastMoveTile(), Tile(120, 81));
    world().setLastMoveTile(0, 600);
    EXPECT_EQ(world().getLastMoveTile(), Tile(0, 600)) << "kept in the map's y + 1 terms";
    game->gameLogout();
    EXPECT_EQ(world().getLastMoveTile(), Tile(-1, -1));
}

}  // namespace
