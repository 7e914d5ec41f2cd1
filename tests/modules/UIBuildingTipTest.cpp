// The building tip in its two modes over the real building and role
// proxies: the requirement rows and their marks, the time shown, and the tap
// that hides it.
#include <gtest/gtest.h>

#include <memory>

#include "CityDialogFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/mainScene/view/UIBuildingTip.h"

namespace {

using engine::Value;
using game::UIBuildingTip;
namespace P = game::PlayerPowerDefine;

// The tip is opened over a host screen and fed with updateBuilding. The records logged in here fix
// the owned side of the level rows: 6 for building type 1 and 4 for type 8, the academy.
class UIBuildingTipTest : public entrytest::CityDialogFixture {
protected:
    void SetUp() override {
        start();
        login({entrytest::buildingRecord(1, 1, 6), entrytest::buildingRecord(8, 12, 4)});
        step(0.5);  // the host's opening
    }
    // The body of this destructor runs before the members and the fixture are destroyed, so the
    // tip is finalized while its host still exists. A test that failed before making one has
    // nothing to finalize.
    ~UIBuildingTipTest() override {
        if (tip) tip->finalize();
    }

    void make(int mode) {
        // Made as the screens make it, through the Game's openers.
        game::CityDialogs& dialogs = game->cityDialogs();
        // Both openers are callable members, so the condition picks one and calls it with the
        // host. release() hands the ownership over to tip. Any mode other than SCIENCE_MODE opens
        // the building tip.
        tip.reset(dynamic_cast<UIBuildingTip*>((mode == UIBuildingTip::SCIENCE_MODE
                                                    ? dialogs.showScienceTip
                                                    : dialogs.showBuildingTip)(host())
                                                   .release()));
        ASSERT_NE(tip, nullptr);
    }
    // Science 1 at `level`, as the research list describes its next step.
    static Value science(int64_t level, int64_t seconds, int64_t prestige) {
        return Value::map(
            {{"info", Value::map({{"configData", Value::map({{"name", "铁矿精炼"},
                                                             {"desc", "每级增加铁矿产量5%"},
                                                             {"icon", 10001},
                                                             {"scienceType", 1}})},
                                  {"scienceLv", level}})},
             {"need", Value::map({{"time", seconds},
                                  {"reqPrestigeLv", prestige},
                                  {"resource", Value::list({Value::list({407, 201, 2400})})}})}});
    }
    Value levelRow(const char* table, int type, int level) {
        return game->uiServices()
            .configData.getInfoFindByTwoKey(table, "type", Value(type), "lv", Value(level))
            .toValue();
    }
    // Each row as "name need have".
    std::vector<std::string> rows() {
        // Without a list the result is empty, so a size check fails before a row is indexed.
        std::vector<std::string> shown;
        auto* list = dynamic_cast<engine::ListView*>(tip->getChildByName("needListView"));
        if (!list) return shown;
        for (const auto& item : list->getItems()) {
            if (!item->isVisible()) continue;
            shown.push_back(label(item->getChildByName("nameTxt")) + " " +
                            label(item->getChildByName("needTxt")) + " " +
                            label(item->getChildByName("haveTxt")));
        }
        return shown;
    }

    std::unique_ptr<UIBuildingTip> tip;
};

// The academy level comes from the science table and not from the value passed in. At level 5 the
// row of level 6 asks for academy 6; at level 20, the top, that level's own row is used and asks
// for 20.
TEST_F(UIBuildingTipTest, ScienceRowsStartWithTheAcademyLevelOfTheScienceRow) {
    attrs({{P::POWER_prestigeLevel, 3}, {P::POWER_tael, 5000}});
    make(UIBuildingTip::SCIENCE_MODE);
    struct Case {
        const char* what;
        int64_t level, prestige;
        std::string academy;
    };
    const Case cases[] = {
        {"the next level's row", 5, 3, "太学院 6 ×4"},
        {"at the top, the row of its own level", 20, 4, "太学院 20 ×4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tip->updateBuilding(science(c.level, 694, c.prestige));
        ASSERT_TRUE(tip->isVisible());
        const std::vector<std::string> shown = rows();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], c.academy);
        // The name is cut off at the first space and the rest compared. Holding prestige level 3,
        // a need of 3 reads "3 √3" and a need of 4 reads "4 ×3".
        EXPECT_EQ(shown[1].substr(shown[1].find(' ') + 1),
                  std::to_string(c.prestige) + (c.prestige <= 3 ? " √3" : " ×3"))
            << "the prestige level, attribute 118";
        EXPECT_EQ(shown[2].substr(shown[2].find(' ') + 1), "2.4K √5.0K");
    }
    // The tip still shows the last case, hence level 20. The 694 seconds given are 11 minutes and
    // 34 seconds.
    EXPECT_EQ(label(tip->getChildByName("nameTxt")), "铁矿精炼 Lv.20");
    EXPECT_EQ(label(tip->getChildByName("timeTxt")), "0h11m34s") << "the time it is given";
}

