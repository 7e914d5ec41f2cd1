// The research list: levels, the academy level that offers a science, the
// research time after the speed bonuses, the upgrade button's requirements,
// and a science beyond its table.
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CityScreenFixture.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

using engine::Value;

// Checks the rows of the research list against the state a scripted login delivers: building
// levels, role attributes and research orders. Rows are addressed by science type, not by
// position, because running and waiting researches move to the top. Later tests tap the row
// buttons and compare the exact messages sent, or put recording dialogs in place of the real ones
// to see what they are given. Two tests put their own science table in front of the generated one,
// which has to happen before the game starts.
struct ScienceResearchPanelTest : CityScreenFixture {};

TEST_F(ScienceResearchPanelTest, AtAcademyLevelFiveExactlyTheFirstFiveSciencesAreOffered) {
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)});
    openAcademy("ScienceResearchPanel");
    ASSERT_TRUE(research().isVisible());
    EXPECT_EQ(shownOrder(),
              (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    for (int64_t type = 1; type <= 17; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(text(type, "Label_level"), "Lv.0") << "no science level has come yet";
        // In this table science n needs academy level n, so level 5 offers sciences 1 to 5 and
        // leaves 6 to 17 locked.
        const bool offered = type <= 5;
        for (const char* widget : {"Label_time", "Image_clock", "Button_info", "Button_upgrate"})
            EXPECT_EQ(shown(type, widget), offered) << widget;
        EXPECT_EQ(shown(type, "Label_limit"), !offered);
        // With no research order in the login record, the widgets of a running research stay
        // hidden on offered and locked rows alike.
        for (const char* widget :
             {"ProgressBar", "Image_progressBarBg", "Button_cancel", "Button_accelerate"})
            EXPECT_FALSE(shown(type, widget)) << widget;
        if (offered) {
            EXPECT_EQ(text(type, "Label_time"), "0h0m5s");
        } else {
            // The needed academy level equals the science's number, so the type itself fills the
            // placeholder. If the text cannot be formatted, "?" stands in and the comparison
            // fails.
            EXPECT_EQ(text(type, "Label_limit"),
                      framework::formatPrintf(word(8310), {Value(type)}).value_or("?"));
        }
    }
}

TEST_F(ScienceResearchPanelTest, ResourceSciencesAddTheirOwnBonusToTheResearchSpeed) {
    start();
    // Academy level 20 offers every science checked below, the highest being 17. A locked row
    // would show no time to compare.
    login({buildingRecord(1, 1, 20), buildingRecord(8, 12, 20)}, {{77, 50}, {518, 50}});
    openAcademy("ScienceResearchPanel");
    // Level 0 rows take 5 s: ceil(5 / 2) for a resource science, ceil(5 / 1.5) otherwise.
    for (auto [type, shown] : std::vector<std::pair<int64_t, const char*>>{{1, "0h0m3s"},
                                                                           {4, "0h0m3s"},
                                                                           {7, "0h0m3s"},
                                                                           {10, "0h0m3s"},
                                                                           {14, "0h0m3s"},
                                                                           {2, "0h0m4s"},
                                                                           {13, "0h0m4s"},
                                                                           {17, "0h0m4s"}})
        EXPECT_EQ(text(type, "Label_time"), shown) << type;
}

TEST_F(ScienceResearchPanelTest, TheUpgradeButtonWaitsForEveryRequirement) {
    start();
    namespace P = game::PlayerPowerDefine;
    // These are the exact amounts the first step of science 1 asks for, so taking one away from
    // any of them must block it.
    const std::map<int, int64_t> enough = {{P::POWER_prestigeLevel, 1},
                                           {P::POWER_tael, 600},
                                           {P::POWER_stones, 800},
                                           {P::POWER_wood, 800}};
    login({buildingRecord(1, 1, 3), buildingRecord(8, 12, 1)}, enough);
    openAcademy("ScienceResearchPanel");
    // Shows that the amounts are sufficient as they stand, so each later refusal comes from the
    // one value that was lowered.
    ASSERT_TRUE(enabled(1, "Button_upgrate"));
    for (auto [id, shortBy] : std::vector<std::pair<int, int64_t>>{{P::POWER_prestigeLevel, 1},
                                                                   {P::POWER_tael, 1},
                                                                   {P::POWER_stones, 1},
                                                                   {P::POWER_wood, 1}}) {
        SCOPED_TRACE(id);
        attrs({{id, enough.at(id) - shortBy}});
        // The rebuild is called directly, so the check does not wait for the frame that would
        // handle the attribute change.
        research().onUpdateBuildingInfo(false);
        EXPECT_FALSE(enabled(1, "Button_upgrate"));
        // Restores the amount before the next round, so that only one requirement is short at a
        // time.
        attrs({{id, enough.at(id)}});
        research().onUpdateBuildingInfo(false);
        EXPECT_TRUE(enabled(1, "Button_upgrate")) << "enabled again on the next rebuild";
    }
}

TEST_F(ScienceResearchPanelTest, AResearchStepWithoutATimeShowsAnEmptyBarAndWarnsOnce) {
    // Science 1's level-0 step takes no time.
    const auto overlay = temp.path() / "overlay";
    std::filesystem::create_directories(overlay / "excelConfig");
    // The stream is a temporary and closes at the end of this statement, so the table is complete
    // on disk before the game reads it. The row leads with its key, followed by the values of the
    // seven columns: science 1, level 0, time 0.
    std::ofstream(overlay / "excelConfig" / "ScienceLvConfig.json")
        << R"({"columns": ["ID", "scienceType", "level", "time", "need", "reqPrestigeLv", "reqSCenterLv"],
              "rows": [[100, 100, 1, 0, 0, "[]", 1, 1]]})";
    // The overlay comes first and hides just the science table; other files are still found in the
    // directories after it.
    files.setSearchPaths({overlay.string(), testsupport::binaryDir() + "/generated-res",
                          testsupport::sourceDir() + "/res"});
    start();
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    // The capture has to exist before the login, since the first drawing of the row may already
    // warn.
    testsupport::LogCapture log(engine::LogLevel::Warn);
    // The order belongs to science 1, is running (state 1), has 30 seconds left and carries order
    // number 1.
    login({buildingRecord(1, 1, 5),
           buildingRecord(8, 12, 5, 0, Value::list({researchOrder(1, 0, 1, 30, 1)}))});
    openAcademy("ScienceResearchPanel");
    step(3);  // the running row is shown again every second
    // Progress is a share of the step's time. With a time of 0 the bar must read 0 and not the
    // result of a division by zero.
    EXPECT_DOUBLE_EQ(bar(1), 0);
    // The row is redrawn several times in these three seconds, but the warning may appear only
    // once.
    EXPECT_EQ(log.count("数值除数为0: needTime"), 1u);
}

