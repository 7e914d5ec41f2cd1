// The legion dungeon screen over the real legion dungeon store: the scroll
// by the highest passed event, the strongholds' box, bar, fog and marker
// views with their taps (a box opened at once or after its price, a
// passed stronghold without a box, a city opening the set-up), the greyed
// box after an opening, the ask road and the exit.
#include "modules/dungeonX/DungeonXModule.h"

#include <gtest/gtest.h>

#include "DungeonScreenFixture.h"
#include "component/team/UITeamDetailPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/Printf.h"
#include "game/proxy/DungeonXProxy.h"
#include "modules/dungeonX/event/DungeonXEvent.h"
#include "modules/dungeonX/panel/DungeonXCityPanel.h"
#include "modules/dungeonX/panel/DungeonXMapPanel.h"
#include "modules/dungeonX/view/DungeonXView.h"

namespace entrytest {
namespace {

using engine::Value;
using Tap = game::DungeonXMapPanel::Tap;

// A chapter's events: passed up to maxPassId, the next one open, the rest locked.
Value chapterEvents(int64_t chapter, int64_t maxPassId, std::map<int64_t, Value> changed = {}) {
    Value list = Value::list();
    // Each chapter owns five consecutive event ids: chapter 1 has 1 to 5, chapter 3 has 11 to 15.
    for (int64_t id = (chapter - 1) * 5 + 1; id <= chapter * 5; ++id) {
        // Passed events have 0 left, the next one the full 10000 and later ones -1. With a highest
        // passed event of 2 in chapter 1 this gives 0, 0, 10000, -1, -1.
        const int64_t progress = id <= maxPassId ? 0 : id == maxPassId + 1 ? 10000 : -1;
        Value event = Value::map({{"id", id}, {"chapter", chapter}, {"curProgress", progress}, {"haveBox", 0}});
        // Overwrites only the fields a test names, so changing curProgress keeps the event's id,
        // chapter and box.
        if (auto it = changed.find(id); it != changed.end())
            for (const auto& [key, value] : it->second.entries()) event.set(key, value);
        list.push(event);
    }
    return list;
}

struct DungeonXModuleTest : DungeonScreenFixture {
    DungeonXModuleTest() {
        // Adds to the modules the base constructor has already registered, so both dungeon screens
        // can be opened here.
        setup.modules["DungeonXModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<game::DungeonXModule>(state));
        };
    }
    game::DungeonXProxy& store() { return *dynamic_cast<game::DungeonXProxy*>(game->getProxy("DungeonX")); }
    // Hides the fixture's module(), as map() below hides its map(). Neither is virtual, so
    // inherited helpers such as stored() and openDungeon() still work on the other dungeon screen.
    game::DungeonXModule* module() {
        return dynamic_cast<game::DungeonXModule*>(state()->getModule("DungeonXModule"));
    }
    game::DungeonXMapPanel& map() { return *module()->getDungeonXView()->getMapPanel(); }
    game::DungeonXCityPanel& city() { return *module()->getDungeonXView()->getCityPanel(); }
    // Delivers the legion dungeon's overview without an ask, then lets time pass so that an open
    // screen can redraw. It may be called before the module opens, in which case the store keeps
    // the data for the opening.
    void summary(int64_t maxPassId, const Value& events, int64_t curCount = 4) {
        game->netChannel().deliver(27, 270000,
                                   Value::map({{"rs", 0}, {"curCount", curCount}, {"maxPassId", maxPassId},
                                               {"dungeonInfos", Value::list()}, {"eventInfos", events}}));
        step(0.25);
    }
    void openOn(int64_t chapter) {
        // The chapter is chosen in the store first, as the opening screen reads it from there.
        store().setCurChapterID(chapter);
        openModule("DungeonXModule");
        step(0.5);
    }
    engine::Widget* node(int place) { return map().getStronghold(place); }
    static std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
};

TEST_F(DungeonXModuleTest, TheMapScrollsToThePlaceAfterTheHighestPassedEvent) {
    enter();
    // The passed events of the shown chapter decide the scroll: none gives 0 %, one 15, two 50,
    // three 80 and all five 100. Chapter 4 starts at 16, so 18 means three passed and 80 %. For
    // chapter 3 a 7 lies before its first event, 11, and gives 50 %.
    struct Case { int64_t chapter, maxPassId; double percent; const char* frame; } cases[] = {
        {1, 0, 0, nullptr}, {3, 11, 15, nullptr}, {3, 7, 50, "DungeonXMapPanel"},
        {4, 18, 80, nullptr}, {2, 10, 100, nullptr}, {2, 7, 50, nullptr}};
    bool opened = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " maxPassId " << c.maxPassId);
        store().setCurChapterID(c.chapter);
        summary(c.maxPassId, chapterEvents(c.chapter, c.maxPassId));
        // Only the first case opens the screen. The later ones change chapter and data under the
        // open module, so they test the redraw.
        if (!opened) openOn(c.chapter);
        opened = true;
        EXPECT_EQ(module()->getShownChapter(), c.chapter);
        EXPECT_DOUBLE_EQ(map().getScrollPercent(), c.percent);
        auto* scroll = map().child<engine::ScrollView>("ScrollView_1");
        EXPECT_DOUBLE_EQ(scroll->getInnerContainerPosition().x, -(1920.0 - 640.0) * c.percent / 100);
        if (c.frame) stage.render(c.frame);
    }
}

