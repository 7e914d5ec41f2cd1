// The shipped tutorial scripts: every guide record and step record reads, and
// every guide can run from its first step to its last.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/io/FileUtils.h"
#include "game/manager/guide/GuideScripts.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

class GuideDataTest : public testing::Test {
protected:
    GuideDataTest() { files.setSearchPaths({root()}); }

    static std::string root() { return testsupport::sourceDir() + "/res"; }

    // Every step record file, by the name a guide lists it under.
    static std::vector<std::string> stepNames() {
        std::vector<std::string> names;
        const fs::path actions = root() + "/guideData/action";
        for (const auto& entry : fs::recursive_directory_iterator(actions)) {
            if (entry.path().extension() != ".json") continue;
            const fs::path relative = fs::relative(entry.path(), actions);
            const std::string folder = relative.parent_path().string();
            names.push_back((folder.empty() ? "" : folder + ".") + relative.stem().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::FileUtils files;
    game::GuideScripts scripts{files};
};

TEST_F(GuideDataTest, EveryGuideRecordLoadsAndItsChainRuns) {
    std::set<int> ids;
    for (const auto& entry : fs::directory_iterator(root() + "/guideData/guide")) {
        const std::string stem = entry.path().stem().string();
        ASSERT_EQ(stem.rfind("Guide", 0), 0u) << stem;
        ids.insert(std::stoi(stem.substr(5)));
    }
    std::set<int> expected = {101, 102, 103, 104};
    for (int id = 201; id <= 231; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
    for (int id : ids) {
        std::optional<game::GuideRecord> guide = scripts.loadGuide(id);
        ASSERT_TRUE(guide) << id;
        EXPECT_FALSE(guide->steps.empty()) << id;
        std::string why;
        EXPECT_TRUE(scripts.checkChain(*guide, &why)) << id << ": " << why;
    }
}

TEST_F(GuideDataTest, EveryStepRecordLoadsAndNamesWhatItsKindNeeds) {
    const std::vector<std::string> names = stepNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::string why;
        const game::GuideStepData* step = scripts.loadStep(name, &why);
        ASSERT_TRUE(step) << name << ": " << why;
        if (step->kind == "AreaClickAction") {
            EXPECT_TRUE(step->moduleName && step->panelName) << name;
            EXPECT_TRUE(step->widgetName || step->emptyPlot) << name << " points at nothing";
        }
        if (step->kind == "DialogueAction" || step->kind == "AreaClickAction") {
            EXPECT_TRUE(!step->info.empty() || name == "GuideAction105") << name << " has no text";
        }
        if (step->nextWidget) {
            EXPECT_TRUE(step->widgetName) << name;
        }
    }
}

TEST_F(GuideDataTest, TheNewPlayerTutorialRunsItsNinetyEightStepsWithTheirRepeats) {
    std::optional<game::GuideRecord> guide = scripts.loadGuide(104);
    ASSERT_TRUE(guide);
    ASSERT_EQ(guide->steps.size(), 98u);
    EXPECT_EQ(guide->steps.front(), "newD.GuideAction401");
    EXPECT_EQ(guide->steps.back(), "newD.GuideAction458");
    const auto count = [&](const std::string& name) {
        return std::count(guide->steps.begin(), guide->steps.end(), name);
    };
    EXPECT_EQ(count("newD.GuideAction418"), 5);
    EXPECT_EQ(count("newD.GuideAction438"), 6);
    EXPECT_EQ(count("BattleAutoExitAction"), 7);
    // The long guides' lengths, and the step the gather topic was missing.
    for (const auto& [id, length] : std::vector<std::pair<int, std::size_t>>{{101, 6}, {102, 41}, {103, 72}}) {
        ASSERT_TRUE(scripts.loadGuide(id)) << id;
        EXPECT_EQ(scripts.loadGuide(id)->steps.size(), length) << id;
    }
    const std::vector<std::string> gather = {"GuideAction2211", "GuideAction2212", "GuideAction2213"};
    EXPECT_EQ(scripts.loadGuide(221)->steps, gather);
    EXPECT_EQ(scripts.loadStep("GuideAction2212")->kind, "DialogueAction");
}

}  // namespace
