// The city's soldiers over the real troops' store: the types owned stand by
// their figures while the patrols of two lines walk, a type whose soldiers
// are gone leaves, and a finger on a soldier opens its popup.
#include <gtest/gtest.h>

#include "SoldierCityFixture.h"
#include "engine/text/Label.h"

namespace entrytest {
namespace {

struct MainScenePanelSoldiersTest : SoldierCityFixture {
    engine::Node* soldier(int type) {
        return find(find(panel().getSceneMap()->getRootNode(), "soldierPanel"),
                    "soldier" + std::to_string(type));
    }
    int walkers() {
        int n = 0;
        for (const char* path : {"movPos1", "movPos2"})
            for (const char* walk : {"walkRight1/pos1", "walkLeft1/pos1"})
                if (engine::Node* start =
                        part(find(panel().getSceneMap()->getRootNode(), path), walk))
                    n += static_cast<int>(start->getChildren().size());
        return n;
    }
};

TEST_F(MainScenePanelSoldiersTest, TheOwnedTypesStandAndTheLinesPatrol) {
    login({buildingRecord(1, 1, 1)});
    own({{101, 40}, {401, 25}, {201, 0}});
    settle();
    EXPECT_TRUE(soldier(101)->isVisible());
    EXPECT_TRUE(soldier(401)->isVisible());
    EXPECT_FALSE(soldier(201)->isVisible()) << "known, none left";
    EXPECT_FALSE(soldier(301)->isVisible()) << "never sent";
    auto* count = dynamic_cast<engine::Label*>(find(soldier(401), "numTxt"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "25");
    step(1);
    EXPECT_EQ(walkers(), 4) << "a walker pair on each of the two paths";
    panel().moveToBuildingPanel(soldier(401), engine::Callback());
    step(1);
    stage.render("city-soldiers");

    own({{101, 0}});
    EXPECT_FALSE(soldier(101)->isVisible()) << "the store's change reaches the city";
}

TEST_F(MainScenePanelSoldiersTest, AFingerOnASoldierOpensItsPopup) {
    login({buildingRecord(1, 1, 1)});
    own({{401, 25}});
    settle();
    engine::Node* layer = state()->getLayer("uiTopLayer");
    EXPECT_EQ(find(layer, "worldShareBtn"), nullptr);
    tapSoldier(soldier(401));
    ASSERT_NE(find(layer, "worldShareBtn"), nullptr);
    EXPECT_TRUE(showsText(layer, "弓兵"));
    EXPECT_TRUE(showsText(layer, "*25"));
}

}  // namespace
}  // namespace entrytest
