#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/RecordingBackend.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

using testsupport::LogCapture;

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() {
        testsupport::writePng(testsupport::solidImage(4, 2, {255, 0, 0, 255}),
                              folder.file("red.png"));
    }

    void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(folder.file(name), std::ios::binary) << bytes;
    }
    std::string pngBytes() {
        std::ifstream in(folder.file("red.png"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    Value asyncResult(const std::string& path) {
        Value result = Value("not called");
        cache.addImageAsync(path, Callback::lambda([&](const Value& v) { result = v; }));
        EXPECT_EQ(result, Value("not called"));  // never inside the call
        cache.waitForPending();
        queue.drain();
        return result;
    }

    // Draws the texture large over the middle of a stage of its own, as a
    // backend that has not had it yet.
    static ::testing::AssertionResult drawsBlue(const RefPtr<Texture>& texture,
                                                const std::string& frame) {
        testsupport::HeadlessRender r;
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setScale(20);
        sprite->setPosition(320, 480);
        r.scene->addChild(sprite);
        return testsupport::pixelNear(r.render(frame), 320, 480, {0, 0, 255, 255});
    }

    testsupport::TempFolder folder;
    MainQueue queue;
    TextureCache cache{queue};
};

TEST_F(TextureCacheTest, LoadsOnceAndHandsOutTheCachedTexture) {
    RefPtr<Texture> first = cache.addImage(folder.file("red.png"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(first->image().pixel(1, 1)[0], 255);
    EXPECT_EQ(cache.addImage(folder.file("red.png")), first);
    EXPECT_EQ(cache.getTextureForKey(folder.file("red.png")), first);
    EXPECT_EQ(cache.count(), 1u);
}

TEST_F(TextureCacheTest, LoadsWebpAtlasPages) {
    RefPtr<Texture> page =
        cache.addImage(testsupport::sourceDir() + "/tests/engine/render/fixtures/red-4x3.webp");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width(), 4);
    EXPECT_EQ(page->height(), 3);
    const std::uint8_t* p = page->image().pixel(3, 2);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[3], 255);
}

TEST_F(TextureCacheTest, RemovesOneOrAll) {
    auto a = cache.addImage(folder.file("red.png"));
    cache.addImage("made", testsupport::solidImage(1, 1, {}));
    cache.removeTexture(a.get());
    EXPECT_FALSE(cache.getTextureForKey(folder.file("red.png")));
    EXPECT_TRUE(cache.getTextureForKey("made"));
    cache.removeTextureForKey("made");
    EXPECT_EQ(cache.count(), 0u);
    cache.addImage(folder.file("red.png"));
    cache.addImage("made", testsupport::solidImage(1, 1, {}));
    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 0u);
}

struct BadFile {
    const char* name;
    std::function<std::string(const std::string& png)> bytes;
    const char* reason;
};

std::string withSize(std::string png, std::uint32_t w, std::uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

TEST_F(TextureCacheTest, BadFilesFailWithOneLoggedReasonEach) {
    const BadFile cases[] = {
        {"truncated.png", [](const std::string& png) { return png.substr(0, png.size() / 2); },
         "decoding failed"},
        {"huge.png", [](const std::string& png) { return withSize(png, 30000, 30000); },
         "declared size 30000x30000 is refused"},
        {"header-only.png", [](const std::string& png) { return png.substr(0, 20); },
         "PNG header cut short"},
        {"text.png", [](const std::string&) { return std::string("hello"); },
         "unknown image format"},
        {"atlas.pvr.ccz", [](const std::string& png) { return png; },
         "compressed textures (.pvr.ccz) are not supported"},
    };
    for (const BadFile& c : cases) {
        writeBytes(c.name, c.bytes(pngBytes()));
        LogCapture log;
        EXPECT_FALSE(cache.addImage(folder.file(c.name))) << c.name;
        EXPECT_FALSE(cache.addImage(folder.file(c.name))) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;  // once per path
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    }
    // Grown past the cap (sparse): refused by its size, never read.
    writeBytes("padded.png", pngBytes());
    std::filesystem::resize_file(folder.file("padded.png"), MAX_IMAGE_FILE_BYTES + 1);
    LogCapture log;
    EXPECT_FALSE(cache.addImage(folder.file("padded.png")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "larger than 67108864 bytes"));
    EXPECT_FALSE(cache.addImage(folder.file("missing.png")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "file not found"));
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheMainQueueAndFailuresComplete) {
    Value ok = asyncResult(folder.file("red.png"));
    ASSERT_TRUE(ok.isObject());
    auto* texture = static_cast<Texture*>(ok.asObject());
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(cache.getTextureForKey(folder.file("red.png")).get(), texture);
    EXPECT_TRUE(asyncResult(folder.file("red.png")).isObject());  // cached: still completes later

    LogCapture log;
    EXPECT_TRUE(asyncResult(folder.file("missing.png")).isNull());
    EXPECT_TRUE(log.contains(LogLevel::Error, "missing.png"));
}

TEST_F(TextureCacheTest, AsyncRequestsForOnePathShareOneDecode) {
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        cache.addImageAsync(folder.file("red.png"), Callback::lambda([&](const Value& v) {
                                EXPECT_TRUE(v.isObject());
                                ++calls;
                            }));
    cache.waitForPending();
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(calls, 3);
}

TEST_F(TextureCacheTest, PremultipliedImagesAreTurnedBackIntoStraightAlpha) {
    testsupport::writePng(testsupport::solidImage(1, 1, {100, 50, 0, 128}), folder.file("pm.png"));
    auto texture = cache.addImage(folder.file("pm.png"), {Sampling::Nearest, true});
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->sampling(), Sampling::Nearest);
    const std::uint8_t* p = texture->image().pixel(0, 0);
    EXPECT_EQ(p[0], 199);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[3], 128);
}

