// The result panel on its real layout: what a result shows by code and
// battle type (shortcuts, rewards, the tip, the world boss's damage), the
// stars and when each lands with its sound, the figures counted up on the
// game's timers, the shortcuts that close the screen and jump by name, and
// the victory and defeat frames.
#include "modules/battle/panel/BattleResultPanel.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "BattleScreenFixture.h"
#include "component/UIMovieClip.h"
#include "support/LogCapture.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

// The count may be 0 to 5, the length of items. The nums start at 2 so that they differ:
// rewards(2) gives 4045 with num 2 and 3073 with num 3.
Value rewards(int count) {
    const int items[] = {4045, 3073, 1034, 2041, 4101};
    Value list = Value::list();
    for (int k = 0; k < count; ++k)
        list.push(Value::map({{"power", 401}, {"typeid", items[k]}, {"num", 2 + k}}));
    return list;
}

// A result reached at once (the replay skipped), with figures, rewards and stars.
Value resultReply(int rc, int type, int rewardCount = 2, int star = 3) {
    Value reply = shortBattle(rc, type);
    reply.set("saveTraffic", 1);
    // The damage goes into every reply whatever its type, so an ordinary battle that showed it in
    // place of the soldiers would be noticed.
    reply.set("damage", 123456);
    // This value is never put back into the reply. The sets below reach it because both share the
    // same storage.
    Value battle = reply["battle"];
    battle.set("totalSoldierNum", 1500);
    battle.set("loseSoldierPercent", 35);
    battle.set("dodgePercent", 12);
    battle.set("critPercent", 8);
    battle.set("reward", Value::map({{"rewardInfo", rewards(rewardCount)}, {"star", star}}));
    return reply;
}

// The lookups go through result(), which dereferences the battle module and its view, so a battle
// has to be delivered before they are used.
struct BattleResultPanelTest : BattleScreenFixture {
    // A failed ASSERT in a helper returns from the helper only; the calling test runs on with the
    // failure recorded. The delivery before it waits at most 40 steps of 0.125 s, five seconds,
    // for the battle to start.
    void showResult(const Value& reply) {
        deliverBattle(reply);
        ASSERT_TRUE(resultShown());
    }
    // Only item1 to item4 are looked at, so 4 is the highest count. A missing widget counts as not
    // shown.
    int rewardsShown() {
        int shown = 0;
        for (int k = 1; k <= 4; ++k) shown += resultShows("rewardPanel/item" + std::to_string(k));
        return shown;
    }
    bool shortcutsShown() {
        engine::Node* tips = find(resultWidget("rewardPanel"), "loseTips");
        return tips && tips->isVisible();
    }
    // Finds a shortcut by its tag among the direct children of loseTips. Children that are not
    // buttons are passed over even if their tag matches. The node stays owned by its parent, so
    // the pointer should be used while the panel lives.
    engine::Node* shortcut(int position) {
        engine::Node* tips = find(resultWidget("rewardPanel"), "loseTips");
        if (!tips) return nullptr;
        for (const auto& node : tips->getChildren()) {
            if (dynamic_cast<engine::Button*>(node.get()) && node->getTag() == position)
                return node.get();
        }
        return nullptr;
    }
    // The star clips on the main panel that show.
    int starsShown() {
        int shown = 0;
        for (int k = 1; k <= 3; ++k) {
            engine::Node* clip = find(result().child("mainPanel"), "starClip" + std::to_string(k));
            // A missing clip adds 0, just as a hidden one does.
            shown += clip && clip->isVisible();
        }
        return shown;
    }
};

