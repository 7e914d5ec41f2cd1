/*
 * Finds pictures packed in atlas pages by their path and puts them on sprites, image views and
 * buttons. The index turns a path into a page and a rectangle; sprites then draw that rectangle of
 * the page texture, while widgets name a frame and have the page's frame list registered first.
 * The preloads fetch textures asynchronously and, once the last has arrived, register frame lists
 * one by one on timers. Those callbacks are bound to _life, so they stop with the manager.
 */
#include "game/manager/TextureManager.h"

#include <memory>

#include "engine/core/ErrorBoundary.h"
#include "engine/render/FrameListFinder.h"
#include "framework/log/Logger.h"
#include "game/manager/ServiceLife.h"

namespace game {
namespace {

// A page's picture and its frame list share one stem and differ only in extension, so this helper
// and the next must keep building it the same way.
std::string pageFile(const std::string& path, const AtlasEntry& entry) {
    return AtlasIndex::pageStem(AtlasIndex::folderOf(path), entry.page) + TextureManager::file_type;
}

std::string frameListOf(const std::string& path, const AtlasEntry& entry) {
    return AtlasIndex::pageStem(AtlasIndex::folderOf(path), entry.page) + ".plist";
}

std::string pageOf(const std::string& folder) { return AtlasIndex::pageStem(folder, 0); }

}  // namespace

TextureManager::TextureManager(const engine::FileUtils& files, engine::Graphics& graphics,
                               TimerManager& timers)
    : _graphics(graphics),
      _timers(timers),
      _index(files),
      _life(new ServiceLife("TextureManager")) {
    // Layouts name their pictures by atlas key; a picture of an atlas outside
    // the start-up set reads its page's frame list on first use.
    engine::setFrameListFinder(_graphics.spriteFrames(), [this](const std::string& frame) {
        // rfind with position 0 tests only the start of the name. The folder check comes before
        // find, as in the other lookups here, and a name that fails either test gets an empty
        // answer.
        if (frame.rfind("images/", 0) != 0 || !_index.hasFolder(frame)) return std::string();
        auto entry = _index.find(frame);
        return entry ? frameListOf(frame, *entry) : std::string();
    });
}

// The finder captures this and is not bound to _life, so it has to be removed by hand.
TextureManager::~TextureManager() { engine::setFrameListFinder(_graphics.spriteFrames(), nullptr); }

// Returns the page texture and the picture's rectangle in it. An unindexed folder gives nothing
// silently, while a picture missing from an indexed folder is logged as well; getTextureFile and
// getUIPlist throw in the first case.
std::optional<TextureManager::UITexture> TextureManager::getUITexture(const std::string& path) {
    if (!_index.hasFolder(path)) return std::nullopt;
    auto entry = _index.find(path);
    if (!entry) {
        framework::logger::info("获取的纹理资源不存在url:%s", path);
        return std::nullopt;
    }
    return UITexture{_graphics.textures().addImage(pageFile(path, *entry)), entry->rect};
}

// Names the page without loading it. An unindexed folder throws and a missing picture gives
// nullopt, so callers must expect both.
std::optional<TextureManager::TextureFile> TextureManager::getTextureFile(const std::string& path) {
    if (!_index.hasFolder(path))
        throw engine::GameError("no atlas index for the folder of \"" + path + "\"");
    auto entry = _index.find(path);
    if (!entry) return std::nullopt;
    return TextureFile{pageFile(path, *entry), entry->rect};
}

std::optional<std::string> TextureManager::getUIPlist(const std::string& path) {
    if (!_index.hasFolder(path))
        throw engine::GameError("no atlas index for the folder of \"" + path + "\"");
    auto entry = _index.find(path);
    if (!entry) return std::nullopt;
    return frameListOf(path, *entry);
}

// Tries the path, then the fallback as another atlas picture. Only when neither is found is the
// fallback handed over as a plain file name.
void TextureManager::showOn(engine::Sprite& sprite, const std::string& path,
                            const std::string& fallback) {
    auto found = getUITexture(path);
    if (!found) found = getUITexture(fallback);
    if (found) {
        sprite.setSpriteFrame(engine::SpriteFrame::create(found->texture, found->rect));
    } else {
        sprite.setTexture(fallback);  // draws the engine's placeholder
    }
}

engine::RefPtr<engine::Sprite> TextureManager::createSprite(const std::string& path,
                                                            const std::string& fallback) {
    auto sprite = engine::Sprite::create();
    // Records the requested path, even when the fallback is drawn, so that updateSprite can
    // recognise a repeat.
    sprite->setProperty(URL_PROPERTY, path);
    showOn(*sprite, path, fallback);
    return sprite;
}

void TextureManager::updateSprite(engine::Sprite* sprite, const std::string& path,
                                  const std::string& fallback) {
    if (!sprite) return;
    // Same path as last time: skip the lookup and leave the sprite untouched. A different fallback
    // alone therefore changes nothing, and a path that failed before is not tried again until
    // another one has been set.
    if (sprite->hasProperty(URL_PROPERTY) && sprite->getProperty(URL_PROPERTY).asText() == path)
        return;
    sprite->setProperty(URL_PROPERTY, path);
    showOn(*sprite, path, fallback);
}

// Null when the picture is missing from its atlas; an unindexed folder throws out of
// getTextureFile.
engine::RefPtr<engine::Scale9Sprite> TextureManager::createScale9Sprite(
    const std::string& path, const engine::Rect& capInsets) {
    auto file = getTextureFile(path);
    if (!file) return nullptr;
    auto texture = _graphics.textures().addImage(file->file);
    return engine::Scale9Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(texture, file->rect), capInsets);
}

