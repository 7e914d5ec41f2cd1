// The map panel's tile actions on the real map screen: the attack checks in
// their order, the troop screen's target record, the move question and its
// request, the garrison and spy requests, the icon scale of the goal panel,
// the bookmarks saved from it and the card of a city's owner.
#include "modules/map/panel/MapPanel.h"

#include <gtest/gtest.h>

#include "MapModuleFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "engine/ui/Text.h"
#include "game/manager/access/FriendAccess.h"

namespace entrytest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;
namespace P = game::PlayerPowerDefine;

// A city whose owner's id is the protocol's eight bytes.
Value cityOnWire(int64_t x, int64_t y, const std::string& name, int64_t level,
                 const std::string& legion = "", int64_t protect = 0) {
    Value city = modulestest::city(x, y, name, level, legion, protect);
    Value building = city["buildingInfo"];
    // The length of 8 has to be given: the id contains zero bytes, and a string built from the
    // literal alone would end after the first two.
    building.set("playerId", std::string("\x01\x02\0\0\0\0\0\0", 8));
    return city;
}

// The tests call the panel's touch handlers directly with a tile record, as if the tile or one of
// its buttons had been tapped, and then look at where the action led. That can be a toast, a
// question box, a module opening in notes or a request to the server. The two helpers turn those
// traces into something a table of cases can compare. Both search everything gathered so far, so a
// test that repeats an action on a new game clears toasts and notes in between.
struct MapPanelTest : MapModuleFixture {
    // What the attack led to: a toast, a question, the energy purchase or the troop screen.
    std::string outcome() {
        // The toast or box needs a moment to come up after the touch.
        step(0.3);
        for (const std::string& t : toasts)
            if (t == word(game::MapPanel::PROTECTED_TEXT)) return "protected";
        // This has to come before boxOpen(), which only looks for an OK button and would take the
        // no-fight question for the energy purchase.
        if (boxShows(word(game::MapPanel::NO_FIGHT_TEXT))) return "no-fight question";
        if (boxOpen()) return "energy purchase";
        // The troop screen is looked for last, so any box still open wins over it.
        for (const std::string& o : notesOf("open"))
            if (o.find("TeamModule") != std::string::npos) return "troop screen";
        return "nothing";
    }
    // Gives the first opening of the troop screen as JSON, or an empty string if there was none.
    // It does not step, so the caller lets time pass first.
    std::string teamRecord() {
        for (const std::string& o : notesOf("open"))
            if (o.find("TeamModule") != std::string::npos) return o;
        return "";
    }
};

TEST_F(MapPanelTest, AttackingACityChecksProtectionThenEnergyThenTheNoFightState) {
    struct Case {
        int64_t protect, crusadeEnergy, noFight;
        const char* outcome;
    };
    // Each case also fails the later checks where that tells the order. The first has protection,
    // no energy and the no-fight state at once and must stop at protection; the third has the last
    // two and must stop at energy. A protect value of 2 counts as protected just as 1 does.
    for (const Case& c : {Case{1, 0, 1, "protected"}, Case{2, 5, 0, "protected"},
                          Case{0, 0, 1, "energy purchase"}, Case{0, 3, 1, "no-fight question"},
                          Case{0, 3, 0, "troop screen"}}) {
        SCOPED_TRACE(std::to_string(c.protect) + " " + std::to_string(c.crusadeEnergy) + " " +
                     std::to_string(c.noFight));
        login(100, 100,
              {{P::POWER_crusadeEnergy, c.crusadeEnergy},
               {P::POWER_notFightState, c.noFight},
               {P::POWER_gold, 10000}});
        openMap();
        panel().onAttackPlayerTouch(modulestest::city(12, 7, "Bo", 10, "", c.protect));
        EXPECT_EQ(outcome(), c.outcome);
        // The game is ended so that the next login() begins with its own attributes; the lists
        // belong to the fixture and outlive it, so they are cleared by hand.
        endGame();
        toasts.clear();
        notes.clear();
    }
}

