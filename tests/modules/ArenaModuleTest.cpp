// The arena screen over the real stores: which tab opens and when the arena
// tab unlocks, the opponents and bottom bar a record draws, what the attack
// button offers, the rank reward popup, the re-ask rule of the refresh
// countdown, and the opponents' cards.
#include "modules/arena/ArenaModule.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/manager/TimerManager.h"
#include "modules/arena/panel/ArenaMainPanel.h"
#include "modules/arena/panel/ArenaPanel.h"
#include "modules/arena/panel/ArenaRewPanel.h"
#include "modules/arena/view/ArenaView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Reads the arena screen by widget path. The module is looked up anew at each call because the
// table tests end a run and log in again inside one test, so a kept pointer could outlive its run.
struct ArenaModuleTest : ArenaScreenFixture {
    game::ArenaModule* module() {
        return dynamic_cast<game::ArenaModule*>(state()->getModule("ArenaModule"));
    }
    game::ArenaView& view() { return *module()->getArenaView(); }
    game::ArenaPanel& panel() { return *view().getArenaPanel(); }
    std::string tab() {
        return view().getArenaMainPanel()->getTabs()->getCurPanelName().value_or("");
    }
    std::string label(framework::BasicPanel& p, const std::string& path) {
        auto* text = p.child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // Each shown opponent row as "<rank> <name> <level> <fight>", "*" when it has no attack button.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = 1; i <= 6; ++i) {
            engine::Widget* row = panel().child("topPanel/middlePanel/team" + std::to_string(i));
            if (!row || !row->isVisible()) continue;
            const std::string path = "topPanel/middlePanel/team" + std::to_string(i) + "/";
            out.push_back(label(panel(), path + "score") + " " + label(panel(), path + "name") + " " +
                          label(panel(), path + "level") + " " + label(panel(), path + "fight") +
                          (panel().child(path + "attackBtn")->isVisible() ? "" : " *"));
        }
        return out;
    }
    engine::Widget* row(int i) { return panel().child("topPanel/middlePanel/team" + std::to_string(i)); }
    bool lit(int i) { return panel().child(row(i), "selectImg")->isVisible(); }
    bool reAskPending() {
        // The timer is looked up by method and object together, so a timer of another method or
        // another module does not count as the re-ask.
        return services->timerManager().has(
            engine::Callback::of<&game::ArenaModule::askArenaRecord>(module()), module());
    }
    static engine::Color4B colourOf(framework::BasicPanel& p, const std::string& path) {
        return p.child<engine::Text>(path)->getTextColor();
    }
};

TEST_F(ArenaModuleTest, WithoutAnArenaTeamOnlyTheLineUpTabOpensUntilARecordArrives) {
    loginArena(false);
    EXPECT_TRUE(sent(200000).empty()) << "an empty arena team asks for nothing";
    openModule("ArenaModule");
    EXPECT_EQ(tab(), "ArenaSqurePanel");
    // Tab item 1 is the arena tab, still locked: the tap leaves the line-up tab selected and
    // raises the toast.
    tap(view().getArenaMainPanel()->getTabs()->getTabItem(1)->getChildByName("tabBtn1"));
    step(0.5);
    EXPECT_EQ(tab(), "ArenaSqurePanel");
    EXPECT_EQ(toasts, std::vector<std::string>{"请先设置竞技场阵型"});
    stage.render("ArenaSqurePanel");

    deliver(200000, record());
    // No tap comes between the record and this check; its arrival alone switches the tab.
    EXPECT_EQ(tab(), "ArenaPanel") << "a record opens the arena tab";
    EXPECT_EQ(label(panel(), "topPanel/count"), "3");
}