// Picks the frame name a widget should load and the size of that picture, and registers the frame
// list of its page if that is not loaded yet, so the name can be resolved. If path is missing and
// fallback measures 40 x 30, the result is {fallback, 40 x 30}; if neither is found, it is the
// fallback with an empty size.
std::pair<std::string, engine::Size> TextureManager::frameFor(const std::string& path,
                                                              const std::string& fallback) {
    for (const std::string* candidate : {&path, &fallback}) {
        if (!_index.hasFolder(*candidate)) continue;
        auto entry = _index.find(*candidate);
        if (!entry) {
            framework::logger::info("获取的纹理资源不存在url:%s", *candidate);
            continue;
        }
        const std::string plist = frameListOf(*candidate, *entry);
        if (!_graphics.spriteFrames().isSpriteFramesWithFileLoaded(plist)) {
            _graphics.spriteFrames().addSpriteFramesWithFile(plist);
        }
        return {*candidate, entry->rect.size};
    }
    return {fallback, {}};
}

// The frame is looked up even for a null image, so the caller still gets the size and the frame
// list is loaded. Unlike in updateSprite, an unchanged path is loaded again; the property only
// records it.
engine::Size TextureManager::updateImageView(engine::ImageView* image, const std::string& path,
                                             const std::string& fallback) {
    auto [frame, size] = frameFor(path, fallback);
    if (image) {
        image->setProperty(URL_PROPERTY, path);
        image->loadTexture({frame, engine::ImageSourceType::Frame});
    }
    return size;
}

engine::RefPtr<engine::ImageView> TextureManager::createImageView(const std::string& path) {
    auto image = engine::ImageView::create();
    updateImageView(image.get(), path);
    return image;
}

// A missing picture does not give null here, as it does in createScale9Sprite; the view shows the
// default fallback of updateImageView.
engine::RefPtr<engine::ImageView> TextureManager::createScale9ImageView(
    const std::string& path, const engine::Rect& capInsets) {
    auto image = createImageView(path);
    image->setScale9Enabled(true);
    image->setCapInsets(capInsets);
    return image;
}

// frameFor runs only for a real button, so a null one loads no frame list.
void TextureManager::updateButtonNormal(engine::Button* button, const std::string& path,
                                        const std::string& fallback) {
    if (button)
        button->loadTextureNormal({frameFor(path, fallback).first, engine::ImageSourceType::Frame});
}

void TextureManager::updateButtonPressed(engine::Button* button, const std::string& path,
                                         const std::string& fallback) {
    if (button)
        button->loadTexturePressed(
            {frameFor(path, fallback).first, engine::ImageSourceType::Frame});
}

engine::RefPtr<engine::ImageView> TextureManager::createImageViewFile(const std::string& file) {
    auto image = engine::ImageView::create();
    updateImageViewFile(image.get(), file);
    return image;
}

// Takes a plain file, not an atlas path. The texture cache is asked for the same file to learn its
// size; a null image or a missing texture gives an empty size.
engine::Size TextureManager::updateImageViewFile(engine::ImageView* image,
                                                 const std::string& file) {
    if (!image) return {};
    image->loadTexture({file, engine::ImageSourceType::File});
    auto texture = _graphics.textures().addImage(file);
    return texture ? engine::Size(texture->width(), texture->height()) : engine::Size();
}

// The scale is set on the view itself and stays there for later pictures. Type 101 shows
// images/barrackIcon/101.png.
void TextureManager::onUpdateSoldierImg(engine::ImageView* image, int soldierType) {
    if (!image) return;
    image->setScale(0.8);
    updateImageView(image, "images/barrackIcon/" + std::to_string(soldierType) + ".png");
}

// A path without an atlas entry is dropped quietly, with no log line, unlike in getUITexture.
void TextureManager::decodeAhead(const std::string& path) {
    if (!_index.hasFolder(path)) return;
    if (auto entry = _index.find(path)) _graphics.textures().decodeAhead(pageFile(path, *entry));
}

