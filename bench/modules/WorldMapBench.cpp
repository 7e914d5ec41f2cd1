// The world map layer on the UI kit's stage with the stand-in map panel.
//   BM_WorldMapDragFrame: one frame of a one-finger drag over a full screen
//   of tiles (21 x 21 records with their nodes, about 60 in view), without
//   drawing. Goal: 2 ms. Peer: BM_WorldMapDragFrameBare, the same drag over
//   a map with no tiles.
//   BM_WorldMapTakeList: a 7 x 7 tile list whose every record changed taken
//   into the layer, its 49 nodes created; every third tile a resource point
//   below level 30. Goal: 1 ms. Peers: BM_WorldMapTakeUnchangedList, the same
//   list again (nothing redrawn), and BM_WorldMapTakeListWithEffects, every
//   resource point at level 30 or more, so each plays its level effect.
//   BM_WorldMapTakeListAmongMarchLines: the same 7 x 7 list taken while 0
//   or 800 marches' lines are on the floor, some of them leading into the
//   list: the map's own up to its cap on task teams, the rest made raw on
//   the floor as the map makes each (counter lines); the second argument 0
//   takes the same list again, so only the frames run (the lines' dots move
//   in each). Goal: 0.5 ms with 800 lines beyond its frames (the changed
//   list less the unchanged one). Peer: the case of 0 lines.
//   BM_WorldMapScroll: 2,000 tiles of scrolling in a straight line, there
//   and back, a 9 x 9 list at each request; the counters give the most live
//   tile nodes and records, bounded by the 21 x 21 square kept.
//   BM_WorldMapMarchLines: 50, 200 or 800 march lines made on a floor of
//   21 x 21 tiles as the map makes each (its target picture, the floor's
//   view, its times), but raw, past the cap on task teams; drawn (the
//   vertex pass) and dropped, nodes freed, each timed. Goals: making 800
//   <= 20 ms, dropping 800 <= 5 ms, both linear in the count. Peer:
//   linear_drop_ms, the same lines' nodes found and erased one by one in a
//   copy of the floor's child list, as a sibling list searched for each
//   removal costs.
//   BM_WorldMapMarchLinesFrameByFrame: BM_WorldMapMarchLines's lines made
//   one a scheduler pass, as marches the server reports one by one are, so
//   each line's seconds run on a timer of its own; dropped, nodes freed,
//   timed. Goal: dropping linear in the count, as in one frame. Peer:
//   BM_WorldMapMarchLines, the same lines made in one frame.
//   BM_WorldMapHostileMarchesArrival: a task-team list of 500 marches from
//   corner to corner of the map and 500 from far outside it taken by the
//   layer, with the frame after it: 800 lines across the map, the map's own
//   up to its cap on task teams and the rest made raw as the map makes each
//   (the previous list's lines go first). Goal: 16 ms. Peer:
//   BM_WorldMapTakeList.
//   BM_WorldMapDragFrameWithHostileMarches: BM_WorldMapDragFrame with those
//   800 lines drawn, the raw ones following the view as the map's own do;
//   the counters give the lines and dots kept. Goal: 2 ms. Peer:
//   BM_WorldMapDragFrame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TimelineCache.h"
#include "engine/render/Renderer.h"
#include "modules/map/MapDef.h"

#include "modules/WorldMapFixture.h"

namespace {

using engine::Value;
using modulestest::Vec2;
using Lines = std::vector<engine::RefPtr<component::UIDottedLine>>;

struct WorldStage : modulestest::WorldMapFixture {
    using WorldMapFixture::map;
    using WorldMapFixture::services;
    using WorldMapFixture::stage;
    void TestBody() override {}
    void open(int x, int y) {
        panel.role->cityTile = {x, y};
        makeMap();
    }
    void takeAll(const Value& list) {
        map->loadAdornment(list);
        while (map->isLoading()) stage.director.stepFrame(0.001);
        // One long frame runs every staggered creation, one a millisecond.
        stage.director.stepFrame(static_cast<double>(list.size() + 10) / 1000);
    }
    void frame() { stage.director.stepFrame(1.0 / 60); }
    // As the client keeps one: the lines' effects are parsed once.
    engine::TimelineCache timelines;
};

// Every record of the square with a level that differs from the previous call's;
// the resource points from `fromLevel` up.
Value resourceSquare(int cx, int cy, int r, int level, int fromLevel = 1) {
    Value list = Value::list();
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y)
            list.push((x + y) % 3 == 0
                          ? modulestest::resource(x, y, 1 + (x + y) % 5, fromLevel + level % 20, 1)
                          : modulestest::tile(x, y));
    if (level % 2) list.push(modulestest::city(cx, cy, "甲", level));
    return list;
}