TEST_F(ScienceResearchPanelTest, AScienceBeyondItsLastRowShowsItsLevelAlone) {
    // Science 1 has no row at all here; science 2 keeps its level-0 row.
    const auto overlay = temp.path() / "overlay";
    std::filesystem::create_directories(overlay / "excelConfig");
    // The only row is science 2 at level 0 with a time of 5 and an empty list of needs, so science
    // 1 finds nothing here.
    std::ofstream(overlay / "excelConfig" / "ScienceLvConfig.json")
        << R"({"columns": ["ID", "scienceType", "level", "time", "need", "reqPrestigeLv", "reqSCenterLv"],
              "rows": [[200, 200, 2, 0, 5, "[]", 1, 1]]})";
    files.setSearchPaths({overlay.string(), testsupport::binaryDir() + "/generated-res",
                          testsupport::sourceDir() + "/res"});
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)}, {{118, 1}});
    openAcademy("ScienceResearchPanel");
    EXPECT_EQ(text(1, "Label_level"), "Lv.0");
    // Without a row there is neither a time nor a needed academy level, so the offered look and
    // the locked look are both left out.
    for (const char* widget : {"Label_time", "Image_clock", "Button_info", "Button_upgrate",
                               "Label_limit", "ProgressBar", "Button_accelerate"})
        EXPECT_FALSE(shown(1, widget)) << widget;
    EXPECT_FALSE(enabled(1, "Button_upgrate"));
    // The next science still gets its full row, so the missing one did not stop the list from
    // being built.
    EXPECT_TRUE(shown(2, "Button_upgrate"));
    EXPECT_TRUE(enabled(2, "Button_upgrate"));
}

}  // namespace
}  // namespace entrytest