// Requests the textures and calls allDone when the last has reported. The count is of list
// entries, so a file listed twice is awaited twice.
void TextureManager::loadTextures(const std::vector<std::string>& textures,
                                  const engine::TextureOptions& options,
                                  std::function<void()> allDone) {
    // With no request there would be no callback to bring the count to zero, so allDone runs at
    // once, before this method returns.
    if (textures.empty()) {
        allDone();
        return;
    }
    // Each callback holds its own copy of onLoaded, so the count must sit behind a shared pointer.
    // It starts at the full size before the first request, so an early callback cannot reach zero
    // too soon: with 3 textures it goes 3, 2, 1, 0.
    auto remaining = std::make_shared<std::size_t>(textures.size());
    auto onLoaded = [remaining, allDone = std::move(allDone)]() {
        if (--*remaining == 0) allDone();
    };
    for (const std::string& texture : textures) {
        _graphics.textures().addImageAsync(
            texture, engine::Callback::bind(_life.get(), onLoaded, "texture preload"), options);
    }
}

// Loads the textures, then registers the frame lists one per step and reports done with the last
// one. Either list may be empty; without frame lists, done follows the textures directly.
void TextureManager::preLoadImage(std::vector<std::string> textures,
                                  std::vector<std::string> plists, engine::Callback done) {
    loadTextures(textures, {}, [this, plists = std::move(plists), done = std::move(done)]() {
        if (plists.empty()) {
            done();
            return;
        }
        // The timers are all started now, so the delays must grow: three lists fall due after 1, 2
        // and 3 steps. The name and the last flag are captured by value because the loop is over
        // when the timers fire.
        for (std::size_t n = 1; n <= plists.size(); ++n) {
            bool last = n == plists.size();
            std::string plist = plists[n - 1];
            _timers.addOnce(static_cast<int64_t>(MODULE_PLIST_STEP_MS * n),
                            engine::Callback::bind(
                                _life.get(),
                                [this, plist, last, done]() {
                                    _graphics.spriteFrames().addSpriteFramesWithFile(plist);
                                    if (last) done();
                                },
                                "frame list preload"),
                            _life.get());
        }
    });
}

// The order here is the order of the requests. Repeated names are kept, and each counts as one
// load in loadTextures.
std::vector<std::string> TextureManager::startupTextures() {
    std::vector<std::string> files;
    auto pages = [&](std::initializer_list<const char*> folders) {
        for (const char* folder : folders) files.push_back(pageOf(folder) + file_type);
    };
    pages({"gui", "guiNew", "common", "roleInfo", "toolbar"});
    for (int i = 1; i <= 10; ++i) {
        char name[32];
        // The number is padded to two digits, running from 1_01 to 1_10.
        std::snprintf(name, sizeof name, "bg/scene/1_%02d%s", i, bg_type);
        files.push_back(name);
    }
    pages({"mainScene"});
    for (const char* bg : {"bg/dungeon/1/dungeon_bg1", "bg/dungeon/1/dungeon_bg2",
                           "bg/battle/101/bg", "bg/map/map_bg", "bg/map/map-alpha"}) {
        files.push_back(std::string(bg) + bg_type);
    }
    pages({"component", "titleIcon", "otherIcon", "dungeonIcon", "region", "itemIcon", "map",
           "otherIcon", "skillIcon", "soldierIcon", "titleIcon", "barrack2Icon", "barrackIcon",
           "productIcon", "headIcon", "titleIcon"});
    // The skeleton effects ship one page each, "skeleton.png" (docs/skeletons.md): an
    // effect once drawn on two compressed pages is asked for that page twice.
    for (const char* effect : {"xuli_blue", "qiang01_hit", "qiang01_atk", "gong01_hit", "gong01_atk",
                               "bu01_hit", "bu01_hit", "qi01_atk", "qi01_atk"}) {
        files.push_back(std::string("effect/spine/") + effect + "/skeleton.png");
    }
    return files;
}

// The position sets the moment: preLoadStartupImages registers the n-th list after n steps, so gui
// comes first and toolbar, the sixth, after six. A name that stands twice takes two steps.
std::vector<std::string> TextureManager::startupPlists() {
    std::vector<std::string> files;
    for (const char* folder :
         {"gui",         "guiNew",      "common",    "mainScene",   "roleInfo",  "toolbar",
          "component",   "titleIcon",   "otherIcon", "dungeonIcon", "region",    "itemIcon",
          "map",         "otherIcon",   "skillIcon", "soldierIcon", "titleIcon", "barrack2Icon",
          "barrackIcon", "productIcon", "titleIcon"}) {
        files.push_back(pageOf(folder) + ".plist");
    }
    return files;
}

void TextureManager::preLoadStartupImages() {
    engine::TextureOptions ahead;
    ahead.pixelsWhenDrawn = true;
    loadTextures(startupTextures(), ahead, [this]() {
        // Set when the textures are in but before the frame lists below are registered, so it does
        // not mean that those are ready.
        _preLoadComplete = true;
        std::vector<std::string> plists = startupPlists();
        for (std::size_t n = 1; n <= plists.size(); ++n) {
            std::string plist = plists[n - 1];
            _timers.addOnce(static_cast<int64_t>(STARTUP_PLIST_STEP_MS * n),
                            engine::Callback::bind(
                                _life.get(),
                                [this, plist]() {
                                    framework::logger::info("%s", plist);
                                    _graphics.spriteFrames().addSpriteFramesWithFile(plist);
                                },
                                "start-up frame list"),
                            _life.get());
        }
    });
}

}  // namespace game
