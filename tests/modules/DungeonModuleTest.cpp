// The dungeon map screen: what an opening asks and draws (open cities, the
// fog over the rest, the scroll, the target, the counts), the stars of a
// won target played before the next city shows, records and purchases the
// server refused left undrawn, and the fight road through the city panel:
// the attack effect before a new city's battle, none before a won one's, no
// battle for a panel already closed, and the cost checks before the ask.
#include "modules/dungeon/DungeonModule.h"

#include <gtest/gtest.h>

#include "DungeonScreenFixture.h"
#include "component/ComponentUtils.h"
#include "component/team/UITeamDetailPanel.h"
#include "engine/ui/ScrollView.h"

namespace entrytest {
namespace {

using engine::Value;

// For dungeons from 101 up, dungeonRecord gives the cities odd ids, so slots 1, 2 and 3 of this
// chapter are 1101, 1103 and 1105, the ids the tests below compare with.
constexpr int64_t CHAPTER = 101;

struct DungeonModuleTest : DungeonScreenFixture {
    engine::Widget* city(int slot) { return map().getCityWidget(slot); }
    std::string mapText(const std::string& path) { return label(map(), path); }
    // Counts the stars that can be seen. A star that is shown but fully transparent counts as
    // none, which is how stars still waiting for their animation come out as 0.
    int starsShown(int slot) {
        int n = 0;
        for (int s = 1; s <= 3; ++s) {
            auto* star = framework::BasicPanel::child<engine::Widget>(
                city(slot), "xingPanel/Mxing" + std::to_string(s));
            n += shown(star) && star->getOpacity() > 0;
        }
        return n;
    }
    // Taps a city and fights it with the best line-up.
    void fightCity(int slot) {
        // An ASSERT here returns from this helper alone, so after a failure the calling test still
        // runs on with no fight asked for.
        tap(city(slot));
        step(0.5);
        ASSERT_TRUE(cityPanel().isVisible());
        game::UITeamDetailPanel* setUp = cityPanel().getSetUp();
        ASSERT_NE(setUp, nullptr);
        // A city opened by a plain tap starts with an empty line-up, so it has to be filled before
        // the fight button is pressed.
        tap(setUp->getChildByName("DownPanel/maxFightBtn"));
        step(0.5);
        tap(setUp->getChildByName("DownPanel/fightBtn"));
        // This quarter second is part of the wait before a battle: callers that time the attack
        // effect must add it to their own steps.
        step(0.25);
    }
};

TEST_F(DungeonModuleTest, AnOpeningDrawsTheOpenCitiesTheFogTheScrollAndTheCounts) {
    enter();
    // The reply has to be in place before the opening asks for it. The stars go to cities 1101,
    // 1103, 1105, 1107 and 1109, the last of them open but not won.
    answerRecord(dungeonRecord(CHAPTER, {3, 3, 2, 1, 0}));
    openDungeon(CHAPTER);
    EXPECT_EQ(sent(60001), std::vector<std::string>{R"({"id":101})"});
    EXPECT_EQ(stored("isAutoBattle"), "no") << "a new module turns the campaign's auto-battle off";
    for (int slot = 1; slot <= 12; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(shown(city(slot)));
        EXPECT_EQ(map().isFogged(slot), slot >= 6) << "the chapter's further cities stand in fog";
        EXPECT_EQ(city(slot)->isTouchEnabled(), slot <= 5);
    }
    EXPECT_EQ(starsShown(3), 2);
    EXPECT_EQ(map().getTargetCity(), 1109) << "the open city without stars";
    auto* scroll = map().child<engine::ScrollView>("ScrollView_1");
    // The inner container is 1920 wide in a 640 wide view, so the whole way is 1280 and 24 % of it
    // puts the container at -307.2.
    EXPECT_DOUBLE_EQ(scroll->getInnerContainerPosition().x, -(1920.0 - 640.0) * 0.24)
        << "5 cities scroll to 24 %";
    EXPECT_EQ(mapText("TopPanel/title"), "洛阳");
    EXPECT_EQ(mapText("TopPanel/title_name"), "征战");
    EXPECT_EQ(mapText("TopPanel/Totalcount"), "10");
    EXPECT_EQ(mapText("TopPanel/tili"), "20");
    // The record carries no times of its own. The 10 is the energy that enter() gives when the
    // test names none.
    EXPECT_EQ(dungeons().getCurrentTimes(), 10) << "a chapter's times are the energy";
    stage.render("DungeonMapPanel-fog");

    // Drops the first opening's ask, so that the empty list below speaks for the second opening
    // alone.
    forgetSent();
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "DungeonModule"}}));
    step(0.5);
    openDungeon(CHAPTER);
    EXPECT_TRUE(sent(60001).empty()) << "a stored record is drawn without asking";
}