// Shortcuts come with an ordinary defeat and take the place of the rewards. The legion and
// world-boss defeats, types 6 and 7, show rewards and no shortcuts. The tip belongs to the won
// level battle alone.
TEST_F(BattleResultPanelTest, WhatAResultShowsByCodeAndBattleType) {
    struct Case {
        const char* what;
        int rc, type;
        bool shortcuts;
        int rewards;
        bool tip;
        bool boss;
    };
    const Case cases[] = {
        {"a won level battle", 0, 1, false, 2, true, false},
        {"a won arena battle", 0, 3, false, 2, false, false},
        {"a lost level battle", 1, 1, true, 0, false, false},
        {"a lost arena battle", 1, 3, true, 0, false, false},
        {"a lost legion battle", 1, 6, false, 2, false, false},
        {"a lost world-boss battle", 1, 7, false, 2, false, true},
        {"another code in a level battle", 4, 1, true, 0, false, false},
    };
    enterCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showResult(resultReply(c.rc, c.type));
        EXPECT_EQ(resultShows("vImg"), c.rc == 0);
        // A world-boss battle with code 1 shows neither the victory nor the defeat image.
        EXPECT_EQ(resultShows("fImg"), c.rc != 0 && !(c.boss && c.rc == 1));
        EXPECT_EQ(shortcutsShown(), c.shortcuts);
        EXPECT_EQ(rewardsShown(), c.rewards);
        EXPECT_EQ(resultShows("rewardPanel/tipTxt"), c.tip);
        EXPECT_EQ(resultShows("loseTxt"), !c.boss);
        EXPECT_EQ(resultShows("Label_11"), !c.boss);
        EXPECT_EQ(resultShows("Label_11_0"), c.boss);
        EXPECT_FALSE(resultShows("collectBtn"));
        EXPECT_FALSE(resultShows("replayBtn"));
        // The figures need this time to reach their values; before that the label would still read
        // less.
        frames(1.5);
        // One label serves two figures: the boss's damage for type 7, the total of soldiers
        // otherwise.
        EXPECT_EQ(resultText("numTxt"), c.boss ? "123456" : "1500");
        tap(resultWidget("exitBtn"));
        step(0.5);
        // Asserted, since the next case needs the last screen gone before its own battle arrives.
        ASSERT_FALSE(screenShown());
    }
}

TEST_F(BattleResultPanelTest, TheFiguresShowZeroForTheActionTimeThenTheirValues) {
    enterCity();
    showResult(resultReply(0, 1));
    EXPECT_EQ(resultText("numTxt"), "0");
    EXPECT_EQ(resultText("loseTxt"), "0%");
    // The two waits bracket the change: still zero after 1.15 s, the full values by 1.45 s.
    frames(1.15);
    EXPECT_EQ(resultText("numTxt"), "0");
    EXPECT_EQ(resultText("critTxt"), "0%");
    frames(0.3);
    EXPECT_EQ(resultText("numTxt"), "1500");
    EXPECT_EQ(resultText("loseTxt"), "35%");
    EXPECT_EQ(resultText("dodgeTxt"), "12%");
    EXPECT_EQ(resultText("critTxt"), "8%");
}

TEST_F(BattleResultPanelTest, StarsOfOneToThreeLandAndOthersShowNone) {
    enterCity();
    struct Case {
        int rc, star, shown;
    };
    // The stars are the reply's, whatever the result: a defeat the server gave stars shows them.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{0, 3, 3}, Case{0, 4, 0},
                          Case{1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.rc) + "/" + std::to_string(c.star));
        showResult(resultReply(c.rc, 1, 2, c.star));
        // This holds for type 1, whose first star waits 0.3 s. A world boss's first star lands at
        // once, so type 7 would fail here.
        EXPECT_EQ(starsShown(), 0) << "none before the wait";
        frames(1.5);
        EXPECT_EQ(starsShown(), c.shown);
        // deliverBattle stops waiting as soon as the module has a battle, so the last one is
        // closed before the next is sent.
        closeBattle();
    }
}

