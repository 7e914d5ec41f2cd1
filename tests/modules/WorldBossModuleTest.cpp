// The world boss screen over the real stores: what the boss data lays out
// (the HP bar, the kill list, the boss's walk), the attack and its refusals
// in order, the auto-fight box, the scene and screen notices, the battle
// stage's runs and numbers, and when the own attack's battle is replayed.
#include "modules/worldBoss/WorldBossModule.h"

#include <gtest/gtest.h>

#include "WorldBossFixture.h"
#include "engine/text/LabelAtlas.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/BattleProxy.h"

namespace entrytest {
namespace {

using engine::Value;

// The cases drive the real screen through pushes and taps, then read the result from its widgets,
// the stage's slots and the request log. Table cases that need a new level or a new game call
// endRun() at the end of each round, while the others feed record after record to the same open
// screen.
struct WorldBossModuleTest : WorldBossFixture {
    // One of the three stacked HP bars: how full it is, and its drawing order, where the highest z
    // lies in front.
    struct Bar {
        double percent;
        int z;
        friend bool operator==(const Bar&, const Bar&) = default;
    };
    // Takes 1 to 3, matching the widget names HpBar1 to HpBar3.
    Bar bar(int i) {
        auto* hp = panel().child<engine::LoadingBar>("topPanel/infoPanel/HpBgImg/HpBar" + std::to_string(i));
        return {hp->getPercent(), hp->getLocalZOrder()};
    }
    // Counts slots 1 to 3, the ones that take the attacks of an update. Slot 4, which a tap on the
    // attack button fills, is left out, so a manual attack does not change this count.
    int busySlots() {
        int n = 0;
        for (int k = 1; k <= 3; ++k) n += panel().getStage()->isSlotBusy(k);
        return n;
    }
    // Damage numbers are found by type: a direct child of the boss panel that is a LabelAtlas
    // counts as one, and for other children the cast gives null and adds nothing.
    int numbers() {
        int n = 0;
        for (const auto& node : panel().child("middlePanel/bossPanel")->getChildren())
            n += dynamic_cast<engine::LabelAtlas*>(node.get()) != nullptr;
        return n;
    }
    game::SoldierAccess& soldiers() { return *dynamic_cast<game::SoldierAccess*>(game->getProxy("Soldier")); }
    // Builds one attack entry, used both for the infos of a 320004 push and for direct calls to
    // startAction and createAction.
    static Value attack(const std::string& name, int64_t damage) {
        return Value::map({{"name", name}, {"icon", 101}, {"damage", damage}});
    }
};

TEST_F(WorldBossModuleTest, OpeningTellsTheServerAndAsksForTheBoss) {
    loginBoss();
    openBoss();
    // The two notices count in different ways. Scene notice 30105 sends type 0 on entering and 1
    // on leaving, while screen notice 320007 sends 1 on opening and 2 on closing.
    EXPECT_EQ(sent(30105), std::vector<std::string>{R"({"type":0,"scene":1})"});
    EXPECT_EQ(sent(320000), std::vector<std::string>{R"({"activityId":1})"});
    EXPECT_EQ(sent(320007), std::vector<std::string>{R"({"type":1})"});
    forgetSent();
    // Opening alone does not lay out the panel; the boss record does, and closing takes that state
    // back, so a later opening waits for a fresh record.
    EXPECT_FALSE(panel().isInit());
    deliverBoss();
    EXPECT_TRUE(panel().isInit());
    EXPECT_EQ(label("topPanel/infoPanel/titleBgImg/nameLab"), "蛮王");
    EXPECT_EQ(label("bottomPanel/titleBgImg/numLab"), "12.3K");
    EXPECT_EQ(label("bottomPanel/titleBgImg/descLab"), "未上榜");
    EXPECT_TRUE(shown("topPanel/infoPanel"));
    EXPECT_FALSE(shown("descPanel"));
    stage.render("WorldBossPanel");

    panel().onClosePanelHandler();
    step(1);
    EXPECT_EQ(sent(320007), std::vector<std::string>{R"({"type":2})"});
    EXPECT_EQ(sent(30105), std::vector<std::string>{R"({"type":1,"scene":1})"});
    EXPECT_FALSE(panel().isInit());
}

TEST_F(WorldBossModuleTest, TheHpBarShowsSixSegmentsOfHitPointsBeyondThirtyTwoBits) {
    // Each case gives hit points and the expected texts, then the expected fill and z of the three
    // bars.
    struct Case {
        const char* what;
        int64_t nowHp, totalHp;
        const char* segments;
        const char* percent;
        Bar hp1, hp2, hp3;
    };
    const int64_t T = TOTAL_HP;
    // The front bar moves on by one with each lost segment: bar 1 at ×6, bar 2 at ×5, bar 3 at ×4,
    // and bar 3 once more at ×1. A started segment counts as a whole one: 7000000001 of
    // 12000000000 is just over 3.5 segments of 2000000000, so the text says ×4 and the front bar
    // is half full. In the 0.005 percent case 59999 of 6000000000 is about 0.001 percent, which
    // shows as 0% and ×0 although hit points remain.
    const Case cases[] = {
        {"full", T, T, "×6", "100%", {100, 2}, {100, 1}, {100, 0}},
        {"five sixths", T / 6 * 5, T, "×5", "83.33%", {100, 0}, {100, 2}, {100, 1}},
        {"the last sixth", T / 6, T, "×1", "16.67%", {0, 1}, {0, 0}, {100, 2}},
        {"beyond 32 bits on both sides", 7000000001, 12000000000, "×4", "58.33%", {100, 1}, {100, 0}, {50.0000000083, 2}},
        {"dead", 0, T, "×0", "0%", {0, 0}, {0, 0}, {0, 0}},
        {"a share below 0.005 percent", T / 100000 - 1, T, "×0", "0%", {0, 0}, {0, 0}, {0, 0}},
        {"no total before the boss data", 5, 0, "×0", "0%", {0, 0}, {0, 0}, {0, 0}},
    };
    loginBoss();
    openBoss();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliverBoss(bossRecord(Value::map({{"nowHp", c.nowHp}, {"totalHp", c.totalHp}})));
        EXPECT_EQ(label("topPanel/infoPanel/HpBgImg/numLab"), c.segments);
        EXPECT_EQ(label("topPanel/infoPanel/HpBgImg/percentLab"), c.percent);
        EXPECT_NEAR(bar(1).percent, c.hp1.percent, 1e-6);
        EXPECT_NEAR(bar(2).percent, c.hp2.percent, 1e-6);
        EXPECT_NEAR(bar(3).percent, c.hp3.percent, 1e-6);
        // At ×0 the three bars are empty, so their order makes no visible difference and is not
        // checked.
        if (c.segments != std::string("×0")) {
            EXPECT_EQ(bar(1).z, c.hp1.z);
            EXPECT_EQ(bar(2).z, c.hp2.z);
            EXPECT_EQ(bar(3).z, c.hp3.z);
        }
    }
    // The last case left a total of 0, so the default record has to restore it first. The push
    // below carries only nowHp, and half of the restored total gives three of six segments.
    deliverBoss();
    deliver(320004, Value::map({{"myRank", 3}, {"nowHp", T / 2}, {"infos", Value::list()}}));
    EXPECT_EQ(label("topPanel/infoPanel/HpBgImg/numLab"), "×3") << "a push's hit points against the record's total";
    EXPECT_EQ(label("bottomPanel/titleBgImg/descLab"), "当前排名：3");
}

TEST_F(WorldBossModuleTest, AClosedBossShowsTheKillListPaddedToSixUnits) {
    loginBoss();
    openBoss();
    // The list is short and has a gap: the empty second name and the missing fourth to sixth must
    // both read as not killed, and 关羽 must keep the third row instead of moving up.
    deliverBoss(bossRecord(Value::map({{"state", 0}, {"killerName", Value::list({"马超", "", "关羽"})}})));
    EXPECT_TRUE(shown("descPanel"));
    EXPECT_FALSE(shown("topPanel/infoPanel"));
    const std::vector<std::pair<std::string, std::string>> rows{
        {"击杀敌军一：", "马超"}, {"击杀敌军二：", "未被击杀"}, {"击杀敌军三：", "关羽"},
        {"击杀敌军四：", "未被击杀"}, {"击杀敌军五：", "未被击杀"}, {"击杀敌军头目：", "未被击杀"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "descPanel/bg_info" + std::to_string(i + 1) + "/";
        EXPECT_EQ(label(row + "bossinfo"), rows[i].first);
        EXPECT_EQ(label(row + "playerinfo"), rows[i].second);
    }
    EXPECT_FALSE(panel().child("bottomPanel/attackBtn")->isTouchEnabled());
}

TEST_F(WorldBossModuleTest, TheBossWalksTwoHundredPixelsOverTheActivity) {
    loginBoss();
    openBoss();
    deliverBoss(bossRecord(Value::map({{"state", 1}, {"readTime", 60}, {"endTime", 0}})));
    EXPECT_DOUBLE_EQ(panel().child("middlePanel/bossPanel")->getPositionX(), 400) << "no fight time counts as none passed";
    step(3);
    // The boss covers 200 pixels in 3600 seconds, so 3 seconds move it about 0.17 pixels from 400.
    // The tolerance is one second's walk, as the per-second update may fall on either side of the
    // check.
    EXPECT_NEAR(panel().child("middlePanel/bossPanel")->getPositionX(), 400 + 200.0 / 3600 * 3, 200.0 / 3600);
    EXPECT_EQ(label("topPanel/infoPanel/titleBgImg/timeLab"), "准备中：0h0m57s");
    // With 2700 of 3600 seconds left, 900 have passed. That is a quarter of the way, 50 of the 200
    // pixels, so the boss jumps to 450 at once when the record arrives.
    deliverBoss(bossRecord(Value::map({{"endTime", 2700}, {"endActivityTime", 3600}})));
    EXPECT_NEAR(panel().child("middlePanel/bossPanel")->getPositionX(), 450, 200.0 / 3600) << "a quarter of the fight has passed";
}

TEST_F(WorldBossModuleTest, AnAttackIsRefusedInOrder) {
    // Each case fails its own test and every later one: the first test decides.
    struct Case {
        const char* what;
        // False leaves out the boss record, so the tap meets a panel that is not laid out and must
        // do nothing at all.
        bool laidOut;
        int64_t level;
        int64_t state;
        int64_t autoFight;
        bool ownRunGoing;
        bool team;
        int64_t coolDown;
        // A null toast or box means that none may appear; a case with both null is either ignored
        // silently or attacks.
        const char* toast;
        const char* box;
    };
    const Case cases[] = {
        {"before the boss data", false, 20, 1, 1, true, false, 30, nullptr, nullptr},
        {"below level 30", true, 29, 1, 1, true, false, 30, "等级达到30级开启", nullptr},
        {"while preparing", true, 30, 1, 1, true, false, 30, "准备阶段不能进行攻击", nullptr},
        {"with auto fight on", true, 30, 2, 1, true, false, 30, "自动攻击中，无法手动攻击", nullptr},
        {"while the own run goes", true, 30, 2, 0, true, false, 30, nullptr, nullptr},
        {"without a boss team", true, 30, 2, 0, false, false, 30, "请先设置世界Boss阵型", nullptr},
        // The per-second update that sees the cool-down has taken one of its seconds.
        {"during the cool-down", true, 30, 2, 0, false, true, 30, nullptr, "是否花费元宝清除29秒的攻击冷却？"},
        {"free to attack", true, 30, 2, 0, false, true, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loginBoss(c.level);
        openBoss();
        if (c.laidOut)
            deliverBoss(bossRecord(Value::map({{"state", c.state}, {"readTime", c.state == 1 ? 60 : 0},
                                               {"autoFight", c.autoFight}, {"coldDownTime", c.coolDown}})));
        // This second lets the per-second update notice the cool-down, which is why a record of 30
        // is quoted as 29 in the box.
        step(1);
        // The last argument starts the run as the player's own, which occupies the own slot
        // without a tap or a request.
        if (c.ownRunGoing && c.laidOut) panel().createAction(attack(SELF, 0), false, true);
        // The reset comes after the record because the default record carries a team member of its
        // own.
        if (!c.team) soldiers().resetWorldBossTeam();
        forgetSent();
        // Toasts and requests from the login and opening must be gone, since the checks below
        // compare the whole toast list and count requests.
        toasts.clear();
        tapPanel("bottomPanel/attackBtn");
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(boxText(), c.box ? c.box : "");
        // The one case that attacks is the one with neither toast nor box, with the record
        // delivered and no own run going.
        const bool attacks = !c.toast && !c.box && c.laidOut && !c.ownRunGoing;
        EXPECT_EQ(sent(320001).size(), attacks ? 1u : 0u);
        if (attacks) {
            // Slot 4 is taken right after the tap, before the server has answered the attack.
            EXPECT_TRUE(panel().getStage()->isSlotBusy(4));
        }
        // The level is fixed at login, so each case needs a game of its own.
        endRun();
    }
}

TEST_F(WorldBossModuleTest, ClearingTheCoolDownAsksTheServerOnlyWhileItRuns) {
    loginBoss();
    openBoss();
    deliverBoss(bossRecord(Value::map({{"coldDownTime", 5}})));
    step(1);
    EXPECT_TRUE(shown("bottomPanel/coolLab"));
    tapPanel("bottomPanel/attackBtn");
    tapBox("okBtn");
    step(0.5);
    EXPECT_EQ(sent(320009).size(), 1u);
    // The server's consent ends the cool-down at once: the label goes and the stored time drops to
    // 0, although seconds of the 5 were left.
    deliver(320009, Value::map({{"rs", 0}}));
    EXPECT_FALSE(shown("bottomPanel/coolLab"));
    EXPECT_EQ(store().getRemainTime(game::BattleActivityProxy::coldDownKey(1)), 0);

    // The second half uses a cool-down of 2 seconds, short enough to run out during the 3-second
    // step while the box waits for an answer.
    deliverBoss(bossRecord(Value::map({{"coldDownTime", 2}})));
    step(1);
    // A 320009 was already sent in the first half, so without this the final check for an empty
    // log would fail.
    forgetSent();
    tapPanel("bottomPanel/attackBtn");
    step(3);
    toasts.clear();
    tapBox("okBtn");
    step(0.5);
    EXPECT_EQ(toasts, std::vector<std::string>{"冷却时间已结束"}) << "the cool-down ended while the box was open";
    EXPECT_TRUE(sent(320009).empty());
}

TEST_F(WorldBossModuleTest, TheAutoBoxFollowsTheServersAnswer) {
    loginBoss();
    openBoss();
    deliverBoss();
    tapPanel("bottomPanel/titleBgImg/autoCB");
    EXPECT_EQ(sent(320008), std::vector<std::string>{R"({"type":1})"});
    // The tap ticks the box before any answer; only the answer settles whether the tick stays.
    EXPECT_TRUE(ticked());
    deliver(320008, Value::map({{"rs", -2}}));
    EXPECT_FALSE(ticked()) << "a refusal puts the box back to what the screen knows";
    EXPECT_EQ(panel().getBattleState(), 0);

    forgetSent();
    tapPanel("bottomPanel/titleBgImg/autoCB");
    // The type in the answer is what the screen adopts: 1 turns auto fight on and 0 turns it off.
    deliver(320008, Value::map({{"rs", 0}, {"type", 1}}));
    EXPECT_TRUE(ticked());
    EXPECT_EQ(toasts.back(), "已开启自动攻击");

    // Switching on sends at once, but switching off asks first, so this tap sends nothing until
    // the box is confirmed.
    tapPanel("bottomPanel/titleBgImg/autoCB");
    EXPECT_EQ(boxText(), "是否停止自动攻击？");
    tapBox("cancelBtn");
    step(0.5);
    EXPECT_TRUE(ticked()) << "cancelling keeps auto fight on";
    forgetSent();
    tapPanel("bottomPanel/titleBgImg/autoCB");
    tapBox("okBtn");
    step(0.5);
    EXPECT_EQ(sent(320008), std::vector<std::string>{R"({"type":0})"});
    deliver(320008, Value::map({{"rs", 0}, {"type", 0}}));
    EXPECT_FALSE(ticked());
}

TEST_F(WorldBossModuleTest, TheAutoBoxRefusesWithoutLevelOrTeam) {
    // Each case breaks one condition and meets the other, so the toast can come only from the
    // condition named.
    struct Case {
        const char* what;
        int64_t level;
        bool team;
        const char* toast;
    };
    for (const Case& c : {Case{"below level 30", 29, true, "等级达到30级开启"},
                          Case{"without a boss team", 30, false, "请先设置世界Boss阵型"}}) {
        SCOPED_TRACE(c.what);
        loginBoss(c.level, 1000, c.team);
        openBoss();
        // The default record would bring a team member with it. It is emptied here, and the level
        // case gets its team back on the next line.
        deliverBoss(bossRecord(Value::map({{"members", Value::list()}})));
        if (c.team) soldiers().setWorldBossTeam(Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 10}})}));
        tapPanel("bottomPanel/titleBgImg/autoCB");
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        // The refused tap must also leave the box unticked, as no server answer will come to put
        // it right.
        EXPECT_FALSE(ticked());
        EXPECT_TRUE(sent(320008).empty());
        endRun();
    }
}

