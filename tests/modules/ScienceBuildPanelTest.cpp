// The academy screen's build tab: the academy's level row in the building
// widget, and the upgrade speed-up it sends for the widget's dialog.
#include "modules/scienceMuseum/panel/ScienceBuildPanel.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "framework/utils/TimeUtils.h"

namespace entrytest {
namespace {

using engine::Value;

// Runs a logged-in game against a scripted server and reads the build tab's widgets and the
// messages it sends. The academy is building type 8 at index 12, and that pair ties login record,
// config lookup, server push and sent message together. A test has to start the game, log in and
// open the academy in that order, because the tab shows the record that the login brought.
// Expected texts come from the config table itself, so a change of its numbers does not break
// them.
struct ScienceBuildPanelTest : CityScreenFixture {
    game::ScienceBuildPanel& build() { return *view().getScienceBuildPanel(); }
    std::string label(const std::string& path) {
        auto* text =
            dynamic_cast<engine::Text*>(build().getBuilding()->getSkin()->getChildByName(path));
        return text ? text->getString() : "<none>";
    }
};

TEST_F(ScienceBuildPanelTest, ShowsTheAcademysLevelRowAndFollowsItsUpgrade) {
    start();
    login({buildingRecord(1, 1, 9), buildingRecord(8, 12, 3)});
    openAcademy();
    ASSERT_TRUE(build().isVisible());
    const auto row = [this](int64_t level) {
        return game->services().configData().getInfoFindByTwoKey("BuildFunctionConfig", "type",
                                                                 Value(8), "lv", Value(level));
    };
    const auto time = [&row](int64_t level) {
        return framework::TimeUtils::getStandardFormatTimeString6(
            static_cast<double>(row(level).getInt("time")));
    };
    // If both levels took the same time, the check after the upgrade would pass even when the tab
    // had not been refreshed.
    ASSERT_NE(time(3), time(4));
    EXPECT_EQ(label("topPanel/nameTxt"), row(3).getText("name"));
    EXPECT_EQ(label("topPanel/timeTxt"), time(3));
    stage.render("ScienceMuseumPanel-build-tab");
    // The push names only the building and a result of 0. The new level is not in it, so the
    // client has to go from level 3 to level 4 by itself.
    gameServer.push(
        28, 280002,
        Value::map({{"buildingShortInfos",
                     Value::list({Value::map({{"buildingType", 8}, {"index", 12}, {"rs", 0}})})}}));
    step(0.25);
    EXPECT_EQ(label("topPanel/timeTxt"), time(4)) << "the next level's row";
}

TEST_F(ScienceBuildPanelTest, TheUpgradesSpeedUpGoesOutForTheAcademy) {
    start();
    login({buildingRecord(1, 1, 9), buildingRecord(8, 12, 3)});
    openAcademy();
    build().onQuickReq(1, 45, Value(), 0);
    build().onQuickReq(3, 0, Value(), 2);
    // The 45 of the first call reaches neither message. The count is sent as useNum when it is 2
    // and left out when it is 0.
    EXPECT_EQ(sent(280004), (std::vector<std::string>{
                                R"({"buildingType":8,"index":12,"useType":1})",
                                R"({"buildingType":8,"index":12,"useType":3,"useNum":2})"}));
}

}  // namespace
}  // namespace entrytest