namespace entrytest {
namespace {

TEST_F(ScienceResearchPanelTest, RunningAndWaitingResearchesComeFirstAndTheWaitingOneRunsNext) {
    start();
    confirmOrders({{1, 2}});
    // The waiting order of science 3 is listed before the running one of science 5, so the order
    // 5, 3, 1 expected below comes from sorting and not from the record. Science 5 shows as
    // running even though the academy is only at level 3.
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 3, 0,
                                                   Value::list({researchOrder(3, 0, 2, 0, 2),
                                                                researchOrder(5, 0, 1, 5, 1)}))});
    openAcademy("ScienceResearchPanel");
    ASSERT_EQ(shownOrder().size(), 17u);
    EXPECT_EQ((std::vector<int64_t>{shownOrder()[0], shownOrder()[1], shownOrder()[2]}),
              (std::vector<int64_t>{5, 3, 1}));
    EXPECT_TRUE(shown(4, "Label_limit")) << "science 4 waits for academy level 4";
    stage.render("ScienceResearchPanel-list");

    EXPECT_EQ(text(5, "Label_level"), "Lv.0->Lv.1");
    EXPECT_EQ(text(5, "Label_time"), "0h0m5s");
    EXPECT_TRUE(enabled(5, "Button_accelerate"));
    EXPECT_EQ(text(3, "Label_level"), "Lv.0");
    // A waiting research has no countdown. It shows a fixed text, an empty bar and a speed-up
    // button that cannot be used.
    EXPECT_EQ(text(3, "Label_time"), word(8309));
    EXPECT_DOUBLE_EQ(bar(3), 0);
    EXPECT_FALSE(enabled(3, "Button_accelerate"));
    for (int64_t type : {3, 5}) {
        for (const char* widget : {"Label_time", "ProgressBar", "Image_progressBarBg",
                                   "Button_cancel", "Button_accelerate"})
            EXPECT_TRUE(shown(type, widget)) << type << widget;
        for (const char* widget : {"Image_clock", "Label_limit", "Button_info", "Button_upgrate"})
            EXPECT_FALSE(shown(type, widget)) << type << widget;
    }

    step(2);
    EXPECT_EQ(text(5, "Label_time"), "0h0m3s") << "the running row counts down";
    // Two of the five seconds are gone, which is 40 percent.
    EXPECT_DOUBLE_EQ(bar(5), 40);
    EXPECT_EQ(text(3, "Label_time"), word(8309));

    // Science 3 reaches the top only once science 5 has finished and left the running rows, so
    // this waits for the whole handover.
    ASSERT_TRUE(pumpUntil([this] { return shownOrder()[0] == 3; }));
    // The client reports the end of the countdown by the finished research's order number, 1, and
    // does so exactly once.
    EXPECT_EQ(sent(280007),
              (std::vector<std::string>{R"({"buildingType":8,"index":12,"order":1})"}));
    EXPECT_EQ(text(3, "Label_level"), "Lv.0->Lv.1");
    EXPECT_TRUE(enabled(3, "Button_accelerate"));
    EXPECT_NE(text(3, "Label_time"), word(8309));
    EXPECT_EQ(text(5, "Label_level"), "Lv.1") << "the finished science is one level up";
    EXPECT_EQ(sciences().getTechnologyLevel(5), 1);
}

TEST_F(ScienceResearchPanelTest, StartAndCancelGoToTheServerForTheAcademy) {
    start();
    // The attributes cover the cost of sciences 1 and 2, so the second tap below is refused for
    // the full queue and not for missing resources.
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)},
          {{118, 1}, {201, 1000}, {203, 1000}, {204, 1000}});
    openAcademy("ScienceResearchPanel");
    tap(part(1, "Button_upgrate"));
    EXPECT_EQ(sent(280006),
              (std::vector<std::string>{R"({"buildingType":8,"index":12,"typeid":1,"num":0})"}));

    // One place without VIP: a second research is refused here.
    gameServer.push(28, 280006,
                    Value::map({{"rs", 0},
                                {"buildingType", 8},
                                {"index", 12},
                                {"productionInfo", researchOrder(1, 0, 1, 5, 1)}}));
    // The reply's research moves science 1 to the top, which shows that the queue is now occupied.
    ASSERT_TRUE(pumpUntil([this] { return shownOrder()[0] == 1; }));
    step(0.5);  // past the button lock
    tap(part(2, "Button_upgrate"));
    // Still the one message from before: the refusal happens in the client and the server is not
    // asked.
    EXPECT_EQ(sent(280006).size(), 1u);
    EXPECT_EQ(toasts.back(), "生产队列已满");

    tap(part(1, "Button_cancel"));
    EXPECT_TRUE(sent(280008).empty()) << "not before the player confirms";
    tapBox("okBtn");
    // The cancel names the research by its order number, not by its science type.
    EXPECT_EQ(sent(280008),
              (std::vector<std::string>{R"({"buildingType":8,"index":12,"order":1})"}));
}

}  // namespace
}  // namespace entrytest

