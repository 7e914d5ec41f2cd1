// Drawing pictures from a small art folder of the test's own: a template
// drawn with its parameters, the faults that must stop the build with the
// source's name, and the render cache.
#include "PictureRenderer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ArtSources.h"
#include "SvgRenderer.h"
#include "support/TempFolder.h"

namespace {

// Replaces a file that already exists, which the later tests use to change a source in place. The
// stream is a temporary, so the text is flushed and closed before the next statement reads it.
// Binary mode keeps the line ends as written.
void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A swatch of the parameter "tone", with a mark in the top-left corner when "mark" holds.
const char* SWATCH =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\" height=\"{{h}}\" viewBox=\"0 0 {{w}} {{h}}\">"
    "{{#default mark=0}}<rect width=\"{{w}}\" height=\"{{h}}\" fill=\"{{tone}}\"/>"
    "{{#if mark}}<rect width=\"{{w/4}}\" height=\"{{h/4}}\" fill=\"{{ink}}\"/>{{/if}}</svg>";

// Each test runs on a fresh fixture, so sources rewritten by one test and its render count do not
// reach the next.
class ArtRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        write(art.file("palette.txt"), "ink\t#102030\njade\t#3c9a66\nred\t#b8362b\n");
        write(art.file("templates/swatch.svg"), SWATCH);
        // The text stops inside the rect tag, so filling in the parameters leaves markup that
        // cannot be parsed.
        write(art.file("templates/broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{w}}\"><rect");
        // Asks for "tome", which neither the picture's parameters nor the palette define.
        write(art.file("templates/misspelt.svg"), "<svg width=\"{{w}}\" fill=\"{{tome}}\"/>");
        // Tab-separated: picture, template, then key=value parameters. A value starting with @ is
        // looked up in the palette, while #0000ff is used as it stands.
        write(art.file("pictures.txt"),
              "# a comment\n"
              "jade.png\tswatch\ttone=@jade\n"
              "marked.png\tswatch\ttone=@red\tmark=1\n"
              "hex.png\tswatch\ttone=#0000ff\n"
              "broken.png\tbroken\n"
              "misspelt.png\tmisspelt\n");
        write(art.file("undrawn.txt"), "later.png\n");
    }

    // A helper that returns a value cannot use ASSERT, so a failed read is recorded with its
    // reason and the test goes on with empty sources. The two faulty templates must not fail here:
    // their faults belong to draw().
    art::ArtSources sources() {
        std::string why;
        auto read = art::ArtSources::read(art.path().string(), &why);
        EXPECT_TRUE(read) << why;
        return read ? *read : art::ArtSources();
    }

    // Renders with librsvg and counts the renders.
    art::SvgRenderFunction counted() {
        // The function holds the fixture's this pointer, so a renderer using it must not outlive
        // the test. The count goes up before drawing, so a failed render counts as well.
        return [this](std::string_view svg, int w, int h, std::string* why) {
            ++renders;
            return art::renderSvg(svg, w, h, why);
        };
    }

    testsupport::TempFolder art;
    testsupport::TempFolder cache;
    int renders = 0;
};

// Widened to int so that a failed comparison prints numbers and not characters. The caller must
// keep x and y inside the image.
std::array<int, 4> rgbaAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// At 40 x 20 the mark covers w/4 by h/4, that is 10 x 5 pixels. So (2, 2) lies in the mark and
// (30, 15) well outside it. Only marked.png sets mark, so the others show the tone at both points.
// The mark's ink is not a parameter of the picture and has to come from the palette.
TEST_F(ArtRenderTest, ATemplateDrawsWithThePicturesParametersAndThePalette) {
    struct Case {
        const char* picture;
        std::array<int, 4> middle;
        std::array<int, 4> corner;
    };
    const Case cases[] = {
        {"jade.png", {0x3c, 0x9a, 0x66, 255}, {0x3c, 0x9a, 0x66, 255}},
        {"marked.png", {0xb8, 0x36, 0x2b, 255}, {0x10, 0x20, 0x30, 255}},
        {"hex.png", {0, 0, 255, 255}, {0, 0, 255, 255}},
    };
    art::ArtSources folder = sources();
    art::PictureRenderer renderer(folder, "", art::renderSvg);
    for (const Case& c : cases) {
        art::Picture picture = renderer.draw(c.picture, 40, 20);
        ASSERT_EQ(picture.outcome, art::Picture::Outcome::Drawn) << c.picture << ": " << picture.why;
        // The size is asserted before the pixels are read, since a smaller image would put (30,
        // 15) outside its data.
        ASSERT_EQ(picture.image.width, 40);
        ASSERT_EQ(picture.image.height, 20);
        EXPECT_EQ(rgbaAt(picture.image, 30, 15), c.middle) << c.picture;
        EXPECT_EQ(rgbaAt(picture.image, 2, 2), c.corner) << c.picture;
    }
}

