// Round trip of a 100-byte binary message over loopback: the client sends,
// the scripted server echoes, and frames are stepped (both poll) until the
// echo is delivered. Each round trip is timed on its own; the median and the
// 99th percentile are reported beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/net/WebSocketClient.h"
#include "engine/scene/Director.h"
#include "support/WebSocketTestServer.h"

namespace {

void BM_WebSocketRoundTrip100Bytes(benchmark::State& state) {
    engine::Director director;
    testsupport::WebSocketTestServer server(director);
    engine::WebSocketClient client(director);
    bool open = false;
    int echoes = 0;
    client.setHandlers({[&] { open = true; }, [&](const std::string&) { ++echoes; }, {}, {}});
    client.connect(server.url());
    for (int frame = 0; frame < 100000 && !open; ++frame) director.stepFrame(0);
    if (!open) {
        state.SkipWithError("no connection");
        return;
    }
    const std::string message(100, 'm');
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int expected = echoes + 1;
        client.send(message);
        while (echoes < expected && client.state() == engine::WebSocketClient::State::Open)
            director.stepFrame(0);
        if (echoes < expected) {
            state.SkipWithError("connection lost");
            return;
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(BM_WebSocketRoundTrip100Bytes)->UseRealTime();

}  // namespace