TEST_F(MapPanelTest, TheTroopScreenOpensOnTheCityNamedWithItsTile) {
    login(100, 100, {{P::POWER_crusadeEnergy, 3}, {P::POWER_notFightState, 1}});
    openMap();
    panel().onAttackPlayerTouch(modulestest::city(12, 7, "Bo"));
    step(0.3);
    // Energy is 3 and the city has no protection, so the no-fight question is the only thing
    // between the touch and the troop screen.
    tapBox("cancelBtn");
    step(0.3);
    EXPECT_EQ(teamRecord(), "") << "a cancelled no-fight question opens nothing";
    panel().onAttackPlayerTouch(modulestest::city(12, 7, "Bo"));
    step(0.3);
    tapBox("okBtn");
    step(0.3);
    // The raw string needs its j delimiter, because the text contains a closing bracket followed
    // by a quote, as in Bo(12,7)", which would end a plain one.
    EXPECT_EQ(teamRecord(),
              R"j({"moduleName":"TeamModule","extraMsg":{"type":"world","tileX":12,"tileY":7,"otherCityStr":"Bo(12,7)"}})j");
}

TEST_F(MapPanelTest, AResourcePointChecksOnlyEnergyAndIsNamedByItsRow) {
    login(100, 100, {{P::POWER_crusadeEnergy, 0}, {P::POWER_notFightState, 1}, {P::POWER_gold, 10000}});
    openMap();
    panel().onAttckResourceTouch(modulestest::resource(20, 30, 1, 2, 1));
    EXPECT_EQ(outcome(), "energy purchase");
    tapBox("cancelBtn");
    // The energy is raised within the running game, while the no-fight state stays at 1. The troop
    // screen opening at once afterwards shows that a resource point does not ask about that state.
    attrs({{P::POWER_crusadeEnergy, 2}});
    step(0.3);
    panel().onAttckResourceTouch(modulestest::resource(20, 30, 1, 2, 1));
    step(0.3);
    EXPECT_EQ(teamRecord(),
              R"j({"moduleName":"TeamModule","extraMsg":{"type":"world","tileX":20,"tileY":30,"otherCityStr":"银矿(20,30)"}})j")
        << "no protection or no-fight question for a resource point";
}

TEST_F(MapPanelTest, EmptyGroundAsksToMoveTheCityThere) {
    struct Case {
        int64_t items;
        const char* question;
    };
    // The question depends on whether the player holds item 3311: with none it speaks of the move
    // alone, with one it names the item to be used.
    for (const Case& c : {Case{0, "是否将主城迁移到(44,55)？"},
                          Case{1, "是否使用高级迁城令将主城迁移到(44,55)？"}}) {
        SCOPED_TRACE(c.items);
        Value items = Value::list();
        if (c.items) items.push(Value::map({{"typeid", 3311}, {"num", c.items}}));
        login(100, 100, {}, items);
        openMap();
        std::size_t seen = 0;
        // Skips whatever was sent before, so that both checks below see only what the box's
        // buttons cause.
        sentSince(80005, seen);
        panel().onEmptyTileTouch(modulestest::tile(44, 55));
        step(0.3);
        EXPECT_TRUE(boxShows(c.question));
        tapBox("cancelBtn");
        EXPECT_TRUE(sentSince(80005, seen).empty()) << "Cancel sends nothing";
        // Cancel closed the question, so the tile is touched again to get a box for OK.
        panel().onEmptyTileTouch(modulestest::tile(44, 55));
        step(0.3);
        tapBox("okBtn");
        // The request carries the touched tile unchanged, (44,55), without the map's y + 1.
        EXPECT_EQ(sentSince(80005, seen), Strings{R"({"x":44,"y":55})"});
        endGame();
    }
}