// Figures are held to 0 and their most, stars outside 1 to 3 show none, and a result with bad
// values logs one line.
TEST_F(BattleResultPanelTest, FiguresOutsideTheirRangeShowZeroOrTheirMostAndOtherStarsNone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int64_t most = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* what;
        int type;
        Value total, lose, dodge, crit, damage;
        int star;
        const char *num, *loseShown, *dodgeShown, *critShown;
        int stars;
        bool logged;
    };
    // Infinity counts as not a number and gives 0, while 1e300 is finite and is held at 100%. A
    // fraction in range survives, as 12.5% does. A bad figure leaves the stars alone: the boss
    // with damage -5 still shows its two.
    const Case cases[] = {
        {"in range", 1, 1500, 35, 12.5, 100, 0, 3, "1500", "35%", "12.5%", "100%", 3, false},
        {"not numbers", 1, nan, nan, inf, -inf, 0, 4, "0", "0%", "0%", "0%", 0, true},
        {"below zero", 1, -5, -0.5, -100, -1e300, 0, -1, "0", "0%", "0%", "0%", 0, true},
        {"past the labels", 1, most, 250, 100.5, 1e300, 0, 0, "999999999999", "100%", "100%",
         "100%", 0, true},
        {"a boss's damage not a number", 7, 0, 0, 0, 0, nan, 4, "0", "", "", "", 0, true},
        {"a boss's damage past the label", 7, 0, 0, 0, 0, most, 5, "999999999999", "", "", "", 0,
         true},
        {"a boss's damage below zero", 7, 0, 0, 0, 0, -5, 2, "0", "", "", "", 2, true},
        {"a boss's damage in range", 7, 0, 0, 0, 0, 999999999999, 3, "999999999999", "", "", "", 3,
         false},
    };
    enterCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value reply = resultReply(0, c.type, 2, c.star);
        reply.set("damage", c.damage);
        Value battle = reply["battle"];
        battle.set("totalSoldierNum", c.total);
        battle.set("loseSoldierPercent", c.lose);
        battle.set("dodgePercent", c.dodge);
        battle.set("critPercent", c.crit);
        // Capturing starts before the result is shown, because the panel logs while it reads the
        // figures.
        testsupport::LogCapture log;
        showResult(reply);
        frames(1.5);
        EXPECT_EQ(resultText("numTxt"), c.num);
        // The percentages are not compared for a boss, so the empty texts in those rows are never
        // read.
        if (c.type != 7) {
            EXPECT_EQ(resultText("loseTxt"), c.loseShown);
            EXPECT_EQ(resultText("dodgeTxt"), c.dodgeShown);
            EXPECT_EQ(resultText("critTxt"), c.critShown);
        }
        EXPECT_EQ(starsShown(), c.stars);
        // The line is shared by the whole result: the row of not-numbers has four bad figures and
        // a star of 4, yet counts one.
        EXPECT_EQ(log.count("battle result:"), c.logged ? 1u : 0u);
        closeBattle();
    }
}

