// The world map module: module 8's tile, spy, move and search messages on the
// wire, the replies landing on the tiles they name, the screens it closes and
// reopens, and the centring event.
#include "modules/map/MapModule.h"

#include <gtest/gtest.h>

#include "MapModuleFixture.h"
#include "support/LogCapture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/map/event/MapEvent.h"

namespace entrytest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// These tests run the real map module from both ends: server replies are pushed in on module 8,
// and the requests that go out are compared as JSON text. A test usually logs in, opens the map
// and calls sentSince() once to skip the requests that opening made, then pushes a reply and reads
// only what is new. Module openings and closings are read from notes, which gather from login()
// onwards and are cleared where only later ones count. Anything the map draws is checked on the
// layer after a step.
struct MapModuleTest : MapModuleFixture {
    game::SoldierAccess& soldiers() {
        // Call this after login(), since the proxy belongs to the game that login() starts.
        return *dynamic_cast<game::SoldierAccess*>(game->getProxy("Soldier"));
    }
    static Value march(int64_t id, int x, int y) {
        // With 10 of 300 seconds gone the march has 290 left, far more than a test steps through,
        // so it cannot end by itself while a test watches it.
        return Value::map({{"id", id}, {"type", 1}, {"totalTime", 300}, {"alreadyTime", 10},
                           {"x", x}, {"y", y}, {"startx", 100}, {"starty", 100}});
    }
};

TEST_F(MapModuleTest, EveryOpeningAsksForTilesAndClosesTheOtherScenes) {
    login(100, 100);
    // Starting from 0 makes the first sentSince() return every request of this command so far,
    // which here must be the single one of the opening.
    std::size_t seen = 0;
    openMap();
    EXPECT_EQ(sentSince(80000, seen), Strings{R"({"x":100,"y":100})"});
    // The comparison covers the order of the four closings as well as their names.
    EXPECT_EQ(notesOf("close"), (Strings{R"({"moduleName":"RoleInfoModule"})",
                                         R"({"moduleName":"MainSceneModule"})",
                                         R"({"moduleName":"LegionSceneModule"})",
                                         R"({"moduleName":"LegionModule"})"}));
    // Only the openings that closing the map causes should be left for the next check.
    notes.clear();
    closeMap();
    EXPECT_EQ(notesOf("open"), Strings{R"({"moduleName":"RoleInfoModule"})"})
        << "hiding the map brings the role bar back";
    openMap();
    EXPECT_EQ(sentSince(80000, seen), Strings{R"({"x":100,"y":100})"})
        << "the map has not moved, and still asks";
}

TEST_F(MapModuleTest, TileListsReachTheLayerOnlyOnSuccess) {
    login(100, 100);
    openMap();
    // The reply is pushed by hand because tiles() always sends rs 0. It carries a full list, so
    // the count of 0 comes from the refusal and not from an empty reply.
    gameServer.push(8, 80000,
                    Value::map({{"rs", -1}, {"worldTileInfos", modulestest::square(100, 100, 1)}}));
    step(0.3);
    EXPECT_EQ(layer().getTileRecordCount(), 0u);
    tiles(modulestest::square(100, 100, 1));
    // The square reaches one tile to each side of its centre, 3 by 3, which makes 9 records.
    EXPECT_EQ(layer().getTileRecordCount(), 9u);
}