// A texture read from a file is drawn from the backend's copy: its own
// pixels go once uploaded and are read from the file again for a reader or
// another backend; one given in memory has nothing to read them from again.
TEST_F(TextureCacheTest, TexturesFromFilesLetTheirPixelsGoOnceUploaded) {
    testsupport::writePng(testsupport::solidImage(1, 1, {100, 50, 0, 128}), folder.file("pm.png"));
    RefPtr<Texture> fromFile = cache.addImage(folder.file("red.png"));
    RefPtr<Texture> premultiplied =
        cache.addImage(folder.file("pm.png"), {Sampling::Nearest, true});
    Value async = asyncResult(folder.file("async.png"));
    EXPECT_TRUE(async.isNull());
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}),
                          folder.file("async.png"));
    async = asyncResult(folder.file("async.png"));
    ASSERT_TRUE(fromFile && premultiplied && async.isObject());
    RefPtr<Texture> fromAsync(static_cast<Texture*>(async.asObject()));
    RefPtr<Texture> given =
        cache.addImage("given", testsupport::solidImage(2, 2, {0, 255, 0, 255}));
    RefPtr<Texture> fromBytes = cache.addImageData("bytes", pngBytes());

    RecordingBackend backend;
    for (Texture* t : {fromFile.get(), premultiplied.get(), fromAsync.get()}) {
        ASSERT_NE(t->bind(backend), 0u);
        EXPECT_FALSE(t->holdsPixels()) << t->key();
    }
    for (Texture* t : {given.get(), fromBytes.get()}) {
        ASSERT_NE(t->bind(backend), 0u);
        EXPECT_TRUE(t->holdsPixels()) << t->key();
    }

    // Read back, they are the file's again (straight alpha once more) and stay.
    EXPECT_EQ(fromFile->width(), 4);
    EXPECT_EQ(fromFile->image().pixel(3, 1)[0], 255);
    const std::uint8_t* p = premultiplied->image().pixel(0, 0);
    EXPECT_EQ(p[0], 199);
    EXPECT_EQ(p[3], 128);
    RecordingBackend another;
    ASSERT_NE(fromFile->bind(another), 0u);
    EXPECT_TRUE(fromFile->holdsPixels());

    // Another backend draws what the file holds, and the pixels go again.
    EXPECT_TRUE(drawsBlue(fromAsync, "texture-read-again"));
    EXPECT_FALSE(fromAsync->holdsPixels());

    // A file gone by the time it is read again: transparent pixels and one line.
    std::filesystem::remove(folder.file("async.png"));
    LogCapture log;
    EXPECT_EQ(fromAsync->image().pixel(1, 1)[3], 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "could not be read again"));
}

