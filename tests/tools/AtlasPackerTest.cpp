// The atlas packer: placement rules on small descriptions, and the indexes
// the build generated from the shipped descriptions.
#include "AtlasPacker.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "AtlasSpec.h"
#include "AtlasWriter.h"
#include "engine/core/Plist.h"
#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"

namespace {

using Rect5 = std::array<int, 5>;

// Puts a frame in the order of an index entry, page, x, y, width, height, so packed and shipped
// frames compare as whole arrays and a mismatch prints all five numbers.
Rect5 rectOf(const art::PackedFrame& f) { return {f.page, f.x, f.y, f.width, f.height}; }

// Writes no "folder" line, so several results can be joined after one. Each call in a description
// needs its own `name`: the numbers restart at 0, and a key listed twice is refused.
std::string frameLines(int count, int w, int h, const std::string& name) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "images/f/" + name + std::to_string(i) + ".png\t" + std::to_string(w) + "x" +
                 std::to_string(h) + "\n";
    return lines;
}

// Sizes from a fixed seed, so the set is the same at every run.
std::string scatteredLines(int count, int smallest, int largest) {
    std::string lines;
    unsigned seed = 12345;
    // The unsigned multiplication wraps by definition, which keeps the sequence the same on
    // compilers with a 32-bit unsigned. The shift drops the low bits, which repeat soonest in such
    // a generator. The range includes both ends: with 16 to 240 the first draw is 16 + 138 = 154.
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return smallest + static_cast<int>((seed >> 8) % static_cast<unsigned>(largest - smallest + 1));
    };
    for (int i = 0; i < count; ++i) {
        int w = next(), h = next();
        lines += "images/f/s" + std::to_string(i) + ".png\t" + std::to_string(w) + "x" +
                 std::to_string(h) + "\n";
    }
    return lines;
}

// Uses EXPECT_ because gtest's ASSERT_ macros cannot stand in a function that returns a value.
// When packing fails the test is marked failed and the caller gets an atlas with no frames and no
// pages.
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
    // Five times -1 stands for a key the index lacks. No packed frame can equal it, so tests can
    // compare against it directly.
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
    // With its gap the frame takes columns 1 to 11, which exactly fills the room left of the pin
    // at column 12.
    EXPECT_EQ(rectOf(atlas.frames[1]), (Rect5{0, 1, 1, 10, 10}));
    // The pin covers columns 12 to 31 and its gap column 32, so 33 is the first free one.
    EXPECT_EQ(rectOf(atlas.frames[2]), (Rect5{0, 33, 1, 10, 10}));  // past the pin and its gap
    EXPECT_EQ(rectOf(atlas.frames[3]), rectOf(atlas.frames[1]));
    EXPECT_TRUE(atlas.frames[3].shared);
    // The last frame sets the width, 33 + 10 + 1 = 44; the height is 1 + 10 + 1 = 12. Both include
    // the closing gap.
    EXPECT_EQ(atlas.pageSizes.at(0), (std::pair<int, int>{44, 12}));
}