// 500 marches across the whole map and 500 from x = 200,000, ids from `firstId`.
Value hostileMarches(int64_t firstId) {
    Value list = Value::list();
    for (int64_t i = 0; i < 1000; ++i) {
        const bool across = i % 2 == 0;
        list.push(Value::map({{"id", firstId + i},
                              {"type", 1},
                              {"startx", across ? 0 : 200'000},
                              {"starty", 0},
                              {"x", 599},
                              {"y", 599},
                              {"alreadyTime", 10},
                              {"totalTime", 3600}}));
    }
    return list;
}

constexpr int HOSTILE_LINES = 800;

// Defined with the march lines' benchmark below.
struct Route {
    int sx, sy, tx, ty;
};
Route routeOf(int i);
Route acrossTheMap(int) { return {0, 0, 599, 599}; }
Lines drawLines(WorldStage& world, int count, int first = 0, Route (*route)(int) = routeOf);

// Every dot of the map's lines and of `others`.
std::size_t dotsOf(const game::WorldMap& map, const Lines& others) {
    std::size_t dots = 0;
    for (const auto& [key, line] : map.getLines()) dots += line->getDots().size();
    for (const auto& line : others) dots += line->getDots().size();
    return dots;
}

// The hostile list taken by the map, and the lines beyond its cap made raw.
Lines takeHostileMarches(WorldStage& world, int64_t firstId) {
    world.map->updateTaskInfos(hostileMarches(firstId));
    const int own = static_cast<int>(world.map->getLines().size());
    return drawLines(world, HOSTILE_LINES - own, own, acrossTheMap);
}

void BM_WorldMapHostileMarchesArrival(benchmark::State& state) {
    WorldStage world;
    world.open(300, 300);
    world.takeAll(resourceSquare(300, 300, 10, 12));
    int64_t firstId = 1;
    Lines others;
    for (auto _ : state) {
        for (auto& line : others) line->finalize();
        others = takeHostileMarches(world, firstId);
        world.frame();
        firstId += 1000;  // a new list: every line is drawn again
    }
    state.counters["lines"] = static_cast<double>(world.map->getLines().size() + others.size());
    state.counters["dots"] = static_cast<double>(dotsOf(*world.map, others));
    for (auto& line : others) line->finalize();
}
BENCHMARK(BM_WorldMapHostileMarchesArrival)->Unit(benchmark::kMillisecond);

void dragFrames(benchmark::State& state, bool withTiles, bool withMarches = false) {
    auto world = std::make_unique<WorldStage>();
    world->open(300, 300);
    if (withTiles) world->takeAll(resourceSquare(300, 300, 10, 12));
    Lines others;
    if (withMarches) {
        others = takeHostileMarches(*world, 1);
        state.counters["lines"] =
            static_cast<double>(world->map->getLines().size() + others.size());
    }
    state.counters["nodes"] = static_cast<double>(world->map->getTileNodeCount());
    engine::TouchDispatcher& touches = world->stage.director.getTouchDispatcher();
    touches.queueTouches(engine::TouchPhase::Began, {engine::TouchPoint{0, {320, 480}}});
    world->frame();
    double x = 320, step = 6;
    for (auto _ : state) {
        x += step;
        if (x > 600 || x < 40) step = -step;
        touches.queueTouches(engine::TouchPhase::Moved, {engine::TouchPoint{0, {x, 480}}});
        world->frame();
        // As the map moves its own lines' views with the floor.
        for (auto& line : others) line->setView(world->map->lineView());
    }
    touches.queueTouches(engine::TouchPhase::Ended, {engine::TouchPoint{0, {x, 480}}});
    world->frame();
    if (withMarches) state.counters["dots"] = static_cast<double>(dotsOf(*world->map, others));
    for (auto& line : others) line->finalize();
}

void BM_WorldMapDragFrameWithHostileMarches(benchmark::State& state) {
    dragFrames(state, true, true);
}
BENCHMARK(BM_WorldMapDragFrameWithHostileMarches)->Unit(benchmark::kMicrosecond);

void BM_WorldMapDragFrame(benchmark::State& state) { dragFrames(state, true); }
BENCHMARK(BM_WorldMapDragFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldMapDragFrameBare(benchmark::State& state) { dragFrames(state, false); }
BENCHMARK(BM_WorldMapDragFrameBare)->Unit(benchmark::kMicrosecond);

void takeLists(benchmark::State& state, int fromLevel) {
    WorldStage world;
    world.open(300, 300);
    int level = 1;
    world.takeAll(resourceSquare(300, 300, 3, level, fromLevel));
    for (auto _ : state) world.takeAll(resourceSquare(300, 300, 3, ++level, fromLevel));
    state.counters["nodes"] = static_cast<double>(world.map->getTileNodeCount());
}

void BM_WorldMapTakeList(benchmark::State& state) { takeLists(state, 1); }
BENCHMARK(BM_WorldMapTakeList)->Unit(benchmark::kMicrosecond);

void BM_WorldMapTakeListWithEffects(benchmark::State& state) { takeLists(state, 30); }
BENCHMARK(BM_WorldMapTakeListWithEffects)->Unit(benchmark::kMicrosecond);

void BM_WorldMapTakeUnchangedList(benchmark::State& state) {
    WorldStage world;
    world.open(300, 300);
    const Value list = resourceSquare(300, 300, 3, 1);
    world.takeAll(list);
    for (auto _ : state) world.takeAll(list);
    state.counters["nodes"] = static_cast<double>(world.map->getTileNodeCount());
}
BENCHMARK(BM_WorldMapTakeUnchangedList)->Unit(benchmark::kMicrosecond);

// Defined with the march lines' benchmark below.
Value marches(int count);

void BM_WorldMapTakeListAmongMarchLines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WorldStage world;
    world.open(300, 300);
    int level = 1;
    world.takeAll(resourceSquare(300, 300, 3, level));
    world.map->updateTaskInfos(marches(count));
    const int own = static_cast<int>(world.map->getLines().size());
    auto others = drawLines(world, count - own, own);
    const bool changed = state.range(1) != 0;
    for (auto _ : state) world.takeAll(resourceSquare(300, 300, 3, changed ? ++level : level));
    state.counters["lines"] = static_cast<double>(own + static_cast<int>(others.size()));
    for (auto& line : others) line->finalize();
}
BENCHMARK(BM_WorldMapTakeListAmongMarchLines)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({800, 1})
    ->Args({800, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_WorldMapScroll(benchmark::State& state) {
    std::size_t mostNodes = 0, mostRecords = 0;
    for (auto _ : state) {
        WorldStage world;
        world.open(50, 300);
        engine::TouchDispatcher& touches = world.stage.director.getTouchDispatcher();
        for (int leg = 0; leg < 4; ++leg) {
            const double way = leg % 2 == 0 ? 1 : -1;
            for (int step = 0; step < 250; ++step) {
                // Two tiles along x a drag: the centre moves by (270, 135) points.
                const Vec2 from{320 + way * 135, 480 + way * 67.5};
                touches.queueTouches(engine::TouchPhase::Began, {engine::TouchPoint{0, from}});
                world.frame();
                touches.queueTouches(engine::TouchPhase::Moved,
                                     {engine::TouchPoint{0, from - Vec2(270, 135) * way}});
                world.frame();
                touches.queueTouches(engine::TouchPhase::Ended,
                                     {engine::TouchPoint{0, from - Vec2(270, 135) * way}});
                world.frame();
                const auto asked = world.map->getReqTilePos();
                world.takeAll(modulestest::square(asked.x, asked.y, 4));
                mostNodes = std::max(mostNodes, world.map->getTileNodeCount());
                mostRecords = std::max(mostRecords, world.map->getTileRecordCount());
            }
        }
    }
    state.counters["mostNodes"] = static_cast<double>(mostNodes);
    state.counters["mostRecords"] = static_cast<double>(mostRecords);
}
BENCHMARK(BM_WorldMapScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

// The i-th march's route, from around the city to a tile three to six tiles
// away: each line a dozen dots or more.
Route routeOf(int i) {
    const int sx = 300 + i % 7 - 3, sy = 300 + i / 7 % 7 - 3;
    return {sx, sy, sx + 3 + i % 4, sy - 3 - i % 3};
}

Value marches(int count) {
    Value teams = Value::list();
    for (int i = 0; i < count; ++i) {
        const Route r = routeOf(i);
        teams.push(Value::map({{"id", int64_t{i + 1}},
                               {"type", int64_t{1}},
                               {"x", int64_t{r.tx}},
                               {"y", int64_t{r.ty}},
                               {"startx", int64_t{r.sx}},
                               {"starty", int64_t{r.sy}},
                               {"alreadyTime", int64_t{10}},
                               {"totalTime", int64_t{600}}}));
    }
    return teams;
}

double secondsOf(const std::function<void()>& work) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The lines of `count` marches' routes from the `first`-th, each made as the map makes an attack's.
Lines drawLines(WorldStage& world, int count, int first, Route (*route)(int)) {
    Lines lines;
    lines.reserve(static_cast<std::size_t>(std::max(0, count)));
    const engine::Rect view = world.map->lineView();
    for (int i = first; i < first + count; ++i) {
        const Route r = route(i);
        auto target = world.services.textures.createSprite("images/map/bg_Selected.png");
        auto line = component::UIDottedLine::create(
            world.services, world.map->lineClock(), game::MapDef::worldTileToScreen(r.sx, r.sy),
            game::MapDef::worldTileToScreen(r.tx, r.ty), world.map->getFloor(), target, view);
        line->setMoveData(10, 600);
        lines.push_back(line);
    }
    return lines;
}

void BM_WorldMapMarchLines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WorldStage world;
    world.open(300, 300);
    world.takeAll(resourceSquare(300, 300, 10, 12));
    engine::Renderer& renderer = world.stage.host->renderer();
    const engine::AffineTransform toWindow = engine::designToWindowTransform(world.stage.director);
    double made = 0, drawn = 0, dropped = 0, linear = 0;
    std::size_t lineNodes = 0;
    for (auto _ : state) {
        Lines lines;
        made += secondsOf([&] { lines = drawLines(world, count); });
        drawn += secondsOf([&] { renderer.buildVertexList(*world.stage.scene, toWindow); });
        // The nodes the drop takes away, in a copy of the floor's list.
        const auto& children = world.map->getFloor()->getChildren();
        std::vector<engine::RefPtr<engine::Node>> siblings(children.begin(), children.end());
        std::vector<engine::Node*> leaving;
        for (const auto& c : siblings)
            if (c->getLocalZOrder() == component::UIDottedLine::LINE_Z_ORDER)
                leaving.push_back(c.get());
        lineNodes = leaving.size();
        linear += secondsOf([&] {
            for (engine::Node* n : leaving)
                siblings.erase(std::find(siblings.begin(), siblings.end(), n));
        });
        siblings.clear();
        const double drop = secondsOf([&] {
            for (auto& line : lines) line->finalize();
            lines.clear();
            engine::Graveyard::sweep();  // the frame's graveyard phase frees what left
        });
        dropped += drop;
        state.SetIterationTime(drop);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["make_ms"] = made / n * 1e3;
    state.counters["draw_ms"] = drawn / n * 1e3;
    state.counters["drop_ms"] = dropped / n * 1e3;
    state.counters["linear_drop_ms"] = linear / n * 1e3;
    state.counters["line_nodes"] = static_cast<double>(lineNodes);
    state.counters["floor_nodes"] = static_cast<double>(world.map->getFloor()->getChildrenCount());
    state.SetComplexityN(count);
}
// 50, 200 and 800 lines, each drop timed by hand and fitted to a linear cost.
void marchLineCounts(benchmark::internal::Benchmark* b) {
    b->Arg(50)
        ->Arg(200)
        ->Arg(800)
        ->UseManualTime()
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_WorldMapMarchLines)->Apply(marchLineCounts);

void BM_WorldMapMarchLinesFrameByFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WorldStage world;
    world.open(300, 300);
    world.takeAll(resourceSquare(300, 300, 10, 12));
    engine::Scheduler& scheduler = world.stage.director.getScheduler();
    double dropped = 0;
    std::size_t timers = 0;
    for (auto _ : state) {
        Lines lines;
        for (int i = 0; i < count; ++i) {
            Lines one = drawLines(world, 1, i);
            lines.push_back(one.front());
            scheduler.update(0, 1);  // the pass after the frame that made it
        }
        timers = world.map->lineClock().groupCount();
        const double drop = secondsOf([&] {
            for (auto& line : lines) line->finalize();
            lines.clear();
            engine::Graveyard::sweep();
        });
        dropped += drop;
        state.SetIterationTime(drop);
    }
    state.counters["drop_ms"] = dropped / static_cast<double>(state.iterations()) * 1e3;
    state.counters["line_timers"] = static_cast<double>(timers);
    state.SetComplexityN(count);
}
BENCHMARK(BM_WorldMapMarchLinesFrameByFrame)->Apply(marchLineCounts);

}  // namespace