TEST_F(DungeonXModuleTest, StrongholdsShowTheirBoxesBarsFogAndTheMarker) {
    enter();
    // Events 1 and 2 are passed and only 1 still has its box. Event 3 is the open one, with 4000
    // of its progress left.
    summary(2, chapterEvents(1, 2, {{1, Value::map({{"haveBox", 1}})}, {3, Value::map({{"curProgress", 4000}})}}), 3);
    openOn(1);
    // Passed places act as boxes, whether or not a box is left, and the others as cities. Place 2
    // stays tappable without an effect because its tap must still answer with a message.
    struct Place { Tap tap; const char* name; bool fog, boxEffect, touch, bar; } places[] = {
        {Tap::BOX, "1级试练箱", false, true, true, false},    {Tap::BOX, "2级试练箱", false, false, true, false},
        {Tap::CITY, "倭寇精英军", false, false, true, true},  {Tap::CITY, "倭寇主力军", true, false, false, false},
        {Tap::CITY, "倭寇王牌军", true, false, false, false}};
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        const Place& want = places[p - 1];
        ASSERT_TRUE(shown(node(p)));
        EXPECT_EQ(map().getTapKind(p), want.tap);
        EXPECT_EQ(label(node(p), "nameLab"), want.name);
        EXPECT_EQ(map().isFogged(p), want.fog);
        EXPECT_EQ(map().hasBoxEffect(p), want.boxEffect);
        EXPECT_EQ(node(p)->isTouchEnabled(), want.touch);
        // The bar sits inside the panel, so both are checked: a hidden panel would hide a bar that
        // is itself switched on.
        EXPECT_EQ(shown(framework::BasicPanel::child(node(p), "progressPanel")) &&
                      shown(framework::BasicPanel::child(node(p), "progressPanel/ProgressBar")),
                  want.bar);
        EXPECT_EQ(shown(framework::BasicPanel::child(node(p), "boxPanel")), want.tap == Tap::BOX);
        EXPECT_FALSE(shown(framework::BasicPanel::child(node(p), "eventImg"))) << "rows 1 to 5 carry no marker";
    }
    // 4000 of 10000 gives 40 %.
    EXPECT_DOUBLE_EQ(framework::BasicPanel::child<engine::LoadingBar>(node(3), "progressPanel/ProgressBar")->getPercent(),
                     40);
    EXPECT_TRUE(map().isMarkerShown());
    EXPECT_EQ(label(map(), "TopPanel/titleLab"), "讨伐倭寇");
    EXPECT_EQ(label(map(), "TopPanel/countLab"), "3");
    EXPECT_EQ(label(map(), "TopPanel/totalLab"), "5");
    stage.render("DungeonXMapPanel-boxes");

    forgetSent();
    tap(node(2));
    EXPECT_EQ(toasts.back(), word(game::DungeonXMapPanel::NO_BOX_TEXT));
    EXPECT_TRUE(sent(270003).empty()) << "an opened box asks nothing";
    tap(node(1));
    step(0.1);
    EXPECT_EQ(boxText(), "") << "a box without a price opens at once";
    EXPECT_EQ(sent(270003), std::vector<std::string>{R"({"id":1})"});

    // The server's yes greys the box.
    game->netChannel().deliver(27, 270003, Value::map({{"rs", 0}, {"id", 1}}));
    step(0.25);
    // No new overview was delivered, so the reply alone has to update the stored event and redraw
    // its place.
    EXPECT_FALSE(map().hasBoxEffect(1));
    EXPECT_FALSE(framework::BasicPanel::child<engine::Button>(node(1), "boxPanel/boxBtn")->isEnabled());

    tap(node(3));
    step(0.5);
    EXPECT_TRUE(city().isVisible());
    ASSERT_NE(city().getSetUp(), nullptr);
    // The city type holds the event id, here 3, while the dungeon id holds the chapter. Type 6
    // marks the legion dungeon in the store shared with the other dungeon screen.
    EXPECT_EQ(dungeons().getCurrCityType(), 3);
    EXPECT_EQ(dungeons().getCurrType().dungeonId, 1);
    EXPECT_EQ(dungeons().getCurrType().type, 6);
}

