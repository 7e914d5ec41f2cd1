// The building detail widget in a host screen: the requirement rows and the
// upgrade button's title, the highest level, the buttons of an idle and an
// upgrading building, the quick button around the free time and the legion
// help, the requests behind each button, the "+" of each row, and the
// refresh on a role change.
#include "modules/mainScene/view/UIBuilding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BuildingScreenFixture.h"
#include "engine/ui/ListView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

// The tests log in building records, show the host for one building and read what is drawn through
// child paths of the skin. The label and shown below take a path from the skin's root; the using
// lines bring back the fixture's versions, which take a node such as a list row and would
// otherwise be hidden by these names.
struct UIBuildingTest : BuildingScreenFixture {
    engine::Node* at(game::UIBuilding& ui, const std::string& path) {
        return ui.getSkin()->getChildByName(path);
    }
    std::string label(game::UIBuilding& ui, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(at(ui, path));
        return text ? text->getString() : "<none>";
    }
    // A missing node counts as not shown, so a false result alone does not prove that the path
    // exists.
    bool shown(game::UIBuilding& ui, const std::string& path) {
        engine::Node* node = at(ui, path);
        return node && node->isVisible();
    }
    using BuildingScreenFixture::label;
    using BuildingScreenFixture::shown;
    // "<needTxt> <haveTxt> +" (the "+" when shown) per drawn row, top first.
    std::vector<std::string> rows(game::UIBuilding& ui) {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(at(ui, "mainPanelN/needListView"));
        for (const auto& item : list->getItems()) {
            // Hidden list items are passed over, so the result holds drawn rows, whereas rowAdd
            // below counts hidden items too.
            if (!item->isVisible()) continue;
            out.push_back(label(item.get(), "needTxt") + " " + label(item.get(), "haveTxt") +
                          (shown(item.get(), "addBtn") ? " +" : ""));
        }
        return out;
    }
    // The row is a zero-based index into the list's items and must exist. Where a command level is
    // asked it takes row 0, and the resources start at 1.
    engine::Widget* rowAdd(game::UIBuilding& ui, std::size_t row) {
        auto* list = dynamic_cast<engine::ListView*>(at(ui, "mainPanelN/needListView"));
        return dynamic_cast<engine::Widget*>(list->getItem(row)->getChildByName("addBtn"));
    }
    double bar(game::UIBuilding& ui) {
        return dynamic_cast<engine::LoadingBar*>(at(ui, "mainPanelN/timeBar"))->getPercent();
    }
    // Starts an upgrade countdown of `seconds` on a building already stored.
    void upgrading(int type, int index, int64_t level, int64_t seconds) {
        // The command centre goes along at level 5, and the countdown is the record's last
        // argument, which is read back as levelTime. Callers show the host afterwards to see the
        // new state.
        login({buildingRecord(1, 1, 5), buildingRecord(type, index, level, seconds)});
    }
};

// Marks and title follow owned >= needed. At level 1, 20 owned gives √ and title 810, while 19
// gives ×, a "+" and title 819. At level 0 the title stays 801 whether the need of 3 is met or
// not.
TEST_F(UIBuildingTest, RowsMarkWhatIsOwnedAndTheUpgradeButtonSaysWhy) {
    start();
    struct Case {
        int64_t level, owned;
        std::vector<std::string> rows;
        int title;
    };
    // The command centre's level-1 row needs 20 of iron, stones and wood; its level-0 row 3.
    for (const Case& c : {Case{1, 20, {"20 √20", "20 √20", "20 √20"}, 810},
                          Case{1, 19, {"20 ×19 +", "20 ×19 +", "20 ×19 +"}, 819},
                          Case{1, 2500, {"20 √2.5K", "20 √2.5K", "20 √2.5K"}, 810},
                          Case{0, 0, {"3 ×0 +", "3 ×0 +", "3 ×0 +"}, 801},
                          Case{0, 3, {"3 √3", "3 √3", "3 √3"}, 801}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.owned));
        login({buildingRecord(1, 1, c.level)});
        // The stocks are set before the host is shown, so the rows are drawn with them from the
        // start.
        resources(c.owned);
        game::UIBuilding& ui = showHost(1, 1);
        EXPECT_EQ(rows(ui), c.rows);
        EXPECT_EQ(title(ui.getUpBtn()), text(c.title));
        // Owning exactly the need is enough: 20 at level 1 and 3 at level 0 give true, 19 and 0
        // give false.
        EXPECT_EQ(ui.isFullRes(), c.owned >= (c.level == 0 ? 3 : 20));
        EXPECT_EQ(label(ui, "topPanel/nameTxt"), "官邸");
    }
}

