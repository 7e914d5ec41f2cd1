#pragma once
// The texture service: logical image paths "images/<folder>/<file>.png"
// resolve through the folder's atlas index to a page and a rectangle; sprites
// are cut from the pages; a path the index lacks shows the fallback image
// (the caller's, else "images/itemIcon/101.png"). Page textures and frame
// lists can be preloaded before a module opens, the frame lists one per
// timer step so no frame does all the work.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/manager/AtlasIndex.h"
#include "game/manager/TimerManager.h"

namespace game {

class TextureManager {
public:
    static constexpr const char* file_type = ".webp";
    static constexpr const char* bg_type = ".webp";
    static constexpr const char* FALLBACK_IMAGE = "images/itemIcon/101.png";
    // The node property under which a sprite or image widget of this service
    // keeps the path it was asked for.
    static constexpr const char* URL_PROPERTY = "url";
    // Steps between the frame lists of a module preload and of the start-up preload.
    static constexpr int MODULE_PLIST_STEP_MS = 30;
    static constexpr int STARTUP_PLIST_STEP_MS = 100;

    TextureManager(const engine::FileUtils& files, engine::Graphics& graphics,
                   TimerManager& timers);
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    struct UITexture {
        engine::RefPtr<engine::Texture> texture;
        engine::Rect rect;
    };
    struct TextureFile {
        std::string file;
        engine::Rect rect;
    };

    // The page texture (loaded now if needed) and the rectangle; null when the
    // folder has no index, or (logged) when its index lacks the path.
    std::optional<UITexture> getUITexture(const std::string& path);
    // The page file and rectangle / the page's frame list; null when the index
    // lacks the path. A folder without an index ends the operation (GameError).
    std::optional<TextureFile> getTextureFile(const std::string& path);
    std::optional<std::string> getUIPlist(const std::string& path);

    engine::RefPtr<engine::Sprite> createSprite(const std::string& path,
                                                const std::string& fallback = FALLBACK_IMAGE);
    // Nothing when the sprite already shows that path.
    void updateSprite(engine::Sprite* sprite, const std::string& path,
                      const std::string& fallback = FALLBACK_IMAGE);
    // No fallback: null when the index lacks the path.
    engine::RefPtr<engine::Scale9Sprite> createScale9Sprite(const std::string& path,
                                                            const engine::Rect& capInsets);

    // Image widgets and buttons show frames by logical path: the page's frame
    // list is added to the sprite-frame cache, then the frame named by the
    // path (or the fallback) is shown. The frame's size is returned.
    engine::Size updateImageView(engine::ImageView* image, const std::string& path,
                                 const std::string& fallback = FALLBACK_IMAGE);
    engine::RefPtr<engine::ImageView> createImageView(const std::string& path);
    engine::RefPtr<engine::ImageView> createScale9ImageView(const std::string& path,
                                                            const engine::Rect& capInsets);
    void updateButtonNormal(engine::Button* button, const std::string& path,
                            const std::string& fallback = FALLBACK_IMAGE);
    void updateButtonPressed(engine::Button* button, const std::string& path,
                             const std::string& fallback = FALLBACK_IMAGE);
    // Plain image files, not atlas frames; the size is the file's in pixels.
    engine::RefPtr<engine::ImageView> createImageViewFile(const std::string& file);
    engine::Size updateImageViewFile(engine::ImageView* image, const std::string& file);
    // Scale 0.8 and "images/barrackIcon/<type>.png"; nothing without a widget.
    void onUpdateSoldierImg(engine::ImageView* image, int soldierType);

    // Has the page of a logical path decoded on the texture thread, ahead of
    // its first draw; nothing for a path no index holds.
    void decodeAhead(const std::string& path);

    // Loads the textures asynchronously, then adds the frame lists, the n-th
    // 30 x n ms after the last texture reported, then calls `done`.
    void preLoadImage(std::vector<std::string> textures, std::vector<std::string> plists,
                      engine::Callback done);
    // The start-up preload of the common pages and backgrounds: 46 texture
    // requests, then preLoadComplete(), then 21 frame lists 100 ms apart.
    // Most of them serve screens opened much later or never: each file is
    // read and checked now, and its pixels are decoded again when first drawn.
    void preLoadStartupImages();
    bool preLoadComplete() const { return _preLoadComplete; }
    // The files the start-up preload requests, in order.
    static std::vector<std::string> startupTextures();
    static std::vector<std::string> startupPlists();

    // A reload after a patch: indexes are read again on next use.
    void clear() { _index.clear(); }
    AtlasIndex& atlasIndex() { return _index; }

private:
    struct Resolved {
        std::string path;
        AtlasEntry entry;
    };
    // The path, else the fallback, when either is in its index.
    std::optional<Resolved> resolveWithFallback(const std::string& path,
                                                const std::string& fallback);
    // The frame to show for the path: its own, else the fallback's, with its
    // page's frame list in the cache; the size is zero when neither resolves.
    std::pair<std::string, engine::Size> frameFor(const std::string& path,
                                                  const std::string& fallback);
    void showOn(engine::Sprite& sprite, const std::string& path, const std::string& fallback);
    void loadTextures(const std::vector<std::string>& textures,
                      const engine::TextureOptions& options, std::function<void()> allDone);

    engine::Graphics& _graphics;
    TimerManager& _timers;
    AtlasIndex _index;
    bool _preLoadComplete = false;
    engine::RefPtr<engine::Ref> _life;  // owner of the service's timers and completions
};

}  // namespace game