TEST_F(MapModuleTest, SpyAsksThePriceThenBuysTheReportForTheRepliedTile) {
    login(100, 100, {{game::PlayerPowerDefine::POWER_gold, 1000}});
    openMap();
    std::size_t seen = 0;
    panel().onSpyPriceTouch(modulestest::tile(30, 40));
    // Type 1 asks for the price and type 2 buys; nothing is bought until the question is answered.
    EXPECT_EQ(sentSince(80002, seen), Strings{R"({"x":30,"y":40,"type":1})"});
    struct Case {
        const char* button;
        Strings purchases;
    };
    // One touch serves both cases, each with a price reply of its own. As seen is carried along,
    // the Cancel case must add no request and the OK case exactly one.
    for (const Case& c : {Case{"cancelBtn", {}}, Case{"okBtn", {R"({"x":30,"y":40,"type":2})"}}}) {
        SCOPED_TRACE(c.button);
        // The map has moved away before the price comes back.
        panel().gotoTileXY(300, 300);
        // The reply names tile (30,40) while the map stands at (300,300), so the purchase below
        // proves that the tile is taken from the reply and not from the map's centre.
        gameServer.push(8, 80002,
                        Value::map({{"rs", 0}, {"type", 1}, {"price", 20}, {"x", 30}, {"y", 40}}));
        step(0.3);
        EXPECT_TRUE(boxShows("侦查该地需要花费20金币，是否继续？"));
        tapBox(c.button);
        EXPECT_EQ(sentSince(80002, seen), c.purchases);
    }
}

TEST_F(MapModuleTest, ABoughtReportOpensAsAMail) {
    login(100, 100);
    openMap();
    notes.clear();
    gameServer.push(8, 80002,
                    Value::map({{"rs", 0}, {"type", 2}, {"x", 30}, {"y", 40}, {"report", "r1"}}));
    step(0.3);
    const Strings opened = notesOf("open");
    // front() on an empty list is undefined, so the test has to stop here if nothing opened.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(),
              R"({"moduleName":"MailModule","extraMsg":{"type":"mailInfos","mailId":null,"report":"r1"}})");
}

// The city moved far away: the centring asks for the tiles in the map's
// terms, the module for the tiles around the new city, and every march ends.
TEST_F(MapModuleTest, ACityMoveAsksTwiceAndClearsTheMarches) {
    login(100, 100);
    openMap();
    // The march has to be both in the soldier proxy and drawn as a line before the move, or the
    // two empty checks further down would prove nothing.
    gameServer.push(8, 80104, Value::map({{"rs", 0}, {"taskTeamInfo", march(7, 110, 110)}}));
    step(0.3);
    ASSERT_EQ(soldiers().getTaskTeamInfo().size(), 1u);
    EXPECT_EQ(layer().getLines().size(), 1u) << "the march is drawn";
    std::size_t seen = 0;
    // The result is dropped on purpose: the call only moves seen past the requests made by opening
    // the map.
    sentSince(80000, seen);
    gameServer.push(8, 80005, Value::map({{"rs", 0}, {"x", 300}, {"y", 200}}));
    step(0.3);
    const Strings asked = sentSince(80000, seen);
    EXPECT_EQ(asked, (Strings{R"({"x":300,"y":201})", R"({"x":300,"y":200})"}))
        << "first the centring's tile, in the map's y + 1 terms, then the city's";
    EXPECT_EQ(soldiers().getTaskTeamInfo().size(), 0u);
    EXPECT_TRUE(layer().getLines().empty());

    // The refused reply names a different tile, (10,10), so a module that ignored rs would ask for
    // new tiles and be caught.
    gameServer.push(8, 80005, Value::map({{"rs", 3}, {"x", 10}, {"y", 10}}));
    step(0.3);
    EXPECT_TRUE(sentSince(80000, seen).empty()) << "a refused move changes nothing";
}

TEST_F(MapModuleTest, TheWorldChangedPushAsksForTheRequestedTile) {
    login(100, 100);
    openMap();
    std::size_t seen = 0;
    sentSince(80000, seen);
    // No step follows the push, so the request has to be out before any further time passes.
    gameServer.push(8, 80016, Value::map({{"rs", 0}}));
    EXPECT_EQ(sentSince(80000, seen), Strings{R"({"x":100,"y":100})"});

    // The camp panel hides the map panel; the push still asks.
    gameServer.push(8, 80000, Value::map({{"rs", 0}, {"worldTileInfos", Value::list()}}));
    step(0.05);
    // Only the panel is hidden here, while the map module stays open; closeMap() further down
    // hides the module itself, and that is what silences the push.
    panel().hide();
    gameServer.push(8, 80016, Value::map({{"rs", 0}}));
    EXPECT_EQ(sentSince(80000, seen), Strings{R"({"x":100,"y":100})"});

    closeMap();
    gameServer.push(8, 80016, Value::map({{"rs", 0}}));
    EXPECT_TRUE(sentSince(80000, seen).empty()) << "a hidden map does not hear it";
}

