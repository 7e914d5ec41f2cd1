// The activity tiers' preview from the activity panel's tip button: each
// tier's need and its rewards, the unused slots hidden, and a later opening
// showing the same list from the top.
#include "modules/task/panel/TaskRewardPreviewPanel.h"

#include <gtest/gtest.h>

#include "TaskScreenFixture.h"
#include "modules/task/panel/ActiveTaskPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::TaskRewardPreviewPanel;

// Reaches the preview by the button a player would use, so the activity tab has to be open before
// openPreview() is called.
struct TaskRewardPreviewPanelTest : TaskScreenFixture {
    TaskRewardPreviewPanel& preview() { return panel<TaskRewardPreviewPanel>(); }
    void openPreview() {
        tap(panel<game::ActiveTaskPanel>().getChildByName("Panel_28/tipBtn"));
        step(0.5);
    }
    std::vector<std::string> tiers() {
        std::vector<std::string> shown;
        // Gives one line for each visible item, its need first and then the reward names, as in
        // "need | reward | reward"; hidden slots add nothing.
        for (const auto& item : preview().getListView()->getItems()) {
            if (!item->isVisible()) continue;
            std::string line = text(item.get(), "active");
            for (int slot = 1; slot <= TaskRewardPreviewPanel::SLOTS; ++slot)
                if (visible(item.get(), "icon" + std::to_string(slot)))
                    line += " | " + text(item.get(), "icon" + std::to_string(slot) + "/iconName");
            shown.push_back(line);
        }
        return shown;
    }
    std::string reward(int64_t group) {
        return game->services().configData().getRewardConfigById(Value(group))["name"].asText();
    }
};

TEST_F(TaskRewardPreviewPanelTest, EveryTierShowsItsNeedAndRewardsAndALaterOpeningStartsAtTheTop) {
    login(Value::list());
    openTasks(game::ActiveTaskPanel::NAME);
    openPreview();
    ASSERT_TRUE(preview().isVisible());
    // The five tiers need 20 to 100 points in steps of 20. The third and fourth share reward group
    // 246, and only the last fills two slots.
    EXPECT_EQ(tiers(), (std::vector<std::string>{
                           word(1326, {20}) + " | " + reward(244), word(1326, {40}) + " | " + reward(245),
                           word(1326, {60}) + " | " + reward(246), word(1326, {80}) + " | " + reward(246),
                           word(1326, {100}) + " | " + reward(247) + " | " + reward(248)}));
    // Keeps the address of the first row; a list built anew on the second opening would put
    // another widget there.
    engine::Widget* first = preview().getListView()->getItems().front().get();
    // Leaves the list at its end, since otherwise the check for the top would hold without any
    // scrolling back.
    preview().getListView()->jumpToBottom();
    preview().hide();
    step(0.5);
    openPreview();
    ASSERT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().getListView()->getItems().front().get(), first) << "the same list, not drawn again";
    // The inner container is placed from the bottom, so at the top its y is the view's height less
    // its own: a view of 300 over a list of 500 gives -200, and 0 would be the end of the list.
    EXPECT_DOUBLE_EQ(preview().getListView()->getInnerContainerPosition().y,
                     preview().getListView()->getContentSize().height -
                         preview().getListView()->getInnerContainerSize().height);
}

}  // namespace
}  // namespace entrytest
