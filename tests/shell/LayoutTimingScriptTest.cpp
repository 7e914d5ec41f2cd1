/*
 * Runs the layout timing script once on a headless stage and checks what it leaves behind: a new
 * running scene holding one root node, two console lines that parse as seconds, and a sprite frame
 * available by name.
 */
#include "game/states/test/LayoutTimingScript.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/HeadlessRender.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

TEST(LayoutTimingScriptTest, ReplacesTheRunningSceneAndPrintsTwoTimes) {
    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    files.setWritablePath(temp.path().string());
    files.setSearchPaths(
        {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    stage.graphics.setFileUtils(files);
    // There has to be a scene beforehand, or the check below would not show a replacement.
    engine::Scene* before = stage.director.getRunningScene();
    ASSERT_NE(before, nullptr);

    game::LayoutTimingScript script(stage.director, host, files,
                                    testsupport::sourceDir() + "/res/dev");
    script.run();
    // The running scene is compared only after a frame has been stepped.
    stage.director.stepFrame(0.016);
    EXPECT_EQ(stage.director.getRunningScene(), script.getScene())
        << "the running scene is replaced";
    EXPECT_EQ(stage.director.getResolutionPolicy(), engine::ResolutionPolicy::FixedWidth);
    ASSERT_EQ(host.consoleLines().size(), 2u);
    for (const std::string& line : host.consoleLines()) {
        char* end = nullptr;
        double seconds = std::strtod(line.c_str(), &end);
        // strtod leaves end at the terminator when it has used the whole line, so a unit or label
        // after the number fails.
        EXPECT_EQ(*end, '\0') << line;
        EXPECT_GE(seconds, 0) << line;
    }
    ASSERT_EQ(script.getScene()->getChildrenCount(), 1u);
    EXPECT_EQ(script.getScene()->getChildren()[0]->getName(), "root") << "ui/help_1 on the scene";
    EXPECT_NE(stage.graphics.spriteFrames().getSpriteFrameByName("images/guide/3.png"), nullptr);
}

}  // namespace
}  // namespace shelltest