TEST_F(MapModuleTest, AFloodOfWorldChangedPushesKeepsOneRequestOutstanding) {
    login(100, 100);
    openMap();
    std::size_t seen = 0;
    sentSince(80000, seen);
    // Each request is answered a frame later, as a server on the network would.
    gameServer.answer(8, 80000, Value::map({{"rs", 0}, {"worldTileInfos", Value::list()}}));
    // A hundred pushes arrive before the first frame, then ten in each of 60 frames, 700 in all,
    // against 71 frames stepped by the end.
    for (int i = 0; i < 100; ++i) gameServer.push(8, 80016, Value::map({{"rs", 0}}));
    step(0.016);
    for (int frame = 0; frame < 60; ++frame) {
        // The map moves halfway through the flood, so requests made before and after it name
        // different tiles, and the last one must not be for the old tile.
        if (frame == 30) layer().gotoTileXY(300, 200);
        for (int i = 0; i < 10; ++i) gameServer.push(8, 80016, Value::map({{"rs", 0}}));
        step(0.016);
    }
    // Ten frames without pushes let a request that was held back behind an outstanding one still
    // go out.
    for (int frame = 0; frame < 10; ++frame) step(0.016);
    const Strings asked = sentSince(80000, seen);
    // At least one request belongs to the tile before the move and one to the tile after it.
    EXPECT_GE(asked.size(), 2u);
    EXPECT_LE(asked.size(), 70u) << "at most one a frame, not one a push";
    // The tile is read from the layer and not written out, because centring works in the map's y +
    // 1 terms.
    const game::MapDef::Tile requested = layer().getReqTilePos();
    EXPECT_EQ(requested.x, 300);
    EXPECT_EQ(asked.back(), Value::map({{"x", requested.x}, {"y", requested.y}}).toJson())
        << "the last for the requested tile";
}

TEST_F(MapModuleTest, AWorldChangedPushWithoutAReplyAsksAgainOnlyAfterTheWait) {
    login(100, 100);
    openMap();
    std::size_t seen = 0;
    sentSince(80000, seen);
    gameServer.push(8, 80016, Value::map({{"rs", 0}}));
    step(0.016);
    EXPECT_EQ(sentSince(80000, seen).size(), 1u);
    // Fifty pushes over 5 seconds go unanswered, and none of them may lead to a request.
    for (int i = 0; i < 50; ++i) {
        gameServer.push(8, 80016, Value::map({{"rs", 0}}));
        step(0.1);
    }
    EXPECT_TRUE(sentSince(80000, seen).empty()) << "the first is still outstanding";
    // A full wait on top of those 5 seconds has now passed since the request, so the next push
    // must be allowed to ask.
    step(game::MapModule::WORLD_CHANGE_WAIT_S);
    gameServer.push(8, 80016, Value::map({{"rs", 0}}));
    step(0.016);
    EXPECT_EQ(sentSince(80000, seen), Strings{R"({"x":100,"y":100})"}) << "a lost reply does not stop the pushes";
}

