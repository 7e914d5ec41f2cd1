// The tutorial-script reader refuses what is not a record and a chain that
// cannot run to its end.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/FileUtils.h"
#include "game/manager/guide/GuideScripts.h"
#include "support/TempFolder.h"

namespace {

class GuideScriptsTest : public testing::Test {
protected:
    // The temporary folder is the only search path, so shipped scripts are out of reach and a step
    // counts as missing unless a test writes it. Talk and MoveSceneAction are written here for the
    // chain tests.
    GuideScriptsTest() {
        files.setSearchPaths({folder.path().string()});
        std::filesystem::create_directories(folder.path() / "guideData/action/newD");
        std::filesystem::create_directories(folder.path() / "guideData/guide");
        write("guideData/action/Talk.json", R"({"kind": "DialogueAction", "info": "话"})");
        write("guideData/action/MoveSceneAction.json", R"({"kind": "MoveSceneAction"})");
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder.file(name)) << text;
    }

    testsupport::TempFolder folder;
    engine::FileUtils files;
    // Built from files, so it must stay declared after it: members are initialised in declaration
    // order.
    game::GuideScripts scripts{files};
};

// Each record breaks one rule, and loadStep() answers with null and a reason. Values are not
// converted: "2" as a text is refused where a number belongs.
TEST_F(GuideScriptsTest, AStepRecordThatIsNotOneIsRefusedWithItsReason) {
    struct Case {
        const char* record;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"kind": "DanceAction"})", "unknown kind \"DanceAction\""},
        {R"({"kind": "DialogueAction", "colour": 3})", "unknown field \"colour\""},
        {R"({"kind": "DialogueAction", "delayTime": "2"})", "\"delayTime\" has the wrong type"},
        {R"({"kind": "DialogueAction", "onEnter": [{"op": "fly"}]})", "unknown addition \"fly\""},
        {R"({"kind": "DialogueAction", "onEnter": [{"op": "hideModule"}]})",
         "\"hideModule\" lacks \"module\""},
        {R"({"kind": "DialogueAction", "onComplete": [{"op": "jump", "module": "A", "delayMs": -1}]})",
         "\"delayMs\" below 0"},
        {R"([1, 2])", "not a record"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new file name for each case, Bad1, Bad2 and so on, keeps a case from reading the
        // record of the one before.
        const std::string name = "Bad" + std::to_string(++n);
        write("guideData/action/" + name + ".json", c.record);
        std::string why;
        EXPECT_EQ(scripts.loadStep(name, &why), nullptr) << c.record;
        // Only a part of the message is compared, so the text around the reason may change freely.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.record << " -> " << why;
    }
}

// A name is either plain or has one folder, new or newD, before a single dot; the result is an
// empty path for anything else listed here, such as a second dot or a slash. The mapping works on
// the text alone: the folder new is not created in this test.
TEST_F(GuideScriptsTest, OnlyPlainNamesInTheTwoSubFoldersReachAFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"GuideAction401", "guideData/action/GuideAction401.json"},
        {"newD.GuideAction401", "guideData/action/newD/GuideAction401.json"},
        {"new.GuideAction324e1", "guideData/action/new/GuideAction324e1.json"},
        {"other.GuideAction401", ""},
        {"newD.../guide/Guide104", ""},
        {"newD.a.b", ""},
        {"/etc/passwd", ""},
        {"", ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(game::GuideScripts::stepPath(name), path) << name;
}

// MoveSceneAction is accepted between two dialogues and refused only as the last step. A null
// reason marks the chain that runs.
TEST_F(GuideScriptsTest, AChainWithAMissingStepOrEndingOnADataLevelStepCannotRun) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"Talk", "MoveSceneAction", "Talk"}, nullptr},
        {{"Talk", "Missing"}, "file not found"},
        {{"Talk", "MoveSceneAction"}, "ends on MoveSceneAction"},
    };
    for (const auto& [steps, reason] : cases) {
        std::string why;
        // The record is passed in directly, so guide 7 needs no file; only its steps are looked
        // up.
        const bool runs = scripts.checkChain(game::GuideRecord{7, steps}, &why);
        EXPECT_EQ(runs, reason == nullptr) << why;
        // Searching for a null text is undefined, so the chain that runs skips this check.
        if (reason) {
            EXPECT_NE(why.find(reason), std::string::npos) << why;
        }
    }
}

// Guide6.json holds the id 5 and is refused for not matching its file name. One number among the
// steps of guide 8 refuses the whole record rather than dropping that step, and guide 9 has no
// file.
TEST_F(GuideScriptsTest, AGuideRecordMustCarryItsOwnIdAndNamesOnly) {
    write("guideData/guide/Guide5.json", R"({"id": 5, "steps": ["Talk"]})");
    write("guideData/guide/Guide6.json", R"({"id": 5, "steps": ["Talk"]})");
    write("guideData/guide/Guide8.json", R"({"id": 8, "steps": ["Talk", 3]})");
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_TRUE(scripts.loadGuide(5));
    EXPECT_EQ(scripts.loadGuide(5)->steps, std::vector<std::string>{"Talk"});
    EXPECT_FALSE(scripts.loadGuide(6));
    EXPECT_FALSE(scripts.loadGuide(8));
    EXPECT_FALSE(scripts.loadGuide(9));
}

}  // namespace