// Headless with nobody watching: nothing is uploaded until a screenshot
// draws, so textures from files hold no pixels from their load on.
TEST_F(TextureCacheTest, LettingPixelsGoAtLoadKeepsOnlyWhatCannotBeReadAgain) {
    cache.setLetsPixelsGoAtLoad(true);
    RefPtr<Texture> fromFile = cache.addImage(folder.file("red.png"));
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), folder.file("blue.png"));
    Value async = asyncResult(folder.file("blue.png"));
    RefPtr<Texture> given =
        cache.addImage("given", testsupport::solidImage(2, 2, {0, 255, 0, 255}));
    RefPtr<Texture> fromBytes = cache.addImageData("bytes", pngBytes());
    ASSERT_TRUE(fromFile && async.isObject() && given && fromBytes);
    RefPtr<Texture> fromAsync(static_cast<Texture*>(async.asObject()));

    for (Texture* t : {fromFile.get(), fromAsync.get()}) {
        EXPECT_FALSE(t->holdsPixels()) << t->key();
    }
    EXPECT_EQ(fromFile->width(), 4);
    EXPECT_EQ(fromFile->height(), 2);
    EXPECT_TRUE(given->holdsPixels());
    EXPECT_TRUE(fromBytes->holdsPixels());

    // Drawn, it shows what its file holds and lets the pixels go again.
    EXPECT_TRUE(drawsBlue(fromAsync, "texture-let-go-at-load"));
    EXPECT_FALSE(fromAsync->holdsPixels());
    // Read back, they stay.
    EXPECT_EQ(fromFile->image().pixel(3, 1)[0], 255);
    EXPECT_TRUE(fromFile->holdsPixels());
}

// What each way of making a texture keeps of its pixels at its load, once
// uploaded and once unloaded; read back at the end, each gives its file's
// pixels again (or, made in memory, the ones it was given).
TEST_F(TextureCacheTest, PixelsStayOnlyWhereNothingCouldGiveThemAgain) {
    TextureOptions later;
    later.pixelsWhenDrawn = true;
    const Image red = testsupport::solidImage(4, 2, {255, 0, 0, 255});
    struct Case {
        const char* kind;
        std::function<RefPtr<Texture>()> make;
        bool heldAtLoad, heldOnceUploaded, heldOnceUnloaded;
    };
    const Case cases[] = {
        {"read from a file", [&] { return cache.addImage(folder.file("red.png")); }, true, false,
         false},
        {"decoded ahead",
         [&] {
             Value v = asyncResult(folder.file("red.png"));
             return RefPtr<Texture>(static_cast<Texture*>(v.asObject()));
         },
         true, false, false},
        {"decoded ahead for later",
         [&] {
             cache.addImageAsync(folder.file("red.png"), Callback(), later);
             cache.waitForPending();
             queue.drain();
             return cache.getTextureForKey(folder.file("red.png"));
         },
         false, false, false},
        {"made in memory", [&] { return cache.addImage("made", red); }, true, true, true},
        {"decoded from bytes", [&] { return cache.addImageData("bytes", pngBytes()); }, true, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cache.removeAllTextures();
        RefPtr<Texture> texture = c.make();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->holdsPixels(), c.heldAtLoad);
        EXPECT_EQ(texture->width(), 4);
        RecordingBackend backend;
        ASSERT_NE(texture->bind(backend), 0u);
        EXPECT_EQ(texture->holdsPixels(), c.heldOnceUploaded);
        texture->unload();
        EXPECT_EQ(texture->holdsPixels(), c.heldOnceUnloaded);
        ASSERT_NE(texture->bind(backend), 0u);
        EXPECT_EQ(backend.texturesCreated(), 2) << "uploaded anew";
        EXPECT_EQ(texture->image().rgba, red.rgba);
        EXPECT_TRUE(texture->holdsPixels());
    }
}

