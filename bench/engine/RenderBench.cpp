// The cost of drawing sprites: (a) the engine side alone, tree to vertex
// list, against a recording backend; (b) whole frames on the accelerated
// renderer through the engine and through a raw SDL loop drawing the same
// sprites; (c) the engine frame with every sprite on its own texture.
// Run with SDL_VIDEODRIVER=offscreen (llvmpipe) where there is no display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int SPRITES = 2000;
constexpr int PAGE = 256;
constexpr int CELL = 32;  // an 8 x 8 grid of frames on the page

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
    state.counters["draw_calls"] = static_cast<double>(renderer.vertexList().batchCount());
    state.counters["quads"] = renderer.vertexList().quadCount();
}
BENCHMARK(BM_TreeToVertexList)->Unit(benchmark::kMillisecond);

std::unique_ptr<SdlRenderBackend> accelerated(benchmark::State& state) {
    SdlBackendOptions options;
    options.accelerated = true;
    std::string why;
    auto backend = SdlRenderBackend::create(options, &why);
    if (!backend)
        state.SkipWithError(("no accelerated window: " + why).c_str());
    else
        state.SetLabel(backend->rendererName());
    return backend;
}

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

}  // namespace