TEST_F(MapModuleTest, ATileListOfAHundredThousandRecordsIsDecodedOnlyUpToWhatTheMapTakes) {
    login(100, 100);
    openMap();
    Value list = Value::list();
    for (int i = 0; i < 100'000; ++i) {
        // The records run over a square of 21 by 21 tiles and then repeat: i = 0 gives (90,90), i
        // = 22 gives (91,91), and i = 441 is (90,90) again.
        list.push(Value::map({{"x", 100 + i % 21 - 10}, {"y", 100 + i / 21 % 21 - 10}, {"tileType", 1}}));
    }
    // The capture must exist before the push, or the line about the cut would be missed.
    testsupport::LogCapture log;
    // tiles() is not used here because it steps once for each record, which would mean over
    // 100,000 steps.
    gameServer.push(8, 80000, Value::map({{"rs", 0}, {"worldTileInfos", list}}));
    step(0.25);
    for (int frame = 0; frame < 600; ++frame) step(0.002);
    EXPECT_EQ(log.count("s--->c(8 80000) worldTileInfos cut at their caps"), 1u);
    EXPECT_EQ(log.count("world tile list of"), 0u) << "the map is handed the list already cut";
    // Repeated records for a tile do not add to the count, so it ends at the 441 different tiles
    // of the square.
    EXPECT_EQ(layer().getTileRecordCount(), 21u * 21u);
}

TEST_F(MapModuleTest, WatchingATileCentresTheMap) {
    struct Case {
        Value tile;
        game::MapDef::Tile centre;
    };
    login(100, 100);
    openMap();
    // The current tile is in the map's y + 1 terms.
    for (const Case& c : {Case{Value::map({{"tileX", 40}, {"tileY", 50}}), {40, 51}},
                          Case{Value::map({{"tileX", 650}, {"tileY", 50}}), {599, 51}},
                          Case{Value::map({{"tileX", 10}}), {599, 51}}}) {
        SCOPED_TRACE(c.tile.toJson());
        // The cases depend on their order. An x of 650 is held to 599, the last column, and the
        // record without tileY is ignored, so the centre stays where the second case left it.
        send(game::AppEvent::M2M_MAIN_EVENT, game::AppEvent::WATCH_WORLD_TILE, c.tile);
        step(0.1);
        EXPECT_EQ(layer().getCurTilePos(), c.centre);
    }
    closeMap();
    // The same record can come with the opening, as its extraMsg, and then the map starts on that
    // tile instead of the city.
    openMap(Value::map({{"tileX", 222}, {"tileY", 333}}));
    EXPECT_EQ(layer().getCurTilePos(), (game::MapDef::Tile{222, 334})) << "the opening's tile";
}

TEST_F(MapModuleTest, SearchAsksNearTheTileItIsGiven) {
    login(100, 100);
    openMap();
    mapModule()->getMapView()->dispatchEvent(game::MapEvent::WORLD_NEAR_SEARCH_REQ,
                                              Value::map({{"x", 12}, {"y", 34}}));
    // The search sends the tile just as given, without the y + 1 that centring adds.
    EXPECT_EQ(sent(80015), Strings{R"({"x":12,"y":34})"});
}

// A camp fought closes the camp panel; any change of the camps redraws the
// last tile list.
TEST_F(MapModuleTest, AFoughtCampClosesTheCampPanel) {
    login(100, 100);
    openMap();
    tiles(modulestest::square(100, 100, 1));
    framework::BasicPanel* camp = mapModule()->getMapView()->getPanel("BanditPanel");
    struct Case {
        const char* data;
        bool open;
    };
    // Both cases send the same notification and differ only in its data: after "rest" the panel
    // stays open, after "battle" it closes.
    for (const Case& c : {Case{"rest", true}, Case{"battle", false}}) {
        SCOPED_TRACE(c.data);
        panel().onBanditDungeonBattleTouch(Value::map({{"id", 3}, {"x", 101}, {"y", 100}, {"eventId", 1}}));
        step(0.5);
        // The panel must be seen open first, or the battle case would pass on a panel that never
        // opened.
        ASSERT_TRUE(camp->isVisible());
        game->getProxy("BanditDungeon")->sendNotification(game::AppEvent::PROXY_BANDIT_DUNGEON_UPDATE, Value(c.data));
        step(0.5);
        EXPECT_EQ(camp->isVisible(), c.open);
        // The rest case leaves the panel open, so it is hidden here for the next case to open it
        // anew.
        camp->hide();
        step(0.5);
    }
}

}  // namespace
}  // namespace entrytest
