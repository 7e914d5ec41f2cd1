// The world map layer: scrolling inside the diamond, taps, the position
// label, centring, the delayed tile request, taking tile lists (redrawing
// only what changed, a city's shield, late nodes of an earlier list, fading,
// fillers, slices, bad records) and the bounded caches; march lines from off
// the map and past their caps.
#include "modules/map/view/WorldMap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FakeNeighbours.h"
#include "WorldMapFixture.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "game/const/TextWords.h"
#include "support/NodeBounds.h"

namespace modulestest {
namespace {

using engine::TouchPhase;
using game::MapDef::Tile;

// Looked up on each call instead of being kept, so it belongs to the director that is current at
// that moment.
engine::Clock& clock() { return engine::Director::current()->getClock(); }

struct WorldMapTest : WorldMapFixture {
    // Built the way MapPanelStandIn journals a toast, so it can be compared with callsOf("toast")
    // directly. value() throws if text 315 is absent, which fails the test at once instead of
    // comparing with an empty text.
    std::string toast315 = "toast " + std::string(game::TextWords::getTextWord(315).value());

    // A map whose start (and requested) tile is the player's city.
    game::WorldMap& mapAt(int x, int y) {
        // The city tile has to be set before the map is created, as the start tile is chosen then.
        // It counts only while the world store holds no last centred tile: a map made after a move
        // starts from the store instead.
        panel.role->cityTile = {x, y};
        return makeMap();
    }
    component::UIWorldBuilding* node(int x, int y) { return map->getTileNode(x, y); }
};

// Dragging the finger right moves the floor right and so the centre left, off the map at x = 0.
// The step is refused as a whole and not cut down to the part that would still fit, so the floor's
// position must stay exactly the same.
TEST_F(WorldMapTest, ADragThatWouldLeaveTheDiamondIsRefusedWholeWithAToastAtMostOnceASecond) {
    mapAt(0, 300);  // on the lower-left edge: moving the centre left leaves the map
    const Vec2 before = map->getFloor()->getPosition();
    touch(TouchPhase::Began, {320, 480});
    touch(TouchPhase::Moved, {520, 480});
    touch(TouchPhase::Moved, {720, 480});
    EXPECT_EQ(map->getFloor()->getPosition(), before) << "no sliding along the edge";
    touch(TouchPhase::Ended, {720, 480});
    // Two moves were refused, but they came 10 ms apart, so the second falls inside the one-second
    // gate and adds no toast.
    EXPECT_EQ(panel.callsOf("toast"), std::vector<std::string>{toast315});

    // Each touch takes a 10 ms frame. From the first refused move to the next one it is 10 + 10 +
    // 900 + 10 + 10 = 940 ms, still under 1000. The 100 ms step below, with the frames of the
    // following drag, brings it to about 1070 ms, and the gate is open.
    stepMs(900);
    drag({320, 480}, {200, 0}, 1);
    EXPECT_EQ(panel.callsOf("toast").size(), 1u) << "the gate opens after 1000 ms";
    stepMs(100);
    drag({320, 480}, {200, 0}, 1);
    EXPECT_EQ(panel.callsOf("toast").size(), 2u);

    // The refused drags left the floor where it was, so the position taken at the start is still
    // the one to measure from.
    drag({320, 480}, {-200, 30}, 1);  // inwards: the whole step is taken
    EXPECT_EQ(map->getFloor()->getPosition(), before + Vec2(-200, 30));
}

// The distance that counts is from the last requested tile, not from where the drag began, and it
// is the larger of the two axis differences: (101, 101) is one tile from (100, 100). Small drags
// therefore add up until they reach two tiles.
TEST_F(WorldMapTest, DragsEndingTwoTilesAwayAskOnceHalfASecondLaterForWhereTheLastEnded) {
    mapAt(100, 100);
    map->gotoTileXY(100, 100);  // the centre tile; the current tile is (100, 101)
    EXPECT_EQ(map->getCurTilePos(), (Tile{100, 101}));
    EXPECT_TRUE(panel.callsOf("req").empty());

    drag({500, 700}, tilesOffset(1, 0));
    stepMs(600);
    EXPECT_EQ(map->getCurTilePos(), (Tile{101, 101}));
    EXPECT_TRUE(panel.callsOf("req").empty()) << "one tile from the requested (100, 100)";

    drag({500, 700}, tilesOffset(1, 0));  // now (102, 101)
    // The request is due 500 ms after the finger is lifted. 470 ms is just short of that, and 40
    // ms more takes it past.
    stepMs(470);
    EXPECT_TRUE(panel.callsOf("req").empty());
    stepMs(40);
    EXPECT_EQ(panel.callsOf("req"), std::vector<std::string>{"req 102,101"});
    EXPECT_EQ(map->getReqTilePos(), (Tile{102, 101}));

    // The second drag restarts the delay. Without that, the first request would fall due during
    // the 450 ms wait, as 300 ms and the second drag's frames have already passed. One request
    // remains, for where the second drag ended: 102 + 3 + 3 = 108.
    panel.calls.clear();
    drag({500, 700}, tilesOffset(3, 0));
    stepMs(300);
    drag({500, 700}, tilesOffset(3, 0));
    stepMs(450);
    EXPECT_TRUE(panel.callsOf("req").empty());
    stepMs(100);
    EXPECT_EQ(panel.callsOf("req"), std::vector<std::string>{"req 108,101"});
}

// What decides between tap and drag is the distance from where the finger went down to where it
// was lifted, not the farthest point on the way: this touch goes out 30 points, comes back to 9
// and still counts as a tap.
TEST_F(WorldMapTest, ATouchThatMovedLessThanTenPointsIsATapOnTheNodeUnderIt) {
    mapAt(100, 100);
    load(Value::list({city(100, 100, "甲"), resource(101, 100, 1, 10, 5), tile(100, 101)}));
    // Tile nodes exist only once load() has stepped through their creation, so the position is
    // read after it. The floor follows the finger by the same 9 points, which keeps the node under
    // it when it is lifted.
    const Vec2 at = node(101, 100)->convertToWorldSpace({0, 0});
    const Vec2 before = map->getFloor()->getPosition();
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Moved, at + Vec2(30, 0));
    touch(TouchPhase::Moved, at + Vec2(9, 0));
    touch(TouchPhase::Ended, at + Vec2(9, 0));
    EXPECT_EQ(map->getFloor()->getPosition(), before + Vec2(9, 0)) << "the small move scrolled";
    EXPECT_EQ(panel.callsOf("resource"), std::vector<std::string>{"resource 101,100"});

