// The nearby search: the centre it keeps, the rows of cities and resource
// points as they come, and the row that centres the map.
#include "modules/map/panel/MapSearchPanel.h"

#include <gtest/gtest.h>

#include "MapScreenFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/const/WorldTileType.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using game::MapSearchPanel;

// Builds a city's tile record as updateTileInfos() takes it. The bar shows degree as a share of
// degreeMax, and the fixed level 12 appears as "Lv.12".
Value cityRow(const std::string& name, int64_t x, int64_t y, int64_t degree, int64_t degreeMax) {
    return Value::map({{"tileType", game::WorldTileType::Building},
                       {"x", x},
                       {"y", y},
                       {"buildingInfo", Value::map({{"name", name},
                                                    {"level", 12},
                                                    {"degree", degree},
                                                    {"degreemax", degreeMax},
                                                    {"icon", 101},
                                                    {"pendant", 1}})}});
}

// A point's name and picture follow from pointId, where the default 1 is "银矿"; resLv 2 appears as
// "Lv.2".
Value pointRow(int64_t x, int64_t y, int64_t pointId = 1) {
    return Value::map(
        {{"tileType", game::WorldTileType::Resource}, {"x", x}, {"y", y}, {"resPointId", pointId}, {"resLv", 2}});
}

struct MapSearchPanelTest : MapScreenFixture {
    // GoogleTest builds a new fixture for each test, so every test here begins with a fresh game,
    // an empty journal and the map open.
    MapSearchPanelTest() {
        start();
        login(40, 60);
        openMap();
    }
    MapSearchPanel& search() { return panel<MapSearchPanel>(); }
    // Counts from 0 and looks the list up anew on each call, so no row pointer is held across an
    // update.
    engine::Widget* row(std::size_t i) {
        auto* list = search().child<engine::ListView>("mainPanel/listView");
        return list ? list->getItem(i) : nullptr;
    }
    std::string rowText(std::size_t i, const std::string& name) {
        auto* text = framework::BasicPanel::child<engine::Text>(row(i), name);
        return text ? text->getString() : "<none>";
    }
};

TEST_F(MapSearchPanelTest, TheSearchKeepsTheCentreOfItsShow) {
    search().show();
    // Moved after the show, so the tap tells the two behaviours apart: a panel that asked for the
    // centre again would send "search 200,201" here.
    centre = {200, 201};
    step(0.5);
    tap(search().getChildByName("mainPanel/changeBtn"));
    EXPECT_EQ(callsOf("search"), (std::vector<std::string>{"search 120,81", "search 120,81"}))
        << "the change button asks around the kept centre";
    search().hide();
    search().show();
    // back() takes the newest request, since the journal still holds the two earlier ones.
    EXPECT_EQ(callsOf("search").back(), "search 200,201") << "a new show takes the centre anew";
}

TEST_F(MapSearchPanelTest, RowsShowCitiesAndResourcePointsInTheOrderReceived) {
    search().show();
    // Three different cases in one reply: a half-full city, a resource point, and a city whose
    // maximum of 0 must not be divided by.
    search().updateTileInfos(Value::list({cityRow("Bo", 12, 7, 30, 60), pointRow(3, 4), cityRow("Al", 5, 5, 9, 0)}));
    step(0.2);
    EXPECT_EQ(rowText(0, "name"), "Bo");
    EXPECT_EQ(rowText(0, "level"), "Lv.12");
    EXPECT_EQ(rowText(0, "posTxt"), "(12,7)");
    // 30 of 60 is 50 percent.
    EXPECT_DOUBLE_EQ(framework::BasicPanel::child<engine::LoadingBar>(row(0), "bar/ProgressBar")->getPercent(), 50);
    EXPECT_EQ(rowText(1, "name"), "银矿");
    EXPECT_EQ(rowText(1, "level"), "Lv.2");
    EXPECT_FALSE(framework::BasicPanel::child(row(1), "bar")->isVisible()) << "no bar for a resource point";
    EXPECT_DOUBLE_EQ(framework::BasicPanel::child<engine::LoadingBar>(row(2), "bar/ProgressBar")->getPercent(), 0)
        << "a city without a maximum shows an empty bar";

    step(0.5);
    tap(framework::BasicPanel::child(row(1), "watchBtn"));
    // The tile comes from pointRow(3, 4), which shows that the button belongs to its own row; the
    // panel then closes itself.
    EXPECT_EQ(callsOf("goto"), std::vector<std::string>{"goto 3,4"});
    step(0.5);
    EXPECT_FALSE(search().isVisible());
    search().updateTileInfos(Value::list({pointRow(9, 9)}));
    // Had the reply been taken, row 0 would now read "银矿".
    EXPECT_EQ(rowText(0, "name"), "Bo") << "a reply for the hidden panel is dropped";
}

// A resource point's row shows the building of its resource, each point
// kind its own picture, whole inside the row's icon box.
TEST_F(MapSearchPanelTest, AResourcePointShowsItsBuildingInsideTheIconBox) {
    struct Case {
        int64_t pointId;
        const char* name;
        int buildingType;
    };
    // The ids rise by 20 while the building types run 2, 4, 3, 5, 6, so a mapping that merely
    // counted upwards would fail at the second row.
    const Case cases[] = {{1, "银矿", 2}, {21, "铁矿场", 4}, {41, "伐木场", 3}, {61, "采石场", 5}, {81, "农田", 6}};
    Value rows = Value::list();
    // The tile is derived from the id to keep the rows apart: point 21 stands on (21,22).
    for (const Case& c : cases) rows.push(pointRow(c.pointId, c.pointId + 1, c.pointId));
    search().show();
    search().updateTileInfos(rows);
    step(0.5);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowText(i, "name"), c.name);
        engine::Node* box = framework::BasicPanel::child(row(i), "iconResource");
        ASSERT_NE(box, nullptr);
        // The picture is named after its building type, so point 21 needs "iconImg4" under "Icon".
        // A missing "Icon" gives null, which the ASSERT below reports instead of a crash.
        auto* picture = dynamic_cast<engine::ImageView*>(
            box->getChildByName("Icon") ? box->getChildByName("Icon")->getChildByName(
                                              "iconImg" + std::to_string(c.buildingType))
                                        : nullptr);
        ASSERT_NE(picture, nullptr) << "the icon of the point's building type";
        EXPECT_EQ(picture->getImage().name, "images/building2Icon/" + std::to_string(c.buildingType) + ".png");
        // The right name alone does not prove that a texture exists under it, so the texture
        // service is asked as well.
        EXPECT_TRUE(game->uiServices().textures.getUITexture(picture->getImage().name)) << "drawn, not the fallback";
        // Picture, box and row sit under different parents, so their bounds are compared in world
        // coordinates.
        EXPECT_TRUE(testsupport::inside(testsupport::worldBox(*picture), testsupport::worldBox(*box)))
            << "whole inside the icon box";
        EXPECT_TRUE(testsupport::inside(testsupport::worldBox(*box), testsupport::worldBox(*row(i))));
    }
    stage.render("MapSearchPanel-points");
}

}  // namespace
}  // namespace entrytest