TEST_F(UIBuildingTest, ACommandLevelRowComesFirstAndIsReadAsALevel) {
    start();
    // A level-1 silver mine needs command level 2 and 80 of each resource.
    login({buildingRecord(1, 1, 1), buildingRecord(2, 8, 1)});
    // 100 covers the 80 asked of each resource, which leaves the command level, 1 of the 2 needed,
    // as the one unmet requirement.
    resources(100);
    game::UIBuilding& ui = showHost(2, 8);
    EXPECT_EQ(rows(ui),
              (std::vector<std::string>{"Lv.2 ×Lv.1 +", "80 √100", "80 √100", "80 √100"}));
    // The level row counts for isFullLv and the resource rows for isFullRes. Merging the two
    // answers would also move the title away from 810.
    EXPECT_FALSE(ui.isFullLv());
    EXPECT_TRUE(ui.isFullRes());
    EXPECT_EQ(title(ui.getUpBtn()), text(810)) << "the title reads the resources only";
}

// Levels 80 and 79 stand on the two sides of the limit, so the maximum text and the main panel
// must trade places between them.
TEST_F(UIBuildingTest, TheHighestLevelShowsItsTextAndHidesTheLowerPart) {
    start();
    login({buildingRecord(1, 1, 80)});
    game::UIBuilding& ui = showHost(1, 1);
    EXPECT_TRUE(shown(ui, "topPanel/maxLvTxt"));
    EXPECT_FALSE(shown(ui, "mainPanelN"));
    EXPECT_EQ(label(ui, "topPanel/nameTxt"), "官邸");
    EXPECT_TRUE(shown(ui, "topPanel/typeContainer"));

    // The second showHost result is dropped and the checks go on through ui, so the test relies on
    // the host reusing the same widget.
    login({buildingRecord(1, 1, 79)});
    showHost(1, 1);
    EXPECT_FALSE(shown(ui, "topPanel/maxLvTxt"));
    EXPECT_TRUE(shown(ui, "mainPanelN"));
}

// An idle building of type 4 offers upgrade and demolish, idle types 1 and 7 offer the upgrade
// alone, and a running countdown replaces these with cancel, the quick button and the bar.
TEST_F(UIBuildingTest, DemolishIsOfferedForIdleFieldsOnly) {
    start();
    struct Case {
        int type, index;
        int64_t levelTime;
        bool upgrade, demolish, timer;
    };
    for (const Case& c : {Case{4, 8, 0, true, true, false}, Case{4, 8, 100, false, false, true},
                          Case{1, 1, 0, true, false, false}, Case{7, 2, 0, true, false, false},
                          Case{1, 1, 100, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.levelTime));
        // For type 1 both records name the same building. They agree on level 3, and the case with
        // 100 expects a timer, so the later record has to win.
        login({buildingRecord(1, 1, c.type == 1 ? 3 : 5),
               buildingRecord(c.type, c.index, 3, c.levelTime)});
        game::UIBuilding& ui = showHost(c.type, c.index);
        EXPECT_EQ(shown(ui, "mainPanelN/upBtn"), c.upgrade);
        EXPECT_EQ(shown(ui, "mainPanelN/demolitBtn"), c.demolish);
        EXPECT_EQ(shown(ui, "mainPanelN/cancelBtn"), c.timer);
        EXPECT_EQ(shown(ui, "mainPanelN/quickBtn"), c.timer);
        EXPECT_EQ(shown(ui, "mainPanelN/timeBar"), c.timer);
        EXPECT_EQ(ui.isUpGradeing(), c.timer);
    }
}