    drag(node(100, 101)->convertToWorldSpace({0, 0}), {10, 0});
    EXPECT_TRUE(panel.callsOf("empty").empty()) << "10 points is a drag";
    // The frame after the tap lets the map handle it before the journal is read.
    stage.director.getTouchDispatcher().tap(node(100, 100)->convertToWorldSpace({0, 0}));
    stage.director.stepFrame(0.010);
    EXPECT_EQ(panel.callsOf("player"), std::vector<std::string>{"player 100,100"});

    // The map asks its owner through isModuleVisible(). The same tap on the same city now adds
    // nothing, so the count stays at the one call from before.
    panel.visible = false;
    stage.director.getTouchDispatcher().tap(node(100, 100)->convertToWorldSpace({0, 0}));
    stage.director.stepFrame(0.010);
    EXPECT_EQ(panel.callsOf("player").size(), 1u) << "a hidden map claims no touch";
}

// The tile asked for is compared with the tile that was current before the call, (100, 101) in
// each case. For (100, 103) that is 2 and no request is made, although the current tile ends at
// (100, 104). Unlike a drag, centring has to exceed two tiles, but then asks without the delay.
TEST_F(WorldMapTest, CentringClampsAndAsksAtOnceOnlyWhenItMovedMoreThanTwoTiles) {
    struct Case {
        std::optional<int64_t> x, y;
        Tile current;
        std::size_t requests;
    };
    // The current tile ends one above the y passed in, as in the drag test. 700 is clamped to the
    // last column, 599. A missing coordinate makes the call do nothing, so the current tile stays
    // at (100, 101).
    const Case cases[] = {
        {100, 98, {100, 99}, 1},    // the current tile was (100, 101): 3 away
        {100, 103, {100, 104}, 0},  // 2 away
        {103, 101, {103, 102}, 1},
        {102, 100, {102, 101}, 0},
        {700, 50, {599, 51}, 1},
        {std::nullopt, 50, {100, 101}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x.value_or(-1)) + "," + std::to_string(c.y.value_or(-1)));
        // From the second case on, the store still holds the last case's tile and the new map
        // starts there. Centring on (100, 100) brings every case back to the same state, and
        // clearing the journal drops a request which that may have caused.
        mapAt(100, 100);
        map->gotoTileXY(100, 100);
        panel.calls.clear();
        map->gotoTileXY(c.x, c.y);
        EXPECT_EQ(map->getCurTilePos(), c.current);
        EXPECT_EQ(panel.callsOf("req").size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(map->getReqTilePos(), c.current);
        }
    }
}

// The label shows the tile that was passed in, while the current tile and the store hold the one
// above it. A rebuilt map thus starts at (120, 81) and not (120, 80), and the city tile (0, 0) no
// longer matters.
TEST_F(WorldMapTest, TheLabelShowsTheCentreTileAndALaterMapStartsWhereTheStoreSays) {
    mapAt(0, 0);
    map->gotoTileXY(120, 80);
    EXPECT_EQ(panel.posTxt->getString(), "120,80");
    EXPECT_EQ(map->getCurTilePos(), (Tile{120, 81}));
    EXPECT_EQ(panel.world->getLastMoveTile(), (std::pair<int64_t, int64_t>{120, 81}));
    EXPECT_TRUE(panel.badge->isVisible());
    stepMs(2100);
    EXPECT_FALSE(panel.badge->isVisible()) << "the badge fades out over 2 s";

    // Emptied so that a text written while the new map is being created would be noticed.
    panel.posTxt->setString("");
    makeMap();
    EXPECT_EQ(map->getReqTilePos(), (Tile{120, 81}));
    EXPECT_EQ(map->getCurTilePos(), (Tile{120, 81}));
    EXPECT_EQ(panel.posTxt->getString(), "") << "nothing shown until the first move";
    // The floor is placed so that the start tile falls on the middle of the screen, (320, 480).
    const Vec2 centre = game::MapDef::worldTileToScreen(120, 81);
    EXPECT_EQ(map->getFloor()->getPosition(), Vec2(320 - centre.x, 480 - centre.y));
    // Creating the map only sets the requested tile. initMap() is what asks for it, without
    // waiting for a move.
    panel.calls.clear();
    map->initMap();
    EXPECT_EQ(panel.callsOf("req"), std::vector<std::string>{"req 120,81"});
}

