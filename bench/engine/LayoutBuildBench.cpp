// Building a 200-widget layout from the reader's warm cache (the goal is at
// most 1 ms a build, freeing the tree included), compiling its text, and its
// first open: compiled and built, then drawn once on the accelerated renderer
// (run with SDL_VIDEODRIVER=offscreen where there is no display).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/engine/AcceleratedStage.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutCompiler.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace {

// A root, 19 rows of a layout with nine widgets, and nine more: 200 widgets
// of the kinds a panel is made of.
std::string panelLayout() {
    auto leaf = [](int row, int i) {
        std::string name = "\"name\": \"w" + std::to_string(row) + "_" + std::to_string(i) + "\", ";
        std::string pos =
            "\"position\": [" + std::to_string(i * 60) + ", 20], \"size\": [56, 40], ";
        switch (i % 3) {
            case 0:
                return "{\"type\": \"Button\", " + name + pos +
                       "\"props\": {\"normal\": {\"file\": \"ui/images/common/btn.png\"}, "
                       "\"pressed\": {\"file\": \"ui/images/common/btn_down.png\"}, \"scale9\": "
                       "true, "
                       "\"capInsets\": [8, 8, 16, 16], \"title\": \"确定\", \"titleFontSize\": "
                       "24}}";
            case 1:
                return "{\"type\": \"ImageView\", " + name + pos +
                       "\"props\": {\"image\": {\"frame\": \"icon_" + std::to_string(i) +
                       ".png\"}}}";
            default:
                return "{\"type\": \"Text\", " + name + pos +
                       "\"props\": {\"text\": \"等级 12\", \"fontSize\": 20, \"textColor\": [255, "
                       "230, 150], "
                       "\"outlineColor\": [0, 0, 0]}}";
        }
    };
    std::string children;
    for (int row = 0; row < 19; ++row) {
        std::string cells;
        for (int i = 0; i < 9; ++i) cells += (i ? ", " : "") + leaf(row, i);
        children += "{\"type\": \"Layout\", \"name\": \"row" + std::to_string(row) +
                    "\", \"position\": [0, " + std::to_string(row * 48) +
                    "], \"size\": [600, 44], \"props\": {\"backgroundColorType\": \"solid\", "
                    "\"backgroundColor\": [30, 30, 30]}, \"children\": [" +
                    cells + "]}, ";
    }
    for (int i = 0; i < 9; ++i) children += (i ? ", " : "") + leaf(99, i);
    return "{\"root\": {\"type\": \"Layout\", \"name\": \"root\", \"size\": [640, 960], "
           "\"children\": [" +
           children + "]}}";
}

std::size_t countWidgets(const engine::Node& n) {
    std::size_t count = 1;
    for (const auto& c : n.getChildren()) count += countWidgets(*c);
    return count;
}

// A flat image of one colour, as a PNG file.
void writeSolidPng(const std::filesystem::path& path, int side, std::uint8_t grey) {
    engine::Image image(side, side);
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = i % 4 == 3 ? 255 : grey;
    std::string why;
    engine::savePng(image, path.string(), &why);
}

struct BenchFolder {
    BenchFolder() {
        path =
            std::filesystem::temp_directory_path() / ("layout-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "ui" / "images" / "common");
        std::ofstream(path / "ui" / "BenchPanel.ExportJson") << panelLayout();
        writeSolidPng(path / "ui" / "images" / "common" / "btn.png", 32, 200);
        writeSolidPng(path / "ui" / "images" / "common" / "btn_down.png", 32, 120);
        files.setSearchPaths({path.string()});
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
    engine::FileUtils files;
};

void BM_LayoutBuildWarm(benchmark::State& state) {
    BenchFolder folder;
    engine::LayoutReader reader(folder.files);
    engine::RefPtr<engine::Widget> first = reader.widgetFromFile("ui/BenchPanel.ExportJson");
    if (!first || countWidgets(*first) != 200) {
        state.SkipWithError("the bench layout does not hold 200 widgets");
        return;
    }
    first = nullptr;
    for (auto _ : state) {
        engine::RefPtr<engine::Widget> root = reader.widgetFromFile("ui/BenchPanel.ExportJson");
        benchmark::DoNotOptimize(root.get());
        root = nullptr;
        engine::Graveyard::sweep();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_LayoutBuildWarm)->Unit(benchmark::kMicrosecond);

void BM_LayoutCompile(benchmark::State& state) {
    const std::string text = panelLayout();
    for (auto _ : state) {
        std::string why;
        auto spec = engine::compileLayout(text, &why);
        benchmark::DoNotOptimize(spec.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LayoutCompile)->Unit(benchmark::kMicrosecond);

// The panel's first open, as a screen opens it: a reader with nothing
// compiled reads the text and builds the 200 widgets, and the next frame
// draws them (texts rasterised at that first draw; the images already
// loaded: the buttons' two files and the icons' frames on one page).
// Goals: compile and build 0.7 ms; the first frame 4 ms, in fewer than 40
// draw calls for a panel of one page.
void BM_LayoutFirstOpenAndFirstFrame(benchmark::State& state) {
    benchsupport::AcceleratedStage stage(state);
    if (!stage) return;
    BenchFolder folder;
    stage.graphics.setFileUtils(folder.files);
    engine::Image page(256, 32);
    for (std::size_t i = 0; i < page.rgba.size(); ++i) page.rgba[i] = static_cast<std::uint8_t>(i);
    auto pageTexture = engine::Texture::create(page);
    for (int i = 0; i < 9; ++i)
        stage.graphics.spriteFrames().addSpriteFrame(
            engine::SpriteFrame::create(pageTexture, engine::Rect(i * 28, 0, 28, 28)),
            "icon_" + std::to_string(i) + ".png");
    double openMs = 0, frameMs = 0;
    double drawCalls = 0;
    int round = 0;
    for (auto _ : state) {
        auto scene = engine::Scene::create();
        const auto t0 = std::chrono::steady_clock::now();
        engine::LayoutReader reader(folder.files);
        engine::RefPtr<engine::Widget> panel = reader.widgetFromFile("ui/BenchPanel.ExportJson");
        const auto t1 = std::chrono::steady_clock::now();
        if (!panel) {
            state.SkipWithError("the bench layout did not load");
            return;
        }
        scene->addChild(panel);
        // Texts differ every round, so each first frame rasterises them afresh.
        for (const auto& row : panel->getChildren())
            for (const auto& cell : row->getChildren())
                if (auto* text = dynamic_cast<engine::Text*>(cell.get()))
                    text->setString("等级 " + std::to_string(round));
        const auto t2 = std::chrono::steady_clock::now();
        drawCalls = stage.frame(*scene).drawCalls;
        const auto t3 = std::chrono::steady_clock::now();
        openMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        frameMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        scene = nullptr;
        panel = nullptr;
        engine::Graveyard::sweep();
        ++round;
    }
    state.counters["open_ms"] = openMs / round;
    state.counters["first_frame_ms"] = frameMs / round;
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_LayoutFirstOpenAndFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
