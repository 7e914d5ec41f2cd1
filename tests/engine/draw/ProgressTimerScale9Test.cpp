#include <gtest/gtest.h>

#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::BLUE;
using testsupport::pixelNear;
using testsupport::RED;

// A 29 x 17 bar image cut at insets (14, 8, 1, 1): red caps and edges around one blue centre
// pixel, so that whatever is stretched shows blue and whatever keeps its size red.
RefPtr<Scale9Sprite> barImage() {
    Image image = testsupport::solidImage(29, 17, RED);
    std::uint8_t* centre = image.pixel(14, 8);
    centre[0] = 0;
    centre[2] = 255;
    auto frame = SpriteFrame::create(Texture::create(std::move(image), {Sampling::Nearest, false}));
    auto bar = Scale9Sprite::createWithSpriteFrame(frame, Rect(14, 8, 1, 1));
    bar->setPreferredSize(Size(300, 40));
    return bar;
}

// The bar at (320, 480) spans x 170..470 and y 460..500 in the window, filling from the left.
TEST(ProgressTimerScale9Test, TheBarRevealsTheNineSliceWithItsCapsUnstretched) {
    testsupport::HeadlessRender r;
    auto timer = ProgressTimer::create(barImage());
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    timer->setPosition(320, 480);
    r.scene->addChild(timer);
    EXPECT_EQ(timer->getContentSize(), Size(300, 40));

    struct Probe {
        int x, y;
        Color4B colour;
    };
    struct Case {
        double percentage;
        const char* frame;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {50,
         "ProgressTimerScale9-half",
         {{175, 480, RED},
          {190, 480, BLUE},
          {315, 480, BLUE},
          {325, 480, BLACK},
          {465, 480, BLACK},
          {250, 463, RED},
          {250, 497, RED}}},
        {100,
         "ProgressTimerScale9-full",
         {{175, 480, RED},
          {320, 480, BLUE},
          {450, 480, BLUE},
          {465, 480, RED},
          {320, 463, RED},
          {320, 497, RED},
          {475, 480, BLACK}}},
    };
    for (const Case& c : cases) {
        timer->setPercentage(c.percentage);
        Image frame = r.render(c.frame);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(pixelNear(frame, p.x, p.y, p.colour))
                << c.percentage << "% at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace
}  // namespace engine