// A redraw is recognised by the node's address: an unchanged tile must keep the very node it had,
// a changed one must get another. The list has one record of each type, so a change in one can be
// seen to leave the others alone.
TEST_F(WorldMapTest, OnlyChangedRecordsAndLegionChangesAreRedrawn) {
    panel.role->legionName = "青龙";
    mapAt(100, 100);
    auto list = [](int64_t level, const std::string& legion) {
        return Value::list({city(100, 100, "甲", 10, legion), resource(101, 100, 2, level, 25),
                            tile(100, 101)});
    };
    load(list(10, "青龙"));
    auto* cityNode = node(100, 100);
    auto* resourceNode = node(101, 100);
    auto* emptyNode = node(100, 101);
    ASSERT_TRUE(cityNode && resourceNode && emptyNode);
    EXPECT_NE(cityNode->getChildByName("legionBg"), nullptr);

    // The clone has equal contents in separate records, so this holds only if records are compared
    // by value and not by identity.
    load(list(10, "青龙").clone());
    EXPECT_EQ(node(100, 100), cityNode);
    EXPECT_EQ(node(101, 100), resourceNode);
    EXPECT_EQ(node(100, 101), emptyNode);

    load(list(12, "青龙"));
    EXPECT_EQ(node(100, 100), cityNode);
    EXPECT_NE(node(101, 100), resourceNode) << "its level changed";
    EXPECT_EQ(node(100, 101), emptyNode);
    EXPECT_EQ(map->getTileNodeCount(), 3u);

    // A city's look depends on the player's own legion as well as on its record. The map must
    // therefore compare that too, or the legion background would stay on after leaving and be
    // missing after joining again.
    panel.role->legionName = "";  // the player left the legion: the record is the same
    load(list(12, "青龙"));
    ASSERT_NE(node(100, 100), cityNode);
    EXPECT_EQ(node(100, 100)->getChildByName("legionBg"), nullptr);
    cityNode = node(100, 100);
    panel.role->legionName = "青龙";  // and joined again
    load(list(12, "青龙"));
    EXPECT_NE(node(100, 100), cityNode);
}

// The first list has protect 0, so the steps are 0 to 1 (redrawn with the shield), 1 to 1 (same
// node kept) and 1 to 0 (redrawn without it).
TEST_F(WorldMapTest, ACityGainingOrLosingItsProtectionIsRedrawnWithOrWithoutItsShield) {
    mapAt(100, 100);
    load(Value::list({city(100, 100, "甲", 10, "", 0)}));
    ASSERT_NE(node(100, 100), nullptr);
    EXPECT_EQ(node(100, 100)->getChildByName("defence"), nullptr);
    struct Step {
        int64_t protect;
        bool redrawn;
    };
    for (const Step s : {Step{1, true}, Step{1, false}, Step{0, true}}) {
        SCOPED_TRACE(s.protect);
        auto* before = node(100, 100);
        load(Value::list({city(100, 100, "甲", 10, "", s.protect)}));
        ASSERT_NE(node(100, 100), nullptr);
        EXPECT_EQ(node(100, 100) != before, s.redrawn);
        EXPECT_EQ(node(100, 100)->getChildByName("defence") != nullptr, s.protect == 1);
    }
}

// Nodes are made some time after their records are taken, so a newer list can replace a record
// whose node is still waiting. When that old creation falls due it must find its record outdated
// and draw nothing.
TEST_F(WorldMapTest, ALateNodeOfAnEarlierListNeverDrawsOverANewerRecord) {
    mapAt(100, 100);
    load(Value::list({tile(100, 100)}));
    // The earlier list makes its nodes one a millisecond: the resource's comes last.
    Value earlier = Value::list();
    for (int i = 0; i < 40; ++i) earlier.push(tile(95 + i % 8, 96 + i / 8));
    // It is the 41st record, so after 5 ms at one node a millisecond its turn is still far off.
    earlier.push(resource(104, 100, 1, 10, 5));
    map->loadAdornment(earlier);
    stepMs(5);
    ASSERT_EQ(node(104, 100), nullptr) << "its node is still to come";
    map->loadAdornment(Value::list({resource(104, 100, 1, 12, 5)}));
    // Long enough for the old creation to have come due as well, so a stale node would be there by
    // now.
    stepMs(100);
    ASSERT_NE(node(104, 100), nullptr);
    EXPECT_EQ(node(104, 100)->getWorldTileInfo()["resLv"], Value(12));
    // getTileNode() returns one node per tile and could not show a second one left beneath it. The
    // floor's children are counted by position instead.
    std::size_t drawn = 0;
    for (const auto& child : map->getFloor()->getChildren()) {
        drawn += dynamic_cast<component::UIWorldBuilding*>(child.get()) &&
                 child->getPosition() == game::MapDef::worldTileToScreen(104, 100);
    }
    EXPECT_EQ(drawn, 1u);
}

// The tile list is the same at each step, so a redraw can only come from what BanditDungeonAccess
// answers. The camp's id, its row and whether it rests all count. The seconds left to rest do not:
// going from 300 to 299 keeps the node, or a resting camp would be redrawn with each list.
TEST_F(WorldMapTest, ACampArrivingLeavingOrChangingRedrawsItsTile) {
    mapAt(100, 100);
    const Value list = Value::list({city(100, 100, "甲"), tile(101, 100)});
    load(list);
    auto* before = node(101, 100);
    struct Step {
        const char* what;
        std::optional<int64_t> eventId;
        bool redrawn;
        int64_t id = 7;
        int64_t rest = 0;
    };
    for (const Step& s : {Step{"arrives", 3, true}, Step{"stays", 3, false},
                          Step{"changes its row", 4, true}, Step{"starts resting", 4, true, 7, 300},
                          Step{"rests on", 4, false, 7, 299}, Step{"rested", 4, true},
                          Step{"gives way to another of its row", 4, true, 8},
                          Step{"leaves", std::nullopt, true}}) {
        SCOPED_TRACE(s.what);
        // Each step describes the whole state of the camp, so what the step before left is removed
        // first. A camp with no entry in rest has 0 seconds left, which means it is not resting.
        panel.bandits->camps.clear();
        panel.bandits->rest.clear();
        if (s.eventId) panel.bandits->place(s.id, 101, 100, *s.eventId);
        if (s.rest) panel.bandits->rest[s.id] = s.rest;
        load(list);
        EXPECT_EQ(node(101, 100) != before, s.redrawn);
        EXPECT_EQ(node(101, 100)->getBanditDungeonInfo().isNull(), !s.eventId.has_value());
        EXPECT_EQ(node(101, 100)->isBanditRest(), s.rest > 0);
        // Each step is compared with the node left by the one before it, not with the first.
        before = node(101, 100);
    }
    EXPECT_EQ(panel.banditDungeon != nullptr, true) << "the camp's node was the tutorial's target";
}