// A page is uploaded whole, so it must hold its frames with little room to
// spare, whatever their shapes; and no frame may touch another or the page's
// edge, or sampling bleeds one into the other.
TEST_F(AtlasPackerTest, PagesHoldTheirFramesTightlyWithAOnePixelGap) {
    // The text is a function, so a shipped description is read only when its case runs, inside the
    // loop that names the case.
    struct Case {
        const char* name;
        std::function<std::string()> text;
    };
    // An unreadable description becomes an empty text, so the fault shows up in packText under
    // EXPECT_ and not here.
    auto shipped = [](const char* folder) {
        return [folder] {
            const std::string file = testsupport::sourceDir() + "/tools/art/atlas/" + folder + ".atlas";
            return engine::FileUtils().readText(file).value_or("");
        };
    };
    // The case filling the page's width needs 1 + 1024 + 1023 = 2048 columns. Its frames are too
    // tall to stack, and the coarse width search starts at 1025 in steps of 16, so it guards the
    // search's last step, which is cut to the page side.
    const Case cases[] = {
        {"equal icons", [] { return "folder f\n" + frameLines(90, 80, 80, "i"); }},
        {"filling the page's width",
         [] { return "folder f\n" + frameLines(1, 1023, 2046, "a") + frameLines(1, 1022, 2046, "b"); }},
        {"city pieces",
         [] {
             return "folder f\n" + frameLines(8, 320, 720, "b") + frameLines(30, 160, 140, "h") +
                    frameLines(40, 48, 48, "t") + frameLines(10, 200, 40, "n");
         }},
        {"strips both ways",
         [] {
             return "folder f\n" + frameLines(12, 600, 24, "w") + frameLines(12, 24, 400, "t") +
                    frameLines(30, 64, 64, "s");
         }},
        {"around a pin",
         [] {
             return "folder f\nimages/f/pin.png\t300x300\t@0,200,150\n" + frameLines(40, 90, 60, "a") +
                    frameLines(20, 40, 120, "b");
         }},
        {"scattered sizes", [] { return "folder f\n" + scatteredLines(60, 16, 240); }},
        {"mainScene", shipped("mainScene")},
        {"map", shipped("map")},
        {"guide", shipped("guide")},
        {"gui", shipped("gui")},
        {"itemIcon", shipped("itemIcon")},
    };
    for (const Case& c : cases) {
        art::PackedAtlas atlas = packText(c.text());
        // Must stop the test here, since the next line reads page 0 and a failed packing has no
        // pages.
        ASSERT_FALSE(atlas.pageSizes.empty()) << c.name;
        const auto [pageWidth, pageHeight] = atlas.pageSizes[0];
        long framesArea = 0;
        for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
            const art::PackedFrame& f = atlas.frames[i];
            // A shared frame repeats its model's rectangle, so it would count as touching it and
            // be added to the area twice. Only page 0 is judged, because unpinned frames go
            // nowhere else.
            if (f.shared || f.page != 0) continue;
            EXPECT_GE(f.x, 1) << c.name << " " << f.key;
            EXPECT_GE(f.y, 1) << c.name << " " << f.key;
            EXPECT_LE(f.x + f.width + 1, pageWidth) << c.name << " " << f.key;
            EXPECT_LE(f.y + f.height + 1, pageHeight) << c.name << " " << f.key;
            // Each frame is charged one extra column and row for its gap, so an 80x80 icon counts
            // 81 * 81 = 6561 pixels.
            framesArea += static_cast<long>(f.width + 1) * (f.height + 1);
            for (std::size_t j = 0; j < i; ++j) {
                const art::PackedFrame& o = atlas.frames[j];
                if (o.shared || o.page != 0) continue;
                // The comparisons are strict because x + width is already the first column past
                // the frame. A frame at 1 with width 10 ends before 11, so a neighbour at 11
                // touches it and one at 12 does not.
                bool apart = f.x + f.width < o.x || o.x + o.width < f.x || f.y + f.height < o.y ||
                             o.y + o.height < f.y;
                EXPECT_TRUE(apart) << c.name << ": " << f.key << " touches " << o.key;
            }
        }
        const long pageArea = static_cast<long>(pageWidth) * pageHeight;
        // Allows 15 percent over the frames and their gaps, which also has to cover the empty
        // first row and column. For the 90 equal icons that is 590490 * 115 / 100 = 679063 pixels.
        // Multiplying first matters: 115 / 100 alone is 1 in integers.
        EXPECT_LE(pageArea, framesArea * 115 / 100)
            << c.name << ": a page of " << pageWidth << "x" << pageHeight;
    }
}

TEST_F(AtlasPackerTest, RowsWrapAtThePageEdge) {
    auto atlas = packText("folder f\nimages/f/a.png\t1500x30\nimages/f/b.png\t1500x20\n");
    // Two widths of 1500 cannot share a row, so the second frame starts at 1 + 30 + 1 = 32. Every
    // sort order of the packer puts the 30 pixel high frame first.
    EXPECT_EQ(rectOf(atlas.frames[1]), (Rect5{0, 1, 32, 1500, 20}));
}