// The limit itself belongs to the free side: exactly the free time left gives title 8404 and a
// finish request, one second more gives 8403 and the speed-up dialog.
TEST_F(UIBuildingTest, TheQuickButtonFinishesForFreeUpToTheFreeTimeAndNotASecondLater) {
    start();
    const int64_t free = role().getFreeTime();
    // With a free time of 0 the first case would have no countdown running, and the quick button
    // would not be shown.
    ASSERT_GT(free, 0);
    struct Case {
        int64_t remain;
        int title;
        std::string request;
    };
    for (const Case& c : {Case{free, 8404, "280004"}, Case{free + 1, 8403, "speedUp"}}) {
        SCOPED_TRACE(c.remain);
        upgrading(4, 8, 3, c.remain);
        game::UIBuilding& ui = showHost(4, 8);
        EXPECT_EQ(title(ui.getQuickBtn()), text(c.title));
        EXPECT_EQ(
            label(ui, "mainPanelN/remainTxt"),
            framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(c.remain)));
        tap(ui.getQuickBtn());
        // Both cases tap the quick button, so the lock after the first tap has to pass before the
        // second one counts.
        waitForTapLock();
    }
    // Two taps leave one request, so the tap at one second over the limit did not send a finish as
    // well.
    EXPECT_EQ(sent(280004),
              (std::vector<std::string>{R"({"buildingType":4,"index":8,"useType":1})"}));
    // The speed-up dialog is made once for this host and shown for the whole upgrade time.
    const int64_t upTime = buildings().getBuildingConfigInfo(4, 3).getInt("time");
    // The building is passed to the dialog as type and index joined, 4_8 here.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"showAcceleration BuildingHostPanel building",
                                        "speedUp.show 4_8 null null " + std::to_string(upTime)}));
}

TEST_F(UIBuildingTest, TheGuidesPressFinishesForFreeWhateverTheTimeLeft) {
    start();
    upgrading(4, 8, 3, 5000);
    game::UIBuilding& ui = showHost(4, 8);
    // The true passed with the touch sets this press apart from a plain tap. 5000 seconds is past
    // the free time, as the next test's title 8403 shows, and still 280004 goes out and no dialog
    // opens.
    component::ComponentUtils::touch(ui.getQuickBtn(), engine::TouchEventType::Ended, Value(true));
    EXPECT_EQ(sent(280004).size(), 1u);
    EXPECT_TRUE(journal.empty());
}

