// The toolbar's build and production queue column: idle builders and
// production buildings, the countdown that ends first, the extra build
// queue and the empty-plot notice.
#include <gtest/gtest.h>

#include "BuildingRecord.h"
#include "ToolbarFixture.h"
#include "engine/ui/ImageView.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using Strings = std::vector<std::string>;

Value order(int64_t orderId, int64_t state, int64_t remain) {
    return Value::map(
        {{"order", orderId}, {"state", state}, {"remainTime", remain}, {"typeid", 1}});
}

struct ToolbarPanelQueueTest : ToolbarFixture {
    void city(std::vector<Value> records) {
        Value list = Value::list();
        for (Value& r : records) list.push(r);
        building().syncNetRecv(20000, Value::map({{"buildingInfos", list}}));
        building().afterInitSyncData();
        module()->getToolbarView()->updateBuildingInfo();
    }
    std::string column(const std::string& child) { return "funcPanel1/queuePanel/" + child; }
    // What a button shows: its count labels, or its time pieces.
    std::string reads(const std::string& child) {
        const std::string path = column(child);
        if (shown(path + "/stateLTxt"))
            return label(path + "/stateLTxt") + "/" + label(path + "/stateRTxt");
        std::string out;
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            if (!shown(path + "/stateTime" + n)) continue;
            auto* unit = dynamic_cast<engine::ImageView*>(node(path + "/stateImg" + n));
            std::string name = unit ? unit->getImage().name : "?";
            name = name.substr(name.rfind('/') + 1);
            out += (out.empty() ? "" : " ") + label(path + "/stateTime" + n) + " " +
                   name.substr(0, name.find('.'));
        }
        return out;
    }
    std::string dot(const std::string& child) {
        return shown(column(child) + "/dot") ? label(column(child) + "/numTxt") : "";
    }
};

TEST_F(ToolbarPanelQueueTest, BuildersShowTheFreeCountOrTheUpgradeThatEndsFirst) {
    start();
    attrs({{P::POWER_buildsize, 2}, {P::POWER_level, 30}});
    city({buildingRecord(1, 1, 5, 300), buildingRecord(8, 12, 1)});
    EXPECT_EQ(dot("buildingBtn"), "1");
    EXPECT_EQ(reads("buildingBtn"), "1/2");
    EXPECT_EQ(label("funcPanel1/buildBtnDot/dotNum"), "2") << "the builder and the idle academy";

    city({buildingRecord(1, 1, 5, 3700), buildingRecord(8, 12, 1, 59)});
    EXPECT_EQ(dot("buildingBtn"), "");
    EXPECT_EQ(reads("buildingBtn"), "59 S") << "the shorter of the two";
    seconds(2);
    EXPECT_EQ(reads("buildingBtn"), "57 S") << "counted down each second";
}

TEST_F(ToolbarPanelQueueTest, TimesShowTwoPiecesAtMost) {
    const std::pair<int64_t, const char*> cases[] = {
        {59, "59 S"}, {61, "1 M 1 S"}, {3600, "1 H 0 M"}, {86700, "1 D 0 H"}};
    start();
    attrs({{P::POWER_buildsize, 1}, {P::POWER_level, 30}});
    for (const auto& [seconds, shows] : cases) {
        SCOPED_TRACE(seconds);
        city({buildingRecord(1, 1, 5, seconds)});
        EXPECT_EQ(reads("buildingBtn"), shows);
    }
}

TEST_F(ToolbarPanelQueueTest, TheExtraQueueButtonFollowsBuildersAndVip) {
    struct Case {
        int64_t vip;
        int64_t builders;
        bool button;
        const char* dot;
    };
    start();
    for (const Case& c : {Case{0, 2, true, ""}, Case{1, 2, true, "1"}, Case{12, 7, false, ""},
                          Case{0, 7, false, ""}}) {
        SCOPED_TRACE(c.builders);
        attrs({{P::POWER_vipLevel, c.vip}, {P::POWER_buildsize, c.builders}, {P::POWER_level, 30}});
        city({buildingRecord(1, 1, 5)});
        EXPECT_EQ(shown(column("vipBuildBtn")), c.button);
        if (c.button) {
            EXPECT_EQ(dot("vipBuildBtn"), c.dot);
        }
    }
}

// Builder attributes are summed; absurd ones must neither overflow the sum
// nor show counts no city can have.
TEST_F(ToolbarPanelQueueTest, AbsurdBuilderAttributesShowCountsInsideTheirRange) {
    constexpr int64_t HUGE_VALUE = int64_t{1} << 62;
    struct Case {
        int64_t once, size, buff;
        const char* reads;
    };
    start();
    for (const Case& c : {Case{HUGE_VALUE, HUGE_VALUE, HUGE_VALUE, "1/7"},
                          Case{-HUGE_VALUE, -HUGE_VALUE, -HUGE_VALUE, "59 S"},
                          Case{0, -5, 0, "59 S"}}) {
        SCOPED_TRACE(c.once);
        attrs({{P::POWER_buildingOnce, c.once},
               {P::POWER_buildsize, c.size},
               {P::POWER_buildingBuff, c.buff},
               {P::POWER_level, 30}});
        testsupport::LogCapture log;
        city({buildingRecord(1, 1, 5, 59)});
        EXPECT_EQ(reads("buildingBtn"), c.reads);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "builder count"));
    }
}

