/*
 * Loads particle emitters from plist files or sets them up by hand, then steps them and checks
 * counts, lifetime and drawn positions. Counts follow from rate times life, limited by the
 * maximum, so the tests compare them with elapsed time. Tests that look at pixels use a
 * HeadlessRender with its own scene and director instead of the fixture's stage. The last two edit
 * a good file's text, to see which faults refuse the file and which merely fall back to another
 * texture.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Deflate.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "support/AnimStage.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using testsupport::AnimStage;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Gives null if the file does not load. The emitter is put in the scene because it emits only
    // when the director steps it.
    RefPtr<ParticleSystem> fire() {
        auto p = ParticleSystem::create(ParticleSystem::pathOf("test_fire"));
        if (p) stage.scene->addChild(p);
        return p;
    }
    AnimStage stage;
};

TEST_F(ParticleSystemTest, ReadsTheFieldsOfTheCommonFormat) {
    auto p = fire();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getTotalParticles(), 20);
    EXPECT_DOUBLE_EQ(p->getDuration(), 2);
    // The rate is derived: 20 particles over a life of 1 s.
    EXPECT_DOUBLE_EQ(p->getEmissionRate(), 20) << "max particles over their life";
    EXPECT_DOUBLE_EQ(p->getAngleVar(), 15);
    EXPECT_EQ(p->getPosition(), Vec2(320, 200));
    EXPECT_EQ(p->getPosVar(), Vec2(10, 0));
    EXPECT_DOUBLE_EQ(p->getStartSizeVar(), 4);
    EXPECT_EQ(p->getStartColor(), Color4F(1, 0.5f, 0.1f, 1));
    EXPECT_EQ(p->getStartColorVar(), Color4F(0, 0.1f, 0, 0));
    EXPECT_DOUBLE_EQ(p->getEndSpin(), 180);
    EXPECT_EQ(p->getGravity(), Vec2(0, -50));
    EXPECT_DOUBLE_EQ(p->getTangentialAccelVar(), 1);
    EXPECT_EQ(p->getEmitterMode(), ParticleSystem::Mode::Gravity);
    EXPECT_EQ(p->getPositionType(), ParticleSystem::PositionType::Free);
    EXPECT_TRUE(p->isBlendAdditive());
    ASSERT_TRUE(p->getTexture());
    EXPECT_EQ(p->getTexture()->width(), 8);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsCountThenRunsOutAndRemovesItself) {
    auto p = fire();
    p->setAutoRemoveOnFinish(true);
    // 10 frames of 0.05 s are 0.5 s, and at 20 a second that makes 10 particles. The tolerance of
    // one allows for a particle falling just before or after a frame.
    stage.run(10, 0.05);
    EXPECT_NEAR(p->getParticleCount(), 10, 1);
    // By 1.5 s about 30 have been emitted, but those older than 1 s are gone, which leaves 20.
    stage.run(20, 0.05);
    EXPECT_NEAR(p->getParticleCount(), 20, 1) << "steady: rate times life, capped at the count";
    // Now at 2.1 s, past the duration of 2 s: emission is over while particles already out live
    // on.
    stage.run(12, 0.05);
    EXPECT_FALSE(p->isActive()) << "the duration has passed";
    int afterStop = p->getParticleCount();
    stage.run(2, 0.05);
    EXPECT_LT(p->getParticleCount(), afterStop);
    // The emitter has to stay in the scene while particles are left, or they would vanish in
    // mid-flight.
    EXPECT_TRUE(p->getParent());
    // One more second outlasts the youngest particle. With none left the emitter removes itself,
    // and the local reference keeps it valid for these checks.
    stage.run(20, 0.05);
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_FALSE(p->getParent());
}

TEST_F(ParticleSystemTest, PauseHoldsParticlesAndResetStartsAgain) {
    auto p = fire();
    stage.run(10, 0.05);
    int count = p->getParticleCount();
    p->pause();
    // 1.5 s of frames would change the count if particles were emitted or aged during a pause.
    stage.run(30, 0.05);
    EXPECT_EQ(p->getParticleCount(), count);
    p->resume();
    // Clears the particles at once, without waiting for a frame; 0.25 s at 20 a second then brings
    // 5 new ones.
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0);
    stage.run(5, 0.05);
    EXPECT_NEAR(p->getParticleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, ARadiusEmitterConfiguredBySettersRunsForEver) {
    // No duration is set, so this also checks that an emitter made in code does not stop by
    // itself.
    auto p = ParticleSystem::createWithTotalParticles(30);
    p->setEmitterMode(ParticleSystem::Mode::Radius);
    p->setStartRadius(100);
    p->setEndRadius(ParticleSystem::START_RADIUS_EQUAL_TO_END_RADIUS);
    p->setRotatePerSecond(90);
    p->setLife(0.5);
    p->setEmissionRate(40);
    p->setPositionType(ParticleSystem::PositionType::Grouped);
    stage.scene->addChild(p);
    stage.run(40, 0.05);
    EXPECT_TRUE(p->isActive());
    // A rate of 40 and a life of 0.5 s settle at 20, below the maximum of 30, so here it is the
    // rate that limits the count.
    EXPECT_NEAR(p->getParticleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhomEmittedParticlesFollow) {
    testsupport::HeadlessRender view;
    struct Case {
        ParticleSystem::PositionType type;
        int drawnAtX;  // after the emitter's parent moved +200 and the emitter +100 within it
    };
    // The particle is emitted at x 100 and flies 10, to 110. Free leaves it there, Relative
    // carries it along with the parent's 200 to 310, and Grouped adds the emitter's own 100 as
    // well, to 410.
    const Case cases[] = {{ParticleSystem::PositionType::Free, 110},
                          {ParticleSystem::PositionType::Relative, 310},
                          {ParticleSystem::PositionType::Grouped, 410}};
    for (const auto& c : cases) {
        auto parent = Node::create();
        auto p = ParticleSystem::createWithTotalParticles(1);
        // With room for one particle, a high rate and a long life, the first frame emits it and
        // nothing replaces it during the test.
        p->setLife(10);
        p->setEmissionRate(100);
        p->setSpeed(100);  // angle 0: along +x
        p->setStartSize(12);
        p->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        p->setStartColor({1, 0, 0, 1});
        p->setEndColor({1, 0, 0, 1});
        p->setPositionType(c.type);
        p->setPosition(100, 480);
        parent->addChild(p);
        view.scene->addChild(parent);
        view.director.stepFrame(0.1);  // one particle, 10 along
        // Both moves come after the emission; made earlier, they would shift the starting point
        // and the three types would look alike.
        parent->setPositionX(200);
        p->setPositionX(200);
        auto frame = view.render("particles-position-type");
        EXPECT_TRUE(testsupport::pixelNear(frame, c.drawnAtX, 480, {255, 0, 0, 255})) << c.drawnAtX;
        // Takes the emitter off the shared scene, so its particle cannot be drawn in the next
        // case.
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ARadiusEmitterTurnsItsParticlesAroundTheCentre) {
    testsupport::HeadlessRender view;
    auto p = ParticleSystem::createWithTotalParticles(1);
    p->setEmitterMode(ParticleSystem::Mode::Radius);
    p->setStartRadius(100);
    p->setEndRadius(ParticleSystem::START_RADIUS_EQUAL_TO_END_RADIUS);
    p->setRotatePerSecond(90);
    p->setLife(10);
    p->setEmissionRate(100);
    p->setStartSize(12);
    p->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    p->setStartColor({1, 0, 0, 1});
    p->setEndColor({1, 0, 0, 1});
    p->setPosition(320, 480);
    view.scene->addChild(p);
    view.director.stepFrame(
        1.0);  // emitted at angle 0, 100 to the left; a quarter turn later, below
    auto frame = view.render("particles-radius");
    // The particle is now 100 below the centre, at scene y 380. Image rows count from the top of
    // the 960 high frame, hence 960 - 380.
    EXPECT_TRUE(testsupport::pixelNear(frame, 320, 960 - 380, {255, 0, 0, 255}));
    // The place where it was emitted must be empty, so a particle that never turned fails here.
    EXPECT_FALSE(testsupport::pixelNear(frame, 220, 960 - 480, {255, 0, 0, 255}));
}

TEST_F(ParticleSystemTest, BadFilesAreRejectedWithTheReasonLogged) {
    testsupport::TempFolder folder;
    std::string whole = *stage.files.readText(ParticleSystem::pathOf("test_fire"));
    // Replaces what follows the key up to the end of its line, so the value has to stand on the
    // key's line in the file. A key that is not there makes replace() throw, so a misspelt one
    // cannot pass unnoticed.
    auto withField = [&](const std::string& key, const std::string& value) {
        std::string text = whole;
        auto at = text.find("<key>" + key + "</key>");
        auto end = text.find('\n', at);
        text.replace(at, end - at, "<key>" + key + "</key>" + value);
        return text;
    };
    struct Case {
        std::string text, reason;
    };
    // Numbers are checked before they are narrowed: 4294967297 is 2^32 + 1 and would turn into 1
    // in 32 bits, and -3000000000 lies below the smallest 32-bit integer. nan and inf count as no
    // number at all. 100001 is one above the limit, and an empty value leaves the key without one,
    // which is reported as missing.
    const Case cases[] = {
        {whole.substr(0, whole.size() / 2), "particle file"},
        {withField("maxParticles", "<integer>-5</integer>"), "negative maxParticles"},
        {withField("maxParticles", "<integer>100001</integer>"), "more than 100000 particles"},
        {withField("maxParticles", ""), "\"maxParticles\" is missing"},
        {withField("speed", "<string>fast</string>"), "\"speed\" is not a number"},
        {withField("emitterType", "<integer>7</integer>"), "unknown emitterType 7"},
        {withField("particleLifespan", "<real>-1</real>"), "negative particleLifespan"},
        {withField("maxParticles", "<real>nan</real>"), "\"maxParticles\" is not a number"},
        {withField("speed", "<real>inf</real>"), "\"speed\" is not a number"},
        {withField("particleLifespan", "<real>-nan</real>"),
         "\"particleLifespan\" is not a number"},
        {withField("emitterType", "<real>1e300</real>"), "\"emitterType\" is out of range"},
        {withField("emitterType", "<integer>-3000000000</integer>"),
         "\"emitterType\" is out of range"},
        {withField("blendFuncDestination", "<real>4294967297</real>"),
         "\"blendFuncDestination\" is out of range"},
        {withField("maxParticles", "<integer>12abc</integer>"), "does not parse"},
        {"<plist><array/></plist>", "not a dictionary"},
    };
    for (const auto& c : cases) {
        std::string path = folder.file("bad.plist");
        std::ofstream(path, std::ios::binary) << c.text;
        testsupport::LogCapture log;
        EXPECT_FALSE(ParticleSystem::create(path));
        // Exactly one line per refused file; the check is fatal because the next one reads
        // lines()[0].
        ASSERT_EQ(log.lines().size(), 1u) << c.reason;
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(ParticleSystem::create(ParticleSystem::pathOf("none")));
    EXPECT_TRUE(log.has("particle file particle/none.plist: file not found"));
}

TEST_F(ParticleSystemTest, AnEmbeddedTextureIsUsedAndBadDataFallsBackToTheFileName) {
    testsupport::TempFolder folder;
    // The plists are written to this folder, so the image they name must lie beside them for the
    // fallback to find it.
    std::filesystem::copy_file(testsupport::animDataPath() + "/particle/test_dot.png",
                               folder.file("test_dot.png"));
    std::string why;
    // 4 pixels wide against the 8 of test_dot.png, so the width alone tells which texture was
    // used.
    ASSERT_TRUE(savePng(Image(4, 2), folder.file("small.png"), &why)) << why;
    const std::string png = *FileUtils::readPath(folder.file("small.png"), 1u << 20);
    const std::string zlibbed = codec::deflate(png);
    std::string gz = codec::deflate(png, codec::DeflateWrapper::Gzip);
    // Half of the stream keeps a valid gzip header but ends too early, so the fault shows only
    // while unpacking.
    std::string cutGz = gz.substr(0, gz.size() / 2);

    struct Case {
        std::string name, data;
        int width;  // 4: the embedded image, 8: test_dot.png
        std::string logged;
    };
    // The image may be gzip, zlib or not compressed at all, and line breaks inside the base64 text
    // are skipped. The last case decodes and unpacks well but is no image, so it fails at a later
    // stage with a different message.
    const Case cases[] = {
        {"gzip", codec::base64Encode(gz), 4, ""},
        {"zlib", codec::base64Encode(zlibbed), 4, ""},
        {"raw", codec::base64Encode(png), 4, ""},
        {"wrapped", codec::base64Encode(gz).insert(8, "\n    "), 4, ""},
        {"notbase64", "not*base64", 8, "\"textureImageData\" is neither"},
        {"cut", codec::base64Encode(cutGz), 8, "\"textureImageData\" is neither"},
        {"notimage", codec::base64Encode(codec::deflate("plain text", codec::DeflateWrapper::Gzip)),
         8, "notimage.plist#textureImageData\" not loaded"},
    };
    std::string whole = *stage.files.readText(ParticleSystem::pathOf("test_fire"));
    for (const auto& c : cases) {
        std::string text = whole;
        // Goes in before the file name's key, so the file offers both sources and the embedded one
        // has to win.
        text.insert(text.find("<key>textureFileName</key>"),
                    "<key>textureImageData</key><string>" + c.data + "</string>\n");
        // The case name becomes the file name, which the "notimage" message is expected to
        // contain.
        std::string path = folder.file(c.name + ".plist");
        std::ofstream(path, std::ios::binary) << text;
        testsupport::LogCapture log;
        auto p = ParticleSystem::create(path);
        // Bad texture data must not refuse the whole emitter, unlike the faults of the test
        // before.
        ASSERT_TRUE(p) << c.name;
        ASSERT_TRUE(p->getTexture()) << c.name;
        EXPECT_EQ(p->getTexture()->width(), c.width) << c.name;
        // A good embedded image is used silently; a fallback is told in one line, so the odd
        // texture can be explained.
        if (c.logged.empty()) {
            EXPECT_TRUE(log.empty()) << c.name;
        } else {
            ASSERT_EQ(log.lines().size(), 1u) << c.name;
            EXPECT_NE(log.lines()[0].text.find(c.logged), std::string::npos) << log.lines()[0].text;
        }
    }
}

}  // namespace
}  // namespace engine
