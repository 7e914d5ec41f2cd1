// The atlas packer: placement rules on small descriptions, and the indexes
// the build generated from the shipped descriptions.
#include "AtlasPacker.h"

#include <gtest/gtest.h>

#include <array>

#include "AtlasSpec.h"
#include "AtlasWriter.h"
#include "engine/core/Plist.h"
#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"

namespace {

using Rect5 = std::array<int, 5>;

Rect5 rectOf(const art::PackedFrame& f) { return {f.page, f.x, f.y, f.width, f.height}; }

art::PackedAtlas packText(const std::string& text) {
    std::string why;
    auto spec = art::parseAtlasSpec(text, &why);
    EXPECT_TRUE(spec) << why;
    auto packed = art::packAtlas(*spec, &why);
    EXPECT_TRUE(packed) << why;
    return packed ? *packed : art::PackedAtlas{};
}

// Reads the indexes the build wrote for the shipped descriptions.
class AtlasPackerTest : public ::testing::Test {
protected:
    static engine::Value index(const std::string& folder) {
        auto text = engine::FileUtils().readText(testsupport::binaryDir() + "/generated-res/" +
                                                 art::atlasIndexStem(folder) + ".json");
        EXPECT_TRUE(text) << folder;
        return text ? engine::parseJson(*text) : engine::Value();
    }
    static Rect5 entry(const std::string& folder, const std::string& key) {
        engine::Value e = index(folder)[key];
        if (!e.isList()) return {-1, -1, -1, -1, -1};
        return {e[0].asInt32(), e[1].asInt32(), e[2].asInt32(), e[3].asInt32(), e[4].asInt32()};
    }
};

TEST_F(AtlasPackerTest, PlacedFramesFlowAroundPinsWithAOnePixelGap) {
    auto atlas = packText(
        "folder f\n"
        "images/f/pin.png\t20x10\t@0,12,1\n"
        "images/f/a.png\t10x10\n"
        "images/f/b.png\t10x10\n"
        "images/f/c.png\t=images/f/a.png\n");
    ASSERT_EQ(atlas.frames.size(), 4u);
    EXPECT_EQ(rectOf(atlas.frames[0]), (Rect5{0, 12, 1, 20, 10}));
    EXPECT_EQ(rectOf(atlas.frames[1]), (Rect5{0, 1, 1, 10, 10}));
    EXPECT_EQ(rectOf(atlas.frames[2]), (Rect5{0, 33, 1, 10, 10}));  // past the pin and its gap
    EXPECT_EQ(rectOf(atlas.frames[3]), rectOf(atlas.frames[1]));
    EXPECT_TRUE(atlas.frames[3].shared);
    EXPECT_EQ(atlas.pageSizes.at(0), (std::pair<int, int>{44, 12}));
}

TEST_F(AtlasPackerTest, RowsWrapAtThePageEdge) {
    auto atlas = packText("folder f\nimages/f/a.png\t1500x30\nimages/f/b.png\t1500x20\n");
    EXPECT_EQ(rectOf(atlas.frames[1]), (Rect5{0, 1, 32, 1500, 20}));
}

TEST_F(AtlasPackerTest, RefusesDescriptionsThatCannotBeShippedAsGiven) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"other folder", "folder f\nimages/g/a.png\t4x4\n", "is not an image of"},
        {"not a png", "folder f\nimages/f/a.jpg\t4x4\n", "is not an image of"},
        {"listed twice", "folder f\nimages/f/a.png\t4x4\nimages/f/a.png\t4x4\n", "listed twice"},
        {"share of nothing", "folder f\nimages/f/a.png\t=images/f/b.png\n", "shares with no earlier"},
        {"pins overlap", "folder f\nimages/f/a.png\t10x10\t@0,0,0\nimages/f/b.png\t10x10\t@0,9,9\n", "overlaps"},
        {"pin off the page", "folder f\nimages/f/a.png\t100x100\t@0,2000,0\n", "leaves its page"},
        {"too big to place", "folder f\nimages/f/a.png\t2048x10\n", "does not fit"},
    };
    for (const Case& c : cases) {
        std::string why;
        auto spec = art::parseAtlasSpec(c.text, &why);
        ASSERT_TRUE(spec) << c.name << ": " << why;
        EXPECT_FALSE(art::packAtlas(*spec, &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST_F(AtlasPackerTest, RefusesMalformedLines) {
    for (const char* text : {"images/f/a.png\t4x4\n", "folder f\nimages/f/a.png\n", "folder f\nimages/f/a.png\t4by4\n",
                             "folder f\nimages/f/a.png\t4x4\t@0,1\n", "folder f\nimages/f/a.png\t=x\t4x4\n"}) {
        std::string why;
        EXPECT_FALSE(art::parseAtlasSpec(text, &why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(AtlasPackerTest, FrameListNamesFramesByTheirLogicalPaths) {
    auto atlas = packText("folder f\nimages/f/a & b.png\t4x6\nimages/f/c.png\t=images/f/a & b.png\n");
    engine::Value plist = engine::parsePlist(art::atlasPagePlist(atlas, 0));
    EXPECT_EQ(plist["frames"]["images/f/a & b.png"]["frame"].asText(), "{{1,1},{4,6}}");
    EXPECT_EQ(plist["frames"]["images/f/c.png"]["frame"].asText(), "{{1,1},{4,6}}");
    EXPECT_EQ(plist["metadata"]["textureFileName"].asText(), "f_ui_resouce_big_0.webp");
}

TEST_F(AtlasPackerTest, KeepsTheShippedKeysPagesAndRectangles) {
    const Rect5 missing{-1, -1, -1, -1, -1};
    EXPECT_EQ(entry("arenaMail", "images/arenaMail/openMail .png"), (Rect5{0, 1, 1, 79, 77}));
    EXPECT_EQ(entry("arenaMail", "images/arenaMail/openMail.png"), missing);
    EXPECT_EQ(entry("heroPortrait", "images/heroPortrait/5.png"), (Rect5{2, 1, 1, 389, 571}));
    EXPECT_EQ(entry("heroPortrait", "images/heroPortrait/101.png"),
              entry("heroPortrait", "images/heroPortrait/102.png"));
    EXPECT_NE(entry("heroPortrait", "images/heroPortrait/101.png"), missing);
    EXPECT_EQ(entry("itemIcon", "images/itemIcon/101.png"), (Rect5{0, 1, 325, 80, 80}));
    engine::Value empty = index("activityCenter");
    EXPECT_TRUE(empty.isMap());
    EXPECT_EQ(empty.size(), 0u);
}

TEST_F(AtlasPackerTest, EveryFrameLiesOnItsPageAndExistsInItsFrameList) {
    for (const char* folder : {"itemIcon", "arenaMail", "heroPortrait", "frameIcon", "titleIcon", "barrackIcon"}) {
        engine::Value entries = index(folder);
        for (const auto& [key, e] : entries.entries()) {
            int page = e[0].asInt32();
            EXPECT_LE(e[1].asInt32() + e[3].asInt32(), art::ATLAS_PAGE_SIDE) << key;
            EXPECT_LE(e[2].asInt32() + e[4].asInt32(), art::ATLAS_PAGE_SIDE) << key;
            std::string stem =
                testsupport::binaryDir() + "/generated-res/" + art::atlasPageStem(folder, page);
            auto plist = engine::FileUtils().readText(stem + ".plist");
            ASSERT_TRUE(plist) << stem;
            EXPECT_TRUE(engine::parsePlist(*plist)["frames"].has(key)) << key;
            EXPECT_TRUE(engine::FileUtils().exists(stem + ".webp")) << stem;
        }
    }
}

}  // namespace
