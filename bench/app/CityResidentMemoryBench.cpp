// The client's resident memory in the city: the gameclient program of this
// build logs in through the development server (run here, on loopback) and
// ends in the city; the figure is its largest resident set, as the kernel
// counts it when the program ends (what GNU time -v calls maximum resident
// set size).
//   BM_CityResidentMemory/headless: headless, ending 60 frames after the
//   city is entered. Goal: under 100 MB.
//   BM_CityResidentMemory/window: in a window, for 900 frames (the city is
//   entered well within them); needs a display (DISPLAY set, as under
//   xvfb-run) and is skipped without one. Goal: under 200 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "support/LoopbackSocket.h"
#include "support/devserver/DevGameServer.h"

extern char** environ;

namespace {

struct ClientRun {
    bool ended = false;
    int status = 0;
    double maxResidentMb = 0;
};

// Runs the client to its end (its output to /dev/null) while the server answers it.
ClientRun runClient(const std::vector<std::string>& options) {
    engine::Director director(engine::Clock::Mode::Real);
    testsupport::DevGameServer server(director);
    std::vector<std::string> args{GC_BINARY_DIR "/app/gameclient", "--admin-centre",
                                  server.adminCentre(), "--login", "bench"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ClientRun run;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    std::vector<pollfd> fds;
    rusage usage{};
    while (wait4(pid, &run.status, WNOHANG, &usage) == 0) {
        fds.clear();
        server.appendWaitSet(fds);
        testsupport::waitForSockets(fds, 10);
        director.stepFrame(director.getClock().sampleRealDelta());
    }
    run.ended = true;
    run.maxResidentMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

void BM_CityResidentMemory(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::vector<std::string> options = window ? std::vector<std::string>{"--frames", "900"}
                                                    : std::vector<std::string>{"--headless"};
    double largest = 0;
    for (auto _ : state) {
        const ClientRun run = runClient(options);
        if (!run.ended || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("the client did not reach the city and end cleanly");
            return;
        }
        largest = std::max(largest, run.maxResidentMb);
    }
    state.counters["max_rss_mb"] = largest;
}
BENCHMARK_CAPTURE(BM_CityResidentMemory, headless, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CityResidentMemory, window, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