// The message must hold each listed part, so that a failed build points to the template as well as
// the picture. A picture on neither list is a failure that mentions undrawn.txt, while one on that
// list gets the separate outcome Undrawn.
TEST_F(ArtRenderTest, ASourceThatCannotBeDrawnFailsWithItsFileAndPicture) {
    struct Case {
        const char* picture;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"broken.png", {"templates/broken.svg", "broken.png"}},
        {"misspelt.png", {"templates/misspelt.svg", "misspelt.png", "\"tome\""}},
        {"nowhere.png", {"nowhere.png", "undrawn.txt"}},
    };
    art::ArtSources folder = sources();
    art::PictureRenderer renderer(folder, "", art::renderSvg);
    for (const Case& c : cases) {
        art::Picture picture = renderer.draw(c.picture, 16, 16);
        EXPECT_EQ(picture.outcome, art::Picture::Outcome::Failed) << c.picture;
        for (const std::string& part : c.named) EXPECT_NE(picture.why.find(part), std::string::npos) << picture.why;
    }
    EXPECT_EQ(renderer.draw("later.png", 16, 16).outcome, art::Picture::Outcome::Undrawn);
}

// The first renderer and its sources are gone when the block ends, so only the cache folder on
// disk can carry the picture over. The render count belongs to the fixture and spans both runs.
TEST_F(ArtRenderTest, TheCacheRendersAnUnchangedSourceOnceAcrossRuns) {
    {
        art::ArtSources folder = sources();
        art::PictureRenderer first(folder, cache.path().string(), counted());
        EXPECT_EQ(first.draw("jade.png", 24, 24).outcome, art::Picture::Outcome::Drawn);
    }
    art::ArtSources folder = sources();
    art::PictureRenderer again(folder, cache.path().string(), counted());
    art::Picture kept = again.draw("jade.png", 24, 24);
    EXPECT_EQ(renders, 1) << "an unchanged source was rendered again";
    ASSERT_EQ(kept.outcome, art::Picture::Outcome::Drawn);
    // Checks the kept picture's pixels too, as a cache returning a wrong image would still leave
    // the count at 1.
    EXPECT_EQ(rgbaAt(kept.image, 12, 12), (std::array<int, 4>{0x3c, 0x9a, 0x66, 255}));

    again.draw("jade.png", 24, 12);
    EXPECT_EQ(renders, 2) << "another size is another picture";
    // The added newline changes the template's bytes but not what it draws, so the cache has to go
    // by the source and not by the result. The folder object was read before this write, so the
    // change must be noticed without reading the sources again.
    write(art.file("templates/swatch.svg"), std::string(SWATCH) + "\n");
    art::PictureRenderer changed(folder, cache.path().string(), counted());
    // Drawn at 24 x 24, a size already in the cache, so that the template is the only difference.
    changed.draw("jade.png", 24, 24);
    EXPECT_EQ(renders, 3) << "a changed template must be rendered again";
}

TEST_F(ArtRenderTest, AMalformedListStopsWithItsLine) {
    write(art.file("pictures.txt"), "jade.png\tswatch\n\nmarked.png\tswatch\tmark\n");
    std::string why;
    EXPECT_FALSE(art::ArtSources::read(art.path().string(), &why));
    EXPECT_NE(why.find("pictures.txt:3"), std::string::npos) << why;

    // The palette has jade but not jade_x, so a match on the beginning of a name is not enough.
    // The fault shows on reading, before anything is drawn.
    write(art.file("pictures.txt"), "jade.png\tswatch\ttone=@jade_x\n");
    EXPECT_FALSE(art::ArtSources::read(art.path().string(), &why));
    EXPECT_NE(why.find("no colour jade_x"), std::string::npos) << why;

    // A picture cannot have a source and stand on the undrawn list at once. Each case looks for
    // different text in why, so a message left from the case before cannot satisfy it.
    write(art.file("pictures.txt"), "jade.png\tswatch\ntwice.png\tswatch\n");
    write(art.file("undrawn.txt"), "twice.png\n");
    EXPECT_FALSE(art::ArtSources::read(art.path().string(), &why));
    EXPECT_NE(why.find("twice.png"), std::string::npos) << why;
}

}  // namespace
