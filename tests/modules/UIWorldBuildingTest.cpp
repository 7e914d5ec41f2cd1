// One tile node: the pictures of empty tiles, resource points and cities,
// the level effects, the name bar with its legion badge and shield, the
// bandit camp with its rest countdown, and where a tap goes.
#include "component/UIWorldBuilding.h"

#include <gtest/gtest.h>

#include "WorldMapFixture.h"
#include "game/const/TextWords.h"

namespace modulestest {
namespace {

// Builds map nodes from tile, resource and city records and checks what each draws and where a tap
// on it ends. A test first sets the role, the legion or the camps on the shared panel, then calls
// make, and afterwards reads the node, panel.calls or faults. The order matters, since a node
// chooses its look and publishes itself on the panel as selfBuilding or banditDungeon while it is
// being made.
struct UIWorldBuildingTest : WorldMapFixture {
    engine::RefPtr<component::UIWorldBuilding> make(const Value& record) {
        auto node = component::UIWorldBuilding::create(services, record, panel, faults);
        stage.scene->addChild(node);
        return node;
    }
    std::string text(int id) { return std::string(game::TextWords::getTextWord(id).value()); }
    // Shared by the nodes a test makes, so one check after a loop finds a fault reported by an
    // earlier case.
    component::WorldTileFaults faults;
};

TEST_F(UIWorldBuildingTest, EmptyTilesPickOneOfSixGroundsAndTilesOffTheMapNone) {
    struct Case {
        int64_t x, y;
        std::string picture;
    };
    // The last two cases leave the map by a negative x and by y 600. They get no picture and no
    // child node, and a fault is recorded instead of a fallback ground.
    for (const Case& c : {Case{0, 0, "images/map/empty1.png"}, Case{1, 0, "images/map/empty4.png"},
                          Case{0, 1, "images/map/empty6.png"}, Case{3, 1, "images/map/empty3.png"},
                          Case{-1, 5, ""}, Case{5, 600, ""}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        auto node = make(tile(c.x, c.y));
        EXPECT_EQ(node->getPicturePath(), c.picture);
        EXPECT_EQ(node->getChildrenCount(), c.picture.empty() ? 0u : 1u);
    }
    EXPECT_TRUE(faults.has("outside the map"));
}

TEST_F(UIWorldBuildingTest, AResourcePointShowsItsRowsPictureItsLevelAndFromLevelThirtyItsEffect) {
    struct Case {
        int64_t resType, level, pointId;
        std::string picture, effect;
    };
    // The picture follows the row of pointId before the kind: kind 7 with point 1 shows res1.
    // Point 999 has no row, so kind 3 supplies res3 and a fault is recorded. Levels 29 and 30 of
    // kind 2 sit on either side of the effect's threshold.
    const Case cases[] = {
        {2, 29, 25, "images/map/res2.png", ""},
        {2, 30, 35, "images/map/res2.png", "rgb-tiekuang"},
        {5, 40, 100, "images/map/res5.png", "rgb-daotian"},
        {7, 40, 1, "images/map/res1.png", ""},    // a kind without an effect
        {3, 12, 999, "images/map/res3.png", ""},  // no row: the picture of the kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resType) + " " + std::to_string(c.level));
        auto node = make(resource(10, 20, c.resType, c.level, c.pointId));
        EXPECT_EQ(node->getPicturePath(), c.picture);
        EXPECT_EQ(node->getEffectName(), c.effect);
        ASSERT_NE(node->getResTxt(), nullptr);
        EXPECT_EQ(node->getResTxt()->getString(), std::to_string(c.level));
        EXPECT_EQ(node->getResTxt()->getPosition(), Vec2(0, 100));
        EXPECT_EQ(node->getChildByName("legionBg"), nullptr);
    }
    EXPECT_TRUE(faults.has("a resPointId without a row"));

    panel.role->legionName = "青龙";
    // A resource point gets the badge when its record names the role's own legion; the records in
    // the loop above carry no match.
    Value held = resource(10, 20, 1, 8, 4);
    held.set("legionName", "青龙");
    EXPECT_NE(make(held)->getChildByName("legionBg"), nullptr);
}

TEST_F(UIWorldBuildingTest, ACityShowsItsOwnerTheLegionBadgeAndTheShieldOnlyForProtectOne) {
    panel.role->legionName = "青龙";
    struct Case {
        std::string legion;
        int64_t protect;
        bool badge, shield;
    };
    // The 白虎 case has a legion and a nonzero protect value yet gets neither mark: the badge needs
    // the role's own legion, and the shield needs exactly 1.
    for (const Case& c : {Case{"青龙", 1, true, true}, Case{"白虎", 2, false, false},
                          Case{"", 0, false, false}}) {
        SCOPED_TRACE(c.legion + " " + std::to_string(c.protect));
        auto node = make(city(30, 40, "曹操", 25, c.legion, c.protect));
        EXPECT_EQ(node->getPicturePath(), "images/map/building3.png");
        EXPECT_EQ(node->getBuildNameTxt()->getString(), "曹操");
        EXPECT_EQ(node->getBuildLevelTxt()->getString(), "25");
        EXPECT_EQ(node->getChildByName("legionBg") != nullptr, c.badge);
        EXPECT_EQ(node->getChildByName("defence") != nullptr, c.shield);
        // Without a shield the lookup gives null, so the position is read just in the shielded
        // case.
        if (c.shield) {
            EXPECT_EQ(node->getChildByName("defence")->getPosition(), Vec2(0, 40));
        }
    }
}

TEST_F(UIWorldBuildingTest, ATapGoesToTheActionOfTheTileAndTheCityTileIsTheTutorialsTarget) {
    // Has to be set before the city's node is made, because the node becomes selfBuilding during
    // creation if it stands on this tile.
    panel.role->cityTile = {30, 40};
    make(city(30, 40, "曹操"))->onClickEvent();
    make(resource(31, 40, 1, 4, 2))->onClickEvent();
    make(tile(32, 40))->onClickEvent();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"player 30,40", "resource 31,40", "empty 32,40"}));
    ASSERT_NE(panel.selfBuilding, nullptr);
    EXPECT_EQ(panel.selfBuilding->getWorldTileInfo()["x"], Value(30));
}

