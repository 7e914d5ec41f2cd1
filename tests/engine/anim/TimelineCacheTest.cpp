/*
 * Checks that a parsed effect file is kept and reused while a TimelineCache exists, and that the
 * nodes built from it are not shared. Each test creates its cache as a local and does not hand it
 * to the reader, which has to find it by itself; the cache's scope therefore decides when reading
 * goes back to the file. Most of the proof comes from rewriting one file between reads and seeing
 * which node name comes back.
 */
#include "engine/anim/TimelineCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/anim/TimelineReader.h"
#include "support/AnimStage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// An effect of one named node, "<name>", that a test rewrites between reads.
class TimelineCacheTest : public ::testing::Test {
protected:
    // The folders must exist before write() is called, since an ofstream does not create them. The
    // search path makes the same relative path lead the reader to this temporary folder.
    TimelineCacheTest() {
        std::filesystem::create_directories(folder.path() / "ccb/ccbi");
        stage.files.setSearchPaths({folder.path().string()});
    }
    void write(const std::string& text) {
        // The stream is a temporary, so the text is flushed and the file closed before the next
        // read.
        std::ofstream(folder.file(TimelineReader::pathOf("pop"))) << text;
    }
    void writeNamed(const std::string& name) {
        write(R"({"timelines": [{"name": "main", "duration": 1}], "root": {"children": [)"
              R"({"type": "node", "name": ")" +
              name + R"(", "position": [3, 4]}]}})");
    }
    // The name the read effect gave its node, or "" when it was refused.
    std::string readName() {
        // A new map for each read, so its first key can only come from this effect; the empty
        // check guards begin() against a refused file.
        Value owner = Value::map();
        RefPtr<TimelineEffect> effect =
            TimelineReader(stage.files).readNodeGraphFromFile(TimelineReader::pathOf("pop"), owner);
        if (!effect || owner.empty()) return "";
        return owner.entries().begin()->first;
    }

    testsupport::TempFolder folder;
    testsupport::AnimStage stage;
};

TEST_F(TimelineCacheTest, AFileIsParsedOnceUntilTheCacheIsCleared) {
    TimelineCache cache;
    writeNamed("first");
    EXPECT_EQ(readName(), "first");
    writeNamed("second");
    EXPECT_EQ(readName(), "first") << "the kept description, not the file";
    // With the file gone, a right answer shows that a kept description does not need the disk at
    // all.
    std::filesystem::remove(folder.file(TimelineReader::pathOf("pop")));
    EXPECT_EQ(readName(), "first");
    EXPECT_EQ(cache.size(), 1u);

    cache.clear();
    testsupport::LogCapture log;
    EXPECT_EQ(readName(), "");
    EXPECT_TRUE(log.has("timeline effect ccb/ccbi/pop.ccbi: file not found"));
    // The failed read just before must leave nothing behind, or this new file would not be seen.
    writeNamed("second");
    EXPECT_EQ(readName(), "second");
}

TEST_F(TimelineCacheTest, EveryCreationGetsNodesOfItsOwn) {
    TimelineCache cache;
    writeNamed("dot");
    Value firstOwner = Value::map(), secondOwner = Value::map();
    TimelineReader reader(stage.files);
    auto first = reader.readNodeGraphFromFile(TimelineReader::pathOf("pop"), firstOwner);
    auto second = reader.readNodeGraphFromFile(TimelineReader::pathOf("pop"), secondOwner);
    ASSERT_TRUE(first && second);
    auto* firstDot = static_cast<Node*>(firstOwner.get("dot").asObject());
    auto* secondDot = static_cast<Node*>(secondOwner.get("dot").asObject());
    ASSERT_TRUE(firstDot && secondDot);
    EXPECT_NE(firstDot, secondDot);
    EXPECT_EQ(firstDot->getParent(), first.get());
    // Each dot hangs under its own effect, so building the second did not move the first one's
    // node.
    EXPECT_EQ(secondDot->getParent(), second.get());
    EXPECT_EQ(secondDot->getPosition(), Vec2(3, 4));
}

// Two effects of one kept file, made at different times, each play their
// tracks on their own nodes; the nested effect is kept as well.
TEST_F(TimelineCacheTest, EffectsMadeFromAKeptFilePlayOnTheirOwnNodes) {
    TimelineCache cache;
    stage.files.setSearchPaths({testsupport::animDataPath()});
    TimelineReader reader(stage.files);
    Value firstOwner = Value::map(), secondOwner = Value::map();
    auto first = reader.readNodeGraphFromFile(TimelineReader::pathOf("test-burst"), firstOwner);
    ASSERT_TRUE(first);
    stage.scene->addChild(first);
    stage.run(2, 0.25);
    auto second = reader.readNodeGraphFromFile(TimelineReader::pathOf("test-burst"), secondOwner);
    ASSERT_TRUE(second);
    stage.scene->addChild(second);
    EXPECT_EQ(cache.size(), 2u) << "the file and the effect nested in it";
    // The first effect is now at 0.75 s and the second at 0.25 s. The glow moves 100 units a
    // second, which gives x 75 and 25, and the second's opacity is 255 * 0.25, about 64.
    stage.run(1, 0.25);

    auto node = [](const Value& owner, const char* name) {
        return static_cast<Node*>(owner.get(name).asObject());
    };
    for (const char* name : {"glow", "flash", "spark"}) {
        ASSERT_TRUE(node(firstOwner, name) && node(secondOwner, name)) << name;
        EXPECT_NE(node(firstOwner, name), node(secondOwner, name)) << name;
    }
    EXPECT_DOUBLE_EQ(node(firstOwner, "glow")->getPositionX(), 75);
    EXPECT_DOUBLE_EQ(node(secondOwner, "glow")->getPositionX(), 25);
    EXPECT_NEAR(node(secondOwner, "glow")->getOpacity(), 64, 1);
    EXPECT_EQ(second->runningTimeline(), "main");
}

// Only what parsed is kept; without a cache every creation reads the file.
TEST_F(TimelineCacheTest, FailuresAndReadsWithoutACacheAreNotKept) {
    {
        // The braces end the cache's life before the last reads, where the rewritten name comes
        // through at once because nothing is kept.
        TimelineCache cache;
        testsupport::LogCapture log;
        write("{ not json");
        EXPECT_EQ(readName(), "");
        EXPECT_TRUE(log.contains(LogLevel::Error, "not JSON"));
        EXPECT_EQ(cache.size(), 0u);
        writeNamed("mended");
        EXPECT_EQ(readName(), "mended");
    }
    writeNamed("first");
    EXPECT_EQ(readName(), "first");
    writeNamed("second");
    EXPECT_EQ(readName(), "second");
}

}  // namespace
}  // namespace engine