TEST_F(ArenaModuleTest, ARecordDrawsTheOpponentsByRankAndTheBottomBar) {
    loginArena(true, {{P::POWER_arenaGrade, 168}});
    // lasttimes 0 is the rank that the bar and the popup read differently. lastReward 1 is a
    // reward still to be claimed, which lights the dot and enables the claim button.
    deliver(200000, record(Value::map({{"lasttimes", 0}, {"lastReward", 1}})));
    openModule("ArenaModule");
    ASSERT_EQ(tab(), "ArenaPanel");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 关羽 11 1.5K", "2 赵云 12 2.5K *", "3 马超 13 3.5K",
                                                 "4 黄巾 14 4.5K"}))
        << "four opponents hide rows 5 and 6; the own row has no attack button";
    EXPECT_EQ(label(panel(), "downPanel/hisBtn/hisTxt"), "4");
    // The score comes from the power value given at login, not from the record.
    EXPECT_EQ(label(panel(), "downPanel/scoreBtn/scoreTxt"), "168");
    EXPECT_EQ(label(panel(), "downPanel/rewBtn/rewTxt"), "0");
    EXPECT_EQ(colourOf(panel(), "downPanel/rewBtn/rewTxt").g, 239) << "rank 0 is green in the bar";
    EXPECT_TRUE(panel().child("downPanel/rewBtn/dotBg")->isVisible());
    EXPECT_EQ(label(panel(), "downPanel/rewBtn/dotBg/dot"), "1");
    step(1);
    stage.render("ArenaMainPanel");

    tap(panel().child("downPanel/rewBtn"));
    step(0.5);
    game::ArenaRewPanel& reward = *view().getArenaRewPanel();
    ASSERT_TRUE(reward.isVisible());
    EXPECT_EQ(label(reward, "downPanel/count"), "未上榜") << "the popup reads rank 0 as not ranked";
    EXPECT_EQ(colourOf(reward, "downPanel/count").r, 255);
    auto* claim = reward.child<engine::Button>("downPanel/getRewBtn");
    EXPECT_TRUE(claim->isEnabled());
    stage.render("ArenaRewPanel");
    tap(claim);
    EXPECT_EQ(sent(200005), std::vector<std::string>{"{}"});
    deliver(200005, Value::map({{"rs", 0}}));
    // The answer alone updates both panels: the popup's button is disabled and retitled, and the
    // dot in the bar behind it disappears, with neither panel reopened.
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_EQ(claim->getTitleText(), "已领取");
    EXPECT_FALSE(panel().child("downPanel/rewBtn/dotBg")->isVisible());
}

