// The daily activity: the points against the current tier with the tier
// button by what is reached and claimed, and the activity rows: the points
// each gives, their progress, the level a locked one opens at, a done one's
// disabled button and where the go buttons lead.
#include "modules/task/panel/ActiveTaskPanel.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/ColorUtils.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ActiveTaskPanel;

struct ActiveTaskPanelTest : TaskScreenFixture {
    // The row tests use state 0 for a quest still open and state 1 for one that is done; num is
    // the progress counted so far.
    static Value active(int64_t typeId, int64_t state, int64_t num = 0) {
        return quest(game::TaskProxy::ACTIVE, typeId, state, num);
    }
    // Logs in with the activity points and the quests, at the tier the server names.
    void openActive(const Value& list, int64_t points, int64_t tier = 1, int64_t claimed = 0, int64_t level = 20) {
        // The target modules are added before the login so that a go button has something to open.
        // The quests arrive with the login, while the tier and the highest claimed one come in a
        // separate message, which must be delivered before the screen opens.
        addModule("ArenaModule");
        addModule("LegionApplyModule");
        login(list, level, {{game::PlayerPowerDefine::POWER_active, points}});
        game->netChannel().deliver(19, 190003,
                                   Value::map({{"rs", 0},
                                               {"taskInfos", Value::list()},
                                               {"dayActivityId", tier},
                                               {"hasGetMaxId", claimed}}));
        openTasks(ActiveTaskPanel::NAME);
        // Drops what logging in and opening sent, so that later checks see only what a tap causes.
        forgetSent();
    }
    engine::Node* top() { return panel<ActiveTaskPanel>().getChildByName("Panel_28"); }
    // Text colours carry an alpha value; it is dropped so that they can be compared with the
    // three-part colours of the cases.
    static engine::Color3B colourOf(engine::Node* from, const std::string& path) {
        const engine::Color4B c = framework::BasicPanel::child<engine::Text>(from, path)->getTextColor();
        return {c.r, c.g, c.b};
    }
    // Joins the title and the enabled state into one text, such as the title followed by on, so
    // one comparison covers both.
    std::string tierButton() {
        auto* button = framework::BasicPanel::child<engine::Button>(top(), "rewardBtn");
        return button->getTitleText() + (enabled(top(), "rewardBtn") ? " on" : " off");
    }
};

TEST_F(ActiveTaskPanelTest, TheTierButtonFollowsThePointsAndTheClaimedTiers) {
    struct Case {
        int64_t points, tier, claimed;
        double bar;
        engine::Color3B colour;
        // The three cases are a tier not reached, one reached but unclaimed, and one already
        // claimed. The second tier needs 40 points: 30 of 40 fill the bar to 75, and 45 of 40 stop
        // at 100.
        std::string button;
    } cases[] = {
        {30, 2, 1, 75, framework::ColorUtils::wordColorDark04, word(1311) + " off"},
        {45, 2, 1, 100, framework::ColorUtils::wordColorDark03, word(1323) + " on"},
        {100, 5, 5, 100, framework::ColorUtils::wordColorDark03, word(1335) + " off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        openActive(Value::list({active(219, 0)}), c.points, c.tier, c.claimed);
        EXPECT_DOUBLE_EQ(framework::BasicPanel::child<engine::LoadingBar>(top(), "Image_31/ProgressBar_32")->getPercent(), c.bar);
        EXPECT_EQ(text(top(), "Image_31/proTxt_1"), std::to_string(c.points));
        EXPECT_EQ(colourOf(top(), "Image_31/proTxt_1"), c.colour);
        EXPECT_EQ(tierButton(), c.button);
        if (c.points == 30) stage.render("ActiveTaskPanel");
        // Only the reached, unclaimed tier has an enabled button. Its tap sends the request with
        // an empty body, under the same number as the message that brought the tier.
        if (enabled(top(), "rewardBtn")) {
            tap(framework::BasicPanel::child(top(), "rewardBtn"));
            EXPECT_EQ(sent(190003), std::vector<std::string>{"{}"});
        }
        // Each case logs in afresh, so the run has to end before the next openActive.
        endRun();
    }
}

TEST_F(ActiveTaskPanelTest, RowsShowTheirPointsProgressAndLockAndDoneQuestsTakeNoTap) {
    // The player has the default level 20, too low for quest 204, which opens at 35; quest 219 is
    // open and 221 is done.
    openActive(Value::list({active(219, 0, 0), active(204, 0, 0), active(221, 1, 1)}), 10);
    auto rows = listRows<ActiveTaskPanel>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text(rows[219], "reward"), "+10");
    // The progress is split over two labels, so they are joined before comparing.
    EXPECT_EQ(text(rows[219], "process") + text(rows[219], "processR"), "0/1");
    EXPECT_TRUE(visible(rows[219], "goBtn"));
    EXPECT_FALSE(visible(rows[219], "openLevel"));

    EXPECT_FALSE(visible(rows[204], "goBtn")) << "opens at level 35";
    EXPECT_EQ(text(rows[204], "openLevel"), word(1319, {35}));

    auto* done = framework::BasicPanel::child<engine::Button>(rows[221], "goBtn");
    EXPECT_EQ(done->getTitleText(), word(1323));
    // A done quest keeps its button, unlike the locked one, but with another title and image, and
    // disabled.
    EXPECT_FALSE(enabled(rows[221], "goBtn"));
    EXPECT_EQ(done->getNormalImage().name, ActiveTaskPanel::DONE_BUTTON);
}

TEST_F(ActiveTaskPanelTest, GoButtonsJumpAndCloseTheScreenALegionQuestWithoutALegionGoesToTheLegions) {
    struct Case {
        int64_t quest;
        const char* module;
        std::vector<std::string> toasts;
    } cases[] = {{210, "LegionApplyModule", {word(4025)}}, {206, "ArenaModule", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        openActive(Value::list({active(c.quest, 0)}), 0);
        // Cleared after opening, so that the module and toasts found below can only come from the
        // tap.
        journal.clear();
        toasts.clear();
        tap(framework::BasicPanel::child(listRows<ActiveTaskPanel>()[c.quest], "goBtn"));
        // Half a second of frames lets the jump and the closing of the task screen finish before
        // both are checked.
        step(0.5);
        EXPECT_TRUE(opened(c.module));
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_FALSE(module()->isModuleVisible());
        endRun();
    }
}

}  // namespace
}  // namespace entrytest