// Once a screen has gone, what only it drew gives its upload back; what
// something still holds stays uploaded.
TEST_F(TextureCacheTest, UnloadingUnusedGivesBackOnlyWhatNothingHolds) {
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), folder.file("blue.png"));
    RefPtr<Texture> held = cache.addImage(folder.file("red.png"));
    Texture* unheld = cache.addImage(folder.file("blue.png")).get();
    Texture* made = cache.addImage("made", testsupport::solidImage(2, 2, {0, 0, 255, 255})).get();
    RecordingBackend backend;
    const BackendTextureId heldId = held->bind(backend);
    for (Texture* t : {unheld, made}) ASSERT_NE(t->bind(backend), 0u);

    cache.unloadUnused();
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(held->bind(backend), heldId);
    EXPECT_EQ(backend.texturesCreated(), 3);
    for (Texture* t : {unheld, made}) ASSERT_NE(t->bind(backend), 0u);
    EXPECT_EQ(backend.texturesCreated(), 5) << "both uploaded anew";
    EXPECT_FALSE(unheld->holdsPixels());
    EXPECT_TRUE(made->holdsPixels());
    // Drawn again, each shows what it showed before.
    EXPECT_TRUE(drawsBlue(RefPtr<Texture>(unheld), "texture-unloaded-from-file"));
    EXPECT_TRUE(drawsBlue(RefPtr<Texture>(made), "texture-unloaded-made"));
}

// Ahead of a first draw the texture thread decodes what a screen will draw:
// a file checked at a preload and let go, a file not loaded yet, and
// pictures made from a file's pixels; a module's preload asking again for
// one that let its pixels go gets them decoded there too. The main thread
// then decodes nothing, and the first draw only uploads.
TEST_F(TextureCacheTest, DecodesAheadOnTheTextureThreadSoTheFirstDrawOnlyUploads) {
    for (const char* name : {"checked.png", "preloaded.png", "fresh.png"})
        testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}), folder.file(name));
    TextureOptions checkedOnly;
    checkedOnly.pixelsWhenDrawn = true;
    int reported = 0;
    for (const char* name : {"checked.png", "preloaded.png"})
        cache.addImageAsync(folder.file(name), Callback::lambda([&](const Value&) { ++reported; }),
                            checkedOnly);
    RefPtr<Texture> uploaded = cache.addImage(folder.file("red.png"));
    RecordingBackend earlier;
    ASSERT_NE(uploaded->bind(earlier), 0u);
    RefPtr<Texture> taken = cache.addImage("fresh.png#taken", testsupport::solidImage(1, 1, testsupport::WHITE));
    cache.waitForPending();
    queue.drain();
    ASSERT_EQ(reported, 2);
    RefPtr<Texture> checked = cache.getTextureForKey(folder.file("checked.png"));
    RefPtr<Texture> preloaded = cache.getTextureForKey(folder.file("preloaded.png"));
    ASSERT_TRUE(checked && preloaded);
    ASSERT_FALSE(checked->holdsPixels());
    const std::size_t decodes = cache.mainThreadDecodeCount();

    cache.decodeAhead(folder.file("checked.png"));
    cache.decodeAhead(folder.file("red.png"));  // uploaded: nothing to do
    cache.decodeAhead(folder.file("fresh.png"), [](const Image& file) {
        std::vector<std::pair<std::string, Image>> made;
        made.emplace_back("fresh.png#half", Image(file.width / 2, file.height / 2));
        made.emplace_back("fresh.png#taken", Image(9, 9));
        return made;
    });
    bool preloadDone = false;
    cache.addImageAsync(folder.file("preloaded.png"), Callback::lambda([&](const Value& v) {
                            preloadDone = true;
                            EXPECT_TRUE(static_cast<Texture*>(v.asObject())->holdsPixels());
                        }));
    cache.waitForPending();
    queue.drain();
    EXPECT_TRUE(preloadDone);

    RefPtr<Texture> fresh = cache.getTextureForKey(folder.file("fresh.png"));
    ASSERT_TRUE(fresh);
    for (Texture* t : {checked.get(), preloaded.get(), fresh.get()})
        EXPECT_TRUE(t->holdsPixels()) << t->key();
    EXPECT_FALSE(uploaded->holdsPixels());
    ASSERT_TRUE(cache.getTextureForKey("fresh.png#half"));
    EXPECT_EQ(cache.getTextureForKey("fresh.png#half")->width(), 1);
    EXPECT_EQ(cache.getTextureForKey("fresh.png#taken"), taken);  // a key in use keeps its texture

    RecordingBackend backend;
    for (Texture* t : {checked.get(), preloaded.get(), fresh.get()}) {
        ASSERT_NE(t->bind(backend), 0u);
        EXPECT_FALSE(t->holdsPixels()) << t->key();
    }
    EXPECT_EQ(cache.mainThreadDecodeCount(), decodes);
    // Uploaded now, they are decoded ahead no more.
    cache.decodeAhead(folder.file("checked.png"));
    cache.waitForPending();
    queue.drain();
    EXPECT_FALSE(checked->holdsPixels());
}