// Fading is skipped for the whole first list and, in later lists, once a hundred new nodes have
// been made.
TEST_F(WorldMapTest, TheFirstListShowsAtOnceLaterOnesFadeInAndTheHundredthNewNodeShowsAtOnce) {
    mapAt(100, 100);
    load(Value::list({resource(100, 100, 1, 10, 5)}));
    for (const auto& child : node(100, 100)->getChildren()) EXPECT_EQ(child->getOpacity(), 255);

    Value second = Value::list();
    // Rows of 11 starting at (95, 95), all within reach of the centre. The hundredth record has i
    // = 99, so it stands at (95 + 0, 95 + 9) = (95, 104).
    for (int i = 0; i < 120; ++i) second.push(tile(95 + i % 11, 95 + i / 11));
    map->loadAdornment(second);
    // At one node a millisecond all 120 exist after 130 ms. The first is then partway through its
    // fade, while the hundredth, only some 30 ms old, is already opaque and so cannot have faded
    // in.
    stepMs(130);
    auto* first = node(95, 95);
    auto* hundredth = node(95 + 99 % 11, 95 + 99 / 11);
    ASSERT_TRUE(first && hundredth);
    EXPECT_LT(first->getChildren().front()->getOpacity(), 255);
    EXPECT_EQ(hundredth->getChildren().front()->getOpacity(), 255);
    stepMs(500);
    EXPECT_EQ(first->getChildren().front()->getOpacity(), 255);
}

// Reach is 10 tiles on each axis from the centre. (110, 100) and (90, 110) are at most 10 away and
// stay; (111, 100) and (100, 89) are 11 away on one axis and are left out.
TEST_F(WorldMapTest, FarRecordsArePrunedAtTheNextListAndFillersAreNeverStacked) {
    mapAt(100, 100);
    load(Value::list({tile(110, 100), tile(111, 100), tile(100, 89), tile(90, 110)}));
    EXPECT_EQ(map->getTileRecordCount(), 2u) << "records out of reach are not taken";
    load(Value::list());
    EXPECT_NE(node(110, 100), nullptr);
    EXPECT_EQ(node(111, 100), nullptr);
    EXPECT_EQ(node(100, 89), nullptr);
    EXPECT_NE(node(90, 110), nullptr);
    EXPECT_EQ(map->getTileRecordCount(), 2u);

    // The places run from -3 to 7 on both axes, 11 * 11 = 121, of which 0 to 7 lie on the map, 8 *
    // 8 = 64. The other 121 - 64 = 57 get fillers.
    mapAt(2, 2);  // radius 5 near the edge: 121 places, 64 on the map
    load(square(2, 2, 5));
    EXPECT_EQ(map->getFillerCount(), 57u);
    // Loading the same list again must change neither count. Comparing the floor's children also
    // catches fillers that were added to the floor but not counted.
    const std::size_t children = map->getFloor()->getChildrenCount();
    load(square(2, 2, 5));
    EXPECT_EQ(map->getFillerCount(), 57u);
    EXPECT_EQ(map->getFloor()->getChildrenCount(), children);
}

// Each step moves four tiles and loads the tiles around the new place: 4 legs * 125 steps * 4 =
// 2000 tiles. Every load brings new records, so without pruning both caches would keep growing.
// The bound is the window of reach 10, 2 * 10 + 1 = 21 tiles a side.
TEST_F(WorldMapTest, ScrollingTwoThousandTilesKeepsTheCachesBounded) {
    mapAt(50, 300);
    std::size_t mostNodes = 0, mostRecords = 0, tiles = 0;
    // Four legs of 500 tiles along x, there and back twice.
    for (int leg = 0; leg < 4; ++leg) {
        const double way = leg % 2 == 0 ? 1 : -1;
        for (int step = 0; step < 125; ++step) {
            // The finger starts 270 points to the side of the middle that the drag moves away
            // from, which leaves it room for the whole move.
            drag({320 + way * 270, 480 + way * 135}, tilesOffset(4 * way, 0), 1);
            tiles += 4;
            const Tile asked = map->getReqTilePos();  // the drag moved it at once
            load(square(asked.x, asked.y, 4));
            mostNodes = std::max(mostNodes, map->getTileNodeCount());
            mostRecords = std::max(mostRecords, map->getTileRecordCount());
        }
    }
    EXPECT_EQ(tiles, 2000u);
    EXPECT_EQ(map->getReqTilePos().x, 50) << "back where it started";
    EXPECT_LE(mostNodes, 21u * 21u);
    EXPECT_LE(mostRecords, 21u * 21u);
}

// `count` distinct tiles ring by ring around (cx, cy), the nearest first.
Value rings(int cx, int cy, std::size_t count) {
    // For each r only the outline of the square is added, where the larger axis distance equals r,
    // so no tile comes twice. It stops at count even in the middle of a ring. No tile is checked
    // against the map's edge: 100,000 tiles around (300, 300) reach ring 158, as 317 * 317 =
    // 100,489, which is still inside.
    Value list = Value::list();
    list.push(tile(cx, cy));
    for (int r = 1; list.size() < count; ++r)
        for (int x = cx - r; x <= cx + r && list.size() < count; ++x)
            for (int y = cy - r; y <= cy + r && list.size() < count; ++y)
                if (std::max(std::abs(x - cx), std::abs(y - cy)) == r) list.push(tile(x, y));
    return list;
}

