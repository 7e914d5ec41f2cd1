// A 120-character chat line (Chinese, Latin and two faces) laid out at the
// chat width of 440: on a fresh label, which measures every character, and
// again on the same label, whose size cache and widget pools are warm.
#include <benchmark/benchmark.h>

#include <string>

#include "component/rich/RichLabel.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphics.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

// Builds one message in chatLine() and passes it to RichLabel::setData in two timing loops, one
// creating a label each iteration and the other reusing a single label. Both loops hand
// getRealHeight() to DoNotOptimize so the layout's result counts as used. Each benchmark first
// makes its own Stage, which gives the graphics its resource paths and loads the two face images
// before timing starts.
struct Stage {
    Stage() {
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        graphics.setFileUtils(files);
        for (const char* face : {"ui/images/kit/tab_tip.png", "ui/images/kit/check_cross.png"}) graphics.textures().addImage(face);
    }
    // Members are built in this order and destroyed in reverse: graphics takes the director's main
    // queue, so director must stay above it, and files outlives the graphics that was pointed at
    // it.
    engine::Director director;
    engine::FileUtils files;
    engine::Graphics graphics{director.getMainQueue()};
};

Value chatLine() {
    auto text = [](const std::string& t, const char* color) { return Value::map({{"txt", t}, {"color", color}}); };
    return Value::list({text("[军团] ", "#ffd700"), text("Zhuge Liang: ", "#30c7ff"),
                        text("今晚八点攻打襄阳，各位主公请提前集结兵马，", "#ffffff"),
                        Value::map({{"img", "ui/images/kit/tab_tip.png"}}),
                        text("bring your best generals and siege engines, and ", "#ffffff"),
                        Value::map({{"img", "ui/images/kit/check_cross.png"}}),
                        text("不见不散！胜者有赏，败者罚酒三杯。", "#ff4e00"), text("ok see you all!!", "#ffffff")});
}

void BM_RichLabelFirstLayout(benchmark::State& state) {
    Stage stage;
    const Value line = chatLine();
    for (auto _ : state) {
        auto label = chat::RichLabel::create();
        label->setData(line, 440);
        benchmark::DoNotOptimize(label->getRealHeight());
    }
}
BENCHMARK(BM_RichLabelFirstLayout)->Unit(benchmark::kMicrosecond);

void BM_RichLabelRelayoutWarm(benchmark::State& state) {
    Stage stage;
    const Value line = chatLine();
    auto label = chat::RichLabel::create();
    // This layout is untimed, so even the loop's first pass measures a repeat.
    label->setData(line, 440);
    for (auto _ : state) {
        label->setData(line, 440);
        benchmark::DoNotOptimize(label->getRealHeight());
    }
}
BENCHMARK(BM_RichLabelRelayoutWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