TEST_F(UIWorldBuildingTest, TheTutorialsPressOnTheCityOrTheCampIsATapOnIt) {
    panel.role->cityTile = {30, 40};
    panel.bandits->place(7, 31, 40, 3);
    // The second record is a plain empty tile. The camp placed at 31,40 makes its press a bandit
    // call instead of an empty one.
    for (const Value& record : {city(30, 40, "曹操"), tile(31, 40)}) {
        engine::Callback press = make(record)->getProperty("touchCallback").asFunction();
        ASSERT_TRUE(press);
        press(Value::map({{"event", "ended"}}));
    }
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"player 30,40", "bandit 31,40"}));
}

TEST_F(UIWorldBuildingTest, ACampReplacesTheTileCountsItsRestDownAndRefusesTapsWhileResting) {
    panel.role->cityTile = {30, 40};
    // Puts the camp on the player's own city tile, the case where two claims meet: the camp wins
    // the picture, the name bar and the tap.
    panel.bandits->place(7, 30, 40, 3);
    // 3665 s is 61 minutes and 5 seconds; the label lets minutes run past 59 instead of adding
    // hours.
    panel.bandits->rest[7] = 3665;
    auto node = make(city(30, 40, "曹操"));
    EXPECT_EQ(node->getPicturePath(), "") << "only the camp is drawn";
    EXPECT_EQ(node->getBuildNameTxt(), nullptr);
    EXPECT_EQ(panel.selfBuilding, nullptr) << "not the city's node";
    EXPECT_EQ(panel.banditDungeon, node.get());
    EXPECT_EQ(node->getBanditTitle()->getString(), "Lv.6 黄巾山贼");
    EXPECT_EQ(node->getCountDownTxt()->getString(), "休整中 61:05");
    EXPECT_TRUE(node->getCountNode()->isVisible());
    EXPECT_TRUE(node->isBanditRest());
    node->onClickEvent();
    EXPECT_EQ(panel.calls, std::vector<std::string>{"toast " + text(351)});

    // The label reads the rest time anew on each tick. Counting down by itself it would show 61:04
    // after this second, not 00:59.
    panel.bandits->rest[7] = 59;
    stepMs(1000);
    EXPECT_EQ(node->getCountDownTxt()->getString(), "休整中 00:59");
    panel.bandits->rest[7] = 0;
    stepMs(1000);
    EXPECT_FALSE(node->getCountNode()->isVisible());
    EXPECT_FALSE(node->isBanditRest());
    // Drops the toast of the refused tap, so the next comparison sees just the tap made after the
    // rest.
    panel.calls.clear();
    node->onClickEvent();
    EXPECT_EQ(panel.calls, std::vector<std::string>{"bandit 30,40"});
}

TEST_F(UIWorldBuildingTest, TheTutorialsPressOfAPublishedTileGoesWhereATapGoes) {
    panel.role->cityTile = {30, 40};
    panel.bandits->place(7, 31, 40, 3);
    // Both handles stay in scope so that the nodes the panel points to outlive the presses below.
    auto own = make(city(30, 40, "曹操"));
    auto camp = make(tile(31, 40));
    // Takes the nodes from the panel, as the tutorial would, and not from make. The casts give the
    // list one element type.
    for (engine::Node* published : {static_cast<engine::Node*>(panel.selfBuilding),
                                    static_cast<engine::Node*>(panel.banditDungeon)}) {
        ASSERT_NE(published, nullptr);
        engine::Callback press = published->getProperty("touchCallback").asFunction();
        ASSERT_TRUE(press);
        press(Value::map({{"event", "ended"}}));
    }
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"player 30,40", "bandit 31,40"}));
}

}  // namespace
}  // namespace modulestest