// Rings 0 to 10 hold exactly 21 * 21 = 441 tiles and come first in the list, so they survive the
// cut and the window can be filled completely.
TEST_F(WorldMapTest, AHundredThousandTilesAreCutAndNeverLeaveMoreThanTheWindowOnTheFloor) {
    mapAt(300, 300);
    const Value list = rings(300, 300, 100'000);
    // The floor has children of its own before any tile is drawn. They are subtracted so that the
    // limit applies to what the list adds.
    const std::size_t before = map->getFloor()->getChildrenCount();
    log.clear();
    map->loadAdornment(list);
    EXPECT_EQ(log.count("world tile list of 100000 records cut to " + std::to_string(game::MapDef::MAX_TILE_LIST)), 1u);
    std::size_t mostNodes = 0, mostRecords = 0, mostChildren = 0;
    // Stepping one millisecond at a time samples the counts while the list is being worked
    // through. A count that rose too high and was pruned later would not show at the end.
    for (int frame = 0; frame < 7000; ++frame) {
        stepMs(1);
        mostNodes = std::max(mostNodes, map->getTileNodeCount());
        mostRecords = std::max(mostRecords, map->getTileRecordCount());
        mostChildren = std::max(mostChildren, map->getFloor()->getChildrenCount() - before);
    }
    EXPECT_FALSE(map->isLoading());
    EXPECT_EQ(map->getTileNodeCount(), 21u * 21u) << "the window is drawn whole";
    EXPECT_LE(mostNodes, 21u * 21u);
    EXPECT_LE(mostRecords, 21u * 21u);
    EXPECT_LE(mostChildren, 21u * 21u);
    // A great many records lie outside the window, yet the message comes once and does not flood
    // the log.
    EXPECT_EQ(log.count("a record out of reach"), 1u);
}

// Reach is checked again when a node falls due, not only when the list is taken. The list covers x
// from 290 to 310 and the window moves to 300 to 320, so 295 is out while 305 stays. The overlap
// is 11 columns of at most 21 rows.
TEST_F(WorldMapTest, ATileDueAfterTheMapMovedAwayIsDroppedNotDrawn) {
    mapAt(300, 300);
    map->loadAdornment(square(300, 300, 10));
    stepMs(1);
    map->gotoTileXY(310, 300);
    stepMs(500);
    EXPECT_EQ(node(295, 300), nullptr);
    EXPECT_NE(node(305, 300), nullptr);
    EXPECT_LE(map->getTileNodeCount(), 11u * 21u) << "only what stayed in reach";
    EXPECT_LE(map->getTileRecordCount(), 21u * 21u);
}

TEST_F(WorldMapTest, BadRecordsAreDrawnEmptyAndLoggedOncePerKindAndBigListsComeInSlices) {
    mapAt(100, 100);
    // The side is 2 * 22 + 1 = 45, and 45 * 45 = 2025. Each kind of bad record is then added
    // twice, on different tiles where it has a valid one, to show that the log speaks once per
    // kind and not once per tile.
    Value list = square(100, 100, 22);  // 2,025 records
    for (int twice = 0; twice < 2; ++twice) {
        list.push(tile(-1, 100));
        list.push(tile(101 + twice, 99, 9));
        list.push(tile(102 + twice, 98, game::WorldTileType::Building));
        list.push(resource(103 + twice, 97, 2, 5, 999));
        list.push(resource(104 + twice, 96, 7, 5, 999));
        list.push(Value("not a tile"));
    }
    log.clear();
    map->loadAdornment(list);
    EXPECT_TRUE(map->isLoading()) << "one call takes one slice";
    stepMs(200);
    EXPECT_FALSE(map->isLoading());
    // Covers a node a millisecond for all 2,037 records, so messages logged while drawing have
    // come as well.
    stepMs(2100);
    for (const char* kind : {"outside the map", "unknown tileType", "a city without buildingInfo",
                             "a resPointId without a row", "a resource point of no known kind",
                             "a record without a tile"}) {
        EXPECT_EQ(log.count(kind), 1u) << kind;
    }
    // An unknown type falls back to an empty picture chosen from the coordinates: (9999 + 7623) %
    // 6 + 1 = 0 + 1, so empty1.png. The choice depends on the tile alone and is the same each time
    // it is drawn.
    EXPECT_EQ(node(101, 99)->getPicturePath(), "images/map/empty" +
                                                   std::to_string((101 * 99 + 99 * 77) % 6 + 1) + ".png");
    // The square also holds an empty record for this tile, and the later resource record wins.
    // Without a row for its point, the picture still follows resType 2.
    EXPECT_EQ(node(103, 97)->getPicturePath(), "images/map/res2.png");
    EXPECT_EQ(node(104, 96)->getPicturePath().rfind("images/map/empty", 0), 0u);
    load(Value::list());
    EXPECT_LE(map->getTileNodeCount(), 21u * 21u) << "pruned around (100, 100) at the next list";
}

// A record in the form the map reads: the start is in startx and starty, while x and y are the
// target.
Value team(int64_t id, int64_t type, Tile start, Tile target, int64_t already, int64_t total) {
    return Value::map({{"id", id},           {"type", type},          {"startx", start.x},
                       {"starty", start.y},  {"x", target.x},         {"y", target.y},
                       {"alreadyTime", already}, {"totalTime", total}});
}

// A line's key is the team's id directly followed by start and target: team 7 from (10, 10) to
// (12, 10) is "710-10-12-10". For a collecting team the target stands in for the start as well, so
// team 8 becomes "812-10-12-10" although its record starts at (1, 1).
TEST_F(WorldMapTest, EachTaskTeamKeepsItsLineUntilItLeavesTheListOrChangesItsRoute) {
    mapAt(10, 10);
    load(Value::list({resource(12, 10, 1, 20, 10)}));  // size 86
    Value teams = Value::list({team(7, 1, {10, 10}, {12, 10}, 0, 100), team(8, 3, {1, 1}, {12, 10}, 5, 50),
                               team(9, 5, {1, 1}, {11, 11}, 0, 0), team(10, 6, {3, 3}, {10, 10}, 0, 60)});
    map->updateTaskInfos(teams);
    ASSERT_EQ(map->getLines().size(), 3u) << "type 6 is not drawn";
    const auto& march = map->getLines().at("710-10-12-10");
    EXPECT_EQ(march->getDots().size(), 8u);
    EXPECT_NE(march->getDirNode(), nullptr);
    EXPECT_DOUBLE_EQ(march->getTargetNode()->getScale(), 0.86);
    const auto& collecting = map->getLines().at("812-10-12-10");
    EXPECT_EQ(collecting->getDirNode(), nullptr) << "collecting and garrisoned teams only mark the tile";
    EXPECT_TRUE(collecting->getDots().empty());
    EXPECT_EQ(collecting->getTargetNode()->getPosition(), game::MapDef::worldTileToScreen(12, 10));
    // The stamp is written into the caller's own record. A map built later can read it there and
    // work out how much time has passed.
    EXPECT_EQ(teams[0]["updateTime"], Value(clock().wallSeconds())) << "stamped when drawn";

    stepMs(3000);
    const std::string left = march->getTimeText()->getString();
    // Same key, so the line is kept and goes on with its own countdown. Taking the new value would
    // make the time jump.
    teams.at(0).set("alreadyTime", 90);
    map->updateTaskInfos(teams);
    EXPECT_EQ(map->getLines().at("710-10-12-10"), march);
    EXPECT_EQ(march->getTimeText()->getString(), left) << "the second list's alreadyTime is ignored";

    // Team 7 has a new target and so a new key, which replaces its old line. Team 8 is unchanged
    // and team 9 is missing, leaving two lines.
    Value moved = Value::list({team(7, 1, {10, 10}, {13, 10}, 0, 100), teams[1]});
    map->updateTaskInfos(moved);
    EXPECT_EQ(map->getLines().size(), 2u);
    EXPECT_EQ(map->getLines().count("710-10-12-10"), 0u);
    EXPECT_EQ(map->getLines().count("710-10-13-10"), 1u);
    map->updateTaskInfos(Value::list());
    EXPECT_TRUE(map->getLines().empty());
}

// The mark takes its size from the tile's node, which may not exist yet when the line is drawn. It
// starts at scale 1 and is corrected when the tile appears, for every line ending there, here
// teams 7 and 8 at (12, 10).
TEST_F(WorldMapTest, ATileDrawnAfterItsMarchLinesSizesTheMarkOfEveryLineLeadingToIt) {
    mapAt(10, 10);
    map->updateTaskInfos(Value::list({team(7, 1, {10, 10}, {12, 10}, 0, 100), team(8, 3, {1, 1}, {12, 10}, 5, 50),
                                      team(9, 1, {10, 10}, {11, 11}, 0, 100)}));
    // Team 9 turns to another tile: its first line goes.
    map->updateTaskInfos(Value::list({team(7, 1, {10, 10}, {12, 10}, 0, 100), team(8, 3, {1, 1}, {12, 10}, 5, 50),
                                      team(9, 1, {10, 10}, {13, 10}, 0, 100)}));
    const auto& lines = map->getLines();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& [key, line] : lines) EXPECT_DOUBLE_EQ(line->getTargetNode()->getScale(), 1) << key;
    // (11, 11) is where team 9 was heading before it turned. Drawing it must not resize a mark
    // through the line that is gone; team 9 follows its new target and gets 0.9.
    load(Value::list({resource(12, 10, 1, 20, 10), resource(11, 11, 1, 20, 10), resource(13, 10, 2, 30, 35),
                      tile(10, 10)}));
    EXPECT_DOUBLE_EQ(lines.at("710-10-12-10")->getTargetNode()->getScale(), 0.86);
    EXPECT_DOUBLE_EQ(lines.at("812-10-12-10")->getTargetNode()->getScale(), 0.86);
    EXPECT_DOUBLE_EQ(lines.at("910-10-13-10")->getTargetNode()->getScale(), 0.9);
    // The levels change in the next list, so both tiles are redrawn after their lines were
    // dropped, and the map must no longer reach for those lines.
    map->updateTaskInfos(Value::list());
    load(Value::list({resource(12, 10, 1, 21, 10), resource(13, 10, 2, 31, 35)}));
    EXPECT_TRUE(map->getLines().empty()) << "a dropped line is no longer sized";
}