TEST_F(AtlasPackerTest, RefusesDescriptionsThatCannotBeShippedAsGiven) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Each text is well formed, and only the packer refuses it. The overlapping pins share the
    // single pixel 9,9; pins need no gap, so one at 10,10 would pass. The last frame is refused
    // because it needs 2048 + 2 columns. Both pin cases get the same message, which holds both
    // reasons.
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
    // In turn: no folder line, no size, a size without "x", a pin lacking one number, and a share
    // that also gives a size. These must fail in parsing, before any packing.
    for (const char* text : {"images/f/a.png\t4x4\n", "folder f\nimages/f/a.png\n", "folder f\nimages/f/a.png\t4by4\n",
                             "folder f\nimages/f/a.png\t4x4\t@0,1\n", "folder f\nimages/f/a.png\t=x\t4x4\n"}) {
        std::string why;
        EXPECT_FALSE(art::parseAtlasSpec(text, &why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(AtlasPackerTest, FrameListNamesFramesByTheirLogicalPaths) {
    // The "&" must be escaped in the XML of the frame list and read back unchanged, or the lookup
    // by key finds nothing.
    auto atlas = packText("folder f\nimages/f/a & b.png\t4x6\nimages/f/c.png\t=images/f/a & b.png\n");
    engine::Value plist = engine::parsePlist(art::atlasPagePlist(atlas, 0));
    EXPECT_EQ(plist["frames"]["images/f/a & b.png"]["frame"].asText(), "{{1,1},{4,6}}");
    EXPECT_EQ(plist["frames"]["images/f/c.png"]["frame"].asText(), "{{1,1},{4,6}}");
    // The texture is named without the "ui/" that atlasPageStem puts before it.
    EXPECT_EQ(plist["metadata"]["textureFileName"].asText(), "f_ui_resouce_big_0.webp");
}

TEST_F(AtlasPackerTest, KeepsTheShippedKeysPagesAndRectangles) {
    const Rect5 missing{-1, -1, -1, -1, -1};
    // The space before ".png" belongs to the shipped key. Keys are matched exactly, so the tidy
    // spelling on the next line must stay missing.
    EXPECT_EQ(entry("arenaMail", "images/arenaMail/openMail .png"), (Rect5{0, 1, 1, 79, 77}));
    EXPECT_EQ(entry("arenaMail", "images/arenaMail/openMail.png"), missing);
    EXPECT_EQ(entry("heroPortrait", "images/heroPortrait/5.png"), (Rect5{2, 1, 1, 389, 571}));
    EXPECT_EQ(entry("heroPortrait", "images/heroPortrait/101.png"),
              entry("heroPortrait", "images/heroPortrait/102.png"));
    // Without this check the comparison above would also pass if both keys were missing.
    EXPECT_NE(entry("heroPortrait", "images/heroPortrait/101.png"), missing);
    // Row 325 is 1 + 4 * 81, the fifth row of 80 pixel icons with their gaps.
    EXPECT_EQ(entry("itemIcon", "images/itemIcon/101.png"), (Rect5{0, 1, 325, 80, 80}));
    engine::Value empty = index("activityCenter");
    // A folder without frames still gets an index, and it is an empty map.
    EXPECT_TRUE(empty.isMap());
    EXPECT_EQ(empty.size(), 0u);
}

TEST_F(AtlasPackerTest, EveryFrameLiesOnItsPageAndExistsInItsFrameList) {
    for (const char* folder : {"itemIcon", "arenaMail", "heroPortrait", "frameIcon", "titleIcon", "barrackIcon"}) {
        // Held in a named value because, before C++23, a range-for does not keep alive a temporary
        // whose member supplies the range.
        engine::Value entries = index(folder);
        for (const auto& [key, e] : entries.entries()) {
            int page = e[0].asInt32();
            // No gap is added here, since a pinned frame may end right at the page's edge.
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