namespace entrytest {
namespace {

// A science tip that keeps what it is asked to show.
class RecordingTip : public game::BuildingTipDialog {
public:
    // Keeps a reference to the test's own list, because the panel owns the tip and the test has no
    // other way to read what it was given.
    explicit RecordingTip(std::vector<Value>& shown) : _shown(shown) {}
    void updateBuilding(const Value& subject) override { _shown.push_back(subject); }
    void finalize() override {}

private:
    std::vector<Value>& _shown;
};

TEST_F(ScienceResearchPanelTest, ATappedRowOpensOneTipWithTheSciencesNextLevel) {
    start();
    std::vector<Value> shown;
    int made = 0;
    // The factory has to be replaced before the first tap, since the tip is made on demand and
    // then kept. The counter shows how often that happens.
    game->cityDialogs().showScienceTip = [&](framework::BasicPanel&) {
        ++made;
        return std::unique_ptr<game::BuildingTipDialog>(std::make_unique<RecordingTip>(shown));
    };
    login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)}, {{77, 50}});
    openAcademy("ScienceResearchPanel");
    tap(row(2));
    step(0.5);  // past the row's lock
    tap(row(3));
    EXPECT_EQ(made, 1) << "one tip, filled again";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["info"]["configData"]["scienceType"], Value(2));
    EXPECT_EQ(shown[0]["info"]["scienceLv"], Value(0));
    // The time already contains the speed bonus: ceil(5 / 1.5) = 4. Each resource entry ends with
    // the attribute's id and the amount needed, so [407,201,600] asks for 600 of attribute 201.
    EXPECT_EQ(
        shown[0]["need"].toJson(),
        R"({"time":4,"reqPrestigeLv":1,"resource":[[407,201,600],[407,204,800],[407,203,800]]})");
    EXPECT_EQ(shown[1]["info"]["configData"]["scienceType"], Value(3));
}

}  // namespace
}  // namespace entrytest

namespace entrytest {
namespace {

// A speed-up dialog that keeps what it is shown.
class RecordingSpeedUp : public game::SpeedUpDialog {
public:
    explicit RecordingSpeedUp(std::vector<std::string>& shown) : _shown(shown) {}
    void show(const Value& building, const Value& production, const Value& extra,
              int64_t maxTime) override {
        // Joins the arguments into one line so that a single comparison covers them: building
        // type, order number, science type, needed time and longest time.
        _shown.push_back(building["buildingType"].toJson() + " " + production["order"].toJson() +
                         " " + extra["configData"]["scienceType"].toJson() + " " +
                         extra["needTime"].toJson() + " " + std::to_string(maxTime));
    }
    void update() override {}
    // Reports the dialog as open from the moment it is made.
    bool isVisible() const override { return true; }
    void finalize() override {}

private:
    std::vector<std::string>& _shown;
};

TEST_F(ScienceResearchPanelTest, TheSpeedUpShowsTheRunningResearchAndSendsItsChoice) {
    start();
    std::vector<std::string> shown;
    game->cityDialogs().showAcceleration = [&](framework::BasicPanel&, game::SpeedUpHost&, bool) {
        return std::unique_ptr<game::SpeedUpDialog>(std::make_unique<RecordingSpeedUp>(shown));
    };
    // Science 2 is running with 5 seconds left under order number 3, which differs from its type
    // so that a mix-up of the two would show in the messages.
    login({buildingRecord(1, 1, 5),
           buildingRecord(8, 12, 5, 0, Value::list({researchOrder(2, 0, 1, 5, 3)}))},
          {{77, 50}});
    openAcademy("ScienceResearchPanel");
    tap(part(2, "Button_accelerate"));
    EXPECT_EQ(shown, (std::vector<std::string>{"8 3 2 4 4"})) << "ceil(5 / 1.5) both times";

    // The running research is sorted to the front, so the first row holds the production record
    // that the dialog would hand back.
    const Value production = research().getRows().at(0)["production"];
    research().onQuickReq(1, 0, production, 0);
    research().onQuickReq(4, 0, production, 2);
    // Unlike the building's own speed-up, these messages carry the order number taken from the
    // production record. Here too useNum is missing when the count is 0.
    EXPECT_EQ(sent(280009),
              (std::vector<std::string>{
                  R"({"buildingType":8,"index":12,"order":3,"useType":1})",
                  R"({"buildingType":8,"index":12,"order":3,"useType":4,"useNum":2})"}));
}

}  // namespace
}  // namespace entrytest