// The title passes through three states while 5000 seconds remain: 8403 without a legion, 8405
// while help can be asked, and 8403 again once it has been asked.
TEST_F(UIBuildingTest, ALegionMemberAsksForHelpOnceThenSpeedsUp) {
    start();
    upgrading(4, 8, 3, 5000);
    game::UIBuilding& ui = showHost(4, 8);
    EXPECT_EQ(title(ui.getQuickBtn()), text(8403)) << "outside a legion";
    attrs({{P::POWER_LegionId, 12}});
    // The title is read after an update, which is where the new legion membership is picked up.
    ui.update();
    EXPECT_EQ(title(ui.getQuickBtn()), text(8405));
    tap(ui.getQuickBtn());
    waitForTapLock();
    EXPECT_EQ(sent(280017), (std::vector<std::string>{R"({"index":8,"buildingType":4})"}));
    EXPECT_EQ(journal, std::vector<std::string>{"LegionHelp.showHelp"});

    // The pair is index first and then type, the reverse of the order used by showHost and
    // upgrading.
    legion->asked.insert({8, 4});  // the help request was answered
    ui.update();
    EXPECT_EQ(title(ui.getQuickBtn()), text(8403));
    tap(ui.getQuickBtn());
    // The count is still the one from the first tap, so the second tap did not ask the legion
    // again.
    EXPECT_EQ(sent(280017).size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start, so this is a
    // prefix test that leaves the dialog's arguments open.
    EXPECT_EQ(journal.back().rfind("speedUp.show", 0), 0u) << journal.back();
}

TEST_F(UIBuildingTest, TheBarFollowsTheUpgradeAndStaysEmptyWithoutALevelRow) {
    start();
    upgrading(4, 8, 3, 100);
    game::UIBuilding& ui = showHost(4, 8);
    const int64_t upTime = ui.getUpGradeTime();
    ASSERT_GT(upTime, 100);
    // The bar shows the elapsed share of the level's upgrade time. If that time were 200, 100
    // seconds left would give 50 percent, and 90 left, ten seconds later, would give 55.
    EXPECT_DOUBLE_EQ(bar(ui), (upTime - 100) * 100.0 / upTime);
    step(10);
    ui.update();
    EXPECT_DOUBLE_EQ(bar(ui), (upTime - 90) * 100.0 / upTime);

    // No level row for a level the tables lack: the duration is 0.
    for (int64_t remain : {int64_t{0}, int64_t{30}}) {
        // The extra second is used up by the step below, so the bar is read at exactly 0 and 30
        // seconds left. Dividing by a duration of 0 would give no number in the first case and
        // minus infinity in the second.
        upgrading(4, 8, 200, remain + 1);
        game::UIBuilding& none = showHost(4, 8);
        ASSERT_EQ(none.getUpGradeTime(), 0);
        step(1);
        none.update();
        EXPECT_DOUBLE_EQ(bar(none), 0) << remain;
    }
}

// The command level is checked before the resources: at level 1 the box is text 823 both with
// enough resources and with none. After that, full resources send type 1 at once, and a shortage
// offers gold and sends type 2.
TEST_F(UIBuildingTest, TheUpgradeButtonAsksWhatIsShortBeforeSending) {
    start();
    // A level-1 silver mine: command level 2, 80 of each, 2 gold instead.
    struct Case {
        int64_t commandLv, owned, gold;
        std::vector<std::string> boxes;  // the text asked
        std::string request;             // the 280001 sent after OK, or ""
        bool recharge;
    };
    // Being one short of each resource, 79 of 80, costs 2 gold here, and that price is written
    // into text 818. Holding 2 gold pays it, holding 1 leads to the recharge.
    const std::string gold = framework::formatPrintf(text(818), {Value(2)}).value_or("");
    for (const Case& c : {Case{2,
                               80,
                               0,
                               {},
                               R"({"buildingShortInfos":[{"buildingType":2,"index":8}],"type":1})",
                               false},
                          Case{2,
                               79,
                               2,
                               {gold},
                               R"({"buildingShortInfos":[{"buildingType":2,"index":8}],"type":2})",
                               false},
                          Case{2, 79, 1, {gold}, "", true}, Case{1, 80, 0, {text(823)}, "", false},
                          Case{1, 0, 99, {text(823)}, "", false}}) {
        SCOPED_TRACE(std::to_string(c.commandLv) + " " + std::to_string(c.owned));
        journal.clear();
        login({buildingRecord(1, 1, c.commandLv), buildingRecord(2, 8, 1)});
        resources(c.owned, {{P::POWER_gold, c.gold}});
        // Sent requests pile up over the cases, so each case is measured against the count from
        // before its press.
        const std::size_t before = sent(280001).size();
        game::UIBuilding& ui = showHost(2, 8);
        press(ui.getUpBtn());
        if (!c.boxes.empty()) {
            EXPECT_TRUE(onLayer("uiTopLayer", c.boxes[0]));
            tapBox("okBtn");
        }
        waitForTapLock();
        const std::vector<std::string> after = sent(280001);
        if (c.request.empty()) {
            EXPECT_EQ(after.size(), before);
        } else {
            // This stops the test when nothing was sent, since the last element is read next.
            ASSERT_EQ(after.size(), before + 1);
            EXPECT_EQ(after.back(), c.request);
        }
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "showRecharge"), c.recharge ? 1 : 0);
    }
}

