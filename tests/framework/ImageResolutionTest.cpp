// Every image the shipped layouts, timeline effects and design tables name
// resolves on its own: through its folder's atlas index, else as a file on the
// search path. A name that only shows because the texture service falls back
// to its default image is a missing piece of art, listed here by file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "game/manager/AtlasIndex.h"
#include "support/ShippedImageNames.h"
#include "support/TestPaths.h"

namespace {

const std::string RES = testsupport::sourceDir() + "/res";

TEST(ImageResolutionTest, EveryImageNamedInLayoutsEffectsAndTablesResolvesWithoutTheFallback) {
    engine::FileUtils files;
    files.setSearchPaths({testsupport::binaryDir() + "/generated-res", RES});
    game::AtlasIndex atlases(files);

    std::vector<std::string> unreadable;
    const std::vector<testsupport::NamedImage> images = testsupport::shippedImageNames(RES, &unreadable);
    EXPECT_TRUE(unreadable.empty()) << "not readable JSON: " << testing::PrintToString(unreadable);
    ASSERT_FALSE(images.empty()) << "no image names found under " << RES;

    std::string unresolved;
    for (const testsupport::NamedImage& image : images) {
        if (atlases.find(image.name)) continue;
        const std::string onDisk = files.fullPathForName(image.name);
        if (onDisk.empty() || files.isFolder(onDisk))
            unresolved += "\n  " + image.source + ": " + image.name;
    }
    EXPECT_TRUE(unresolved.empty()) << "images that would show the fallback:" << unresolved;
}

}  // namespace