TEST_F(WorldBossModuleTest, AnUpdateOfFiveRunsThreeAndShowsTwoNumbers) {
    loginBoss();
    openBoss();
    deliverBoss();
    // Five attacks meet three shared slots, so three run, and only two of them show a damage
    // number.
    panel().startAction(Value::list({attack("甲", 1), attack("乙", 2), attack("丙", 3), attack("丁", 4), attack("戊", 5)}));
    step(0.5);
    EXPECT_EQ(busySlots(), 3);
    EXPECT_EQ(numbers(), 2);
    // Two seconds after the start the numbers have left the panel; the removal is checked here,
    // not just the rise.
    step(1.5);
    EXPECT_EQ(numbers(), 0) << "a number rises for 0.7 s and goes";
    stage.render("WorldBossStage-runs");
}

// The loop value serves as both setting and expectation: with autoFight 0 the entry under the own
// name takes no slot, and with 1 it takes exactly one of the shared three.
TEST_F(WorldBossModuleTest, TheOwnNameRunsOnlyWhileAutoFightIsOn) {
    for (int64_t autoFight : {0, 1}) {
        SCOPED_TRACE(autoFight);
        loginBoss();
        openBoss();
        deliverBoss(bossRecord(Value::map({{"autoFight", autoFight}})));
        deliver(320004, Value::map({{"myRank", 1}, {"nowHp", TOTAL_HP}, {"infos", Value::list({attack(SELF, 9)})}}));
        EXPECT_EQ(busySlots(), autoFight);
        endRun();
    }
}

