/*
 * Renders sprites with shader programs through a headless renderer and checks single pixels of the
 * finished frame. A page sprite with a tile in its corner serves both the tiling program and the
 * fallback for an unknown one, while the colour bars get a white image of their own. The program
 * is set before the sprite joins the scene, and the frame is then read in window coordinates,
 * whose y runs down from the top.
 */
#include "engine/draw/SpriteProgram.h"

#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::BLUE;
using testsupport::GREEN;
using testsupport::pixelNear;
using testsupport::RED;

// A 400 x 400 page whose top-left 120 x 120 is the tile (a red 60 x 60 corner on blue), the rest
// green, drawn whole at (240, 400): the window shows it at x 40..440, y 360..760.
RefPtr<Sprite> tiledPage() {
    Image page = testsupport::solidImage(400, 400, GREEN);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            std::uint8_t* p = page.pixel(x, y);
            bool corner = x < 60 && y < 60;
            // Only the three colour bytes are written; alpha stays as solidImage left it.
            p[0] = corner ? 255 : 0;
            p[1] = 0;
            p[2] = corner ? 0 : 255;
        }
    auto sprite =
        Sprite::createWithTexture(Texture::create(std::move(page), {Sampling::Nearest, false}));
    sprite->setPosition(240, 400);
    return sprite;
}

TEST(SpriteProgramTest, TheTiledProgramRepeatsTheTileOverItsAreaAndFollowsItsUniforms) {
    testsupport::HeadlessRender r;
    auto sprite = tiledPage();
    auto program = SpriteProgram::createWithFiles("", "shaders/tiled_sprite.fsh");
    // 360 / 120 gives three tiles a side and leaves a 40-pixel strip at the right and bottom of
    // the sprite that stays black.
    program->setUniform("size", {400, 400});
    program->setUniform("sizeTiled", {360, 360});
    program->setUniform("realTiled", {120, 120});
    sprite->setProgram(program);
    r.scene->addChild(sprite);
    Image frame = r.render("SpriteProgram-tiled");
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            int x = 40 + col * 120, y = 360 + row * 120;
            // Samples the middle of the red corner (+30) and of the blue quarter diagonally
            // opposite (+90), well away from the edges between colours.
            EXPECT_TRUE(pixelNear(frame, x + 30, y + 30, RED)) << col << ", " << row;
            EXPECT_TRUE(pixelNear(frame, x + 90, y + 90, BLUE)) << col << ", " << row;
        }
    // This point lies 380 pixels into the sprite on both axes, past the 360 that are tiled.
    EXPECT_TRUE(pixelNear(frame, 420, 740, BLACK)) << "outside the tiled area";

    program->setUniform("realTiled", {60, 60});  // a red tile now: baked again at the next draw
    frame = r.render("SpriteProgram-retiled");
    // The same pixel was blue in the first frame; with a 60-pixel tile, 90 wraps round to 30,
    // inside the red corner.
    EXPECT_TRUE(pixelNear(frame, 40 + 90, 360 + 90, RED));
}

TEST(SpriteProgramTest, ColourBarsCrossTheImageAndKeepItsAlpha) {
    testsupport::HeadlessRender r;
    Image white = testsupport::solidImage(140, 40, Color4B{255, 255, 255, 255});
    for (int x = 0; x < 140; ++x) white.pixel(x, 0)[3] = 0;  // a see-through top row
    auto sprite =
        Sprite::createWithTexture(Texture::create(std::move(white), {Sampling::Nearest, false}));
    sprite->setPosition(320, 480);  // x 250..390, y 460..500 in the window
    sprite->setProgram(SpriteProgram::createWithFiles("shaders/example_ColorBars.vsh",
                                                      "shaders/example_ColorBars.fsh"));
    r.scene->addChild(sprite);
    Image frame = r.render("SpriteProgram-color-bars");
    const Color4B bars[7] = {{255, 255, 255, 255},
                             {255, 255, 0, 255},
                             {0, 255, 255, 255},
                             GREEN,
                             {255, 0, 255, 255},
                             RED,
                             BLUE};
    // Seven bars over 140 pixels are 20 wide each, so bar i is read at its middle: i = 3 at x 320.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(pixelNear(frame, 250 + 10 + 20 * i, 480, bars[i])) << i;
    // Window row 460 is image row 0, where alpha is 0: the white bar must not cover the black
    // background there.
    EXPECT_TRUE(pixelNear(frame, 260, 460, BLACK));
}

TEST(SpriteProgramTest, AnUnknownProgramDrawsTheSpritePlainWithOneLine) {
    testsupport::HeadlessRender r;
    // Started before the program is made, so a line logged at any later step is in the list
    // compared at the end.
    testsupport::LogCapture log;
    auto sprite = tiledPage();
    auto program = SpriteProgram::createWithFiles("shaders/wavy.vsh", "shaders/wavy.fsh");
    EXPECT_TRUE(program->isPlain());
    // A plain program still takes uniforms, and this call must not add a second log line.
    program->setUniform("size", {10, 10});
    sprite->setProgram(program);
    r.scene->addChild(sprite);
    Image frame = r.render("SpriteProgram-plain");
    EXPECT_TRUE(pixelNear(frame, 300, 600, GREEN));
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"shader program \"shaders/wavy.fsh\" unknown: drawn plain"});
}

}  // namespace
}  // namespace engine