TEST_F(BattleResultPanelTest, StarsLandOneAfterAnotherEachWithItsSound) {
    enterCity();
    // The sounds are read from the calls that reach the audio backend, so effects have to be on.
    game->uiServices().audio.effectEnable(true);
    struct Case {
        const char* what;
        int type, star;
        std::vector<double> landings;  // seconds after the result shows
    };
    const Case cases[] = {
        {"an ordinary battle", 1, 3, {0.3, 0.7, 1.1}},
        {"a world boss", 7, 2, {0, 0.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the star sounds of the case before, which would otherwise be counted as landing at
        // once.
        audioBackend->clearCalls();
        // Delivered without showResult, whose waiting moves 0.125 s at a time. The landings are
        // checked to 0.025 s, so the time has to run frame by frame from the first frame of the
        // result.
        game->netChannel().deliver(5, 50000, resultReply(0, c.type, 2, c.star));
        std::optional<int> shownAt;
        std::vector<double> stars, sounds;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            stage.director.stepFrame(1.0 / 60);
            // The module and its view are tested first because resultShown reaches the panel
            // through the view.
            if (!shownAt && battleModule() && battleModule()->getBattleView() && resultShown())
                shownAt = frame;
            if (!shownAt) continue;
            // The frame that first shows the result is time 0, so a star already visible in it is
            // recorded at 0, as the boss's first star must be.
            const double at = (frame - *shownAt) / 60.0;
            while (static_cast<int>(stars.size()) < starsShown()) stars.push_back(at);
            // The whole call list is recounted every frame, and only the surplus over the sounds
            // already noted gets this frame's time.
            std::size_t played = 0;
            for (const std::string& call : audioBackend->calls())
                played += call.find("yx_PutStar") != std::string::npos;
            while (sounds.size() < played) sounds.push_back(at);
        }
        ASSERT_TRUE(shownAt) << "the result never showed";
        // Checked before the loop below indexes both lists by the expected landings.
        ASSERT_EQ(stars.size(), c.landings.size());
        ASSERT_EQ(sounds.size(), c.landings.size());
        for (std::size_t k = 0; k < c.landings.size(); ++k) {
            // One and a half frames of tolerance, 0.025 s, allows for a landing that falls between
            // two frames.
            EXPECT_NEAR(stars[k], c.landings[k], 1.5 / 60) << "star " << k + 1;
            EXPECT_NEAR(sounds[k], c.landings[k], 1.5 / 60) << "the sound of star " << k + 1;
        }
        closeBattle();
    }
}

TEST_F(BattleResultPanelTest, FiveRewardsShowTheFirstFour) {
    enterCity();
    showResult(resultReply(0, 3, 5));
    EXPECT_EQ(rewardsShown(), 4);
}

TEST_F(BattleResultPanelTest, AShortcutClosesTheScreenAndJumpsByName) {
    struct Case {
        int position;
        const char* target;
        const char* panel;  // null: not built, the open names it in its error line
    };
    enterCity();
    // Runs on across the cases, as the sent messages do: the first case expects one
    // acknowledgement, the fifth expects five.
    std::size_t acknowledged = 0;
    for (const Case& c :
         {Case{0, "HeroModule", "HeroPanel"}, Case{1, "ScienceMuseumModule", "ScienceResearchPanel"},
          Case{2, "BarrackModule", "BarrackRecruitPanel"}, Case{3, "PersonInfoModule", "PersonInfoDetailsPanel"},
          Case{4, "TeamModule", "TeamReparePanel"}}) {
        SCOPED_TRACE(c.target);
        showResult(resultReply(1, 1));
        // The log text grows over the whole test, so its length now marks where the lines of this
        // tap begin.
        const std::size_t before = logFileText().size();
        ASSERT_NE(shortcut(c.position), nullptr);
        tap(shortcut(c.position));
        step(1);
        EXPECT_FALSE(screenShown());
        // Asked after closing on purpose: the module is hidden but still there, and its panel must
        // have put the shortcuts away.
        EXPECT_FALSE(shortcutsShown());
        EXPECT_EQ(sent(50001).size(), ++acknowledged) << "closing acknowledged the battle";
        if (c.panel) {
            ASSERT_TRUE(state()->isModuleShow(c.target));
            EXPECT_TRUE(state()->getModule(c.target)->getPanel(c.panel)->isVisible());
            // The opened module is closed so that the next battle starts from the city again.
            closeModule(c.target);
        } else {
            EXPECT_NE(logFileText().find(std::string(c.target) + "--模块不存在---", before),
                      std::string::npos);
        }
    }
    // The same panel has just shown five defeats, so shortcuts left over from them would appear
    // here.
    showResult(resultReply(0, 1));
    EXPECT_FALSE(shortcutsShown()) << "a victory after a shortcut shows none";
}

TEST_F(BattleResultPanelTest, ExitClosesTheScreen) {
    enterCity();
    showResult(resultReply(1, 3));
    EXPECT_TRUE(shortcutsShown());
    tap(resultWidget("exitBtn"));
    step(0.5);
    EXPECT_FALSE(screenShown());
    // The whole list is compared, so a second acknowledgement would fail as well as a wrong id.
    EXPECT_EQ(sent(50001), std::vector<std::string>{R"({"id":7})"});
}

// The figures' panel meets the result's banner, so nothing of the field
// behind shows between them, for a victory and for a defeat.
TEST_F(BattleResultPanelTest, TheBannerMeetsTheFiguresWithNoGap) {
    enterCity();
    for (const auto& [rc, banner] : {std::pair{0, "mainPanel/vBg_bg"}, std::pair{1, "mainPanel/fBg_bg"}}) {
        SCOPED_TRACE(banner);
        showResult(resultReply(rc, 1, 3, rc == 0 ? 3 : 0));
        step(2.5);
        engine::Node* top = result().child(banner);
        engine::Node* figures = result().child("mainPanel/statsBg");
        // Both nodes must exist, as the next line dereferences them.
        ASSERT_TRUE(top && figures && top->isVisible() && figures->isVisible());
        // With y growing upwards, the top edge of the figures must reach the lower edge of the
        // banner. An overlap passes: a top at 300 meets a banner ending at 298, while a top at 296
        // would leave a gap of 2.
        EXPECT_GE(testsupport::worldBox(*figures).getMaxY(), testsupport::worldBox(*top).getMinY());
        closeBattle();
    }
}

TEST_F(BattleResultPanelTest, VictoryAndDefeatFrames) {
    enterCity();
    showResult(resultReply(0, 1, 3, 3));
    // By 2.5 s the third star, due at 1.1 s, has landed and the figures have reached their values,
    // so the frame holds the final state.
    step(2.5);
    stage.render("BattleResultPanel-victory");
    EXPECT_EQ(starsShown(), 3);
    closeBattle();
    // A lost battle earns no star: the server sends 0.
    showResult(resultReply(1, 1, 2, 0));
    step(2.5);
    stage.render("BattleResultPanel-defeat");
    EXPECT_EQ(starsShown(), 0);
    EXPECT_TRUE(shortcutsShown());
}

}  // namespace
}  // namespace entrytest
