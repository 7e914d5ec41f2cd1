// The toolbar's event buttons, red dots and legion-melee icon.
#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "engine/ui/ImageView.h"

namespace entrytest {
namespace {

using Strings = std::vector<std::string>;

struct ToolbarPanelEventsTest : ToolbarFixture {
    void counters(const Value& list) { module()->getToolbarView()->onUpdateTipsResp(list); }
    static Value counter(int64_t type, int64_t num) {
        return Value::map({{"type", type}, {"num", num}});
    }
    std::string dot(const std::string& path) { return shown(path) ? label(path + "/dotNum") : ""; }
    std::vector<std::string> webPages() {
        std::vector<std::string> pages;
        for (const auto& call : host.calls())
            if (call.method == "showWebHtmlView") pages.push_back(call.args[0].asText());
        return pages;
    }
};

TEST_F(ToolbarPanelEventsTest, CountersLightTheirDotsAndSlotsWithoutADotAreIgnored) {
    start();
    counters(Value::list({counter(4, 3), counter(9, 1), counter(10, 5), counter(15, 2),
                          counter(5, 0), counter(12, -1)}));
    EXPECT_EQ(dot("mainPanel/btnListView/btnItem4/dot"), "3");
    EXPECT_EQ(dot("funcPanel3/treasureBtn/dot"), "1");
    EXPECT_EQ(dot("mainPanel/btnListView/btnItem5/dot"), "");
    EXPECT_EQ(dot("funcPanel3/openServerBtn/dot"), "");
    counters(Value::list({counter(4, 0)}));
    EXPECT_EQ(dot("mainPanel/btnListView/btnItem4/dot"), "");
}

TEST_F(ToolbarPanelEventsTest, TheActivityCentreShowsOnlyWhileActivitiesRun) {
    start();
    counters(Value::list({counter(13, 4)}));
    EXPECT_FALSE(shown("funcPanel3/activityCenter")) << "counter 13 with nothing running";
    battle().running = 1;
    battle().sendNotification(std::string(game::AppEvent::PROXY_BATTLE_ACTIVITY_UPDATE));
    EXPECT_TRUE(shown("funcPanel3/activityCenter"));
    activity().sendNotification(std::string(game::AppEvent::PROXY_UPDATE_COUNT), Value(2));
    EXPECT_EQ(dot("funcPanel3/activityCenter/btn/dot"), "2");
}

TEST_F(ToolbarPanelEventsTest, TheOpenServerGiftOpensTheLoginGiftsOrTheDailyDraw) {
    struct Case {
        int64_t type;
        int64_t allDay;
        Strings byUpdate;
        Strings byTap;
    };
    for (const Case& c : {Case{1, 3, {}, {"OpenServerGiftModule"}},
                          Case{2, 3, {"TigerMachineModule"}, {"TigerMachineModule"}},
                          Case{2, -1, {}, {"TigerMachineModule"}}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.allDay));
        start();
        attrs({{P::POWER_level, 30}});  // past the screens' opening levels
        role().initOpenServerData(
            Value::map({{"type", c.type}, {"allDay", c.allDay}, {"canGet", Value::list()}}));
        EXPECT_EQ(opened, c.byUpdate);
        opened.clear();
        press("funcPanel3/openServerBtn");
        EXPECT_EQ(opened, c.byTap);
        endGame();
    }
}

TEST_F(ToolbarPanelEventsTest, TheMeleeIconFollowsTheMeleeState) {
    const std::pair<int64_t, const char*> cases[] = {{1, "images/team/daily_8.png"},
                                                     {2, "images/team/daily_7.png"},
                                                     {3, "images/team/daily_7.png"},
                                                     {0, ""}};
    start();
    for (const auto& [state, image] : cases) {
        SCOPED_TRACE(state);
        battle().warlords = state;
        battle().sendNotification(std::string(game::AppEvent::PROXY_WARLORDSWORLD));
        EXPECT_EQ(shown("mainPanel/worlordsImg"), *image != 0);
        auto* icon = dynamic_cast<engine::ImageView*>(node("mainPanel/worlordsImg"));
        if (*image) {
            EXPECT_EQ(icon->getImage().name, image);
        }
    }
    battle().warlords = 1;
    battle().sendNotification(std::string(game::AppEvent::PROXY_WARLORDSWORLD));
    press("mainPanel/worlordsImg");
    EXPECT_EQ(calls.back(), "BattleActivity.onTriggerNet330000Req 2");
}

TEST_F(ToolbarPanelEventsTest, TheNoticePageEscapesItsParameters) {
    start();
    services->gameConfig().osName = "iOS 17&x=1";
    services->gameConfig().platformChanleId = 7;
    press("funcPanel3/noticeBtn/btn");
    const Strings pages = webPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("?game_id="), std::string::npos);
    EXPECT_NE(pages[0].find("&os=iOS%2017%26x%3D1&"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("&plat_id=7&service=Notice.GetNotice"), std::string::npos) << pages[0];
}

TEST_F(ToolbarPanelEventsTest, TheLegionGiftOpensTheActivitiesOnIt) {
    start();
    attrs({{P::POWER_level, 30}});
    EXPECT_FALSE(shown("funcPanel3/legionGiftBtn"));
    activity().sendNotification(std::string(game::AppEvent::PROXY_LEGION_GIFT),
                                Value::map({{"activityId", 15}}));
    ASSERT_TRUE(shown("funcPanel3/legionGiftBtn"));
    press("funcPanel3/legionGiftBtn/btn");
    EXPECT_EQ(calls, Strings{"Activity.setTmpToLegionGiftID true"});
    EXPECT_EQ(opened, Strings{"ActivityModule"});
}

TEST_F(ToolbarPanelEventsTest, TheFoldHidesBothGroupsAndTheirTouches) {
    start();
    open("MainSceneModule");
    press("funcPanel3/upBtn");
    seconds(1);
    for (const char* group : {"shopBtn", "treasureBtn", "activBtn", "openServerBtn", "noticeBtn"}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(shown(std::string("funcPanel3/") + group));
    }
    EXPECT_EQ(node("funcPanel3/upBtn")->getScaleX(), -1);
    press("funcPanel3/upBtn");
    seconds(1);
    EXPECT_TRUE(shown("funcPanel3/shopBtn"));
    EXPECT_TRUE(shown("funcPanel3/noticeBtn"));
    EXPECT_EQ(node("funcPanel3/upBtn")->getScaleX(), 1);
}

}  // namespace
}  // namespace entrytest
