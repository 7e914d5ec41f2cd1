/*
 * Checks that a relative layout centres the children that ask for it and leaves others where they
 * were put. One test builds the nesting by hand with panel() and lays it out level by level; the
 * other has LayoutReader build a tree from a file written to a temporary folder, then checks the
 * parsed parameters and the resulting position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/FileUtils.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Centring looks at the parent, so placedBy may name a widget that is not in the tree, as
// "Panel_82" does below; the name is only stored.
RefPtr<Layout> panel(const Size& size, const std::string& name, const std::string& placedBy) {
    auto layout = Layout::create();
    layout->setContentSize(size);
    layout->setLayoutType(LayoutType::Relative);
    LayoutParameter p;
    p.relativeName = name;
    p.relativeToWidgetName = placedBy;
    p.align = RelativeAlign::CenterInParent;
    layout->setLayoutParameter(p);
    return layout;
}

// Nested as the layout-timing screen builds them: 640 x 960 in a 640 x 960 root, 640 x 950
// inside that, each centred in its parent.
TEST(RelativeLayoutTest, CentredChildrenSitInTheMiddleWhateverTheirAnchorAndScale) {
    auto root = Layout::create();
    root->setContentSize(Size(640, 960));
    root->setLayoutType(LayoutType::Relative);
    auto outer = panel(Size(640, 960), "Panel_1", "Panel_82");
    auto inner = panel(Size(640, 950), "Panel_2", "Panel_1");
    root->addChild(outer);
    outer->addChild(inner);
    auto badge = panel(Size(100, 40), "badge", "");
    // With the anchor in the middle, the scale does not shift the centre: the badge belongs at
    // (640 / 2, 950 / 2) = (320, 475).
    badge->setAnchorPoint({0.5, 0.5});
    badge->setScale(2);
    inner->addChild(badge);
    auto kept = Layout::create();  // no alignment: stays where it was put
    kept->setContentSize(Size(10, 10));
    kept->setPosition(30, 40);
    inner->addChild(kept);

    // The layouts run from the outside in. The inner panel ends up at y = (960 - 950) / 2 = 5.
    root->doLayout();
    outer->doLayout();
    inner->doLayout();
    EXPECT_EQ(outer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(inner->getPosition(), Vec2(0, 5));
    EXPECT_EQ(badge->getPosition(), Vec2(320, 475));
    EXPECT_EQ(kept->getPosition(), Vec2(30, 40));
    EXPECT_EQ(inner->getLayoutParameter().relativeToWidgetName, "Panel_1");
}

TEST(RelativeLayoutTest, ALayoutFileNamesTheTypeAndEachChildsPlacement) {
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "ui");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it.
    std::ofstream(folder.file("ui/relative.ExportJson"), std::ios::binary) << R"({"root":
        {"type": "Layout", "name": "root", "size": [640, 960], "props": {"layoutType": "relative"},
         "children": [{"type": "Layout", "name": "box", "size": [200, 100], "relativeName": "Panel_1",
                       "relativeTo": "Panel_82", "align": "centerInParent"}]}})";
    FileUtils files;
    files.setSearchPaths({folder.path().string()});
    LayoutReader reader(files);
    RefPtr<Widget> root = reader.widgetFromFile("ui/relative.ExportJson");
    ASSERT_TRUE(root);
    auto* layout = dynamic_cast<Layout*>(root.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getLayoutType(), LayoutType::Relative);
    Widget* box = root->getChildWidgetByName("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLayoutParameter().relativeName, "Panel_1");
    EXPECT_EQ(box->getLayoutParameter().relativeToWidgetName, "Panel_82");
    layout->doLayout();
    // Centred: (640 - 200) / 2 = 220 and (960 - 100) / 2 = 430.
    EXPECT_EQ(box->getPosition(), Vec2(220, 430));
}

}  // namespace
}  // namespace engine
