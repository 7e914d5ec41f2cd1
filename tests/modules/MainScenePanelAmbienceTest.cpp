// The city's living half: soldiers by type with their count badges, the
// resource pop over the field sites, the level-up effect, and the ambience
// that tutorial mode keeps across a hide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "CityFixture.h"
#include "engine/text/Label.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

struct MainScenePanelAmbienceTest : CityFixture {
    engine::Node* mapRoot() { return panel().getSceneMap()->getRootNode(); }
    engine::Node* soldier(int type) {
        return find(find(mapRoot(), "soldierPanel"), "soldier" + std::to_string(type));
    }
    // The site whose resource pop is playing, 0 for none.
    int poppingSite() {
        // Sites are tried from 1 to 42 and the first with a child under effectPanel/pos wins, so
        // if two pops overlapped, the lower number would be reported. A site without a widget is
        // passed over.
        for (int site = 1; site <= 42; ++site) {
            engine::Node* widget = panel().getFieldWidget(site);
            engine::Node* pos = widget ? part(widget, "effectPanel/pos") : nullptr;
            if (pos && !pos->getChildren().empty()) return site;
        }
        return 0;
    }
    // Samples the city four times a second and records a site when it differs from the previous
    // sample. An idle sample resets last to 0, so samples 0, 10, 10, 0, 10 give {10, 10}: a pop
    // spanning several samples counts once, and a repeat on the same site counts again if an idle
    // sample lies between.
    std::vector<int> pops(double seconds) {
        std::vector<int> seen;
        int last = 0;
        for (double t = 0; t < seconds; t += 0.25) {
            stage.director.stepFrame(0.25);
            const int now = poppingSite();
            if (now != 0 && now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }
    // Taken while the city shows: the panel hands out its map only then.
    int walkers(engine::Node* root) {
        int n = 0;
        for (const char* path : {"movPos1", "movPos2"})
            for (const char* walk : {"walkRight1", "walkLeft1"})
                if (engine::Node* start = part(find(root, path), std::string(walk) + "/pos1"))
                    n += static_cast<int>(start->getChildren().size());
        return n;
    }
};

TEST_F(MainScenePanelAmbienceTest, SoldiersStandByTypeWithBadgesSizedToTheirCount) {
    // Type 201 is marked never to stand in the city.
    const auto overlay = temp.path() / "overlay";
    std::filesystem::create_directories(overlay / "excelConfig");
    std::ofstream(overlay / "excelConfig" / "ArmKindsConfig.json")
        << R"({"columns": ["ID", "name", "icon", "color", "show"],
              "rows": [[101, 101, "步兵", 101, 1, 1], [201, 201, "骑兵", 201, 2, 2],
                       [301, 301, "弓兵", 301, 3, 1], [401, 401, "车兵", 401, 4, 1]]})";
    // The overlay comes first, so its ArmKindsConfig.json is found ahead of a file of that name in
    // the later folders, which still supply the rest. The paths are set before login() brings up
    // the city.
    files.setSearchPaths({overlay.string(), testsupport::binaryDir() + "/generated-res",
                          testsupport::sourceDir() + "/res"});
    // Counts of one, two and six digits give text widths in each of the three ranges checked
    // below. Type 201 gets 9, not 0, so its absence cannot be put down to having no soldiers.
    soldierCounts = {{101, 5}, {201, 9}, {301, 55}, {401, 123456}};
    login({buildingRecord(1, 1, 1)});
    std::set<std::string> rules;
    for (int type : {101, 301, 401}) {
        SCOPED_TRACE(type);
        engine::Node* node = soldier(type);
        ASSERT_TRUE(node && node->isVisible());
        engine::Node* badge = node->getChildByName("textBg");
        ASSERT_NE(badge, nullptr);
        const double text = badge->getChildByName("numTxt")->getContentSize().width;
        // The badge is 23 wide for text up to 11.5, 31 for text up to 23, and 8 wider than the
        // text beyond that. The last two ranges meet without a jump, since 23 + 8 is 31; text 60
        // wide needs a badge of 68.
        const double expected = text <= 11.5 ? 23 : text <= 23 ? 31 : text + 8;
        rules.insert(text <= 11.5 ? "23" : text <= 23 ? "31" : "text + 8");
        EXPECT_DOUBLE_EQ(badge->getContentSize().width, expected);
        EXPECT_DOUBLE_EQ(badge->getContentSize().height, 26);
    }
    EXPECT_EQ(rules.size(), 3u) << "one count for each width rule";
    EXPECT_FALSE(soldier(201)->isVisible()) << "whatever its count";

    // The count is changed in the fake behind the panel, and then the panel is told by hand to
    // update. The badge goes with the soldier, and the one child left is a disabled tap area.
    soldierPtr->counts[101] = 0;
    panel().onUpdateSoldiers();
    EXPECT_FALSE(soldier(101)->isVisible());
    EXPECT_EQ(soldier(101)->getChildrenCount(), 1u) << "only the tap area stays";
    EXPECT_FALSE(
        dynamic_cast<engine::Widget*>(soldier(101)->getChildByName("touchPanel"))->isEnabled());
}

