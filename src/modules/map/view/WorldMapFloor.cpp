/*
 * Keeps a fixed block of ground sprites under the visible part of the world map by moving them in
 * whole-cell steps. Scale and position work together: setMapScale resizes the sprites, while
 * setMapPosition spaces them by the stored scale, so a new scale needs a new setMapPosition call
 * before the cells meet again.
 */
#include "modules/map/view/WorldMapFloor.h"

#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/text/Graphics.h"
#include "game/const/GlobalConfig.h"

namespace game {

engine::RefPtr<WorldMapFloor> WorldMapFloor::create(const MapRes::FloorRes& res) {
    auto floor = engine::RefPtr<WorldMapFloor>(new WorldMapFloor(res));
    floor->setMapScale(GlobalConfig::worldMapScale);
    return floor;
}

WorldMapFloor::WorldMapFloor(const MapRes::FloorRes& res) : UIMapNodeExtend("WorldMapFloor") {
    engine::TextureCache* cache = nullptr;
    engine::PixelFormat previous = engine::PixelFormat::RGBA8888;
    if (engine::Graphics* graphics = engine::Graphics::current()) {
        cache = &graphics->textures();
        // The pixel format is a default of the whole cache, so it is saved here, changed just for
        // these pictures and put back after the loop; otherwise later textures would load at 16
        // bits too.
        previous = cache->defaultPixelFormat();
        cache->setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    }
    for (int i = 0; i < CELLS; ++i) {
        _bgImg[i] = engine::Sprite::create(res.bg);
        _bgAlphaImg[i] = engine::Sprite::create(res.bg2);
    }
    if (cache) cache->setDefaultPixelFormat(previous);
    // The grid draws above the floor: the floor sprites are added first.
    for (auto* sprites : {&_bgImg, &_bgAlphaImg}) {
        for (auto& sprite : *sprites) {
            sprite->setAnchorPoint({0, 0});
            addChild(sprite);
        }
    }
}

void WorldMapFloor::setMapScale(double s) {
    _mapScale = s;
    for (auto* sprites : {&_bgImg, &_bgAlphaImg})
        for (auto& sprite : *sprites) sprite->setScale(s);
}

void WorldMapFloor::setAlphaFloorVisible(bool visible) {
    for (auto& sprite : _bgAlphaImg) sprite->setVisible(visible);
}

void WorldMapFloor::setMapPosition(const engine::Vec2& position) {
    const double s = _mapScale > 0 ? _mapScale : 1;
    const double w = MapDef::floorWidth * s, h = MapDef::floorHeight * s;
    const engine::Vec2 bottomLeft = -position;
    // Rounding down also holds for negative corners: with w = 1000, a corner at x = 2500 lies in
    // column 2 and one at -100 in column -1.
    const double column = std::floor(bottomLeft.x / w), row = std::floor(bottomLeft.y / h);
    _blockOrigin = {column * w - MapDef::changeX * GlobalConfig::worldMapScale,
                    row * h - MapDef::changeY * GlobalConfig::worldMapScale};
    for (int i = 0; i < CELLS; ++i) {
        // Index 5 gives column 1, row 1.
        const engine::Vec2 at = _blockOrigin + engine::Vec2((i / ROWS) * w, (i % ROWS) * h);
        _bgImg[i]->setPosition(at);
        _bgAlphaImg[i]->setPosition(at);
    }
}

}  // namespace game
