// Saving a setting: setString and flush on the store in a folder of the build
// (on the disk) while another process keeps writing to the same disk and
// syncing, beside the same on a store in memory, alternated inside one
// benchmark. The reported time is the disk store's; the counters give both
// stores' 99th percentiles. Goal: p99 of the disk store <= 1 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/KeyValueStore.h"
#include "support/TestPaths.h"

namespace {

using engine::KeyValueStore;

// Writes 1 MiB at a time to a file beside the store and syncs it, until killed.
pid_t startDiskWriter(const std::string& path) {
    pid_t child = fork();
    if (child != 0) return child;
    const std::vector<char> chunk(1 << 20, 'x');
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (int i = 0; fd >= 0; ++i) {
        if (i % 64 == 0) lseek(fd, 0, SEEK_SET);
        if (write(fd, chunk.data(), chunk.size()) < 0) break;
        fdatasync(fd);
    }
    _exit(0);
}

double saveSeconds(KeyValueStore& store, int i) {
    auto t0 = std::chrono::steady_clock::now();
    store.setString("LteamToggle" + std::to_string(i % 40), std::to_string(i));
    store.flush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double percentile99(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() * 99 / 100];
}

void BM_KeyValueStoreSaveWhileTheDiskIsBusy(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::path(testsupport::binaryDir()) / "bench-store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<double> disk, memory;
    {
        KeyValueStore onDisk((folder / "game.db").string());
        KeyValueStore inMemory(":memory:");
        const pid_t writer = startDiskWriter((folder / "busy.bin").string());
        int i = 0;
        for (auto _ : state) {
            disk.push_back(saveSeconds(onDisk, i));
            state.SetIterationTime(disk.back());
            memory.push_back(saveSeconds(inMemory, i));
            ++i;
        }
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
    std::filesystem::remove_all(folder);
    state.counters["p99_ms"] = percentile99(disk) * 1e3;
    state.counters["memory_p99_ms"] = percentile99(memory) * 1e3;
    state.counters["worst_ms"] = *std::max_element(disk.begin(), disk.end()) * 1e3;
}
BENCHMARK(BM_KeyValueStoreSaveWhileTheDiskIsBusy)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