TEST_F(MapPanelTest, GarrisonAndSpyGoOutForTheTile) {
    login(100, 100);
    openMap();
    notes.clear();
    panel().onSpyPriceTouch(modulestest::city(40, 60, "Li"));
    // A city is spied on with the same price request as plain ground, type 1 first.
    EXPECT_EQ(sent(80002), Strings{R"({"x":40,"y":60,"type":1})"});
    panel().onGoStationTouch(modulestest::city(40, 60, "Li"));
    step(0.3);
    // Garrisoning opens its own screen and hands it the tile, not the city's name.
    EXPECT_EQ(notesOf("open"),
              Strings{R"({"moduleName":"StationModule","extraMsg":{"tileX":40,"tileY":60}})"});
}

TEST_F(MapPanelTest, ACityTapShowsItsOwnersCardForThatTileUnlessACardWindowIsOpen) {
    login(100, 100);
    openMap();
    std::size_t seen = 0;
    sentSince(140001, seen);
    const Value city = cityOnWire(110, 102, "张辽", 12, "虎豹骑");
    panel().onWatchPlayerInfoTouch(city);
    step(0.25);
    EXPECT_EQ(sentSince(140001, seen).size(), 1u);
    // The card's playerId is taken from the tapped city so that the reply belongs to the owner
    // asked for.
    const Value card = Value::map(
        {{"rs", 0}, {"info", Value::map({{"playerId", city["buildingInfo"]["playerId"]}, {"name", "张辽"}})}});
    game->netChannel().deliver(14, 140001, card);
    step(0.25);
    component::UIWatchPlayerInfo* shown = panel().getWatchPlayInfoPanel();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isFromWorldMap());
    // The card in the reply has no coordinates, so these can only come from the city that was
    // tapped.
    EXPECT_EQ(dynamic_cast<engine::Text*>(shown->getChildByName("posTxt"))->getString(), "(110/102)");
    EXPECT_TRUE(shown->getChildByName("attackBtn")->isVisible());
    // The card is hidden so that the second delivery would have to show it again, which is what
    // the last check rules out.
    shown->hide();

    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, Value::map({{"moduleName", "FriendModule"}}));
    step(0.5);
    // The very reply that opened the card before is delivered again; the only difference is the
    // friends window now open.
    game->netChannel().deliver(14, 140001, card);
    step(0.25);
    EXPECT_FALSE(shown->isVisible()) << "the friends window shows the card itself";
}

TEST_F(MapPanelTest, AHiddenPanelActsOnNothing) {
    // With 3 energy, no protection and no no-fight state the attack would go straight to the troop
    // screen, so the empty notes can only be due to the hidden panel.
    login(100, 100, {{P::POWER_crusadeEnergy, 3}});
    openMap();
    panel().hide();
    notes.clear();
    panel().onAttackPlayerTouch(modulestest::city(12, 7, "Bo"));
    panel().onEmptyTileTouch(modulestest::tile(44, 55));
    panel().onSpyPriceTouch(modulestest::tile(44, 55));
    step(0.3);
    EXPECT_TRUE(notesOf("open").empty());
    EXPECT_FALSE(boxOpen());
    EXPECT_TRUE(sent(80002).empty());
    // The tile is asked of the view, which answers with the city's tile whether or not the panel
    // is shown.
    EXPECT_EQ(mapModule()->getMapView()->getReqTilePos(), (game::MapDef::Tile{100, 100}))
        << "the view still answers the requested tile";
}

