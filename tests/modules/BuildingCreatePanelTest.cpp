// The list of buildings for an empty field site: the types each site offers
// and their construction times, the build request and the closing, the tip
// of an item and the create buttons published for the tutorial.
#include "modules/mainScene/panel/BuildingCreatePanel.h"

#include <gtest/gtest.h>

#include "BuildingScreenFixture.h"
#include "engine/ui/ListView.h"
#include "framework/utils/TimeUtils.h"

namespace entrytest {
namespace {

// Stands in for the tip dialog and writes its calls into the test's journal, in order with
// whatever else is noted there. It holds the journal by reference, so the journal must outlive it.
class FakeTip : public game::BuildingTipDialog {
public:
    explicit FakeTip(std::vector<std::string>& journal) : _journal(journal) {}
    void updateBuilding(const Value& row) override {
        _journal.push_back("tip " + row["name"].asText() + " " + row["buildingType"].toJson());
    }
    void finalize() override { _journal.push_back("tip.finalize"); }

private:
    std::vector<std::string>& _journal;
};

struct BuildingCreatePanelTest : BuildingScreenFixture {
    game::BuildingCreatePanel& create() { return panel<game::BuildingCreatePanel>(); }
    // Gives the site's row of BuildBlankConfig, the same kind of value that show() takes.
    Value site(int id) {
        return game->services().configData().getConfigById("BuildBlankConfig", Value(id)).toValue();
    }
    // "<name> <time>" per drawn item.
    std::vector<std::string> items() {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(create().getChildByName("buildingListView"));
        for (const auto& item : list->getItems()) {
            // Hidden items are left out, so the result is what the player can see, in list order.
            if (item->isVisible())
                out.push_back(label(item.get(), "nameTxt") + " " + label(item.get(), "timeTxt"));
        }
        return out;
    }
};

TEST_F(BuildingCreatePanelTest, EachSiteListsItsTypesWithTheirPlainBuildTimes) {
    start();
    login({buildingRecord(1, 1, 10)});
    // A build-speed bonus changes nothing here.
    resources(0, {{P::NOR_POWER_buildspeedrate, 100}});
    // The expected text is built from the level 0 row of the type, with its time taken as it
    // stands. A list that applied the speed bonus would show a shorter time and differ.
    const auto entry = [this](int type) {
        const game::ConfigRow row = buildings().getBuildingConfigInfo(type, 0);
        return row.getText("name") + " " +
               framework::TimeUtils::getStandardFormatTimeString6(
                   static_cast<double>(row.getInt("time")));
    };
    struct Case {
        Value row;
        std::vector<int> types;
    };
    // The lists are compared in order, so site 20 must give 4, 5, 3 and not a sorted list. The
    // last row is made by hand, with its types as the text of a list.
    for (const Case& c : {Case{site(1), {2}}, Case{site(5), {6}}, Case{site(20), {4, 5, 3}},
                          Case{Value::map({{"ID", 21}, {"canbulid", "[1]"}}), {1}}}) {
        SCOPED_TRACE(c.row.toJson());
        create().show(c.row);
        std::vector<std::string> expected;
        for (int type : c.types) expected.push_back(entry(type));
        EXPECT_EQ(items(), expected);
        EXPECT_EQ(create().getSiteIndex(), c.row["ID"].asInt());
    }
    // The expected texts come from the same formatter the test relies on, so one is also pinned as
    // plain text: a time of 1 second reads 0h0m1s.
    EXPECT_EQ(entry(1), "官邸 0h0m1s");
}

TEST_F(BuildingCreatePanelTest, ACreateSendsTheBuildRequestAndClosesAtOnce) {
    start();
    login({buildingRecord(1, 1, 10)});
    resources(0);
    // Clears what the login wrote, leaving only the cover of the opening and the uncover of the
    // closing.
    journal.clear();
    create().show(site(20));
    ASSERT_NE(create().getStoredWidget("createBtn3"), nullptr);
    // The buttons are numbered from 1 in list order. Site 20 lists types 4, 5 and 3, so the second
    // one asks for buildingType 5, with the site's ID 20 as the index.
    tap(create().getStoredWidget("createBtn2"));
    // Checked right after the tap with no step between, so the panel does not wait for an answer
    // to close.
    EXPECT_FALSE(create().isVisible());
    EXPECT_EQ(journal, (std::vector<std::string>{"cover", "uncover"}));
    EXPECT_EQ(sent(280001),
              std::vector<std::string>{
                  R"({"buildingShortInfos":[{"buildingType":5,"index":20}],"type":1})"});
}

TEST_F(BuildingCreatePanelTest, ATapOnAnItemShowsItsTip) {
    start();
    login({buildingRecord(1, 1, 10)});
    int made = 0;
    // Replaces the dialog's maker and counts its calls. Two taps with one call show that the first
    // tip is kept and given the second building.
    game->cityDialogs().showBuildingTip = [this, &made](framework::BasicPanel&) {
        ++made;
        return std::unique_ptr<game::BuildingTipDialog>(std::make_unique<FakeTip>(journal));
    };
    create().show(site(20));
    // Cleared after show(), which writes a cover of its own.
    journal.clear();
    auto* list = dynamic_cast<engine::ListView*>(create().getChildByName("buildingListView"));
    tap(list->getItem(0));
    // Lets the lock of the first tap run out, so that the second is taken.
    waitForTapLock();
    tap(list->getItem(2));
    EXPECT_EQ(made, 1);
    // Items 0 and 2 are types 4 and 3 of the site's list. No finalize stands between them, so the
    // kept tip is not torn down on a new tap.
    EXPECT_EQ(journal, (std::vector<std::string>{"tip 铁矿场 4", "tip 伐木场 3"}));
}

TEST_F(BuildingCreatePanelTest, TheListOfSiteTwentyIsDrawn) {
    start();
    login({buildingRecord(1, 1, 10)});
    create().show(site(20));
    step(0.5);
    stage.render("BuildingCreatePanel-site-20");
    EXPECT_EQ(items().size(), 3u);
    // The info mark stands 20 to the right of the name's end.
    auto* list = dynamic_cast<engine::ListView*>(create().getChildByName("buildingListView"));
    auto* name = dynamic_cast<engine::Text*>(list->getItem(0)->getChildByName("nameTxt"));
    // A width of 0 would let the check below pass without the name's length playing any part.
    ASSERT_GT(name->getMeasuredSize().width, 0);
    EXPECT_DOUBLE_EQ(list->getItem(0)->getChildByName("infoBtn")->getPositionX(),
                     name->getPositionX() + name->getMeasuredSize().width + 20);
}

}  // namespace
}  // namespace entrytest
