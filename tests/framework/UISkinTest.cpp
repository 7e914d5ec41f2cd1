// Layouts loaded by name and widgets found by path.
#include "component/UISkin.h"

#include <gtest/gtest.h>

#include "support/AnimStage.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using component::UISkin;

class UISkinTest : public ::testing::Test {
protected:
    UISkinTest() { stage.files.addSearchPath(testsupport::sourceDir() + "/tests/data/ui"); }
    ~UISkinTest() override { engine::Graveyard::sweep(); }

    testsupport::AnimStage stage;
    engine::LayoutReader reader{stage.files};
};

TEST_F(UISkinTest, PathsGoOneLevelPerPieceAndSkipEmptyPieces) {
    UISkin skin(reader, "UISkinTest");
    ASSERT_TRUE(skin.root);
    engine::Widget* nested = skin.root->getChildWidgetByName("mainPanel")->getChildWidgetByName("frameTop");
    struct Case {
        const char* path;
        engine::Widget* expected;
    };
    const Case cases[] = {
        {"", skin.root.get()},
        {"/", skin.root.get()},
        {"mainPanel/frameTop", nested},
        {"mainPanel//frameTop/", nested},
        {"/mainPanel/frameTop", nested},
        {"frameTop", skin.root->getChildWidgetByName("frameTop")},  // the root's own, not the nested one
        {"closeBtn", nullptr},                                     // not a direct child
        {"mainPanel/nothing/closeBtn", nullptr},                   // a missing middle piece
        {"mainPanel/frameTop/closeBtn", nested->getChildWidgetByName("closeBtn")},
    };
    for (const Case& c : cases) EXPECT_EQ(skin.getChildByName(c.path), c.expected) << '"' << c.path << '"';
    EXPECT_NE(skin.getChildByName("frameTop"), nested);
}

TEST_F(UISkinTest, TwoSkinsOfOneLayoutAreSeparateTrees) {
    UISkin first(reader, "UISkinTest");
    UISkin second(reader, "UISkinTest");
    first.setParent(stage.scene.get());
    second.setParent(stage.scene.get());
    EXPECT_NE(first.root, second.root);
    first.finalize();
    EXPECT_FALSE(first.root);
    EXPECT_EQ(stage.scene->getChildrenCount(), 1u);
    EXPECT_EQ(second.root->getParent(), stage.scene.get());
}

TEST_F(UISkinTest, ForwardsToTheRoot) {
    UISkin skin(reader, "UISkinTest");
    skin.setPosition(5, 7);
    skin.setPositionY();
    EXPECT_EQ(skin.getPosition(), (engine::Vec2{5, 0}));
    skin.setVisible(false);
    EXPECT_FALSE(skin.isVisible());
    EXPECT_EQ(skin.getContentSize(), (engine::Size{640, 960}));
}

TEST_F(UISkinTest, AMissingLayoutGivesNoRootAndFindsNothing) {
    testsupport::LogCapture log;
    UISkin skin(reader, "NoSuchLayout");
    EXPECT_FALSE(skin.root);
    EXPECT_EQ(log.count("ui/NoSuchLayout.ExportJson"), 1u);
    EXPECT_FALSE(skin.getChildByName(""));
    skin.finalize();
}

}  // namespace
