// The limited expedition screen over the real stores and an in-process
// server: the stage, counts and sweep drawn from the state, the sweep's
// time and its re-asks (once per step, however the replies come), the
// fight, sweep, reset and stop taps, and the ranking, replay, milestone
// and sweep reward dialogs.
#include "modules/limitExp/LimitExpModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DungeonScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/utils/Printf.h"
#include "game/proxy/LimitExpProxy.h"
#include "modules/limitExp/panel/LimitExpCityPanel.h"
#include "modules/limitExp/panel/LimitExpPanel.h"
#include "modules/limitExp/panel/LimitExpRankPanel.h"
#include "modules/limitExp/panel/LimitExpReplayPanel.h"
#include "modules/limitExp/panel/LimitExpRewardPanel.h"
#include "modules/limitExp/panel/LimitExpSweepRewardPanel.h"
#include "modules/limitExp/view/LimitExpView.h"

namespace entrytest {
namespace {

using engine::Value;
using Panel = game::LimitExpPanel;

Value info(int64_t id, int64_t maxId, int64_t fights = 2, int64_t resets = 1, int64_t ismop = 0, int64_t moptime = 0) {
    // By default two fights and one reset are left and no sweep runs. The stage shown to the
    // player is the ID less 5400, so 5403 is stage 3.
    return Value::map({{"rs", 0}, {"id", id}, {"maxId", maxId}, {"ismop", ismop}, {"moptime", moptime},
                       {"fightCount", fights}, {"backCount", resets},
                       {"myIndexInfo", Value::map({{"index", 3}, {"grade", 4}})}, {"allIndexInfo", Value::list()},
                       {"nearPass", Value::list()}});
}

// The order in a case is enter(), then openWith() with the state the server should give, then taps
// on the main panel or calls on a dialog. The accessors go through the created module, so they
// need an opened window.
struct LimitExpModuleTest : DungeonScreenFixture {
    LimitExpModuleTest() {
        // The factory is registered in the constructor, so it is in place before a case calls
        // enter() and the module can then be opened by its name.
        setup.modules["LimitExpModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<game::LimitExpModule>(state));
        };
    }
    game::LimitExpModule* module() { return dynamic_cast<game::LimitExpModule*>(state()->getModule("LimitExpModule")); }
    game::LimitExpView& view() { return *module()->getLimitExpView(); }
    Panel& main() { return *view().getMainPanel(); }
    template <class P>
    P& panel() {
        // Both the lookup by name and the cast are trusted to succeed, so P must be the class
        // registered under P::NAME in this view.
        return *dynamic_cast<P*>(view().getPanel(P::NAME));
    }
    void openWith(const Value& state) {
        // The answer is set before the opening because the window asks for its state with 60100 as
        // it opens.
        answer(60100, state);
        openModule("LimitExpModule");
        step(0.5);
    }
    bool enabled(const std::string& path) {
        auto* button = main().child<engine::Button>(path);
        // A path without a button counts as not enabled.
        return button && button->isEnabled();
    }
    static std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
    static std::string word(int id, std::initializer_list<Value> args) {
        // A failed format gives "?" and not an empty text, because in the tap cases an empty text
        // means that no box is expected.
        return framework::formatPrintf(word(id), args).value_or("?");
    }
};

// The first case has counts left and enables both buttons; the second has 0 fights and 0 resets
// and disables both. No sweep runs in either, so the time label stays hidden.
TEST_F(LimitExpModuleTest, TheStageItsCountsAndTheSweepAreDrawnFromTheState) {
    enter();
    struct Case {
        Value state;
        std::string title, picture;
        bool fight, reset;
        const char* frame;
    } cases[] = {
        {info(5401, 0, 2, 1), "第1关 西域关隘1", "images/barrackIcon/201.png", true, true, "LimitExpPanel"},
        {info(5405, 5404, 0, 0), "第5关 西域关隘5", "images/map/building1.png", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        openWith(c.state);
        EXPECT_EQ(label(main(), "mainPanel/titleLab"), c.title);
        EXPECT_EQ(main().child<engine::ImageView>("mainPanel/stageImg")->getImage().name, c.picture);
        EXPECT_EQ(enabled("mainPanel/fightBtn"), c.fight);
        EXPECT_EQ(enabled("mainPanel/backBtn"), c.reset);
        EXPECT_EQ(label(main(), "mainPanel/passLab"), "全面歼敌：消灭所有敌军");
        // The button offers the start even with a maxId of 0, where there is nothing to sweep. The
        // refusal comes on the tap, as the tap cases show.
        EXPECT_EQ(main().getSweepKind(), Panel::Sweep::START);
        EXPECT_EQ(main().child<engine::Button>("mainPanel/sweepBtn")->getTitleText(), word(Panel::START_TEXT));
        EXPECT_FALSE(shown(main().child<engine::Widget>("mainPanel/timeLab")));
        if (c.frame) stage.render(c.frame);
        // The window is closed so that the next openWith() is a real opening and asks for the new
        // state.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "LimitExpModule"}}));
        step(0.5);
    }
}

// The server answers every ask with a sweep: one stuck at 0 seconds, or one
// whose time runs on the client's clock.
TEST_F(LimitExpModuleTest, TheSweepIsAskedAgainOncePerStepOfThirtySeconds) {
    enter();
    struct Case {
        const char* name;
        bool stuck;
        double seconds;
        std::size_t asks;  // the opening's, the first drawing's (before any countdown) and one a step
    } cases[] = {{"stuck at 0", true, 60, 2}, {"running from 95", false, 60, 4}, {"running out", false, 100, 6}};
    // Each case begins with two asks. From 95 seconds, 60 seconds of play leave 35 and pass 90 and
    // 60, which makes four. Played for 100 seconds, the sweep passes 90, 60, 30 and 0, which makes
    // six. A sweep stuck at 0 passes no step and stays at two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& store = *dynamic_cast<game::LimitExpProxy*>(game->getProxy("LimitExp"));
        // The store outlives the window and enter() ran once, so the time left by the case before
        // is cleared here.
        store.updateRemainTime(0);
        double elapsed = 0;
        // The handler holds elapsed and the case by reference, so each reply follows the loop
        // below: after 10.25 seconds it gives 85, which is 84.75 rounded up. The window is closed
        // at the end of the pass, before both go out of scope.
        gameServer.answer(6, 60100, [&](const testsupport::TestGameServer::Message&, const Value&) {
            const int64_t left = c.stuck ? 0 : std::max<int64_t>(0, static_cast<int64_t>(std::ceil(95 - elapsed)));
            return std::vector<testsupport::TestGameServer::Message>{
                gameServer.message(6, 60100, info(5401, 5403, 2, 1, 1, left))};
        });
        gameServer.answer(6, 60105, Value::map({{"rs", 0}, {"moptime", -1}}));
        // The log is cleared before the opening and not after it, because the opening's own ask is
        // part of the expected count.
        forgetSent();
        openModule("LimitExpModule");
        step(0.5);
        // The stuck sweep has no time to show, so the label and the stop button are checked for
        // the running ones. The half second above is not added to elapsed, so the replies so far
        // say 95.
        if (!c.stuck) {
            EXPECT_EQ(label(main(), "mainPanel/timeLab"), "1m35s");
            EXPECT_EQ(main().getSweepKind(), Panel::Sweep::STOP);
        }
        // Small steps let each reply arrive and be drawn before the next quarter of a second, as
        // in play. A window that asked on each reply would soon exceed the count.
        for (; elapsed < c.seconds; elapsed += 0.25) step(0.25);
        EXPECT_EQ(sent(60100).size(), c.asks);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "LimitExpModule"}}));
        step(0.5);
    }
}

