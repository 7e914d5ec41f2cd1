// The cost of drawing sprites: (a) the engine side alone, tree to vertex
// list, against a recording backend; (b) whole frames on the accelerated
// renderer through the engine and through a raw SDL loop drawing the same
// sprites, apart and alternated in one benchmark; (c) the engine frame with
// every sprite on its own texture. Then culling (a map of tiles mostly out
// of view), text (labels built, changed and drawn) and stencil clips (sprites
// under a mask beside the same unclipped; the guide overlay's moving hole).
// Run with SDL_VIDEODRIVER=offscreen (llvmpipe) where there is no display.
//
// BM_TreeToVertexList culls every quad against the window. Goal: at or under
// the pass from before culling. Its peer is this benchmark as built from the
// commit before culling came (07aadb5^, a Release build of its
// engine_bench), the two binaries run one after the other, in turns.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/engine/AcceleratedStage.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Graphics.h"
#include "engine/text/Label.h"

namespace {

using namespace engine;
using benchsupport::accelerated;
using benchsupport::AcceleratedStage;

constexpr int SPRITES = 2000;
constexpr int PAGE = 256;
constexpr int CELL = 32;  // an 8 x 8 grid of frames on the page

// Two workloads timed back to back in every iteration, so that both see the
// same machine load and their ratio means something on a busy host.
class PairedTimes {
public:
    template <class First, class Second>
    void run(First&& first, Second&& second) {
        auto t0 = std::chrono::steady_clock::now();
        first();
        auto t1 = std::chrono::steady_clock::now();
        second();
        auto t2 = std::chrono::steady_clock::now();
        _firstMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        _secondMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }

    // Mean milliseconds of each and the first's cost over the second's.
    void report(benchmark::State& state, const char* firstName, const char* secondName) const {
        double n = static_cast<double>(state.iterations());
        state.counters[firstName] = _firstMs / n;
        state.counters[secondName] = _secondMs / n;
        state.counters["ratio"] = _secondMs > 0 ? _firstMs / _secondMs : 0;
    }

private:
    double _firstMs = 0;
    double _secondMs = 0;
};

Image pageImage() {
    Image image(PAGE, PAGE);
    for (int y = 0; y < PAGE; ++y)
        for (int x = 0; x < PAGE; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>((x / CELL + y / CELL) * 16);
            p[3] = 255;
        }
    return image;
}

Rect cellRect(int i) { return Rect((i % 8) * CELL, ((i / 8) % 8) * CELL, CELL, CELL); }
Vec2 spot(int i) { return Vec2(16 + (i * 37) % 608, 16 + (i * 53) % 928); }

// A scene of SPRITES sprites; one page, or a texture each.
RefPtr<Scene> spriteScene(bool texturePerSprite) {
    auto scene = Scene::create();
    auto page = Texture::create(pageImage());
    for (int i = 0; i < SPRITES; ++i) {
        RefPtr<Sprite> s;
        if (texturePerSprite) {
            Image own(CELL, CELL);
            for (std::size_t k = 0; k < own.rgba.size(); ++k)
                own.rgba[k] = static_cast<std::uint8_t>(i + k);
            s = Sprite::createWithTexture(Texture::create(std::move(own)));
        } else {
            s = Sprite::createWithTexture(page, cellRect(i));
        }
        s->setPosition(spot(i));
        scene->addChild(s);
    }
    return scene;
}

void BM_TreeToVertexList(benchmark::State& state) {
    Director director;
    auto scene = spriteScene(false);
    RecordingBackend backend;
    Renderer renderer(backend);
    AffineTransform toWindow = designToWindowTransform(director);
    for (auto _ : state) {
        renderer.buildVertexList(*scene, toWindow);
        benchmark::DoNotOptimize(renderer.vertexList().vertices().data());
    }
    state.counters["draw_calls"] = renderer.vertexList().stats().drawCalls;
    state.counters["quads"] = renderer.vertexList().quadCount();
}
BENCHMARK(BM_TreeToVertexList)->Unit(benchmark::kMillisecond);

void engineFrames(benchmark::State& state, bool texturePerSprite) {
    Director director;
    auto backend = accelerated(state);
    if (!backend) return;
    director.setFrameSize(Size(backend->outputWidth(), backend->outputHeight()));
    auto scene = spriteScene(texturePerSprite);
    Renderer renderer(*backend);
    AffineTransform toWindow = designToWindowTransform(director);
    for (auto _ : state) renderer.render(*scene, toWindow);
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
}

void BM_FrameEngine(benchmark::State& state) { engineFrames(state, false); }
void BM_FrameEngineTexturePerSprite(benchmark::State& state) { engineFrames(state, true); }

// The same sprites straight through SDL: one copy call per sprite.
void BM_FrameRawSdl(benchmark::State& state) {
    auto backend = accelerated(state);  // keeps the video subsystem up for the raw window
    if (!backend) return;
    backend.reset();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, 640, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    Image page = pageImage();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PAGE, PAGE);
    SDL_UpdateTexture(texture, nullptr, page.rgba.data(), PAGE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as the engine samples by default
    std::vector<SDL_Rect> src, dst;
    for (int i = 0; i < SPRITES; ++i) {
        Rect r = cellRect(i);
        Vec2 p = spot(i);
        src.push_back({int(r.origin.x), int(r.origin.y), CELL, CELL});
        dst.push_back({int(p.x) - CELL / 2, 960 - int(p.y) - CELL / 2, CELL, CELL});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < SPRITES; ++i) SDL_RenderCopy(renderer, texture, &src[i], &dst[i]);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_FrameEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRawSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEngineTexturePerSprite)->Unit(benchmark::kMillisecond);

// ---- Culling, text and stencils on the accelerated renderer ----

// The engine frame and a raw SDL loop drawing the same sprites, alternated
// inside one benchmark so that drift cannot tilt the ratio.
void BM_FramePairedEngineAndRawSdl(benchmark::State& state) {
    Director director;
    auto backend = accelerated(state);
    if (!backend) return;
    director.setFrameSize(Size(backend->outputWidth(), backend->outputHeight()));
    auto scene = spriteScene(false);
    Renderer renderer(*backend);
    AffineTransform toWindow = designToWindowTransform(director);

    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, 640, 960, 0);
    SDL_Renderer* raw = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    Image page = pageImage();
    SDL_Texture* texture =
        SDL_CreateTexture(raw, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PAGE, PAGE);
    SDL_UpdateTexture(texture, nullptr, page.rgba.data(), PAGE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<SDL_Rect> src, dst;
    for (int i = 0; i < SPRITES; ++i) {
        Rect r = cellRect(i);
        Vec2 p = spot(i);
        src.push_back({int(r.origin.x), int(r.origin.y), CELL, CELL});
        dst.push_back({int(p.x) - CELL / 2, 960 - int(p.y) - CELL / 2, CELL, CELL});
    }
    PairedTimes times;
    for (auto _ : state) {
        times.run([&] { renderer.render(*scene, toWindow); },
                  [&] {
                      SDL_SetRenderDrawColor(raw, 0, 0, 0, 255);
                      SDL_RenderClear(raw);
                      for (int i = 0; i < SPRITES; ++i)
                          SDL_RenderCopy(raw, texture, &src[i], &dst[i]);
                      SDL_RenderPresent(raw);
                  });
    }
    times.report(state, "engine_ms", "raw_sdl_ms");
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(raw);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_FramePairedEngineAndRawSdl)->Unit(benchmark::kMillisecond);

// A window-sized design on a director matching the accelerated backend.
// (a) A 21 x 21 map of tiles (an atlas picture and two labels each) of which
// about 40 are in view: only those reach the backend.
void BM_TileMapCulled(benchmark::State& state) {
    AcceleratedStage stage(state);
    if (!stage) return;
    auto scene = Scene::create();
    auto map = Node::create();
    auto page = Texture::create(pageImage());
    constexpr int SIDE = 21, TILE_W = 128, TILE_H = 120;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            auto tile = Node::create();
            tile->setPosition(x * TILE_W + TILE_W / 2.0, y * TILE_H + TILE_H / 2.0);
            auto picture = Sprite::createWithTexture(page, Rect(0, 0, 120, 110));
            tile->addChild(picture);
            auto name = Label::create("Lv." + std::to_string((x * 7 + y) % 30), "", 20);
            name->setPositionY(30);
            tile->addChild(name);
            auto place = Label::create(std::to_string(x) + "," + std::to_string(y), "", 16);
            place->setPositionY(-30);
            tile->addChild(place);
            map->addChild(tile);
        }
    // The view shows 5 x 8 tiles from the middle of the map.
    map->setPosition(-8 * TILE_W, -7 * TILE_H);
    scene->addChild(map);
    stage.frame(*scene);  // glyphs onto their pages
    FrameStats stats;
    for (auto _ : state) stats = stage.frame(*scene);
    state.counters["tiles"] = SIDE * SIDE;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads_drawn"] = stats.quads;
    state.counters["culled"] = stats.culled;
}
BENCHMARK(BM_TileMapCulled)->Unit(benchmark::kMillisecond);