TEST_F(DungeonModuleTest, AWonTargetsStarsLandBeforeTheNextCityShows) {
    enter();
    answerRecord(dungeonRecord(CHAPTER, {3, 0}));
    openDungeon(CHAPTER);
    ASSERT_EQ(map().getTargetCity(), 1103);
    // Delivered without an ask while the map is open: city 1103 goes from 0 to 2 stars and 1105
    // appears as the new open city.
    game->netChannel().deliver(6, 60001, dungeonRecord(CHAPTER, {3, 2, 0}));
    step(0.05);
    EXPECT_TRUE(map().isAnimationPending());
    EXPECT_EQ(starsShown(2), 0) << "the won stars wait for their animation";
    EXPECT_TRUE(map().isFogged(3)) << "the next city is held back";
    step(1.0);
    EXPECT_TRUE(map().isFogged(3)) << "still held back while the stars land";
    // The checks fall at about 0.05, 1.05 and 2.55 seconds after the record, so the stars and the
    // next city have to be finished somewhere between the last two.
    step(1.5);
    EXPECT_FALSE(map().isAnimationPending());
    EXPECT_EQ(starsShown(2), 2);
    EXPECT_FALSE(map().isFogged(3));
    EXPECT_EQ(map().getTargetCity(), 1105) << "the knife moved on to the city just opened";
}

TEST_F(DungeonModuleTest, RefusedRecordsAndPurchasesChangeNothing) {
    enter();
    Value record = dungeonRecord(2, {3, 0});
    // dungeonRecord leaves out the times, and an adventure is counted by its own times instead of
    // the energy, so both numbers are set by hand.
    record.set("times", 0);
    record.set("timesTotal", 5);
    answerRecord(record);
    openDungeon(2, 2);
    ASSERT_EQ(mapText("TopPanel/Totalcount"), "0");
    EXPECT_EQ(mapText("TopPanel/title_name"), "远征");

    game->netChannel().deliver(
        6, 60001, Value::map({{"rs", -1}, {"dungeoId", 2}, {"eventInfo", Value::list()}}));
    step(0.1);
    // The stored record has two cities, which leaves slot 2 open and slot 3 in fog. Drawing the
    // refused record with its empty city list would have put fog over slot 2 as well.
    EXPECT_TRUE(map().isFogged(3) && !map().isFogged(2)) << "a refused record is not drawn";
    // Three won cities of dungeon 1, while dungeon 2 is the current one. Drawn by mistake, they
    // would lift the fog from slot 3.
    game->netChannel().deliver(6, 60001, dungeonRecord(1, {3, 3, 3}));
    step(0.1);
    EXPECT_TRUE(map().isFogged(3)) << "another dungeon's record is not drawn";
    EXPECT_EQ(dungeons().getDungeonById(2)["eventInfo"].size(), 2u) << "nor stored under this one";

    struct Case {
        int rs;
        int64_t advanceTimes;
        const char* count;
    };
    // The two refused replies come first and carry counts other than 0, so a count taken from
    // either would show at once. Both a positive and a negative rs refuse; the 0 in the last case
    // grants and moves the count from 0 to 3.
    for (const Case& c : {Case{2, 9, "0"}, Case{-4, 7, "0"}, Case{0, 3, "3"}}) {
        SCOPED_TRACE(c.rs);
        game->netChannel().deliver(
            6, 60004,
            Value::map(
                {{"rs", c.rs}, {"type", 2}, {"dungeoId", 2}, {"advanceTimes", c.advanceTimes}}));
        step(0.1);
        EXPECT_EQ(mapText("TopPanel/Totalcount"), c.count);
        // The count is kept in three places, the label, the proxy's current times and the stored
        // record, and they must agree after each reply.
        EXPECT_EQ(std::to_string(dungeons().getCurrentTimes()), c.count);
        EXPECT_EQ(std::to_string(dungeons().getDungeonById(2)["times"].asInt()), c.count);
    }
    // Type 1 is the reply that names a price, here 20, whereas the type 2 replies above brought a
    // new count.
    game->netChannel().deliver(
        6, 60004, Value::map({{"rs", 0}, {"type", 1}, {"dungeoId", 2}, {"money", 20}}));
    step(0.2);
    EXPECT_EQ(boxText(), "是否花费20元宝购买挑战次数？")
        << "the price is offered while the city panel is closed";
}

