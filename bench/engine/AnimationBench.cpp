// One frame of animation updates: 1,000 live particles of one gravity
// emitter and 100 skeleton instances playing looped animations (scheduler
// phase only; drawing is measured by the render benchmarks). Goal: at most
// 2 ms of CPU per frame.
//
// Making a shipped timeline effect (the level-up glow) whose file was parsed
// before, beside its first making after the cache was cleared, alternated
// inside one benchmark. Goal: a cached making <= 10 us.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/TimelineCache.h"
#include "engine/anim/TimelineReader.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "support/TestPaths.h"

namespace {

using namespace engine;

void BM_FrameWith1000ParticlesAnd100Skeletons(benchmark::State& state) {
    Director director;
    auto scene = Scene::create();
    director.runWithScene(scene);
    FileUtils files;
    files.setSearchPaths({testsupport::sourceDir() + "/tests/data/anim"});
    SkeletonCache skeletons(files);

    auto particles = ParticleSystem::createWithTotalParticles(1000);
    particles->setLife(2);
    particles->setEmissionRate(600);
    particles->setAngleVar(180);
    particles->setSpeed(100);
    particles->setSpeedVar(30);
    particles->setGravity({0, -40});
    particles->setRadialAccel(10);
    particles->setTangentialAccel(5);
    particles->setStartSize(12);
    particles->setEndSize(2);
    particles->setEndSpin(90);
    scene->addChild(particles);

    std::vector<RefPtr<SkeletonAnimation>> instances;
    for (int i = 0; i < 100; ++i) {
        auto s = skeletons.createSkeleton("effect/spine/test_hero/skeleton.json",
                                          "effect/spine/test_hero/skeleton.atlas");
        if (!s) {
            state.SkipWithError("skeleton test resource missing");
            return;
        }
        s->setAnimation(0, i % 2 ? "wait" : "attack", true);
        scene->addChild(s);
        instances.push_back(s);
    }
    for (int i = 0; i < 240; ++i) director.stepFrame(1.0 / 60.0);  // fill up to the particle count
    if (particles->getParticleCount() < 990) state.SkipWithError("particles did not fill up");

    for (auto _ : state) director.stepFrame(1.0 / 60.0);
    state.counters["particles"] = particles->getParticleCount();
    state.counters["skeletons"] = static_cast<double>(instances.size());
}
BENCHMARK(BM_FrameWith1000ParticlesAnd100Skeletons)->Unit(benchmark::kMicrosecond);

void BM_TimelineEffectCachedCreation(benchmark::State& state) {
    Director director;
    Graphics graphics{director.getMainQueue()};
    FileUtils files;
    files.setSearchPaths(
        {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    graphics.setFileUtils(files);
    TimelineCache cache;
    TimelineReader reader(files);
    const std::string path = TimelineReader::pathOf("rgb-grade-promotion");
    auto timed = [&] {
        auto t0 = std::chrono::steady_clock::now();
        RefPtr<TimelineEffect> effect = reader.readNodeGraphFromFile(path);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return effect ? seconds : -1.0;
    };
    if (timed() < 0) {
        state.SkipWithError("the shipped effect did not load");
        return;
    }
    double first = 0, cached = 0;
    for (auto _ : state) {
        cache.clear();
        first += timed();
        const double again = timed();
        cached += again;
        state.SetIterationTime(again);
    }
    state.counters["first_us"] = first / double(state.iterations()) * 1e6;
    state.counters["ratio"] = cached / first;
}
BENCHMARK(BM_TimelineEffectCachedCreation)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
