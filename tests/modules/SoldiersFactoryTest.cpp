// The world boss stage's troops: a model group's figures at its formation's
// places, mirrored to face right, measured for the name and the mark over
// them, and handed back on release.
#include "modules/worldBoss/modelFactory/SoldiersFactory.h"

#include <gtest/gtest.h>

#include "WorldBossFixture.h"

namespace entrytest {
namespace {

struct SoldiersFactoryTest : WorldBossFixture {
    void SetUp() override {
        loginBoss();
        parent = engine::Node::create();
    }
    engine::RefPtr<engine::Node> parent;
};

TEST_F(SoldiersFactoryTest, AGroupPlacesItsFiguresAtItsFormationsPlaces) {
    struct Case {
        int group;
        std::vector<engine::Vec2> places;
        double centre;
        double minHeight;
    };
    const Case cases[] = {
        {108, {{55, 35}}, 55, 0},                             // one figure: the name still goes below 0
        {106, {{22, 17}, {22, 67}, {60, 43}}, 104.0 / 3, 0},  // three
        {999, {}, 0, 0},                                      // no such group: an empty troop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        game::SoldiersFactory troop(game->uiServices());
        troop.create(parent.get(), c.group);
        ASSERT_EQ(troop.figures().size(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(troop.figures()[i]->getPosition(), c.places[i]);
            EXPECT_EQ(troop.figures()[i]->getDirection(), -1) << "mirrored to face the boss";
        }
        EXPECT_DOUBLE_EQ(troop.getPosX(), c.centre);
        EXPECT_DOUBLE_EQ(troop.getMinHeight(), c.minHeight);
        if (!c.places.empty()) {
            const double top = std::max_element(c.places.begin(), c.places.end(),
                                                [](auto& a, auto& b) { return a.y < b.y; })->y;
            EXPECT_DOUBLE_EQ(troop.getMaxHeight(), top + troop.figures()[0]->getContentSize().height);
        }
        troop.destory();
        EXPECT_TRUE(troop.figures().empty());
        EXPECT_TRUE(parent->getChildren().empty()) << "the figures left the parent";
    }
}

}  // namespace
}  // namespace entrytest
