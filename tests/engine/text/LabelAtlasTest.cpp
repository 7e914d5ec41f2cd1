/*
 * Checks that LabelAtlas cuts fixed-size cells from a sheet by character, sizes itself from the
 * cell size and text length, and draws in one batch. A generated sheet gives each digit its own
 * grey, so a rendered pixel tells which cell was drawn.
 */
#include "engine/text/LabelAtlas.h"

#include <gtest/gtest.h>

#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::pixelNear;

// A sheet of ten 8 x 10 glyphs "0".."9" in one row, glyph i of grey 20 + 20 i.
std::string writeSheet(const testsupport::TempFolder& folder) {
    Image sheet(80, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 80; ++x) {
            std::uint8_t* p = sheet.pixel(x, y);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(20 + 20 * (x / 8));
            p[3] = 255;
        }
    std::string path = folder.file("digits.png");
    testsupport::writePng(sheet, path);
    return path;
}

TEST(LabelAtlasTest, DrawsEachCharacterFromItsCellInOneBatch) {
    testsupport::HeadlessRender r;
    testsupport::TempFolder folder;
    auto label = LabelAtlas::create("307", writeSheet(folder), 8, 10, '0');
    EXPECT_EQ(label->getContentSize(), Size(24, 10));
    label->setScale(10);
    label->setPosition(100, 100);
    r.scene->addChild(label);
    Image frame = r.render("label-atlas");
    auto grey = [](int v) { return Color4B(v, v, v, 255); };
    // Cells 40 pixels wide after scaling, from x = 100; y 860 - 100 = the label's rows.
    EXPECT_TRUE(pixelNear(frame, 140, 810, grey(80)));   // '3'
    EXPECT_TRUE(pixelNear(frame, 220, 810, grey(20)));   // '0'
    EXPECT_TRUE(pixelNear(frame, 300, 810, grey(160)));  // '7'
    EXPECT_EQ(r.stats().drawCalls, 1);
    label->setString("12345");
    EXPECT_EQ(label->getContentSize(), Size(40, 10));
}

TEST(LabelAtlasTest, AMissingSheetDrawsThePlaceholderOverTheText) {
    testsupport::HeadlessRender r;
    testsupport::LogCapture log;
    auto label = LabelAtlas::create("12", "nowhere/digits.png", 8, 10, '0');
    // The size needs no sheet: two characters of 8 x 10 make 16 x 10.
    EXPECT_EQ(label->getContentSize(), Size(16, 10));
    EXPECT_EQ(log.count("nowhere/digits.png"), 1u);
    r.scene->addChild(label);
    r.render("label-atlas-missing");
    // One quad covers the whole text, not one per character.
    EXPECT_EQ(r.stats().quads, 1);
}

}  // namespace
}  // namespace engine