TextStyle benchStyle(int i) {
    TextStyle s;
    s.size = 18 + 4 * (i % 5);
    if (i % 5 == 3) s.outline = 2;
    if (i % 5 == 4) s.shadow = true;
    return s;
}

// (b) 100 texts of five styles built, each set four times, then drawn:
// renders per frame (one per label changed at most) and the frame's time.
void BM_TextsBuiltSetFourTimesAndDrawn(benchmark::State& state) {
    AcceleratedStage stage(state);
    if (!stage) return;
    TextRasterizer& text = stage.graphics.text();
    std::size_t rendersFirst = 0, renders = 0;
    int round = 0;
    for (auto _ : state) {
        auto scene = Scene::create();
        std::size_t before = text.renderCount();
        for (int i = 0; i < 100; ++i) {
            TextStyle s = benchStyle(i);
            auto label = Label::create("text", "", s.size);
            if (s.outline) label->enableOutline({0, 0, 0, 255}, s.outline);
            if (s.shadow) label->enableShadow();
            for (int k = 0; k < 4; ++k)
                label->setString("第" + std::to_string(round * 400 + i * 4 + k) + "号 label");
            label->setPosition(60 + (i % 5) * 120, 40 + (i / 5) * 45);
            scene->addChild(label);
        }
        stage.frame(*scene);
        (round == 0 ? rendersFirst : renders) += text.renderCount() - before;
        ++round;
    }
    state.counters["renders_first_frame"] = static_cast<double>(rendersFirst);
    state.counters["renders_per_frame_after"] =
        round > 1 ? static_cast<double>(renders) / (round - 1) : 0;
}
BENCHMARK(BM_TextsBuiltSetFourTimesAndDrawn)->Unit(benchmark::kMillisecond);

