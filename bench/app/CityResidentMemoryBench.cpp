// The client's resident memory in the city: the gameclient program of this
// build logs in through the development server (run here, on loopback) and
// ends in the city; the figure is its largest resident set, as the kernel
// counts it when the program ends (what GNU time -v calls maximum resident
// set size); and the processor time its main thread took from its start
// until a second after the city opened (counter main_thread_cpu_s; the
// waits the game itself sets are not in it).
//   BM_CityResidentMemory/headless: headless, ending 60 frames after the
//   city is entered. Goal: under 100 MB.
//   BM_CityResidentMemory/window: in a window, for 900 frames (the city is
//   entered well within them); needs a display (DISPLAY set, as under
//   xvfb-run) and is skipped without one. Goal: at most 180 MB, and at most
//   0.5 s of main-thread work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Director.h"
#include "support/LoopbackSocket.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "support/devserver/DevGameServer.h"

extern char** environ;

namespace {

struct ClientRun {
    bool ended = false;
    int status = 0;
    double maxResidentMb = 0;
    // The client's main thread on a processor until a second after the city
    // opened (its log says so): the way there and the city's first frames.
    double cityMainThreadSeconds = 0;
};

// The line the client logs when the city's module opens for the player.
constexpr std::string_view CITY_OPENED = "--模块已打开:MainSceneModule---";

// The processor time of a process's main thread so far (the kernel's
// schedstat, in nanoseconds); null once the process is gone.
std::optional<double> mainThreadSeconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                            "/schedstat");
    double nanoseconds = 0;
    if (!(schedstat >> nanoseconds)) return std::nullopt;
    return nanoseconds * 1e-9;
}

// Whether the log has said so yet; reads on from where it stopped.
bool logSays(std::ifstream& log, std::string& tail, std::string_view line) {
    log.clear();
    char buffer[4096];
    while (log.read(buffer, sizeof buffer) || log.gcount() > 0) {
        tail.append(buffer, static_cast<std::size_t>(log.gcount()));
        if (tail.find(line) != std::string::npos) return true;
        if (tail.size() > line.size()) tail.erase(0, tail.size() - line.size());
    }
    return false;
}

// Runs the client to its end (its log to a file, read here) while the server answers it.
ClientRun runClient(const std::vector<std::string>& options) {
    testsupport::TempFolder folder;
    const std::string logFile = folder.file("client.log");
    engine::Director director(engine::Clock::Mode::Real);
    testsupport::DevGameServer server(director);
    std::vector<std::string> args{testsupport::binaryDir() + "/app/gameclient", "--admin-centre",
                                  server.adminCentre(), "--login", "bench"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ClientRun run;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    std::vector<pollfd> fds;
    rusage usage{};
    std::ifstream log(logFile, std::ios::binary);
    std::string tail;
    std::optional<std::chrono::steady_clock::time_point> cityOpened;
    bool cityTimed = false;
    while (wait4(pid, &run.status, WNOHANG, &usage) == 0) {
        if (!cityOpened && logSays(log, tail, CITY_OPENED)) cityOpened = std::chrono::steady_clock::now();
        if (cityOpened && !cityTimed &&
            std::chrono::steady_clock::now() - *cityOpened >= std::chrono::seconds(1))
            if (auto seconds = mainThreadSeconds(pid)) {
                run.cityMainThreadSeconds = *seconds;
                cityTimed = true;
            }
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
    double largest = 0, mainThread = 0;
    for (auto _ : state) {
        const ClientRun run = runClient(options);
        if (!run.ended || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("the client did not reach the city and end cleanly");
            return;
        }
        largest = std::max(largest, run.maxResidentMb);
        mainThread = std::max(mainThread, run.cityMainThreadSeconds);
    }
    state.counters["max_rss_mb"] = largest;
    state.counters["main_thread_cpu_s"] = mainThread;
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