TEST_F(LimitExpModuleTest, TheFightSweepResetAndStopTapsAskOrRefuse) {
    enter();
    // An empty toast or box means that none may appear, and an empty last field that the command
    // must not be sent. A sweep runs from the current stage to maxId: 5403 and 5405 ask about
    // stages 3 to 5, while a maxId of 0 or one below the current stage is refused.
    struct Case {
        Value state;
        const char* button;
        std::string toast, box;
        uint32_t cmd;
        std::string sentAfterOk;
    } cases[] = {
        {info(5401, 0), "sweepBtn", word(Panel::NO_SWEEP_TEXT), "", 60102, ""},
        {info(5405, 5403), "sweepBtn", word(Panel::NO_SWEEP_TEXT), "", 60102, ""},
        {info(5403, 5405), "sweepBtn", "", word(Panel::SWEEP_RANGE_TEXT, {Value(3), Value(5)}), 60102, "{}"},
        {info(5402, 5405), "backBtn", "", word(Panel::RESET_ASK_TEXT), 60101, R"({"id":5402})"},
        {info(5402, 5405, 2, 1, 1, 300), "sweepBtn", "", word(Panel::STOP_ASK_TEXT), 60103, "{}"},
        {info(5402, 5405, 2, 1, 1, 300), "fightBtn", word(Panel::SWEEPING_TEXT), "", 60002, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.state["id"].asInt() << "/" << c.state["maxId"].asInt());
        openWith(c.state);
        // Toasts and requests of the opening are dropped, so what follows comes from the tap.
        toasts.clear();
        forgetSent();
        tap(main().getStoredWidget(c.button));
        step(0.1);
        EXPECT_EQ(toasts.empty() ? "" : toasts.back(), c.toast);
        EXPECT_EQ(boxText(), c.box);
        // Where a box is expected, the request depends on its okBtn. Refused taps skip this and go
        // on to check that nothing was sent.
        if (!c.box.empty()) tapBox("okBtn");
        const std::vector<std::string> sentNow = sent(c.cmd);
        EXPECT_EQ(sentNow, c.sentAfterOk.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sentAfterOk});
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "LimitExpModule"}}));
        step(0.5);
    }

    // A fight opens the stage's set-up on the expedition's adventure.
    openWith(info(5402, 5405));
    tap(main().getStoredWidget("fightBtn"));
    step(0.5);
    EXPECT_TRUE(panel<game::LimitExpCityPanel>().isVisible());
    EXPECT_NE(panel<game::LimitExpCityPanel>().getSetUp(), nullptr);
    // The dungeon store has to point at the tapped stage, since the set-up being present does not
    // tell which stage it is for.
    EXPECT_EQ(dungeons().getCurrCityType(), 5402);
    EXPECT_EQ(dungeons().getCurrType().dungeonId, 4);
    EXPECT_EQ(dungeons().getCurrType().type, 2);
}