// 50 labels whose text changes every frame, plain or outlined.
void BM_FiftyChangingLabels(benchmark::State& state) {
    AcceleratedStage stage(state);
    if (!stage) return;
    bool outlined = state.range(0) != 0;
    auto scene = Scene::create();
    std::vector<RefPtr<Label>> labels;
    for (int i = 0; i < 50; ++i) {
        auto label = Label::create("0", "", 22);
        if (outlined) label->enableOutline({0, 0, 0, 255}, 2);
        label->setPosition(70 + (i % 5) * 120, 60 + (i / 5) * 80);
        scene->addChild(label);
        labels.push_back(label);
    }
    int tick = 0;
    FrameStats stats;
    for (auto _ : state) {
        ++tick;
        for (int i = 0; i < 50; ++i) labels[i]->setString(std::to_string(tick * 50 + i) + " 金币");
        stats = stage.frame(*scene);
    }
    state.SetLabel(outlined ? "outlined" : "plain");
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["glyph_pages"] =
        static_cast<double>(stage.graphics.text().glyphCache().pageCount());
}
BENCHMARK(BM_FiftyChangingLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 2,000 sprites inside a stencil and the same sprites unclipped, alternated
// inside one benchmark. Arg 0: an inverted round stencil (a 100-pixel hole),
// whose mask the CPU cuts the sprites to; 1: an upright rectangle (a panel's
// clip) a little inside the window, the backend's scissor. Goal for the
// rectangle: ratio <= 1.5.
void BM_StencilClipPairedWithUnclipped(benchmark::State& state) {
    AcceleratedStage stage(state);
    if (!stage) return;
    const bool round = state.range(0) == 0;
    auto clippedScene = Scene::create();
    auto stencil = DrawNode::create();
    if (round)
        stencil->drawDot({320, 480}, 50, Color4F(1, 1, 1, 1));
    else
        stencil->drawSolidRect({20, 40}, {620, 920}, Color4F(1, 1, 1, 1));
    auto clip = ClippingNode::create(stencil);
    clip->setInverted(round);
    clip->addChild(spriteScene(false));
    clippedScene->addChild(clip);
    auto plainScene = spriteScene(false);
    PairedTimes times;
    FrameStats clippedStats;
    for (auto _ : state) {
        times.run([&] { clippedStats = stage.frame(*clippedScene); },
                  [&] { stage.frame(*plainScene); });
    }
    times.report(state, "clipped_ms", "unclipped_ms");
    state.SetLabel(std::string(stage.backend->rendererName()) +
                   (round ? ", inverted round hole" : ", upright rectangle"));
    state.counters["clipped_draw_calls"] = clippedStats.drawCalls;
    state.counters["clipped_vertices"] = clippedStats.vertices;
    state.counters["unclipped_vertices"] = stage.frame(*plainScene).vertices;
    state.counters["mask_builds"] = clip->maskBuilds();
}
BENCHMARK(BM_StencilClipPairedWithUnclipped)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// (c) The guide overlay: a 5000 x 5000 dimming layer inside an inverted
// clipping node whose stencil (the hole) moves at 540 points a second.
// Arg 0: whole-pixel steps (the mask is reused); 1: the mask rebuilt every
// frame (a sub-pixel offset each frame).
void BM_GuideOverlayStencilMoving(benchmark::State& state) {
    AcceleratedStage stage(state);
    if (!stage) return;
    bool rebuild = state.range(0) != 0;
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({40, 90, 160, 255}));  // the screen under the overlay
    auto group = Node::create();
    auto hole = DrawNode::create();
    hole->drawDot({0, 0}, 120, Color4F(1, 1, 1, 1));
    auto clip = ClippingNode::create(hole);
    clip->setInverted(true);
    auto dim = LayerColor::create({0, 0, 0, 160}, 5000, 5000);
    dim->setPosition(-2500, -2500);
    clip->addChild(dim);
    group->addChild(clip);
    scene->addChild(group);
    double x = 100;
    int frames = 0;
    const double step = 540.0 / 60;
    for (auto _ : state) {
        x += step;
        if (x > 540) x = 100;
        ++frames;
        hole->setPosition(x + (rebuild ? 0.37 * (frames % 2) : 0), 480);
        stage.frame(*scene);
    }
    state.SetLabel(rebuild ? "mask rebuilt each frame" : "mask reused while it moves");
    state.counters["mask_builds_per_frame"] = frames ? double(clip->maskBuilds()) / frames : 0;
    state.counters["draw_calls"] = stage.renderer->lastFrameStats().drawCalls;
}
BENCHMARK(BM_GuideOverlayStencilMoving)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