// Every dot of every march line, wherever it stands.
std::size_t dotsOf(const game::WorldMap& m) {
    std::size_t n = 0;
    for (const auto& [key, line] : m.getLines()) n += line->getDots().size();
    return n;
}

TEST_F(WorldMapTest, RoutesFromOffTheMapDrawNoLineAndOneAcrossItDrawsOnlyWhatIsOnScreen) {
    mapAt(300, 300);
    Value farTarget = team(3, 1, {300, 300}, {0, 0}, 0, 60);
    // The low 32 bits of 1 << 40 are all zero, so a value cut to 32 bits would turn into x = 0, a
    // tile on the map. The range check has to see the full number.
    farTarget.set("x", int64_t{1} << 40);
    // Each of the first four has one end off the map: a start far out, a negative start, the huge
    // target, and x = 600, one past the last column. The fifth runs from corner to corner and is
    // the one line expected.
    Value teams = Value::list({team(1, 1, {200000, 0}, {300, 300}, 0, 60),
                               team(2, 4, {-5, 3}, {300, 300}, 0, 60), farTarget,
                               team(4, 3, {0, 0}, {600, 5}, 0, 60),
                               team(5, 1, {0, 0}, {599, 599}, 0, 3600)});
    map->updateTaskInfos(teams);
    ASSERT_EQ(map->getLines().size(), 1u);
    const auto& across = map->getLines().at("50-0-599-599");
    const std::size_t onScreen = across->getDots().size();
    EXPECT_GT(onScreen, 10u) << "the route runs through the centre";
    EXPECT_LE(onScreen, 80u) << "of its 3,000 places: the screen's diagonal with a tile's margin";
    EXPECT_EQ(log.count("a task team from or to outside the map"), 1u);
    map->updateTaskInfos(teams);
    EXPECT_EQ(log.count("a task team from or to outside the map"), 1u) << "logged once";

    const Vec2 centre = game::MapDef::worldTileToScreen(100, 100);
    map->gotoTileXY(100, 100);
    EXPECT_GT(across->getDots().size(), 10u) << "the dots follow the screen";
    // The screen reaches 320 and 480 points from its middle. The wider limits leave room for the
    // margin around it.
    for (const auto& dot : across->getDots()) {
        EXPECT_LT(std::abs(dot.position.x - centre.x), 600);
        EXPECT_LT(std::abs(dot.position.y - centre.y), 800);
    }
    // The route runs along x = y, so (550, 50) is far off to its side and the line, though kept,
    // has no dots to show.
    map->gotoTileXY(550, 50);
    EXPECT_TRUE(across->getDots().empty()) << "far from the route";

    map->updateAttackInfos(Value::list({Value::map({{"key", "a"}, {"x", -1}, {"y", 0}, {"time", 5}}),
                                        Value::map({{"key", "b"}, {"x", 3}, {"y", 900}, {"time", 5}})}));
    EXPECT_TRUE(map->getAttackLines().empty());
    EXPECT_EQ(log.count("an attack on a tile outside the map"), 1u);
}