TEST_F(DungeonModuleTest, AnAllowedFightPlaysTheAttackBeforeANewCitysBattleOnly) {
    enter();
    answerRecord(dungeonRecord(CHAPTER, {2, 0}));
    openDungeon(CHAPTER);
    // One yes is registered for both fights below; it stays in force until the refusal replaces
    // it.
    answer(60002, Value::map({{"rs", 0}}));
    EXPECT_EQ(cityPanel().getStoredWidget("fightBtn"), nullptr);

    fightCity(1);
    EXPECT_EQ(sent(60002).back(), R"({"battleType":1,"evendId":1101})");
    // City 1 already has 2 stars, so its battle request goes out within the last quarter second of
    // fightCity.
    EXPECT_EQ(sent(50000).size(), 1u) << "a city with stars starts at once";
    EXPECT_FALSE(cityPanel().isVisible()) << "the city panel closed";
    EXPECT_NE(cityPanel().getStoredWidget("fightBtn"), nullptr);

    forgetSent();
    fightCity(2);
    EXPECT_FALSE(cityPanel().isVisible());
    // With fightCity's 0.25 seconds this makes 1.25, still short of the 1.6 the effect takes. The
    // 0.7 after it reaches 1.95, past the end.
    step(1.0);
    EXPECT_TRUE(sent(50000).empty()) << "the attack effect plays first";
    step(0.7);
    ASSERT_EQ(sent(50000).size(), 1u) << "1600 ms after the yes";
    EXPECT_EQ(engine::parseJson(sent(50000)[0])["id"], Value(1103));

    forgetSent();
    answer(60002, Value::map({{"rs", -1}}));
    fightCity(2);
    // Waits longer than the attack effect lasts, so a battle that was merely delayed would be
    // caught too.
    step(2);
    EXPECT_TRUE(sent(50000).empty()) << "a refusal starts nothing";
    EXPECT_TRUE(cityPanel().isVisible()) << "and the set-up stays open";
}

TEST_F(DungeonModuleTest, ACityPressedWithAnArgumentOpensOnTheStrongestTeam) {
    enter();
    answerRecord(dungeonRecord(CHAPTER, {3, 0}));
    openDungeon(CHAPTER);
    struct Case {
        const char* how;
        Value argument;
        bool filled;
    };
    for (const Case& c : {Case{"a player's tap", Value(), false},
                          Case{"the tutorial's press", Value(true), true}}) {
        SCOPED_TRACE(c.how);
        // The argument given to the touch reaches the city's handler: null opens an empty line-up,
        // true one that is already filled.
        ASSERT_TRUE(component::ComponentUtils::touch(city(2), engine::TouchEventType::Ended, c.argument));
        step(0.5);
        ASSERT_TRUE(cityPanel().isVisible());
        ASSERT_NE(cityPanel().getSetUp(), nullptr);
        EXPECT_EQ(cityPanel().getSetUp()->getMemberList().size() > 0, c.filled);
        // Closes the panel so that the second case opens it afresh and doesn't find the first
        // one's line-up.
        cityPanel().hide();
        step(0.5);
    }
}

TEST_F(DungeonModuleTest, AFightThatCannotBePaidAsksNothing) {
    // An energy of 0 that is named here is kept, because enter() fills in its 10 only when the key
    // is missing.
    enter({{P::POWER_energy, 0}});
    answerRecord(dungeonRecord(CHAPTER, {0}));
    openDungeon(CHAPTER);
    fightCity(1);
    EXPECT_TRUE(sent(60002).empty()) << "no energy: the energy purchase instead of the ask";
    EXPECT_TRUE(cityPanel().isVisible());
    stage.render("DungeonCityPanel");

    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "DungeonModule"}}));
    step(0.5);
    Value record = dungeonRecord(2, {0});
    // Energy is still 0 in this half, yet the adventure's missing times decide what happens: the
    // price of more times is asked for, with the same type 1 as the reply that names it.
    record.set("times", 0);
    record.set("timesTotal", 5);
    answerRecord(record);
    openDungeon(2, 2);
    fightCity(1);
    EXPECT_TRUE(sent(60002).empty());
    EXPECT_EQ(sent(60004), std::vector<std::string>{R"({"type":1,"dungeoId":2})"})
        << "no times: their price is asked";
}

}  // namespace
}  // namespace entrytest
