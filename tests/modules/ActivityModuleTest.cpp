// The activity hall over the real activity store: the entries with their
// dots and the gift-code entry, the selection on open (the legion-gift
// button's activity, else the first) and over refreshes, the rank refresh
// only with a ranking activity, and what the row, activity-level and
// gift-code buttons send or open.
#include "modules/activity/ActivityModule.h"

#include <gtest/gtest.h>

#include "ActivityHallFixture.h"
#include "engine/ui/EditBox.h"
#include "game/manager/VersionManager.h"

namespace entrytest {
namespace {

using engine::Value;

struct ActivityModuleTest : ActivityHallFixture {
    Value threeActivities() {
        return Value::list({hall(1001, 3, 1, Value::list({row(11, 1, 1), row(12, 2, 3)})),
                            hall(1002, 3, 2, Value::list({row(21, 1, 3)})), hall(1003, 4, 3)});
    }
    bool highlighted(std::size_t i) {
        engine::Node* bg = framework::BasicPanel::child(entry(i), "bg");
        return hallPanel().getHighlighted() == entry(i) && bg && bg->isVisible();
    }
};

TEST_F(ActivityModuleTest, EntriesShowTheirNamesAndDotsAndTheFirstIsSelected) {
    loginHall(threeActivities());
    openHall();
    ASSERT_NE(hallModule(), nullptr);
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"活动1001", "活动1002", "活动1003", "兑换礼包"}));
    EXPECT_EQ(hallPanel().getActivityId(), Value(1001));
    EXPECT_TRUE(highlighted(0));
    EXPECT_EQ(text(entry(0), "dotBg/dot"), "1");
    EXPECT_TRUE(framework::BasicPanel::child(entry(0), "dotBg")->isVisible());
    EXPECT_FALSE(framework::BasicPanel::child(entry(1), "dotBg")->isVisible()) << "nothing to claim";
    EXPECT_EQ(rows("rightLv1").size(), 2u);
    stage.render("ActivityPanel-hall");
}

}  // namespace
}  // namespace entrytest
