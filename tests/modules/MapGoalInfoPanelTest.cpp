// The tile goal panel: its two modes, the ticks each switch clears, the
// bookmark it saves and the tile its attack and spy buttons hand back.
#include "modules/map/panel/MapGoalInfoPanel.h"

#include <gtest/gtest.h>

#include "MapScreenFixture.h"
#include "game/const/WorldTileType.h"

namespace entrytest {
namespace {

using game::MapGoalInfoPanel;

Value resourcePoint(int64_t x, int64_t y, int64_t pointId, int64_t level) {
    return Value::map({{"tileType", game::WorldTileType::Resource},
                       {"x", x},
                       {"y", y},
                       {"resPointId", pointId},
                       {"resLv", level}});
}

// The position stands both on the tile and inside buildingInfo. The name and level come from
// buildingInfo, while the icon, pendant, capacity and legion come from playerInfo.
Value playerCity(const std::string& name, int64_t x, int64_t y) {
    return Value::map(
        {{"tileType", game::WorldTileType::Building},
         {"x", x},
         {"y", y},
         {"buildingInfo", Value::map({{"name", name}, {"buildIcon", 2}, {"x", x}, {"y", y}, {"level", 14}})},
         {"playerInfo", Value::map({{"iconId", 3}, {"pendantId", 2}, {"capacity", 5200}, {"legion", "青龙"}})}});
}

struct MapGoalInfoPanelTest : MapScreenFixture {
    // Each test starts logged in with the map open, since the goal panel belongs to the map
    // screen.
    MapGoalInfoPanelTest() {
        start();
        login(40, 60);
        openMap();
    }
    MapGoalInfoPanel& goal() { return panel<MapGoalInfoPanel>(); }
    // The wait before the tap keeps presses in a row apart, so a lock left by the last tap does
    // not swallow this one.
    void press(const std::string& path) {
        step(0.5);
        tap(goal().getChildByName("mainPanel/" + path));
    }
    void tick(int tag) { press("collectPanel/selectPanel/tagPanel" + std::to_string(tag)); }
    // The names of the mode's buttons that are shown.
    std::string buttons() {
        // Names are joined in the order of the list below, not by their place on screen, so the
        // expected strings must keep that order.
        std::string out;
        for (const char* b : {"attackBtn", "spyBtn", "collectBtn", "saveBtn", "backBtn", "collectPanel"})
            if (shown(goal(), std::string("mainPanel/") + b)) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
    double iconScale() {
        engine::Node* holder = goal().getChildByName("mainPanel/iconContainer");
        // An empty holder gives 0, which matches none of the expected scales, so a missing icon
        // fails the check.
        return holder->getChildren().empty() ? 0 : holder->getChildren().front()->getScaleX();
    }
};

TEST_F(MapGoalInfoPanelTest, TheModesShowTheirOwnButtons) {
    struct Case {
        const char* name;
        Value record;
        const char* buttons;
        const char* title;
        const char* position;
        double scale;
    };
    // Type 2 is the bookmark mode, and a type without a mode of its own, such as 7, looks like
    // type 1. The icon takes the record's scale or 1 without one, but a bookmark uses 0.65 even if
    // 0.45 is given. Only the bookmark of a resource point has a way back.
    const Case cases[] = {
        {"resource point", Value::map({{"type", 1}, {"tileInfo", resourcePoint(3, 4, 1, 35)}, {"iconScale", 0.45}}),
         "attackBtn spyBtn collectBtn", "银矿", "坐标：3,4", 0.45},
        {"any other mode", Value::map({{"type", 7}, {"tileInfo", resourcePoint(3, 4, 1, 35)}}),
         "attackBtn spyBtn collectBtn", "银矿", "坐标：3,4", 1},
        {"bookmark of a resource point",
         Value::map({{"type", 2}, {"tileInfo", resourcePoint(3, 4, 1, 35)}, {"iconScale", 0.45}}),
         "saveBtn backBtn collectPanel", "银矿", "坐标：3,4", 0.65},
        {"bookmark of a city", Value::map({{"type", 2}, {"tileInfo", playerCity("Bo", 12, 7)}}),
         "saveBtn collectPanel", "Bo", "坐标：12,7", 0.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same panel is shown again without being hidden, so each show must undo the buttons,
        // title and icon of the last one.
        goal().show(c.record);
        EXPECT_EQ(buttons(), c.buttons);
        EXPECT_EQ(label(goal(), "mainPanel/nameTxt"), c.title);
        EXPECT_EQ(label(goal(), "mainPanel/posTxt"), c.position);
        EXPECT_DOUBLE_EQ(iconScale(), c.scale);
    }
}

TEST_F(MapGoalInfoPanelTest, SwitchingModesClearsTheTicksAndBackKeepsTheBookmarkScale) {
    goal().show(Value::map({{"type", 1}, {"tileInfo", resourcePoint(3, 4, 1, 35)}, {"iconScale", 0.45}}));
    step(0.5);
    stage.render("MapGoalInfoPanel-resource");
    press("collectBtn");
    tick(2);
    tick(3);
    EXPECT_TRUE(goal().isTagTicked(2));
    // A tick is shown by hiding the mask that covers it.
    EXPECT_FALSE(shown(goal(), "mainPanel/collectPanel/selectPanel/tagPanel2/tickBgImg/mask"));
    press("backBtn");
    EXPECT_EQ(buttons(), "attackBtn spyBtn collectBtn");
    // Going back restores the buttons but not the icon's size, which stays at the bookmark's 0.65
    // and does not return to 0.45.
    EXPECT_DOUBLE_EQ(iconScale(), 0.65);
    press("collectBtn");
    // The ticks on 2 and 3 must not survive the way back and forth, neither in the panel's state
    // nor in the mask that is drawn.
    for (int tag = 1; tag <= 3; ++tag) EXPECT_FALSE(goal().isTagTicked(tag)) << tag;
    EXPECT_TRUE(shown(goal(), "mainPanel/collectPanel/selectPanel/tagPanel2/tickBgImg/mask"));
}

TEST_F(MapGoalInfoPanelTest, SaveStoresTheBookmarkWithItsTicksInOrder) {
    goal().show(Value::map({{"type", 2}, {"tileInfo", playerCity("Bo", 12, 7)}}));
    // Ticked in the order 3, 1 but saved as [1,3]: the tags go out by number.
    tick(3);
    tick(1);
    press("saveBtn");
    step(0.5);
    EXPECT_FALSE(goal().isVisible()) << "the dialog closes after saving";
    // Opened again after a save and with nothing ticked, so an empty tag list in the second call
    // proves that the first bookmark's ticks are gone.
    goal().show(Value::map({{"type", 2}, {"tileInfo", resourcePoint(3, 4, 1, 35)}}));
    press("saveBtn");
    ASSERT_EQ(calls.size(), 2u);
    // A city is saved with isPerson 0 and its owner's details, and the capacity of 5200 goes out
    // as power.
    EXPECT_EQ(calls[0],
              R"(Friend.updateWorldCollectionInfo saved {"tags":[1,3],"name":"Bo","tileX":12,"tileY":7,"level":14,)"
              R"("isPerson":0,"iconId":3,"pendantId":2,"power":5200,"legionName":"青龙"})");
    // A resource point is saved with isPerson 1, its level taken from resLv, and without the
    // owner's fields.
    EXPECT_EQ(calls[1],
              R"(Friend.updateWorldCollectionInfo saved {"tags":[],"name":"银矿","tileX":3,"tileY":4,"level":35,)"
              R"("isPerson":1,"iconId":1,"buildingType":2})");
}

TEST_F(MapGoalInfoPanelTest, AttackAndSpyHandTheTileToTheMapPanel) {
    for (const char* button : {"attackBtn", "spyBtn"}) {
        SCOPED_TRACE(button);
        // Each button closes the panel, so it is shown anew for the next one.
        goal().show(Value::map({{"type", 1}, {"tileInfo", resourcePoint(3, 4, 1, 35)}}));
        press(button);
        step(0.5);
        EXPECT_FALSE(goal().isVisible());
    }
    // The list spans both rounds, so it proves that each button made one call, with the tile shown
    // in the panel, in the order pressed.
    EXPECT_EQ(calls, (std::vector<std::string>{"attack 3,4", "spy 3,4"}));
}

}  // namespace
}  // namespace entrytest
