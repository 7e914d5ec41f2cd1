// A composed texture holds no pixels once uploaded, and a part written into
// it afterwards goes up alone where the backend can update a region.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RecordingBackend.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

// What the texture is composed from, written by the test as a glyph cache would.
struct Canvas {
    Image pixels = testsupport::solidImage(8, 8, {0, 0, 0, 0});
    int composed = 0;

    RefPtr<Texture> texture() {
        return Texture::createComposed(8, 8, [this] {
            ++composed;
            return std::optional(pixels);
        });
    }
    void write(Texture& texture, const Image& part, int x, int y) {
        for (int row = 0; row < part.height && y + row < pixels.height; ++row)
            for (int col = 0; col < part.width && x + col < pixels.width; ++col)
                std::copy_n(part.pixel(col, row), 4, pixels.pixel(x + col, y + row));
        texture.replaceRegion(part, x, y);
    }
};

const Image RED = testsupport::solidImage(2, 2, {255, 0, 0, 255});

TEST(TextureTest, AComposedTextureKeepsNoPixelsOnceUploadedAndSendsAWrittenPartAlone) {
    Canvas canvas;
    RefPtr<Texture> texture = canvas.texture();
    EXPECT_EQ(texture->width(), 8);
    EXPECT_FALSE(texture->holdsPixels());
    canvas.write(*texture, RED, 1, 1);  // before any upload: the first one composes it
    EXPECT_EQ(canvas.composed, 0);

    RecordingBackend backend;
    const BackendTextureId id = texture->bind(backend);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(canvas.composed, 1);
    EXPECT_FALSE(texture->holdsPixels());

    canvas.write(*texture, RED, 4, 4);
    canvas.write(*texture, RED, 6, 0);
    EXPECT_EQ(texture->bind(backend), id);
    EXPECT_EQ(backend.regionsUpdated(), 2);
    EXPECT_EQ(backend.texturesCreated(), 1);
    EXPECT_EQ(canvas.composed, 1);
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->bind(backend), id) << "each part goes up once";
    EXPECT_EQ(backend.regionsUpdated(), 2);

    // Read back, it gives every part written.
    EXPECT_EQ(texture->image().rgba, canvas.pixels.rgba);
}

// Where a part cannot go up alone, the texture is composed and uploaded whole.
TEST(TextureTest, AComposedTextureIsUploadedWholeWhereAPartCannotGoUpAlone) {
    struct Case {
        const char* name;
        bool backendUpdatesRegions;
        int x, y;
    };
    const Case cases[] = {
        {"a backend without region updates", false, 2, 2},
        {"a part reaching past the texture", true, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        RefPtr<Texture> texture = canvas.texture();
        RecordingBackend backend;
        backend.setRegionUpdates(c.backendUpdatesRegions);
        ASSERT_NE(texture->bind(backend), 0u);
        canvas.write(*texture, RED, c.x, c.y);
        ASSERT_NE(texture->bind(backend), 0u);
        EXPECT_EQ(backend.texturesCreated(), 2);
        EXPECT_EQ(canvas.composed, 2);
        EXPECT_EQ(backend.regionsUpdated(), 0);
        EXPECT_FALSE(texture->holdsPixels());
    }
}

TEST(TextureTest, AnUnloadedComposedTextureIsComposedAgainWithEveryPartWritten) {
    Canvas canvas;
    RefPtr<Texture> texture = canvas.texture();
    RecordingBackend backend;
    ASSERT_NE(texture->bind(backend), 0u);
    canvas.write(*texture, RED, 0, 0);
    texture->unload();
    canvas.write(*texture, RED, 3, 3);  // while nothing is uploaded
    ASSERT_NE(texture->bind(backend), 0u);
    EXPECT_EQ(canvas.composed, 2);
    EXPECT_EQ(backend.regionsUpdated(), 0) << "the parts came with the new upload";
    EXPECT_EQ(texture->image().rgba, canvas.pixels.rgba);
}

}  // namespace
}  // namespace engine
