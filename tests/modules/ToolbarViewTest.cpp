// The toolbar's view: what it hands its panels from the module's events.
#include "modules/toolbar/view/ToolbarView.h"

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "game/events/ToolbarEvent.h"

namespace entrytest {
namespace {

// Drives a live toolbar from the outside, either by calling its view directly or by sending a
// server notification through the message centre, then reads back labels, group visibility and
// opened modules. Each test must call start() first, because module() and its view are used
// without a null check.
struct ToolbarViewTest : ToolbarFixture {};

TEST_F(ToolbarViewTest, APrivateMessageReachesTheChatLineAsAListOfOneEntry) {
    start();
    // The record carries extendValue as well, yet the label must equal the context alone.
    module()->getToolbarView()->onGetPrivateChatInfoResp(
        Value::map({{"name", "关羽"}, {"playerId", "9"}, {"context", "在吗"}, {"extendValue", 1}}));
    EXPECT_EQ(label("mainPanel/chatPanel/talkTxt"), "在吗")
        << "only the listed fields are copied: no red-packet mark";
}

TEST_F(ToolbarViewTest, TheEndOfTheTutorialShowsTheGroupsOnlyOverTheCity) {
    start("赵云", true);
    open("MainSceneModule");
    ASSERT_EQ(groups(), (std::vector<bool>{false, false, false, true}));
    close("MainSceneModule");
    // The city is closed before this reply, so the new-player flag ends up off while the groups
    // keep their earlier visibility.
    game->getMsgCenter().sendNotification(Value(int64_t{game::AppEvent::NET_M2}),
                                          Value(int64_t{game::AppEvent::NET_M2_C20301}),
                                          Value::map({{"rs", 0}}));
    EXPECT_EQ(groups(), (std::vector<bool>{false, false, false, true})) << "the city is not shown";
    EXPECT_FALSE(services->gameConfig().isNewPlayer);
}

TEST_F(ToolbarViewTest, ShowOtherModuleRaisesTheOpenRecordAsItIs) {
    start();
    Value seen;
    module()->getToolbarView()->addEventListener(
        game::ToolbarEvent::SHOW_OTHER_EVENT,
        engine::Callback::lambda([&seen](const Value& record) { seen = record; }));
    // The listener must be added first. The module still opens TeamModule, so listening takes
    // nothing away from it.
    module()->getToolbarView()->showOtherModule(
        Value::map({{"moduleName", "TeamModule"}, {"extraMsg", "workTarget"}}));
    EXPECT_EQ(seen["moduleName"].asText(), "TeamModule");
    EXPECT_EQ(seen["extraMsg"].asText(), "workTarget");
    EXPECT_EQ(opened, std::vector<std::string>{"TeamModule"});
}

}  // namespace
}  // namespace entrytest