TEST_F(ArenaModuleTest, TheAttackButtonChallengesOrOffersToBuy) {
    // The cool-down price rounds up to whole minutes: 61 s cost 2 gold, 60 s cost 1. Having no
    // challenges left outranks the cool-down, so 61 s with 0 left still offers the purchase for 9
    // gold. With 8 gold the question is asked all the same, and only the answer shows that it
    // cannot be paid.
    struct Case {
        const char* what;
        int64_t coolDown, challenges, gold;
        std::string question;  // "" when it challenges at once
        uint32_t command;
        // An empty list stands for the case of short gold; the check on the prompt then expects
        // the recharge window in place of a request.
        std::vector<std::string> sent;
    } cases[] = {
        {"no cool-down challenges", 0, 3, 0, "", 200001, {R"({"rank":3})"}},
        {"a 61 s cool-down costs 2 gold", 61, 3, 100, "是否花费2元宝清除挑战冷却时间？", 200006, {"{}"}},
        {"a 60 s cool-down costs 1 gold", 60, 3, 100, "是否花费1元宝清除挑战冷却时间？", 200006, {"{}"}},
        {"no challenges left offers buying one, cool-down or not", 61, 0, 100,
         "是否花费9元宝购买一次挑战次数？", 200003, {"{}"}},
        {"short gold sends nothing", 0, 0, 8, "是否花费9元宝购买一次挑战次数？", 200003, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loginArena(true, {{P::POWER_gold, c.gold}});
        // The default record gets the screen open on the arena tab; the case's own record then has
        // to reach a panel that is already built.
        deliver(200000, record());
        openModule("ArenaModule");
        // The record arrives and the second's tick reads its cool-down at once.
        arena().onTriggerNet200000Resp(
            record(Value::map({{"remainTime", c.coolDown}, {"challengetimes", c.challenges}})));
        panel().update(1000);
        forgetSent();
        tap(panel().child("topPanel/middlePanel/team3/attackBtn"));
        step(0.5);
        EXPECT_EQ(boxText(), c.question);
        if (!c.question.empty()) tapBox("okBtn");
        EXPECT_EQ(sent(c.command), c.sent);
        // The pointer can be null, so no prompt and a hidden prompt both count as not shown.
        game::UIRecharge* shown = prompt(panel());
        EXPECT_EQ(shown && shown->isVisible(), c.sent.empty());
        endRun();
    }
}

TEST_F(ArenaModuleTest, TheRefreshCountdownDecidesWhenTheRecordIsAskedAgain) {
    // asked counts the requests made by opening the screen, timer tells whether a re-ask is left
    // waiting. The cases fix three points only: 0 s asks now, 7200 s waits, 18000 s does neither.
    // Where between 2 h and 5 h the rule turns is not pinned down here.
    struct Case {
        const char* what;
        int64_t refresh;
        std::size_t asked;
        bool timer;
    } cases[] = {
        {"0 h asks at once", 0, 1, false},
        {"2 h asks once it has run", 7200, 0, true},
        {"5 h asks nothing", 18000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loginArena(true);
        // The countdown has to be in the store before the module opens, since the opening decides
        // about asking. The login's own 200000 is then forgotten, or it would be counted as a
        // re-ask.
        deliver(200000, record(Value::map({{"nextRefreshTime", c.refresh}})));
        forgetSent();
        openModule("ArenaModule");
        EXPECT_EQ(sent(200000).size(), c.asked);
        EXPECT_EQ(reAskPending(), c.timer);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "ArenaModule"}}));
        step(0.5);
        // This bites in the 2 h case, the one that had a timer: left running, it would ask for the
        // record on behalf of a hidden screen.
        EXPECT_FALSE(reAskPending()) << "hiding the screen drops the timer";
        endRun();
    }
}

TEST_F(ArenaModuleTest, ACardIsCachedUnderTheIdItAnswersFor) {
    loginArena(true);
    deliver(200000, record());
    openModule("ArenaModule");
    calls.clear();
    tap(row(4));  // 黄巾, an id of no real player
    step(0.5);
    // The row is lit although no card is asked for, so selecting a row does not hang on its card.
    EXPECT_TRUE(lit(4));
    EXPECT_TRUE(calls.empty());
    tap(row(2));  // the own row changes nothing
    step(0.5);
    EXPECT_TRUE(lit(4));

    tap(row(3));  // 马超, id 8
    step(0.5);
    EXPECT_FALSE(lit(4));
    EXPECT_TRUE(lit(3));
    EXPECT_EQ(calls, std::vector<std::string>{R"(Chat.watchPlayerInfoReq {"playerId":8})"});
    // Another screen's card arrives first; it belongs to player 9 only.
    arena().sendNotification(game::AppEvent::PROXY_GET_CHATPERSON_INFO,
                             Value::map({{"rs", 0}, {"info", Value::map({{"playerId", 9}, {"name", "张辽"}})}}));
    // Had the store filed the last card under the id it had asked for, this tap would show 张辽 in
    // place of 马超 and ask nothing. Since 8 is still open, it asks a second time.
    tap(row(3));
    step(0.5);
    EXPECT_EQ(calls.size(), 2u) << "player 8's card is still asked for";
    arena().sendNotification(game::AppEvent::PROXY_GET_CHATPERSON_INFO,
                             Value::map({{"rs", 0}, {"info", Value::map({{"playerId", 8}, {"name", "马超"}})}}));
    tap(row(3));
    step(0.5);
    EXPECT_EQ(calls.size(), 2u) << "now from the cache";
    // Card 9 was filed under its own id although no row had asked for it, so this request is
    // answered without the chat.
    arena().onTriggerNet140001Req(Value::map({{"playerId", 9}}));
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace entrytest