// The map around the city with a neighbour and resource points, and the
// question a tap on empty ground asks.
TEST_F(MapPanelTest, ATapOnEmptyGroundAsksOverTheMap) {
    login(100, 100);
    openMap();
    Value list = modulestest::square(100, 101, 4);
    // The records added from here on name tiles other than (101,98), so that tile stays plain
    // ground for the tap below.
    list.push(cityOnWire(100, 100, "赵云", 12));
    list.push(cityOnWire(103, 99, "马超", 25, "虎豹骑", 1));
    list.push(modulestest::resource(98, 102, 3, 10, 45));
    list.push(modulestest::resource(102, 103, 5, 20, 90));
    tiles(list);
    step(1);
    game::WorldMap& map = layer();
    component::UIWorldBuilding* ground = map.getTileNode(101, 98);
    // A tile without a node would give null here, and the click below would go through it.
    ASSERT_NE(ground, nullptr);
    ground->onClickEvent();
    step(0.3);
    EXPECT_TRUE(boxShows("是否将主城迁移到(101,98)？"));
    stage.render("MapPanel-move-question");
}

// A tapped farm offers its actions; saved as a bookmark from there, a second
// farm of the same kind and level takes the first one's name and its place.
TEST_F(MapPanelTest, ABookmarkWithTheSameNameReplacesTheFirst) {
    login(100, 100);
    openMap();
    Value list = modulestest::square(100, 101, 4);
    list.push(cityOnWire(100, 100, "赵云", 12));
    // The two farms differ only in their tile, so a bookmark made from either gets the same name.
    list.push(modulestest::resource(98, 102, 5, 10, 85));
    list.push(modulestest::resource(102, 103, 5, 10, 85));
    tiles(list);
    step(1);
    framework::BasicPanel& goal = *mapModule()->getMapView()->getPanel("MapGoalInfoPanel");
    auto press = [&](const char* button) {
        // The step before the tap waits out the button lock, and the one after it lets the panel
        // react.
        step(0.5);
        tap(goal.getChildByName(std::string("mainPanel/") + button));
        step(0.5);
    };
    auto* friends = dynamic_cast<game::FriendAccess*>(game->getProxy("Friend"));
    ASSERT_NE(friends, nullptr);
    for (const auto& [x, y] : {std::pair{98, 102}, std::pair{102, 103}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        layer().getTileNode(x, y)->onClickEvent();
        step(0.5);
        // The goal panel closes on saving, so finding it open here shows that this pass's tap
        // opened it again.
        ASSERT_TRUE(goal.isVisible());
        if (x == 98) stage.render("MapPanel-tile-actions");
        press("collectBtn");
        press("saveBtn");
        EXPECT_FALSE(goal.isVisible());
    }
    const Value kept = friends->getWorldCollectionsByIsPerson(1);
    // The size is asserted before at(0) is read, and a single entry means that the second save did
    // not add one.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.at(0)["tileX"].asInt(), 102);
    EXPECT_EQ(kept.at(0)["tileY"].asInt(), 103);
    // Both saves reach the server even though only one bookmark is left in the end.
    EXPECT_EQ(sent(30101).size(), 2u) << "each save uploads the list";
}

TEST_F(MapPanelTest, TheGoalPanelsIconScaleFollowsAResourcePointsLevel) {
    struct Case {
        Value tile;
        double scale;
    };
    // The cases sit on the edges of the bands: levels 1 to 29 give 0.35, 30 to 60 give 0.45 and 61
    // gives 1. The city has level 40, which would fall in the middle band, but gets 1 because the
    // bands apply to resource points only.
    for (const Case& c : {Case{modulestest::resource(1, 1, 1, 1, 1), 0.35},
                          Case{modulestest::resource(1, 1, 1, 29, 1), 0.35},
                          Case{modulestest::resource(1, 1, 1, 30, 1), 0.45},
                          Case{modulestest::resource(1, 1, 1, 60, 1), 0.45},
                          Case{modulestest::resource(1, 1, 1, 61, 1), 1},
                          Case{modulestest::city(1, 1, "Bo", 40), 1}}) {
        SCOPED_TRACE(c.tile.toJson());
        // getIconScale() is static and works from the tile record alone, so this test needs no
        // login and no open map.
        EXPECT_DOUBLE_EQ(game::MapPanel::getIconScale(c.tile), c.scale);
    }
}

}  // namespace
}  // namespace entrytest