// The marches share one route but differ in id, so each has a key of its own and none is merged
// with another. The cap is thus what limits them.
TEST_F(WorldMapTest, FiveHundredMarchesAndAttacksKeepTheLinesAndDotsUnderTheirCaps) {
    mapAt(300, 300);
    Value teams = Value::list(), attacks = Value::list();
    for (int i = 1; i <= 500; ++i) {
        teams.push(team(i, 1, {0, 0}, {599, 599}, 0, 3600));
        attacks.push(Value::map({{"key", std::to_string(i)}, {"x", i}, {"y", 7}, {"time", 60}}));
    }
    const std::size_t before = map->getFloor()->getChildrenCount();
    map->updateTaskInfos(teams);
    map->updateAttackInfos(attacks);
    EXPECT_EQ(map->getLines().size(), game::SoldierAccess::MAX_TASK_TEAMS);
    EXPECT_EQ(map->getAttackLines().size(), game::SoldierAccess::MAX_ATTACKS);
    EXPECT_LE(dotsOf(*map), game::SoldierAccess::MAX_TASK_TEAMS * 80);
    // Besides its dots a march may add at most three nodes to the floor and an attack at most two.
    EXPECT_LE(map->getFloor()->getChildrenCount() - before,
              dotsOf(*map) + 3 * game::SoldierAccess::MAX_TASK_TEAMS + 2 * game::SoldierAccess::MAX_ATTACKS);
    EXPECT_EQ(log.count("more task teams than a role fields"), 1u);
    EXPECT_EQ(log.count("more attacks than the map shows"), 1u);
}

// 100 - 10 = 90 seconds are left at first, 01:30. The new map has no line to carry on from, so it
// adds the 5 seconds since the stamp to alreadyTime: 100 - 15 = 85, 01:25. This works because the
// same records, stamped by the first map, are passed again.
TEST_F(WorldMapTest, ARebuiltMapAddsTheSecondsSinceARecordWasFirstDrawn) {
    mapAt(10, 10);
    Value teams = Value::list({team(7, 1, {10, 10}, {12, 10}, 10, 100)});
    map->updateTaskInfos(teams);
    EXPECT_EQ(map->getLines().begin()->second->getTimeText()->getString(), "01:30");
    stepMs(5000);
    makeMap();
    map->updateTaskInfos(teams);
    EXPECT_EQ(map->getLines().begin()->second->getTimeText()->getString(), "01:25");
}

// The text comes from time, the seconds left, and not from totalTime: 65 gives 01:05. As with
// marches, an attack that is still listed keeps the mark it has.
TEST_F(WorldMapTest, AnAttackOnThePlayerMarksTheAttackedTileWithItsTimeUntilItLeavesTheList) {
    mapAt(10, 10);
    Value attacks = Value::list({Value::map({{"key", "a1"}, {"x", 10}, {"y", 10}, {"time", 65},
                                             {"totalTime", 300}})});
    map->updateAttackInfos(attacks);
    ASSERT_EQ(map->getAttackLines().size(), 1u);
    const auto& mark = map->getAttackLines().begin()->second;
    EXPECT_EQ(mark->getTimeText()->getString(), "01:05");
    EXPECT_EQ(mark->getTargetNode()->getPosition(), game::MapDef::worldTileToScreen(10, 10));
    map->updateAttackInfos(attacks);
    EXPECT_EQ(map->getAttackLines().begin()->second, mark);
    map->updateAttackInfos(Value::list());
    EXPECT_TRUE(map->getAttackLines().empty());
}

// Every sprite under the node shows a picture of its own (none draws the fallback box).
std::size_t placeholders(const engine::Node& root) {
    std::size_t n = 0;
    // Goes down through all descendants; the root itself is not looked at.
    for (const auto& child : root.getChildren()) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()); sprite && sprite->isPlaceholder()) ++n;
        n += placeholders(*child);
    }
    return n;
}