// Neither button sends anything by itself; the request leaves when the box is answered with OK.
TEST_F(UIBuildingTest, CancelAndDemolishAreConfirmedFirst) {
    start();
    upgrading(4, 8, 3, 500);
    game::UIBuilding& ui = showHost(4, 8);
    press(at(ui, "mainPanelN/cancelBtn"));
    EXPECT_TRUE(onLayer("uiTopLayer", text(808)));
    EXPECT_TRUE(sent(280003).empty());
    tapBox("okBtn");
    EXPECT_EQ(sent(280003), (std::vector<std::string>{R"({"buildingType":4,"index":8})"}));

    login({buildingRecord(1, 1, 5), buildingRecord(4, 9, 3)});
    showHost(4, 9);
    press(at(ui, "mainPanelN/demolitBtn"));
    EXPECT_TRUE(onLayer("uiTopLayer", text(809)));
    // The host has not been told of the demolition yet. It hears of it after OK, together with the
    // request, which carries the index alone.
    EXPECT_TRUE(journal.empty());
    tapBox("okBtn");
    EXPECT_EQ(sent(280005), (std::vector<std::string>{R"({"index":9})"}));
    EXPECT_EQ(journal, std::vector<std::string>{"onDemolitHandler"});
}

// With the shipped order, a "+" tied to its row number could pass by luck. Here row 0 of the
// command centre asks for 205, and its "+" must open purchase 5.
TEST_F(UIBuildingTest, APlusOpensThePurchaseOfItsOwnResourceWhateverTheRowOrder) {
    // Rows whose resources come in another order than the shipped tables'.
    const auto overlay = temp.path() / "overlay";
    std::filesystem::create_directories(overlay / "excelConfig");
    std::ifstream shipped(testsupport::sourceDir() + "/res/excelConfig/BuildResourceConfig.json");
    std::string table((std::istreambuf_iterator<char>(shipped)), {});
    // The first match is replaced. If the text is not found, the assertion leaves this lambda
    // only, and the test goes on with the table unchanged.
    const auto swap = [&table](const std::string& from, const std::string& to) {
        const auto at = table.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        table.replace(at, from.size(), to);
    };
    swap(R"([101, 101, 1, 1, "官邸", 0, "[[202,20],[204,20],[203,20]]")",
         R"([101, 101, 1, 1, "官邸", 0, "[[205,20],[201,20],[203,20]]")");
    swap(R"("[[202,80],[204,80],[203,80]]")", R"("[[201,80],[204,80],[202,80]]")");
    // The unnamed stream is destroyed at the end of the statement, so the table is written out and
    // closed before start() runs.
    std::ofstream(overlay / "excelConfig" / "BuildResourceConfig.json") << table;
    // The overlay comes first so that its table is found ahead of the shipped one, while other
    // files still come from the later folders.
    files.setSearchPaths({overlay.string(), testsupport::binaryDir() + "/generated-res",
                          testsupport::sourceDir() + "/res",
                          testsupport::sourceDir() + "/tests/data/ui"});
    start();
    login({buildingRecord(1, 1, 1), buildingRecord(2, 8, 1)});
    game::UIBuilding& centre = showHost(1, 1);
    // Row 0 is tapped twice to show that a second press opens the same purchase again.
    for (std::size_t row : {0, 0, 1, 2}) {
        tap(rowAdd(centre, row));
        waitForTapLock();
    }
    // The purchase number is not the last digit of the resource: 203 opens 4, and in the list
    // further down 204 opens 3.
    EXPECT_EQ(journal, (std::vector<std::string>{"showResourceBuy 5", "showResourceBuy 5",
                                                 "showResourceBuy 1", "showResourceBuy 4"}));

    journal.clear();
    game::UIBuilding& field = showHost(2, 8);
    for (std::size_t row : {1, 2, 3}) {
        tap(rowAdd(field, row));
        waitForTapLock();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"showResourceBuy 1", "showResourceBuy 3",
                                                 "showResourceBuy 2"}));
}

TEST_F(UIBuildingTest, APurchaseChosenInTheResourceDialogGoesToTheStore) {
    start();
    login({buildingRecord(1, 1, 1)});
    game::UIBuilding& ui = showHost(1, 1);
    tap(rowAdd(ui, 0));
    // The callback is captured when the "+" opens the dialog, so it is empty before the tap.
    // Calling it plays the player's choice, and its id alone reaches the request.
    ASSERT_TRUE(purchase);
    purchase(Value::map({{"type", 1}, {"id", 7}}));
    EXPECT_EQ(sent(100007), std::vector<std::string>{R"({"id":7})"});
}