TEST_F(ToolbarPanelQueueTest, ABoughtQueueCountsOnceUntilTheNextRefresh) {
    start();
    attrs({{P::POWER_buildsize, 2}, {P::POWER_level, 30}});
    city({buildingRecord(1, 1, 5, 300)});
    ASSERT_EQ(reads("buildingBtn"), "1/2");
    building().sendNotification(std::string(game::AppEvent::BUILDING_SUCCESS_UPDATE), Value(1));
    EXPECT_EQ(dot("buildingBtn"), "2");
    EXPECT_EQ(reads("buildingBtn"), "1/3");
    EXPECT_EQ(label("funcPanel1/buildBtnDot/dotNum"), "2");
    module()->getToolbarView()->updateBuildingInfo();
    EXPECT_EQ(reads("buildingBtn"), "1/2");
}

TEST_F(ToolbarPanelQueueTest, ProductionButtonsCountIdleBuildingsOrShowTheFirstLineToEnd) {
    start();
    attrs({{P::POWER_level, 30}});
    city({buildingRecord(9, 2, 3, 0, Value::list({order(1, 1, 500)})), buildingRecord(9, 3, 3),
          buildingRecord(11, 11, 2, 0, Value::list({order(1, 1, 900), order(2, 1, 140000000)}))});
    EXPECT_EQ(dot("barrackBtn"), "1");
    EXPECT_EQ(reads("barrackBtn"), "1/2");
    EXPECT_EQ(dot("itemBtn"), "");
    EXPECT_EQ(reads("itemBtn"), "15 M 0 S") << "the never-ending line does not count";
    EXPECT_EQ(dot("scienceBtn"), "");
}

TEST_F(ToolbarPanelQueueTest, ClosedProductionButtonsToastOrStaySilent) {
    start();
    attrs({{P::POWER_level, 30}});
    city({buildingRecord(1, 1, 5)});
    press(column("itemBtn/btn"));
    EXPECT_TRUE(toast("工匠坊尚未建造"));
    press(column("scienceBtn/btn"));
    EXPECT_TRUE(toast("太学院尚未建造"));
    opened.clear();
    press(column("barrackBtn/btn"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ToolbarPanelQueueTest, TheBarrackTapPicksTheBarrackWithMoreFreeSlotsWhenItIsOpen) {
    struct Case {
        int64_t commandLevel;  // barrack 3 opens with the command centre at 22
        int index;
    };
    start();
    attrs({{P::POWER_level, 30}});
    for (const Case& c : {Case{22, 3}, Case{21, 2}}) {
        SCOPED_TRACE(c.commandLevel);
        city({buildingRecord(1, 1, c.commandLevel),
              buildingRecord(9, 2, 5, 0, Value::list({order(1, 1, 500)})),
              buildingRecord(9, 3, 5)});
        ASSERT_EQ(building().getBuildingInfo(9, 2)["productNum"],
                  building().getBuildingInfo(9, 3)["productNum"]);
        opened.clear();
        press(column("barrackBtn/btn"));
        EXPECT_EQ(opened, Strings{"BarrackModule"});
        EXPECT_EQ(building().getCurBuildingInfo()["index"].asInt(), c.index);
    }
}

TEST_F(ToolbarPanelQueueTest, TheEmptyPlotNoticeComesBackAtTheNextRefresh) {
    start();
    attrs({{P::POWER_level, 5}});
    city({buildingRecord(1, 1, 5), buildingRecord(0, 3, 0)});
    ASSERT_TRUE(shown("funcPanel2/noticePanel"));
    press("funcPanel2/noticePanel/Button_2");
    EXPECT_FALSE(shown("funcPanel2/noticePanel"));
    EXPECT_EQ(guides, std::vector<int>{229});
    module()->getToolbarView()->updateBuildingInfo();
    EXPECT_TRUE(shown("funcPanel2/noticePanel"));
    press("funcPanel2/noticePanel/Button_1");
    EXPECT_EQ(guides, std::vector<int>{229});
}

TEST_F(ToolbarPanelQueueTest, TheCityFrame) {
    start();
    attrs({{P::POWER_buildsize, 2},
           {P::POWER_level, 30},
           {P::POWER_boom, 800},
           {P::POWER_boomUpLimit, 1200}});
    open("MainSceneModule");
    city({buildingRecord(1, 1, 5, 3700), buildingRecord(8, 12, 1, 59), buildingRecord(9, 2, 3)});
    module()->getToolbarView()->onUpdateTipsResp(Value::list(
        {Value::map({{"type", 4}, {"num", 3}}), Value::map({{"type", 11}, {"num", 1}})}));
    role().sendNotification(std::string(game::AppEvent::PROXY_UPDATE_ROLE_INFO),
                            Value::list({int64_t{P::POWER_boom}}));
    seconds(1);
    stage.render("ToolbarPanel-city");
}

}  // namespace
}  // namespace entrytest