TEST_F(DungeonXModuleTest, TheFifthBoxAsksItsPriceAndALockedEventBelowTheHighestStaysTappable) {
    enter();
    // All five events are passed and only the last has its box left; unlike the box of place 1,
    // this one costs something.
    summary(5, chapterEvents(1, 5, {{5, Value::map({{"haveBox", 1}})}}));
    openOn(1);
    forgetSent();
    tap(node(5));
    step(0.1);
    EXPECT_EQ(boxText(), framework::formatPrintf(word(game::DungeonXMapPanel::BOX_PRICE_TEXT), {Value(5)}).value_or("?"));
    EXPECT_TRUE(sent(270003).empty()) << "not before the OK";
    // Only the OK sends the request, so the price box stands between the tap and the spending.
    tapBox("okBtn");
    EXPECT_EQ(sent(270003), std::vector<std::string>{R"({"id":5})"});

    // Chapter 2 as the built-in data left it (only its events locked) under a highest passed event 7.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT, Value::map({{"moduleName", "DungeonXModule"}}));
    step(0.5);
    // An empty event list leaves chapter 2 with what the store already holds, so the fog has to
    // follow the highest passed event: 6 and 7 are within it, 8 at place 3 is not.
    summary(7, Value::list());
    openOn(2);
    EXPECT_FALSE(map().isFogged(1));
    EXPECT_TRUE(node(1)->isTouchEnabled());
    EXPECT_TRUE(map().isFogged(3)) << "event 8 lies beyond";
    tap(node(1));
    step(0.5);
    EXPECT_TRUE(city().isVisible()) << "a freshly built node opens the set-up";
    // The first event of chapter 2 is (2 - 1) * 5 + 1 = 6.
    EXPECT_EQ(dungeons().getCurrCityType(), 6);
}

TEST_F(DungeonXModuleTest, AnAskIsAnsweredOnceWithTheTroopScreenAndTheExitClosesTheScreen) {
    enter();
    openOn(1);
    std::vector<Value> opened;
    // Registered after openOn(), so the dungeon screen's own opening isn't among the recorded
    // ones.
    game->getMsgCenter().addEventListener(std::string(game::AppEvent::MODULE_EVENT),
                                          std::string(game::AppEvent::MODULE_OPEN_EVENT),
                                          engine::Callback::lambda([&](const Value& r) { opened.push_back(r); }));
    forgetSent();
    // Raised on the view itself, which skips the set-up panel and tests only the road from the ask
    // to the troop screen.
    module()->getDungeonXView()->dispatchEvent(game::DungeonXEvent::ASKCHALLENGE_REQ,
                                               Value::map({{"data", Value::map({{"id", 1}})}}));
    EXPECT_EQ(sent(270002), std::vector<std::string>{R"({"id":1})"});
    // The same yes is delivered twice for one ask. The first must use up the pending ask, or the
    // second would open the troop screen again.
    for (int reply = 0; reply < 2; ++reply) {
        game->netChannel().deliver(27, 270002, Value::map({{"rs", 0}}));
        step(0.25);
    }
    ASSERT_EQ(opened.size(), 1u) << "one answer per ask";
    EXPECT_EQ(opened[0]["moduleName"], Value("TeamModule"));
    EXPECT_EQ(opened[0]["extraMsg"], Value("fight"));
    EXPECT_EQ(dungeons().getCurrCityType(), 1);
    EXPECT_EQ(dungeons().getCurrType().type, 6);

    tap(map().getStoredWidget("exitBtn"));
    step(0.5);
    // node(1) still goes through module(), so this check counts on the state holding on to the
    // module after the exit has closed it.
    EXPECT_FALSE(shown(node(1)));
    EXPECT_FALSE(state()->isModuleShow("DungeonXModule"));
}

}  // namespace
}  // namespace entrytest
