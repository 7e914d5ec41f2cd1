// The legion melee rankings over the real stores: each tab asks its ranking
// when shown and draws the answer that comes while it is, the player's own
// line, the reward pop-up by the answer's group (rebuilt only for another
// group), and the win-streak tab at every opening.
#include "modules/warlordsRank/WarlordsRankModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/warlordsRank/panel/WarlordsRankLegionPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankPerPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankRewardPanel.h"
#include "modules/warlordsRank/view/WarlordsRankView.h"

namespace entrytest {
namespace {

using engine::Value;

// The fixture brings the game to one known point: canned answers set, login done, activity 2
// triggered and the request log emptied. A case then opens the module, pushes the answers it needs
// on channel 33 and reads the drawn labels back through the panels.
struct WarlordsRankTest : ShopFixture {
    void SetUp() override {
        start();
        // The server's answers move the channel's send window; the cases push their own.
        gameServer.answer(33, 330000, Value::map({{"rs", 0}, {"legionMelee", Value::map({{"state", 0}})}}));
        // These empty answers reply to whatever a tab asks unless the server is set silent. They
        // carry group 1 for the win streaks and group 2 for the legions, so even an unattended
        // opening gives the tabs a group.
        gameServer.answer(33, 330007, reply(1, Value::map(), Value::list()));
        gameServer.answer(33, 330008, reply(2, Value::map(), Value::list()));
        login({buildingRecord(1, 1, 5)});
        step(0.5);
        // The 2 passed here is the activityId that the cases expect in the ranking requests. The
        // trigger sends traffic of its own, so the log is cleared only after the second step.
        store().onTriggerNet330000Req(int64_t{2});
        step(0.5);
        forgetSent();
    }
    void open() { openModule("WarlordsRankModule"); }
    game::BattleActivityProxy& store() {
        return *dynamic_cast<game::BattleActivityProxy*>(game->getProxy("BattleActivity"));
    }
    // Usable only after open(), because the module lookup is dereferenced without a check.
    game::WarlordsRankView& view() {
        return *dynamic_cast<game::WarlordsRankModule*>(state()->getModule("WarlordsRankModule"))->getWarlordsRankView();
    }
    std::string label(framework::BasicPanel& p, const std::string& path) {
        auto* t = p.child<engine::Text>(path);
        return t ? t->getString() : "<none>";
    }
    // Both rankings share this shape; the group goes out as rankingreward, the value that decides
    // whether the reward pop-up is rebuilt.
    static Value reply(int64_t group, const Value& mine, const Value& entries) {
        return Value::map({{"rs", 0}, {"rankingreward", group}, {"myInfos", mine}, {"memberInfos", entries}});
    }
    // The step gives the pushed record time to reach the panel before the case reads a label.
    void answer(int64_t cmd, const Value& record) {
        gameServer.push(33, cmd, record);
        step(0.5);
    }
    void legionTab() {
        view().getWarlordsRankPanel()->getTabs()->setTabSelectByName(game::WarlordsRankLegionPanel::NAME);
        step(0.5);
    }
};

TEST_F(WarlordsRankTest, TheWinStreakTabAsksAndDrawsItsAnswer) {
    open();
    EXPECT_EQ(sent(330007), std::vector<std::string>{R"({"activityId":2})"});
    game::WarlordsRankPerPanel& per = *view().getWarlordsRankPerPanel();
    // Rank 0 stands for being outside the ranking and is drawn as words, while a rank such as 4
    // would be drawn as its number. The two capacities sit on either side of the short form: 999
    // stays as it is and 1500 becomes 1.5K.
    answer(330007, reply(1, Value::map({{"rank", 0}, {"wins", 2}, {"capacity", 999}}),
                         Value::list({Value::map({{"rank", 1}, {"name", "马超"}, {"wins", 7}, {"capacity", 1500}}),
                                      Value::map({{"rank", 2}, {"name", "关羽"}, {"wins", 5}, {"capacity", 800}})})));
    EXPECT_EQ(label(per, "downPanel/myRank"), "未上榜");
    EXPECT_EQ(label(per, "downPanel/myCount"), "2");
    EXPECT_EQ(label(per, "downPanel/myFight"), "999");
    auto* list = per.child<engine::ListView>("ListView");
    EXPECT_EQ(label(per, "ListView/Panel_row/nameLab"), "马超");
    EXPECT_EQ(label(per, "ListView/Panel_row/fightLab"), "1.5K");
    // The background image differs by row: the item at index 0 shows it and the one at index 1
    // does not.
    EXPECT_TRUE(framework::BasicPanel::child(list->getItem(0), "bgImg")->isVisible());
    EXPECT_FALSE(framework::BasicPanel::child(list->getItem(1), "bgImg")->isVisible());
}

TEST_F(WarlordsRankTest, AnAnswerForAHiddenTabIsIgnoredAndShowingItAsksAgain) {
    open();
    legionTab();
    EXPECT_EQ(sent(330008), std::vector<std::string>{R"({"activityId":2})"});
    // The legion tab is in front now, so this win-streak answer has no visible panel to draw it.
    // Rank 4 differs from the canned answer, which has no rank, so it would be noticed if it were
    // drawn.
    answer(330007, reply(1, Value::map({{"rank", 4}}), Value::list()));
    EXPECT_NE(label(*view().getWarlordsRankPerPanel(), "downPanel/myRank"), "4");
    // Opening the module already sent one 330007, so the log must be emptied for the count below
    // to mean the second showing alone.
    forgetSent();
    view().getWarlordsRankPanel()->getTabs()->setTabSelectByName(game::WarlordsRankPerPanel::NAME);
    step(0.5);
    EXPECT_EQ(sent(330007).size(), 1u);
}

TEST_F(WarlordsRankTest, TheRewardPopUpIsRebuiltOnlyForAnotherGroup) {
    // Silence has to start before the opening, or the canned answer would hand the tab group 1 and
    // the first tap would already have something to show.
    gameServer.setSilent(true);
    open();
    tap(view().getWarlordsRankPerPanel()->child("downPanel/rewardBtn"));
    step(0.5);
    game::WarlordsRankRewardPanel& rewards = *view().getWarlordsRankRewardPanel();
    EXPECT_FALSE(rewards.isVisible()) << "nothing before an answer";
    gameServer.setSilent(false);
    // The tab was shown during the silence and is not shown again, so its group comes from this
    // push.
    answer(330007, reply(1, Value::map({{"rank", 1}}), Value::list()));
    tap(view().getWarlordsRankPerPanel()->child("downPanel/rewardBtn"));
    step(0.5);
    ASSERT_TRUE(rewards.isVisible());
    EXPECT_EQ(rewards.builds(), 1);
    EXPECT_EQ(label(rewards, "ListView/Panel_row/rankLab"), "第1名");
    stage.render("WarlordsRankRewardPanel");
    rewards.hide();
    step(0.5);
    // The pop-up was hidden and is shown again with group 1 still current, so the build count
    // stays at 1.
    tap(view().getWarlordsRankPerPanel()->child("downPanel/rewardBtn"));
    step(0.5);
    EXPECT_EQ(rewards.builds(), 1) << "the same group draws nothing again";
    rewards.hide();
    step(0.5);
    legionTab();
    // Group 2 replaces the group 1 that the pop-up was last built for, which takes the count from
    // 1 to 2.
    answer(330008, reply(2, Value::map({{"rank", 1}}), Value::list()));
    tap(view().getWarlordsRankLegionPanel()->child("downPanel/rewardBtn"));
    step(0.5);
    EXPECT_EQ(rewards.builds(), 2) << "another group rebuilds it";
}

TEST_F(WarlordsRankTest, EveryOpeningLandsOnTheWinStreaks) {
    open();
    // Leaving the legion tab selected before the close is what gives the case its force: a view
    // that kept its last tab would reopen on the wrong one.
    legionTab();
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "WarlordsRankModule"}}));
    step(0.5);
    forgetSent();
    openModule("WarlordsRankModule");
    EXPECT_TRUE(view().getWarlordsRankPerPanel()->isVisible());
    EXPECT_EQ(sent(330007).size(), 1u);
}

}  // namespace
}  // namespace entrytest