TEST_F(WorldMapTest, HomeFrameShowsTheCityResourcesACampAndALegionNeighbourOnTerrain) {
    panel.role->legionName = "青龙";
    panel.bandits->place(5, 102, 101, 2);
    panel.bandits->rest[5] = 3665;
    mapAt(100, 100);
    Value list = square(100, 100, 5);
    // These come after the square, which already holds an empty record for each of their tiles, so
    // the later record has to win. The last one stays empty: its camp comes from the bandit proxy,
    // not from the list.
    for (const Value& special :
         {city(100, 100, "主公", 32, "青龙"), resource(101, 100, 1, 30, 15), resource(99, 101, 3, 12, 46),
          resource(101, 102, 5, 36, 98), city(98, 97, "孙权", 18, "青龙", 1), tile(102, 101)})
        list.push(special);
    load(list);
    stepMs(600);
    EXPECT_EQ(panel.selfBuilding, node(100, 100));
    EXPECT_NE(node(98, 97)->getChildByName("defence"), nullptr);
    EXPECT_NE(node(98, 97)->getChildByName("legionBg"), nullptr);
    EXPECT_FALSE(node(102, 101)->getBanditDungeonInfo().isNull());
    EXPECT_EQ(node(101, 100)->getEffectName(), "rgb-yinkuang");
    EXPECT_EQ(placeholders(*map), 0u);
    stage.render("WorldMap-home");
    EXPECT_GT(stage.stats().culled, 0) << "tiles off the screen are not drawn";
    EXPECT_LT(stage.stats().quads, 400);
}

TEST_F(WorldMapTest, MarchesFrameShowsTwoMarchesAndAnAttackWithArrowsAndTimes) {
    std::vector<std::string> soldierCalls;
    auto soldiers = engine::make<FakeSoldier>(soldierCalls);
    // The proxies map holds a bare pointer, so the local reference is what keeps the object alive
    // through the test body.
    panel.proxies["Soldier"] = soldiers.get();
    soldiers->teams = Value::list({team(1, 1, {100, 100}, {101, 99}, 1465, 3665),
                                   team(2, 4, {100, 100}, {98, 100}, 200, 300)});
    soldiers->attacks = Value::list(
        {Value::map({{"key", "k1"}, {"x", 101}, {"y", 101}, {"time", 95}, {"totalTime", 300}})});
    mapAt(100, 100);
    load(Value::list({city(100, 100, "主公", 32), resource(101, 99, 2, 30, 35), resource(101, 101, 3, 8, 44),
                      tile(98, 100)}));
    map->updateMarches();
    // Two whole seconds pass: 3665 - 1465 = 2200 s is 36:40 and becomes 36:38, 300 - 200 = 100 s
    // goes from 01:40 to 01:38, and the attack from 01:35 to 01:33.
    stepMs(2050);
    const auto& lines = map->getLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.at("1100-100-101-99")->getTimeText()->getString(), "36:38");
    EXPECT_DOUBLE_EQ(lines.at("1100-100-101-99")->getTargetNode()->getScale(), 0.9);
    // Team 2 goes from x = 100 to x = 98, to the left, so its arrow is the mirrored one.
    EXPECT_TRUE(lines.at("2100-100-98-100")->getDirection().mirrored);
    EXPECT_EQ(lines.at("2100-100-98-100")->getTimeText()->getString(), "01:38");
    EXPECT_EQ(map->getAttackLines().begin()->second->getTimeText()->getString(), "01:33");
    EXPECT_EQ(placeholders(*map), 0u);
    stage.render("WorldMap-marches");
}

// A march's time stands clear of the labels of the tiles it leaves and
// reaches: the city's name bar as it sets out, the resource point's level as
// it arrives.
TEST_F(WorldMapTest, AMarchsTimeStandsClearOfTheCitysNameBarAndThePointsLevel) {
    std::vector<std::string> soldierCalls;
    auto soldiers = engine::make<FakeSoldier>(soldierCalls);
    panel.proxies["Soldier"] = soldiers.get();
    // The two ends of a march: team 1 has used 0 of 600 seconds and stands at its start, the city
    // at (100, 100); team 2 has used all 600 and stands at its target, the point at (99, 101). The
    // cases below check each time against that tile.
    soldiers->teams = Value::list({team(1, 1, {100, 100}, {101, 98}, 0, 600),
                                   team(2, 1, {97, 100}, {99, 101}, 600, 600)});
    mapAt(100, 100);
    load(Value::list({city(100, 100, "主公", 32), resource(101, 98, 1, 20, 10),
                      city(97, 100, "孙权", 18), resource(99, 101, 3, 12, 46)}));
    stepMs(600);
    map->updateMarches();
    const auto& lines = map->getLines();
    ASSERT_EQ(lines.size(), 2u);
    struct Case {
        const char* line;
        int x, y;
    };
    for (const Case& c : {Case{"1100-100-101-98", 100, 100}, Case{"297-100-99-101", 99, 101}}) {
        SCOPED_TRACE(c.line);
        engine::Text* time = lines.at(c.line)->getTimeText();
        ASSERT_FALSE(time->getString().empty());
        component::UIWorldBuilding* tile = node(c.x, c.y);
        ASSERT_NE(tile, nullptr);
        // A tile has only the labels of its own type and the others are null, so those are removed
        // first. At least one must remain, or the loop would pass without comparing anything.
        std::vector<engine::Node*> labels{tile->getBuildTxtBg(), tile->getBuildNameTxt(),
                                          tile->getBuildLevelTxt(), tile->getResTxtBg(),
                                          tile->getResTxt()};
        std::erase(labels, nullptr);
        ASSERT_FALSE(labels.empty());
        for (engine::Node* label : labels)
            EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*time), testsupport::worldBox(*label)));
    }
    stage.render("WorldMap-march-times");
}

}  // namespace
}  // namespace modulestest
