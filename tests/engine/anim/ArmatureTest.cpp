/*
 * Takes skeletal animations from file to playback: a manager parses an export file, armatures are
 * created from it by name, and their movements report events as the director steps the scene. File
 * results reach the callbacks through the director's main queue, so an asynchronous load needs a
 * frame before it shows. Armatures must be in the scene to advance. The rest covers laps shorter
 * than a frame and files the manager must refuse, with the logged reason compared.
 */
#include "engine/anim/ArmatureDataManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/AnimStage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::AnimStage;

const std::string FILE_NAME = "effect/test_fx.ExportJson";

class ArmatureTest : public ::testing::Test {
protected:
    // Works only once the file is loaded; before that createArmature() gives null, which is passed
    // on. The listener is set before the caller can play anything, so the start event is recorded
    // too.
    RefPtr<Armature> fx() {
        auto a = armatures.createArmature("test_fx");
        if (!a) return a;
        stage.scene->addChild(a);
        a->setMovementEventCallFunc(Callback::lambda([this](const Value& e) {
            events.push_back(e["movementID"].asText() + " " + e["type"].asText());
        }));
        return a;
    }

    AnimStage stage;
    // Takes the stage's files and queue, so it has to be declared after stage; it is then also
    // destroyed before it.
    ArmatureDataManager armatures{stage.files, stage.director.getMainQueue()};
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, LoadsAsynchronouslyWithProgressThenCreatesByName) {
    std::vector<double> progress;
    armatures.addArmatureFileInfoAsync(
        FILE_NAME, Callback::lambda([&](const Value& p) { progress.push_back(p.asReal()); }));
    EXPECT_FALSE(armatures.hasArmature("test_fx"));
    // The wait ends the loading, but the callback is still queued and runs in the stepFrame()
    // below.
    armatures.waitForPending();
    EXPECT_TRUE(progress.empty()) << "results arrive on the main thread";
    stage.director.stepFrame(0.016);
    // One call with 1.0, since one file was asked for and it is finished.
    EXPECT_EQ(progress, std::vector<double>{1.0});
    ASSERT_TRUE(armatures.hasArmature("test_fx"));
    EXPECT_EQ(ArmatureDataManager::current(), &armatures);

    auto a = fx();
    ASSERT_TRUE(a);
    Node* ring = a->getBone("ring");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getParent(), a->getBone("core"));
    EXPECT_DOUBLE_EQ(ring->getScaleX(), 2);
    EXPECT_EQ(a->getMovementNames(), (std::vector<std::string>{"Animation1", "idle"}));

    // The file is already loaded, so neither the asynchronous nor the direct request parses it.
    // The callback must still come, again with the next frame, because a caller may be waiting for
    // it.
    armatures.addArmatureFileInfoAsync(
        FILE_NAME, Callback::lambda([&](const Value& p) { progress.push_back(p.asReal()); }));
    EXPECT_TRUE(armatures.addArmatureFileInfo(FILE_NAME));
    stage.director.stepFrame(0.016);
    EXPECT_EQ(progress.size(), 2u);
    EXPECT_EQ(armatures.parseCount(), 1u) << "a loaded file is not parsed again";
    armatures.clear();
    EXPECT_FALSE(armatures.hasArmature("test_fx"));
}

TEST_F(ArmatureTest, MovementsReportStartCompleteAndLoopComplete) {
    ASSERT_TRUE(armatures.addArmatureFileInfo(FILE_NAME));
    auto a = fx();
    ASSERT_TRUE(a->play("Animation1"));
    // stage.run(n, dt) steps n frames of dt seconds. One frame brings the core's fade to about
    // half of 255.
    stage.run(1, 0.25);
    EXPECT_NEAR(a->getBone("core")->getOpacity(), 128, 1);
    stage.run(3, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"Animation1 start", "Animation1 complete"}));
    // A movement that has run out leaves no current one, while the bones keep their last pose.
    EXPECT_EQ(a->getCurrentMovementID(), "");
    EXPECT_DOUBLE_EQ(a->getBone("ring")->getRotation(), 180);

    events.clear();
    a->play("idle");
    stage.run(3, 0.25);
    // The four paused frames must add nothing: the four loopComplete events belong to the three
    // frames before the pause and the one after it.
    a->pause();
    stage.run(4, 0.25);
    a->resume();
    stage.run(1, 0.25);
    EXPECT_EQ(events,
              (std::vector<std::string>{"idle start", "idle loopComplete", "idle loopComplete",
                                        "idle loopComplete", "idle loopComplete"}));
    events.clear();
    // The second argument makes a movement loop that ended after one pass above. Its laps then
    // report loopComplete instead of complete, two of them within this second.
    a->play("Animation1", 1);
    stage.run(4, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"Animation1 start", "Animation1 loopComplete",
                                                "Animation1 loopComplete"}));
    testsupport::LogCapture log;
    EXPECT_FALSE(a->play("jump"));
    EXPECT_TRUE(log.has("armature test_fx: no movement \"jump\""));
}

