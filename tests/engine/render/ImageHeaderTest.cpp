/*
 * Checks that readImageHeader takes format and size from the first bytes of PNG, JPEG and WebP
 * data, and that decodeImage refuses oversized images by that declared size. The inputs are built
 * by hand and hold headers without pixel data, so a correct result cannot come from a real decode.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"

namespace engine {
namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Both size fields are left at zero, so the valid WebP cases pass only while the reader does not
// depend on them.
std::string riff(const std::string& chunk, const std::string& data) {
    return "RIFF" + bytes({0, 0, 0, 0}) + "WEBP" + chunk + bytes({0, 0, 0, 0}) + data;
}

// When ok is false, format, width and height are placeholders that are not compared.
struct Case {
    const char* name;
    std::string data;
    bool ok;
    ImageHeader::Format format;
    int width, height;
};

class ImageHeaderTest : public ::testing::TestWithParam<Case> {};

TEST_P(ImageHeaderTest, ReadsTheDeclaredSizeWithoutDecoding) {
    const Case& c = GetParam();
    std::string why;
    auto header = readImageHeader(c.data, &why);
    ASSERT_EQ(header.has_value(), c.ok) << c.name << ": " << why;
    if (!c.ok) {
        EXPECT_FALSE(why.empty());
        // Without a header there is nothing to compare, and reading the empty optional below would
        // be undefined.
        return;
    }
    EXPECT_EQ(header->format, c.format) << c.name;
    EXPECT_EQ(header->width, c.width) << c.name;
    EXPECT_EQ(header->height, c.height) << c.name;
}

const std::string PNG_SIGNATURE = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});

// PNG stores big-endian sizes: 75 30 is 30000. The JPEG reader must step over the app segment,
// whose length 4 includes its own two bytes, and finds the height (01 40, 320) before the width
// (02 80, 640). Lossy WebP is little-endian: 80 02 is 640. The lossless and extended forms store
// the size less one, in 14 and 24 bits: 63 means 64, and 2F 75 00 is 29999, so 30000.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImageHeaderTest,
    ::testing::Values(
        Case{"png",
             PNG_SIGNATURE + bytes({0, 0, 0, 13}) + "IHDR" + bytes({0, 0, 0x75, 0x30, 0, 0, 1, 0}),
             true, ImageHeader::Format::Png, 30000, 256},
        Case{"jpeg after an app segment",
             bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 17, 8, 0x01, 0x40, 0x02,
                    0x80, 3}),
             true, ImageHeader::Format::Jpeg, 640, 320},
        Case{"webp lossy", riff("VP8 ", bytes({0, 0, 0, 0x9D, 0x01, 0x2A, 0x80, 0x02, 0xC0, 0x03})),
             true, ImageHeader::Format::Webp, 640, 960},
        Case{"webp lossless", riff("VP8L", bytes({0x2F, 0x3F, 0xC0, 0x0F, 0, 0, 0, 0, 0, 0})), true,
             ImageHeader::Format::Webp, 64, 64},
        Case{"webp extended", riff("VP8X", bytes({0, 0, 0, 0, 0x2F, 0x75, 0, 0x2F, 0x75, 0, 0, 0})),
             true, ImageHeader::Format::Webp, 30000, 30000},
        Case{"png cut short", PNG_SIGNATURE + "IHDR", false, {}, 0, 0},
        Case{"jpeg without a frame", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 2}), false, {}, 0, 0},
        Case{"webp with an unknown chunk", riff("ABCD", std::string(12, '\0')), false, {}, 0, 0},
        Case{"gif", std::string("GIF89a") + std::string(20, '\0'), false, {}, 0, 0},
        Case{"empty", std::string(), false, {}, 0, 0}));

TEST(ImageDecodeTest, RefusesHugeDeclaredSizesInEveryFormatBeforeDecoding) {
    for (const std::string& data :
         {PNG_SIGNATURE + bytes({0, 0, 0, 13}) + "IHDR" +
              bytes({0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30}),
          riff("VP8X", bytes({0, 0, 0, 0, 0x2F, 0x75, 0, 0x2F, 0x75, 0, 0, 0})),
          bytes({0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0x75, 0x30, 0x75, 0x30, 3})}) {
        std::string why;
        EXPECT_FALSE(decodeImage(data, &why));
        // The exact text matters: data without pixels would fail to decode anyway, but with
        // another reason.
        EXPECT_EQ(why, "declared size 30000x30000 is refused");
    }
    std::string why;
    // Within each side's cap but above the total.
    EXPECT_FALSE(decodeImage(
        PNG_SIGNATURE + bytes({0, 0, 0, 13}) + "IHDR" + bytes({0, 0, 0x20, 0, 0, 0, 0x20, 0}),
        &why));
    // 8192 x 8192 is 67108864 pixels, so the cap on the total lies below that.
    EXPECT_EQ(why, "declared size 8192x8192 is refused");
}

}  // namespace
}  // namespace engine