TEST_F(LimitExpModuleTest, TheRankingReplaysMilestonesAndSweepRewardsDialogs) {
    enter();
    Value state = info(5402, 5405);
    Value board = Value::list();
    // Four places are enough to see both sides of the rule for the first three rows.
    for (int64_t place = 1; place <= 4; ++place)
        board.push(Value::map({{"index", place}, {"name", "r" + std::to_string(place)}, {"fight", 12345}, {"grade", 9 - place}}));
    state.set("allIndexInfo", board);
    Value near = Value::list();
    for (int n = 1; n <= 5; ++n)
        near.push(Value::map({{"name", "p" + std::to_string(n)}, {"lv", 30 + n}, {"time", "12:0" + std::to_string(n)},
                              {"battleId", 100 + n}}));
    state.set("nearPass", near);
    openWith(state);

    // An own place from 1 to 100 is shown as a number. Both 0 and 101 lie outside and give the
    // same word, so the cases stand on either edge of the range.
    struct Own { int64_t index; std::string shown; } owns[] = {{0, word(4001)}, {101, word(4001)}, {100, "100"}, {1, "1"}};
    for (const Own& own : owns) {
        SCOPED_TRACE(own.index);
        // The change is made on a clone, so the state that the other dialogs are opened with keeps
        // its own place.
        Value mine = state.clone();
        mine.set("myIndexInfo", Value::map({{"index", own.index}, {"grade", 4}}));
        panel<game::LimitExpRankPanel>().show(mine);
        step(0.25);
        EXPECT_EQ(label(panel<game::LimitExpRankPanel>(), "mainPanel/myIndexLab"), own.shown);
        panel<game::LimitExpRankPanel>().hide();
    }
    tap(main().getStoredWidget("rankBtn"));
    step(0.25);
    const auto items = panel<game::LimitExpRankPanel>().child<engine::ListView>("mainPanel/ListView")->getItems();
    ASSERT_GE(items.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Widget* row = items[i].get();
        // The picture and the coloured name mark places 1 to 3. The line is on even places, so the
        // second row (i = 1) has one and the third has none.
        EXPECT_EQ(shown(framework::BasicPanel::child(row, "rankImg")), i < 3);
        EXPECT_EQ(shown(framework::BasicPanel::child(row, "nameColorLab")), i < 3);
        EXPECT_EQ(shown(framework::BasicPanel::child(row, "lineImg")), (i + 1) % 2 == 0);
        // A fight value of 12345 is shortened to thousands with one decimal.
        EXPECT_EQ(label(row, "fightLab"), "12.3K");
    }
    panel<game::LimitExpRankPanel>().hide();

    // Five recent passes fill three slots; the first pass was never made.
    tap(main().getStoredWidget("replayBtn"));
    step(0.25);
    auto& replays = panel<game::LimitExpReplayPanel>();
    EXPECT_EQ(label(replays, "mainPanel/slot1/nameLab"), word(game::LimitExpReplayPanel::NOBODY_TEXT));
    EXPECT_EQ(label(replays, "mainPanel/slot1/timeLab"), word(game::LimitExpReplayPanel::NO_TIME_TEXT));
    EXPECT_FALSE(replays.child<engine::Button>("mainPanel/slot1/replayBtn")->isEnabled());
    // The recent passes start at slot 2, so slot 4 holds the third, p3 with level 30 + 3. The
    // fourth and fifth have no slot.
    EXPECT_EQ(label(replays, "mainPanel/slot4/nameLab"), "p3\u3000Lv.33");
    EXPECT_EQ(label(replays, "mainPanel/slot4/timeLab"), "12:03");
    forgetSent();
    tap(replays.child<engine::Widget>("mainPanel/slot2/replayBtn"));
    // Slot 2 is the first recent pass, whose battleId is 100 + 1.
    EXPECT_EQ(sent(160005), std::vector<std::string>{R"({"battleId":101})"});
    replays.hide();

    tap(main().getStoredWidget("rewardBtn"));
    step(0.25);
    EXPECT_EQ(panel<game::LimitExpRewardPanel>().getMilestones(),
              (std::vector<int64_t>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70}));
    panel<game::LimitExpRewardPanel>().hide();

    // No tap comes before this reply: the rewards in the answer to 60103, the command that stops a
    // sweep, open the dialog by themselves.
    game->netChannel().deliver(
        6, 60103, Value::map({{"rs", 0}, {"rewards", Value::list({Value::map({{"power", 401}, {"typeid", 4020}, {"num", 2}})})}}));
    step(0.25);
    EXPECT_TRUE(panel<game::LimitExpSweepRewardPanel>().isVisible());
}

}  // namespace
}  // namespace entrytest