// Laps far shorter than a frame: whole laps are skipped and told once a frame.
TEST_F(ArmatureTest, TinyLoopingLapsCompleteOnceAFrame) {
    // A frame of 1/60 s holds over 16 million laps of 1e-9 s, and about 1.7e306 of 1e-308 s, more
    // than an integer type can count. Stepping lap by lap would not come to an end.
    for (double duration : {1e-308, 1e-9}) {
        // The data is built in code because the file loader refuses durations this short, as the
        // next test shows.
        ArmatureData data;
        data.name = "spinner";
        ArmatureBoneData core;
        core.name = "core";
        data.bones.push_back(core);
        ArmatureMovementData spin;
        spin.name = "spin";
        spin.duration = duration;
        spin.loop = true;
        spin.tracks = Value::map();
        data.movements.push_back(spin);
        auto a = Armature::create(data);
        stage.scene->addChild(a);
        int laps = 0;
        a->setMovementEventCallFunc(Callback::lambda([&](const Value& e) {
            if (e["type"].asText() == "loopComplete") ++laps;
        }));
        ASSERT_TRUE(a->play("spin"));
        stage.run(3, 1.0 / 60);
        // Three frames give three events, however many laps went by in each.
        EXPECT_EQ(laps, 3) << duration;
        EXPECT_EQ(a->getCurrentMovementID(), "spin");
        a->removeFromParent();
    }
}

TEST_F(ArmatureTest, BadFilesAreRejectedWithTheReasonLogged) {
    testsupport::TempFolder folder;
    std::string whole = *stage.files.readText(FILE_NAME);
    // Wraps the body in an otherwise valid file with one armature named "a", so a case differs
    // from a good file just in the part it shows.
    auto armature = [](const std::string& body) {
        return R"({"armatures": [{"name": "a", )" + body + "}]}";
    };
    struct Case {
        std::string text, reason;
    };
    // Tiny durations are refused with or without looping, and a zero one with looping has its own
    // reason. The sheet names cover an absolute path and one that climbs out of the resources with
    // ".."; both must be turned down by their text.
    const Case cases[] = {
        {whole.substr(0, whole.size() / 2), "not JSON"},
        {R"({"armatures": []})", "no armatures"},
        {R"({"armatures": [{"bones": []}]})", "\"name\" is missing"},
        {armature(R"("bones": [{"name": "b", "parent": "x"}])"),
         "bone \"b\": its parent \"x\" is not an earlier bone"},
        {armature(R"("bones": [{"name": "b", "position": "here"}])"),
         "\"position\" is not a pair of numbers"},
        {armature(R"("movements": [{"name": "m", "tracks": {"x": {}}}])"),
         "bone \"x\": no such bone"},
        {armature(
             R"("bones": [{"name": "b"}], "movements": [{"name": "m", "tracks": {"b": {"spin": []}}}])"),
         "unknown property \"spin\""},
        {armature(R"("movements": [{"name": "m", "duration": -2}])"), "negative duration"},
        {armature(R"("movements": [{"name": "m", "duration": 1e-308, "loop": true}])"),
         "a duration under 1 ms"},
        {armature(R"("movements": [{"name": "m", "duration": 1e-9}])"), "a duration under 1 ms"},
        {armature(R"("movements": [{"name": "m", "duration": 0, "loop": true}])"),
         "a looping duration under 1 ms"},
        {R"({"armatures": [{"name": "a"}], "spriteSheets": ["/etc/hosts"]})",
         "\"spriteSheets\" holds a name outside the resources"},
        {R"({"armatures": [{"name": "a"}], "spriteSheets": ["effect/../../../x.plist"]})",
         "\"spriteSheets\" holds a name outside the resources"},
        {R"({"armatures": [{"name": "a"}], "spriteSheets": [7]})",
         "\"spriteSheets\" holds a name that is not a text"},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string path = folder.file("bad" + std::to_string(n++) + ".ExportJson");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the manager reads it.
        std::ofstream(path, std::ios::binary) << c.text;
        testsupport::LogCapture log;
        EXPECT_FALSE(armatures.addArmatureFileInfo(path));
        // The capture is new for each case, so this means one line per bad file, not one for the
        // whole table.
        EXPECT_EQ(log.count("armature file"), 1u) << c.reason;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.reason)) << c.reason;
        EXPECT_FALSE(log.contains(LogLevel::Error, "frame list")) << "nothing named is opened";
    }
    // Many cases use the name "a", so a file that was registered before its fault was found would
    // show here.
    EXPECT_FALSE(armatures.hasArmature("a"));

    // A missing file still reports progress 1.0: the number tells how much of the work is over,
    // not whether it succeeded. Callers learn of the failure from the log and from
    // createArmature() giving null.
    testsupport::LogCapture log;
    std::vector<double> progress;
    armatures.addArmatureFileInfoAsync(
        "effect/none.ExportJson",
        Callback::lambda([&](const Value& p) { progress.push_back(p.asReal()); }));
    armatures.waitForPending();
    stage.director.stepFrame(0.016);
    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_FALSE(armatures.createArmature("none"));
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"armature file effect/none.ExportJson: file not found",
                                        "armature \"none\" is not loaded"}));
}

}  // namespace
}  // namespace engine
