/*
 * Runs OrbitCamera on a sprite and checks how much of the card is still seen as it turns. The
 * first test steps the director and reads the camera factors and the bounding box; the second also
 * renders a frame and samples pixels on both sides of the expected edges. The seen size is the
 * full size times the cosine of the angle, while the node's own scale stays as the caller set it.
 */
#include "engine/action/OrbitCamera.h"

#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::pixelNear;

const Color4B CARD{200, 60, 20, 255};

// A 200 x 100 card at (320, 480), turned away as the card flip does: Z from 0
// by -90 degrees in 1.5 s.
class OrbitCameraTest : public ::testing::Test {
protected:
    OrbitCameraTest() {
        card->setPosition(320, 480);
        card->setScale(1.5, 1);  // the caller's scale, which the camera leaves alone
        r.scene->addChild(card);
    }
    // Declared before card, so it is built first and the texture is created while it exists.
    testsupport::HeadlessRender r;
    RefPtr<Sprite> card = Sprite::createWithTexture(testsupport::solidTexture(200, 100, CARD));
};

TEST_F(OrbitCameraTest, TheZAngleNarrowsTheNodeAboutItsCentre) {
    card->runAction(OrbitCamera::create(1.5, 1, 0, 0, -90, 0, 0));
    struct Step {
        double after;  // seconds since the last row
        double widthSeen;
    };
    // The times add up to 0, 0.75 and 1.5 s, which is 0, -45 and -90 degrees; the factors are
    // their cosines.
    const Step steps[] = {{0, 1}, {0.75, 0.70710678}, {0.75, 0}};
    for (const Step& s : steps) {
        r.director.stepFrame(s.after);
        EXPECT_NEAR(card->getCameraFactorX(), s.widthSeen, 1e-6);
        EXPECT_DOUBLE_EQ(card->getCameraFactorY(), 1);
        Rect box = card->getBoundingBox();
        // 300 is the texture width of 200 times the caller's scale of 1.5.
        EXPECT_NEAR(box.size.width, 300 * s.widthSeen, 1e-6);
        EXPECT_NEAR(box.getMidX(), 320, 1e-6) << "turned through its centre";
        EXPECT_DOUBLE_EQ(box.size.height, 100);
        EXPECT_DOUBLE_EQ(card->getScaleX(), 1.5);
    }
}

TEST_F(OrbitCameraTest, TheXAngleNarrowsItsHeightAndAQuarterTurnIsDrawnSo) {
    card->runAction(OrbitCamera::create(1, 1, 0, 0, 0, 0, 60));
    r.director.stepFrame(1);
    // 100 times the cosine of 60 degrees is 50.
    EXPECT_NEAR(card->getBoundingBox().size.height, 50, 1e-6);
    card->stopAllActions();
    // Gives the card its full height again, so the second turn is measured from an unturned card.
    card->setCameraFactors(1, 1);

    card->runAction(OrbitCamera::create(1.5, 1, 0, 0, -90, 0, 0));
    r.director.stepFrame(0.75);
    Image frame = r.render("OrbitCamera-quarter-turn");
    const int halfSeen = static_cast<int>(150 * 0.7071);  // 106 of the 150 each side of the centre
    // Samples lie 3 pixels inside and outside the expected edges, which leaves room for rounding
    // at the edge itself.
    EXPECT_TRUE(pixelNear(frame, 320 + halfSeen - 3, 480, CARD));
    EXPECT_TRUE(pixelNear(frame, 320 - halfSeen + 3, 480, CARD));
    EXPECT_TRUE(pixelNear(frame, 320 + halfSeen + 3, 480, BLACK));
    EXPECT_TRUE(pixelNear(frame, 320 - halfSeen - 3, 480, BLACK));
    EXPECT_TRUE(pixelNear(frame, 320, 480 - 47, CARD));
    EXPECT_TRUE(pixelNear(frame, 320, 480 - 53, BLACK));
}

}  // namespace
}  // namespace engine
