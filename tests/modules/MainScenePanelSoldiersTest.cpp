// The city's soldiers over the real troops' store: the types owned pace
// about their posts with their line's walks while the patrols of two lines
// walk, a type whose soldiers are gone leaves, and a finger on a soldier
// opens its popup.
#include <gtest/gtest.h>

#include "SoldierCityFixture.h"
#include "engine/anim/FrameClip.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace entrytest {
namespace {

struct MainScenePanelSoldiersTest : SoldierCityFixture {
    engine::Node* soldier(int type) {
        return find(find(panel().getSceneMap()->getRootNode(), "soldierPanel"),
                    "soldier" + std::to_string(type));
    }
    engine::Sprite* figure(int type) {
        for (const auto& child : soldier(type)->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) return sprite;
        return nullptr;
    }
    // The direction of the line's walk whose frame the figure shows, or "".
    static std::string walkShown(engine::Sprite* figure, int line) {
        for (const char* direction : {"right", "down", "left", "up"})
            for (const auto& frame : engine::FrameClip::collectFrames(
                     "soldier" + std::to_string(line) + "-walk-" + direction))
                if (frame.get() == figure->getSpriteFrame()) return direction;
        return "";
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

TEST_F(MainScenePanelSoldiersTest, TheOwnedTypesPaceWithTheirLinesWalksAndTheLinesPatrol) {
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

    // Each figure paces a round about its post with its own line's walks,
    // from the moment it is made.
    own({{301, 12}});
    engine::Sprite* pikes = figure(301);
    ASSERT_NE(pikes, nullptr);
    const engine::Vec2 post = pikes->getPosition();
    std::vector<std::string> directions;
    step(0.25);
    for (int i = 0; i < 14; ++i) {  // a round of 6.4 s and a little more
        const std::string shown = walkShown(pikes, 3);
        if (directions.empty() || directions.back() != shown) directions.push_back(shown);
        EXPECT_EQ(walkShown(pikes, 4), "") << "the pikes walk their own line";
        const engine::Vec2 at = pikes->getPosition();
        EXPECT_TRUE(at.x >= post.x - 0.5 && at.x <= post.x + 24.5 && at.y <= post.y + 0.5 &&
                    at.y >= post.y - 12.5)
            << "about its post: " << at.x << "," << at.y;
        step(0.5);
    }
    EXPECT_EQ(directions, (std::vector<std::string>{"right", "down", "left", "up", "right"}));
    EXPECT_NE(walkShown(figure(401), 4), "") << "the archers walk too";
    panel().moveToBuildingPanel(soldier(401), engine::Callback());
    step(1.3);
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
