// A picture widget made without a size of its own takes its image's size
// before its first frame, so that frame already stands where the next ones do.
#include "engine/ui/ImageView.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/HeadlessRender.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::pixelNear;
using testsupport::RED;

TEST(ImageViewTest, TheFirstFrameStandsOnTheAnchorWithTheImagesSize) {
    testsupport::TempFolder folder;
    const std::string red = folder.file("red.png");
    testsupport::writePng(testsupport::solidImage(20, 20, RED), red);
    struct Case {
        const char* name;
        std::function<void(Scene&, ImageView&)> show;
    };
    const Case cases[] = {
        {"given its image, then shown",
         [&](Scene& scene, ImageView& view) {
             view.loadTexture({red});
             scene.addChild(&view);
         }},
        {"shown, then given its image",
         [&](Scene& scene, ImageView& view) {
             scene.addChild(&view);
             view.loadTexture({red});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::HeadlessRender r;
        RefPtr<ImageView> view = ImageView::create();
        view->setPosition(100, 100);
        c.show(*r.scene, *view);
        EXPECT_EQ(view->getContentSize(), Size(20, 20));
        // Centred on (100, 100): design y runs up, window rows down from 960.
        const Image frame = r.render("ImageView-first-frame");
        EXPECT_TRUE(pixelNear(frame, 92, 960 - 92, RED));
        EXPECT_TRUE(pixelNear(frame, 108, 960 - 108, RED));
        EXPECT_TRUE(pixelNear(frame, 115, 960 - 115, BLACK));
    }
}

}  // namespace
}  // namespace engine