TEST_F(MainScenePanelAmbienceTest, TheResourcePopNeverStrikesOneSiteTwiceInARowAndRepeats) {
    struct Case {
        const char* what;
        std::vector<Value> sites;
    };
    const Case several{
        "three built sites",
        {buildingRecord(4, 9, 1), buildingRecord(3, 10, 1), buildingRecord(5, 11, 1)}};
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        std::vector<Value> records{buildingRecord(1, 1, 1)};
        records.insert(records.end(), several.sites.begin(), several.sites.end());
        login(records);
        runs.push_back(pops(90));
        endGame();
    }
    const std::vector<int>& seen = runs[0];
    // Guards the loop below, which would pass without comparing anything if fewer than two pops
    // were seen.
    ASSERT_GE(seen.size(), 4u);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << i;
    EXPECT_EQ(runs[1], runs[0]) << "the same seed gives the same pops";

    // With a single site the rule against repeats has to give way: site 10 must pop at least twice
    // within 40 seconds.
    login({buildingRecord(1, 1, 1), buildingRecord(6, 10, 1)});
    const std::vector<int> one = pops(40);
    ASSERT_GE(one.size(), 2u);
    for (int site : one) EXPECT_EQ(site, 10);
    endGame();

    // Uses site 10 again, so the building's type is what sets this login apart from the previous
    // one, where the site did pop.
    login({buildingRecord(1, 1, 1), buildingRecord(2, 10, 1)});
    EXPECT_TRUE(pops(30).empty()) << "a type-2 site never pops";
}

TEST_F(MainScenePanelAmbienceTest, TheCommandCentresLevelUpEffectIsThreeTimesTheOthers) {
    login({buildingRecord(1, 1, 2), buildingRecord(9, 2, 2)});
    panel().onShowBuildingUpEffect(buildings().getBuildingInfo(1, 1));
    panel().onShowBuildingUpEffect(buildings().getBuildingInfo(9, 2));
    engine::Node* command = panel().getBuildingWidget(1)->getChildByName("sp");
    engine::Node* barracks = panel().getBuildingWidget(2)->getChildByName("sp");
    ASSERT_TRUE(command && barracks);
    EXPECT_DOUBLE_EQ(command->getScale(), 3);
    EXPECT_DOUBLE_EQ(barracks->getScale(), 1);
    EXPECT_EQ(command->getPosition(), (engine::Vec2{-10, -25}));
    EXPECT_FALSE(command->getChildren().empty()) << "the effect runs on the holder";
}

TEST_F(MainScenePanelAmbienceTest, TutorialModeKeepsTheWalkersAcrossAHide) {
    struct Case {
        const char* name;
        int afterHide;
    };
    // An empty role name puts the city in tutorial mode. There the hide leaves all 4 walkers, and
    // a final count of 4 rather than 8 shows that the next show does not double them. With a named
    // role the count goes 4, 0, 4.
    for (const Case& c : {Case{"", 4}, Case{"赵云", 0}}) {
        SCOPED_TRACE(c.name);
        login({buildingRecord(1, 1, 1)}, {}, c.name);
        engine::Node* root = mapRoot();
        ASSERT_EQ(walkers(root), 4) << "two walkers on each path";
        view().showFullScreenPanel();
        EXPECT_EQ(walkers(root), c.afterHide);
        view().hideFullScreenPanel();
        step(1);
        EXPECT_EQ(walkers(root), 4) << "showing makes them again, once";
        endGame();
    }
}

TEST_F(MainScenePanelAmbienceTest, TheBirdSetsOutThreeSecondsAfterTheCityShows) {
    enterScreens();
    role().initSyncData(
        Value::map({{"actorInfo", Value::map({{"name", "赵云"}, {"attrInfos", Value::list()}})}}));
    // The steps below count from this open: at 2.75 s the bird's node does not exist yet, and at
    // 3.25 s it does. The role was given a name first, so the later hide falls outside tutorial
    // mode.
    open("MainSceneModule");
    ASSERT_NE(module(), nullptr);
    engine::Node* root = mapRoot();
    step(2.75);
    EXPECT_EQ(find(root, "movPos_bird"), nullptr);
    step(0.5);
    engine::Node* bird = find(root, "movPos_bird");
    ASSERT_NE(bird, nullptr);
    EXPECT_TRUE(bird->isVisible());
    EXPECT_EQ(bird->getLocalZOrder(), 3100);
    view().showFullScreenPanel();
    EXPECT_EQ(find(root, "movPos_bird"), nullptr) << "a hide outside the tutorial ends the flight";
}

}  // namespace
}  // namespace entrytest