TEST_F(WorldBossModuleTest, AnAttackFindingNoFreeSlotIsDropped) {
    loginBoss();
    openBoss();
    deliverBoss();
    panel().startAction(Value::list({attack("甲", 1), attack("乙", 2), attack("丙", 3)}));
    step(0.5);
    ASSERT_EQ(busySlots(), 3);
    // A second has passed by the number check below, so the numbers of the first three are gone
    // and one seen there could only belong to this attack.
    panel().startAction(Value::list({attack("丁", 4)}));
    step(0.5);
    EXPECT_EQ(numbers(), 0) << "the dropped attack shows no number";
    // Six seconds let the three runs finish. A queued attack would have taken a freed slot, so
    // empty slots show that nothing was kept back.
    step(6);
    EXPECT_EQ(busySlots(), 0) << "nor runs once the slots are free again";
}

TEST_F(WorldBossModuleTest, TheOwnBattleIsReplayedWhenTheStrikeEndsAndNeverAfterTheScreenClosed) {
    // The cases cross two orders: whether the battle arrives before or after the strike ends, and
    // whether the screen is closed in between.
    struct Case {
        const char* what;
        bool battleBeforeStrikeEnd;
        bool closeBeforeStrikeEnd;
        int replays;
    };
    const Case cases[] = {
        {"the battle came first: at the strike's end", true, false, 1},
        {"the battle comes later: on its arrival", false, false, 1},
        {"closed with the battle held", true, true, 0},
        {"closed with the battle on its way", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loginBoss();
        openBoss();
        deliverBoss();
        tapPanel("bottomPanel/attackBtn");
        // This accepts the attack and updates the player's damage, 50000 drawn as 50.0K. The
        // battle itself comes separately on channel 5, before or after this strike ends.
        deliver(320001, Value::map({{"rs", 0}, {"activityId", 1}, {"state", 2}, {"myDamage", 50000}, {"coldDownTime", 60}}));
        EXPECT_EQ(label("bottomPanel/titleBgImg/numLab"), "50.0K");
        if (c.battleBeforeStrikeEnd) battle(1);
        EXPECT_EQ(battlesOpened(), 0) << "nothing opens before the strike ends";
        if (c.closeBeforeStrikeEnd) panel().onClosePanelHandler();
        // Eight seconds outlast the strike, so a battle held until then has been opened by now
        // unless the closing dropped it.
        step(8);
        if (!c.battleBeforeStrikeEnd) battle(1);
        EXPECT_EQ(battlesOpened(), c.replays);
        // A later battle must open at once in all four cases, giving 2 in total where the own one
        // was replayed and 1 where the screen had closed.
        battle(2);
        EXPECT_EQ(battlesOpened(), c.replays + 1) << "the hold is disarmed afterwards";
        endRun();
    }
}

TEST_F(WorldBossModuleTest, TheRankingOpensOnTheFirstAnswerAndRefreshesWhileOpen) {
    loginBoss();
    openBoss();
    deliverBoss();
    // The refresh timer is looked up by method and panel together, the same pair it was registered
    // with.
    auto refreshing = [this] {
        return services->timerManager().has(panel().take<&game::WorldBossPanel::sendRankInfoReq>(), &panel());
    };
    tapPanel("bottomPanel/rankBtn");
    EXPECT_EQ(sent(320006), std::vector<std::string>{R"({"monsterId":1})"});
    EXPECT_TRUE(refreshing());
    EXPECT_EQ(panel().getRankPanel(), nullptr) << "the popup waits for the answer";
    // This push sets the own rank to 2, while the ranking answer that follows carries rankId 3.
    // The label must still say 2 afterwards, so the two fields are not mixed up.
    deliver(320004, Value::map({{"myRank", 2}, {"nowHp", TOTAL_HP}, {"infos", Value::list()}}));
    deliver(320006, Value::map({{"rs", 0}, {"rankId", 3},
                                {"ranks", Value::list({Value::map({{"rank", 1}, {"name", "马超"}, {"level", 40}, {"damage", 90000}}),
                                                       Value::map({{"rank", 2}, {"name", SELF}, {"level", 30}, {"damage", 12345}})})}}));
    component::UIRankPanel* ranking = panel().getRankPanel();
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->isVisible());
    EXPECT_EQ(label("bottomPanel/titleBgImg/descLab"), "当前排名：2");
    // Closing goes through the popup's own handler, which has to reach the panel's timer;
    // otherwise the requests would go on with no ranking on screen.
    ranking->onCloseTouch();
    step(0.5);
    EXPECT_FALSE(refreshing()) << "closing the ranking stops its refresh";
}

TEST_F(WorldBossModuleTest, TheBossDeathClearsTheStageAndShowsTheKillList) {
    loginBoss();
    openBoss();
    // Auto fight, a cool-down and a running attack are all set up first, so that the death has
    // something to clear in each of the checks below.
    deliverBoss(bossRecord(Value::map({{"autoFight", 1}, {"coldDownTime", 30}})));
    panel().startAction(Value::list({attack("甲", 1)}));
    step(0.5);
    // Six names fill the list without padding, and the sixth lands in the row of the chief.
    deliver(320005, Value::map({{"killerName", Value::list({"甲", "乙", "丙", "丁", "戊", "己"})}, {"isKill", 0}}));
    EXPECT_EQ(busySlots(), 0);
    EXPECT_FALSE(ticked());
    EXPECT_EQ(panel().getBattleState(), 0);
    EXPECT_EQ(store().getStateById(1), 0);
    EXPECT_EQ(store().getRemainTime(game::BattleActivityProxy::coldDownKey(1)), 0);
    EXPECT_TRUE(shown("descPanel"));
    EXPECT_EQ(label("descPanel/bg_info6/playerinfo"), "己");
}

}  // namespace
}  // namespace entrytest
