// Every layout shipped under res/ui loads, shows its root, and animates only
// widgets it has.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetPath.h"

#include "support/ShippedLayouts.h"
#include "support/TestPaths.h"

namespace {

// The parameter is a layout's path as the reader takes it, relative to the res folder.
class LayoutFilesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LayoutFilesTest, LoadsWithAVisibleRootAndAnimatesOnlyItsWidgets) {
    engine::FileUtils files;
    files.setSearchPaths({testsupport::sourceDir() + "/res"});
    engine::LayoutReader reader(files);
    std::string why;
    // The compiled form lists the animations and the built tree holds the widgets, so the test
    // needs both to match one against the other.
    auto spec = reader.compiled(GetParam(), &why);
    ASSERT_TRUE(spec) << why;
    engine::RefPtr<engine::Widget> root = reader.widgetFromFile(GetParam());
    ASSERT_TRUE(root);
    // A root saved hidden would never run the handlers its panel wires.
    EXPECT_TRUE(root->isVisible());
    for (const auto& animation : spec->animations) {
        EXPECT_GT(animation->duration, 0) << animation->name;
        for (const auto& track : animation->tracks)
            EXPECT_NE(engine::findWidgetByPath(root.get(), track.widgetPath), nullptr)
                << animation->name << ": " << track.widgetPath;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LayoutFilesTest,
                         ::testing::ValuesIn(testsupport::shippedLayouts()), [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "ui/panel.ExportJson" becomes "ui_panel_ExportJson". Names must
                             // also be unique: two paths that differ only in punctuation would
                             // clash.
                             std::string name = info.param;
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
