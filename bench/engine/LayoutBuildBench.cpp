// Building a 200-widget layout from the reader's warm cache (the goal is at
// most 1 ms a build, freeing the tree included), and compiling its text.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"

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

struct BenchFolder {
    BenchFolder() {
        path =
            std::filesystem::temp_directory_path() / ("layout-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "ui");
        std::ofstream(path / "ui" / "BenchPanel.ExportJson") << panelLayout();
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
        auto spec = engine::LayoutReader::compile(text, &why);
        benchmark::DoNotOptimize(spec.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LayoutCompile)->Unit(benchmark::kMicrosecond);

}  // namespace