// The host keeps two stored widgets. nextWidget is the bar image when idle, the remaining time
// when the finish is free, and null while a longer countdown runs; nextAccWidget stays on the bar
// image until the speed-up dialog opens.
TEST_F(UIBuildingTest, TheGuideIsPointedAtTheTimerAndTheFreeFinish) {
    start();
    const int64_t free = role().getFreeTime();
    auto& host = panel<BuildingHostPanel>();
    login({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3)});
    game::UIBuilding& ui = showHost(4, 8);
    EXPECT_EQ(host.getStoredWidget("nextWidget"), at(ui, "mainPanelN/timeBarImg"));
    EXPECT_EQ(host.getStoredWidget("nextAccWidget"), at(ui, "mainPanelN/timeBarImg"));

    upgrading(4, 8, 3, free);
    showHost(4, 8);
    EXPECT_EQ(host.getStoredWidget("nextWidget"), at(ui, "mainPanelN/remainTxt"));
    upgrading(4, 8, 3, free + 100);
    showHost(4, 8);
    EXPECT_EQ(host.getStoredWidget("nextWidget"), nullptr);
    EXPECT_EQ(host.getStoredWidget("nextAccWidget"), at(ui, "mainPanelN/timeBarImg"));

    tap(ui.getQuickBtn());
    EXPECT_EQ(host.getStoredWidget("nextAccWidget"), nullptr);
    showHost(4, 8);
    EXPECT_EQ(host.getStoredWidget("nextAccWidget"), nullptr) << "the speed-up dialog shows";
    // This stands for closing the dialog. The next showHost then stores the bar image again.
    speedUp->visible = false;
    showHost(4, 8);
    EXPECT_EQ(host.getStoredWidget("nextAccWidget"), at(ui, "mainPanelN/timeBarImg"));
}

// The widget's own copy is out of date after the second login. Writing it back on a role change
// would return the stored building to level 1 and lose its countdown.
TEST_F(UIBuildingTest, ARoleChangeAfterAReLoginFilesTheStoresRecordNotTheShownOne) {
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(4, 8, 1)});
    showHost(4, 8);
    // A re-login brings the field at level 3, and the widget still holds level 1.
    login({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3, 40)});
    int heard = 0;
    buildings().registerCurBuilingInfoChangeEvent(engine::Callback::lambda([&heard] { ++heard; }));
    attrs({{P::POWER_iron, 77}});
    EXPECT_EQ(heard, 1);
    const Value stored = buildings().getBuildingInfo(4, 8);
    EXPECT_EQ(stored["level"].asInt(), 3);
    EXPECT_EQ(stored["levelTime"].asInt(), 40);
    // Text 815 filled with level 1, the level the widget still held, must not appear either.
    EXPECT_FALSE(onLayer(
        "popLayer", framework::formatPrintf(text(815), {Value("铁矿场"), Value(1)}).value_or("")));
}

// A hidden widget neither raises the event nor redraws, so its first row keeps the 0 it was drawn
// with.
TEST_F(UIBuildingTest, RoleChangesWhileTheWidgetIsHiddenChangeNothing) {
    start();
    login({buildingRecord(1, 1, 1)});
    resources(0);
    game::UIBuilding& ui = showHost(1, 1);
    int heard = 0;
    buildings().registerCurBuilingInfoChangeEvent(engine::Callback::lambda([&heard] { ++heard; }));
    ui.getSkin()->setVisible(false);
    resources(20);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(rows(ui).front(), "20 ×0 +");
    ui.getSkin()->setVisible(true);
    // The three stocks repeat the values set while hidden, and gold is sent with them. Four
    // attributes in one call raise one event, and the row catches up to 20.
    attrs({{P::POWER_iron, 20}, {P::POWER_stones, 20}, {P::POWER_wood, 20}, {P::POWER_gold, 1}});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(rows(ui).front(), "20 √20");
}

}  // namespace
}  // namespace entrytest