// A first draw that comes while the texture thread decodes the same file
// ahead waits for that decode and takes its pixels instead of reading the
// file a second time; one whose decode has not begun yet reads the file
// itself, and the thread leaves that decode out. Either way the picture is
// drawn whole and nothing is reported.
TEST_F(TextureCacheTest, AFirstDrawTakesOverTheDecodeAheadOfItsFile) {
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}),
                          folder.file("under-way.png"));
    testsupport::writePng(testsupport::solidImage(2, 2, {0, 0, 255, 255}),
                          folder.file("not-begun.png"));
    TextureOptions checkedOnly;
    checkedOnly.pixelsWhenDrawn = true;
    for (const char* name : {"under-way.png", "not-begun.png"})
        cache.addImageAsync(folder.file(name), Callback(), checkedOnly);
    cache.waitForPending();
    queue.drain();
    RefPtr<Texture> underWay = cache.getTextureForKey(folder.file("under-way.png"));
    RefPtr<Texture> notBegun = cache.getTextureForKey(folder.file("not-begun.png"));
    ASSERT_TRUE(underWay && notBegun);
    ASSERT_FALSE(underWay->holdsPixels());
    LogCapture log;
    const std::size_t decodes = cache.mainThreadDecodeCount();

    // The thread holds on in the middle of the first decode, with the second
    // queued behind it, until the draws have begun.
    std::mutex mutex;
    std::condition_variable changed;
    bool decoding = false, go = false;
    cache.decodeAhead(folder.file("under-way.png"), [&](const Image&) {
        std::unique_lock lock(mutex);
        decoding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return go; });
        return std::vector<std::pair<std::string, Image>>();
    });
    cache.decodeAhead(folder.file("not-begun.png"));
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return decoding; });
    }
    RecordingBackend backend;
    EXPECT_NE(notBegun->bind(backend), 0u);
    EXPECT_EQ(cache.mainThreadDecodeCount(), decodes + 1) << "the decode not begun is the draw's";
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard lock(mutex);
        go = true;
        changed.notify_all();
    });
    EXPECT_NE(underWay->bind(backend), 0u);
    release.join();
    EXPECT_EQ(cache.mainThreadDecodeCount(), decodes + 1) << "the decode under way is taken";
    cache.waitForPending();
    queue.drain();
    EXPECT_TRUE(drawsBlue(underWay, "texture-decode-taken-over"));
    EXPECT_TRUE(drawsBlue(notBegun, "texture-decode-not-begun"));
    EXPECT_EQ(log.count("not loaded"), 0u);
}

TEST_F(TextureCacheTest, DefaultPixelFormatAppliesToTexturesLoadedAfterwards) {
    cache.setDefaultPixelFormat(PixelFormat::RGBA4444);
    auto texture = cache.addImage(folder.file("red.png"));
    EXPECT_EQ(texture->pixelFormat(), PixelFormat::RGBA4444);
}

}  // namespace
}  // namespace engine
