// The set-up components' slot chooser: the command limit on the count (the
// player's command, plus a counsellor's), the remaining labels as cells and
// the slider change, rows of three, what confirm and give-up hand back, and
// a reopening for another slot.
#include "component/team/UITeamMessPanel.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

struct UITeamMessPanelTest : TeamScreenFixture {
    void openOn(const Value& list, int slot = 2, int64_t counsellor = 0, int64_t command = 120) {
        start();
        login({buildingRecord(1, 1, 5)}, {{P::POWER_command, command}});
        auto& host = openPanel<game::TeamWorkPanel>();
        chooser = engine::make<game::UITeamMessPanel>(
            game->uiServices(), host, list, slot,
            [this](int s, int64_t type, int64_t num) {
                chosen.push_back(std::to_string(s) + ":" + std::to_string(type) + "x" +
                                 std::to_string(num));
            },
            counsellor);
        step(0.25);
    }
    engine::Widget* cell(std::size_t row, int i) {
        const auto& items =
            dynamic_cast<engine::ListView*>(chooser->getChildByName("ListView_6"))->getItems();
        return framework::BasicPanel::child(items.at(row).get(), "panel" + std::to_string(i));
    }
    std::string rest(std::size_t row, int i) { return label(cell(row, i), "infoImg/rest"); }
    bool marked(std::size_t row, int i) {
        return shown(framework::BasicPanel::child(cell(row, i), "Image_19/selectImg"));
    }
    std::string useCount() { return label(chooser->getChildByName("useCount"), ""); }
    void press(const char* button) {
        tap(chooser->getChildByName(button));
        step(0.25);
    }
    void TearDown() override {
        if (chooser) chooser->finalize();
    }
    engine::RefPtr<game::UITeamMessPanel> chooser;
    std::vector<std::string> chosen;
};

TEST_F(UITeamMessPanelTest, TheCountStopsAtTheCommandLimit) {
    openOn(freeTypes({{101, 150}, {102, 40}}));
    EXPECT_EQ(useCount(), "120");
    EXPECT_EQ(rest(0, 0), "30") << "150 free, 120 taken";
    EXPECT_TRUE(marked(0, 0));
    press("sureBtn");
    EXPECT_EQ(chosen, std::vector<std::string>{"2:101x120"});
}

TEST_F(UITeamMessPanelTest, ACounsellorAddsItsCommand) {
    const auto overlay = temp.path() / "counsellors";
    std::filesystem::create_directories(overlay / "excelConfig");
    std::ofstream(overlay / "excelConfig" / "CounsellorConfig.json")
        << R"({"columns": ["ID", "name", "icon", "quality", "command"],
              "rows": [[501, 501, "诸葛亮", 501, 5, 200]]})";
    files.addSearchPath(overlay.string(), true);
    openOn(freeTypes({{101, 1000}}), 1, 501);
    EXPECT_EQ(chooser->getCommandLimit(), 320);
    EXPECT_EQ(useCount(), "320");
    chooser->updateData(freeTypes({{101, 1000}}), 1, 777);
    EXPECT_EQ(chooser->getCommandLimit(), 120) << "a counsellor without a row adds nothing";
}

TEST_F(UITeamMessPanelTest, AnotherCellGivesTheFirstItsCountBack) {
    openOn(freeTypes({{101, 150}, {102, 40}}));
    tap(cell(0, 1));
    step(0.1);
    EXPECT_EQ(rest(0, 0), "150");
    EXPECT_FALSE(marked(0, 0));
    EXPECT_TRUE(marked(0, 1));
    EXPECT_EQ(rest(0, 1), "0");
    EXPECT_EQ(useCount(), "40");
    chooser->onSliderMove(Value(15));
    EXPECT_EQ(rest(0, 1), "25");
    EXPECT_EQ(useCount(), "15");
    press("sureBtn");
    EXPECT_EQ(chosen, std::vector<std::string>{"2:102x15"});
}

TEST_F(UITeamMessPanelTest, SevenTypesFillRowsOfThreeThreeAndOne) {
    openOn(freeTypes({{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5}, {106, 6}, {107, 7}}));
    for (int pass = 0; pass < 3; ++pass) {
        chooser->updateData(
            freeTypes({{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5}, {106, 6}, {107, 7}}), 2);
        step(0.25);
    }
    for (std::size_t row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(row * 3 + static_cast<std::size_t>(i));
            EXPECT_EQ(shown(cell(row, i)), row < 2 || i == 0);
        }
    EXPECT_EQ(rest(2, 0), "7");
}

TEST_F(UITeamMessPanelTest, GivingUpChangesNoSlotAndTheDialogHidesAMomentLater) {
    openOn(freeTypes({{101, 150}}));
    chooser->onSliderMove(Value(50));
    EXPECT_EQ(rest(0, 0), "100");
    tap(chooser->getChildByName("giveUpBtn"));
    EXPECT_TRUE(chooser->isVisible()) << "it hides 60 ms later";
    step(0.25);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(marked(0, 0));
}

TEST_F(UITeamMessPanelTest, ReopeningForAnotherSlotPreselectsTheFirstTypeAgain) {
    openOn(freeTypes({{101, 150}, {102, 40}}));
    tap(cell(0, 1));
    press("giveUpBtn");
    chooser->updateData(freeTypes({{101, 90}, {102, 40}}), 5);
    step(0.25);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(marked(0, 0));
    EXPECT_FALSE(marked(0, 1));
    EXPECT_EQ(useCount(), "90");
    press("sureBtn");
    EXPECT_EQ(chosen, std::vector<std::string>{"5:101x90"});
}

}  // namespace
}  // namespace entrytest