TEST_F(UIBuildingTipTest, BuildingRowsListTheCommandLevelOnlyWhenAsked) {
    // The second resource is left one short, so the marks must differ between rows: 20 of 20 is
    // met, 19 of 20 is not.
    attrs({{202, 20}, {204, 19}, {203, 20}});
    make(0);
    // The residence's level 1 asks no command level; the academy's asks level 2.
    tip->updateBuilding(levelRow("BuildResourceConfig", 1, 1));
    // Three needs for three resources show that no command level row was added.
    EXPECT_EQ(tip->getNeeds().size(), 3u);
    EXPECT_EQ(tip->getNeeds()[0]["power"], Value(407));
    EXPECT_EQ(label(tip->getChildByName("nameTxt")), "官邸");
    // 160 seconds in the table make 2 minutes and 40 seconds.
    EXPECT_EQ(label(tip->getChildByName("timeTxt")), "0h2m40s") << "the table's time";
    const std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].substr(shown[0].find(' ') + 1), "20 √20");
    EXPECT_EQ(shown[1].substr(shown[1].find(' ') + 1), "20 ×19");

    attrs({{P::NOR_POWER_buildspeedrate, 100}});
    tip->updateBuilding(levelRow("BuildFunctionConfig", 8, 1));
    // The command level is put ahead of the resources, as power 4060 with the level in num. The
    // centre stands at 6, so the need of 2 is met.
    EXPECT_EQ(tip->getNeeds()[0].toJson(), R"({"power":4060,"typeid":1,"num":2})");
    EXPECT_EQ(rows()[0].substr(rows()[0].find(' ') + 1), "Lv.2 √Lv.6");
    EXPECT_EQ(label(tip->getChildByName("timeTxt")), "0h0m20s") << "no speed bonus";
}

// The tap is tried on a list row and on the name, since a list could keep a touch from reaching
// the tip.
TEST_F(UIBuildingTipTest, AnyTapOnTheTipHidesIt) {
    make(UIBuildingTip::SCIENCE_MODE);
    tip->updateBuilding(science(5, 694, 3));
    auto* list = dynamic_cast<engine::ListView*>(tip->getChildByName("needListView"));
    ASSERT_NE(list, nullptr);
    // The row is fetched once and used after further updates, so the test relies on the list
    // keeping its items.
    engine::Widget* row = list->getItems().back().get();
    for (engine::Node* target : {static_cast<engine::Node*>(row),
                                 static_cast<engine::Node*>(tip->getChildByName("nameTxt"))}) {
        // The tap before has hidden the tip, so it is filled and shown again for the next target.
        tip->updateBuilding(science(5, 694, 3));
        ASSERT_TRUE(tip->isVisible());
        // The tap lands on the middle of the target, turned from its own coordinates into the
        // world coordinates that the dispatcher takes.
        const engine::Size size = target->getContentSize();
        stage.director.getTouchDispatcher().tap(
            target->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.25);
        EXPECT_FALSE(tip->isVisible()) << target->getName();
    }
}

// Each requirement names what it asks, the prestige level as well as the
// academy and the resources.
TEST_F(UIBuildingTipTest, EveryScienceRequirementRowNamesWhatItAsks) {
    make(UIBuildingTip::SCIENCE_MODE);
    tip->updateBuilding(science(5, 694, 3));
    std::vector<std::string> names;
    // Cutting at the first space leaves the name, so this check does not depend on what the player
    // owns.
    for (const std::string& row : rows()) names.push_back(row.substr(0, row.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"太学院", "声望等级", "银两"}));
}

TEST_F(UIBuildingTipTest, RendersAScienceTip) {
    // The same stocks as in the row test, so the picture has the academy at 4 of 6 marked × and
    // the other two rows marked √.
    attrs({{P::POWER_prestigeLevel, 3}, {P::POWER_tael, 5000}});
    make(UIBuildingTip::SCIENCE_MODE);
    tip->updateBuilding(science(5, 694, 3));
    stage.render("UIBuildingTip-science");
}

}  // namespace
