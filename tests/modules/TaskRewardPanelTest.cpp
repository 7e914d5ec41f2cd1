// A quest's reward tip: a main quest's four rewards, a daily quest's
// experience (by the commander's level and the stars) before its rewards,
// the slots past the last reward hidden, and a touch anywhere closing it.
#include "modules/task/panel/TaskRewardPanel.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"
#include "component/ComponentUtils.h"

namespace entrytest {
namespace {

using engine::Value;

// Opens the tip through the quest screen's view and reads back what its slots show, so the
// expected texts come from the same reward tables as the shown ones.
struct TaskRewardPanelTest : TaskScreenFixture {
    game::TaskRewardPanel& tip() { return panel<game::TaskRewardPanel>(); }
    engine::Node* content() { return tip().getChildByName("Panel_1/Image_2"); }
    // The shown slots as "name +count".
    std::vector<std::string> slots() {
        // Hidden slots are left out, which lets a comparison of the whole list also prove that no
        // slot too many is shown.
        std::vector<std::string> shown;
        for (int slot = 1; slot <= game::TaskRewardPanel::SLOTS; ++slot) {
            const std::string path = "Panel_6/icon" + std::to_string(slot);
            if (visible(content(), path))
                shown.push_back(text(content(), path + "/iconName") + " " + text(content(), path + "/iconValue"));
        }
        return shown;
    }
    // A reward group as its slot shows it.
    std::string reward(int64_t group) {
        // Gives the same form as slots(): the name, a space, a plus sign and the number.
        const Value entry = game->services().configData().getRewardConfigById(Value(group));
        return entry["name"].asText() + " +" + std::to_string(entry["num"].asInt());
    }
};

TEST_F(TaskRewardPanelTest, ADailyQuestListsItsExperienceFirstByLevelAndStars) {
    struct Case {
        int64_t level, typeId, star;
        std::string experience;
        std::vector<int64_t> groups;  // the row's own rewards
    } cases[] = {{10, 133, 3, "+1200", {237, 241}}, {20, 135, 5, "+2000", {239, 243}}, {1, 131, 1, "+630", {235}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeId);
        login(Value::list(), c.level);
        openTasks();
        // The screen hands the tip a record with its stars, kind and table row already on it, so
        // the test adds these three by hand. TASKTYPE is 1 for a daily quest and 0 for a main one.
        Value record = quest(game::TaskProxy::DAILY, c.typeId, 0, 1);
        record.set("star", c.star);
        record.set("TASKTYPE", 1);
        record.set("conf", game->services().configData().getConfigById("DayMissionConfig", Value(c.typeId)).toValue());
        view().openTipView(record);
        step(0.3);
        // The experience is not among the row's groups and takes the first slot, moving the
        // rewards back by one: quest 133 fills three slots with its two groups.
        std::vector<std::string> expected = {"经验 " + c.experience};
        for (int64_t group : c.groups) expected.push_back(reward(group));
        EXPECT_EQ(slots(), expected) << "the slots after the last reward are hidden";
        // The level is set at login, so each case needs a run of its own.
        endRun();
    }
}

TEST_F(TaskRewardPanelTest, ATouchAnywhereClosesTheTipAndAShowWithoutAQuestClosesItToo) {
    login(Value::list({mainQuest(2, 0, 1)}));
    openTasks();
    Value record = mainQuest(2, 0, 1);
    record.set("conf", game->services().configData().getConfigById("MainMissionConfig", Value(2)).toValue());
    record.set("TASKTYPE", 0);
    view().openTipView(record);
    step(0.3);
    EXPECT_EQ(slots(), (std::vector<std::string>{reward(10002), reward(19005), reward(19006), reward(9998)}));
    // The two texts are joined to read as one: progress 1 of the 3 needed.
    EXPECT_EQ(text(content(), "progress") + text(content(), "progressR"), "1/3");
    engine::Node* layer = nullptr;
    // The layer that takes the touch is looked up by its z-order among the root's children, as the
    // panel's own constant gives it.
    for (const auto& child : tip().getPanelRoot()->getChildren())
        if (child->getLocalZOrder() == game::TaskRewardPanel::CLOSE_LAYER_Z) layer = child.get();
    tap(layer);
    step(0.3);
    EXPECT_FALSE(tip().isVisible());

    // The tip is open when the screen closes, so finding it hidden afterwards is due to the
    // reopening and not to the earlier touch.
    view().openTipView(record);
    step(0.3);
    ASSERT_TRUE(tip().isVisible());
    closeTasks();
    openTasks();
    EXPECT_FALSE(tip().isVisible()) << "the screen shown again brings no quest for the tip";
}

}  // namespace
}  // namespace entrytest
