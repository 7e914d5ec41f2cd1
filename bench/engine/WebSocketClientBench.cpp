// Round trip of a 100-byte binary message over loopback: the client sends,
// the scripted server echoes, and frames are stepped (both poll) until the
// echo is delivered. Each round trip is timed on its own; the median and the
// 99th percentile are reported beside the mean.
//
// Under a flood of 100-byte messages each iteration is one frame: the server
// tops up the socket, then the client's poll alone is timed. Goal: no poll
// over 5 ms, 1,000 messages delivered a frame.
//
// The test server's own time a message, over streams of 1,000 to 100,000
// messages sent in bursts of 100 and echoed: only the server's pumps are
// timed. Goal: the same figure at every length (its record of the latest
// messages costs the same once full).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

void BM_WebSocketPollUnderFlood(benchmark::State& state) {
    engine::Director director;
    testsupport::WebSocketTestServer server(director);
    server.addScript({testsupport::WebSocketTestServer::Step::accept(),
                      testsupport::WebSocketTestServer::Step::flood(std::string(100, 'f'))});
    // Polled by hand, so that only the client's poll is timed.
    engine::WebSocketClient client(director.getClock());
    bool open = false;
    std::size_t delivered = 0;
    client.setHandlers({[&] { open = true; }, [&](const std::string&) { ++delivered; }, {}, {}});
    client.connect(server.url());
    for (int frame = 0; frame < 100000 && !open; ++frame) {
        director.stepFrame(1.0 / 60);
        client.poll();
    }
    if (!open) {
        state.SkipWithError("no connection");
        return;
    }
    std::vector<double> millis;
    std::size_t fewest = SIZE_MAX;
    std::size_t total = 0;
    for (auto _ : state) {
        director.stepFrame(1.0 / 60);
        std::size_t before = delivered;
        auto start = std::chrono::steady_clock::now();
        client.poll();
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        fewest = std::min(fewest, delivered - before);
        total += delivered - before;
        if (client.state() != engine::WebSocketClient::State::Open) {
            state.SkipWithError("connection lost");
            return;
        }
    }
    std::sort(millis.begin(), millis.end());
    state.counters["max_poll_ms"] = millis.back();
    state.counters["p99_poll_ms"] = millis[millis.size() * 99 / 100];
    state.counters["fewest_per_frame"] = static_cast<double>(fewest);
    state.counters["mean_per_frame"] = static_cast<double>(total) / millis.size();
}
BENCHMARK(BM_WebSocketPollUnderFlood)->UseRealTime()->Iterations(2000);

void BM_WebSocketTestServerTimePerMessage(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t BURST = 100;
    const std::string message(100, 'm');
    double serverSeconds = 0;
    std::size_t messages = 0;
    for (auto _ : state) {
        engine::Director director;
        testsupport::WebSocketTestServer server(director);
        // Polled by hand, so that a frame step runs the server alone.
        engine::WebSocketClient client(director.getClock());
        bool open = false;
        std::size_t echoes = 0;
        client.setHandlers({[&] { open = true; }, [&](const std::string&) { ++echoes; }, {}, {}});
        client.connect(server.url());
        for (int frame = 0; frame < 100000 && !open; ++frame) {
            director.stepFrame(0);
            client.poll();
        }
        if (!open) {
            state.SkipWithError("no connection");
            return;
        }
        for (std::size_t sent = 0; sent < count; sent += BURST) {
            for (std::size_t i = 0; i < BURST; ++i) client.send(message);
            while (echoes < sent + BURST &&
                   client.state() == engine::WebSocketClient::State::Open) {
                client.poll();
                const auto start = std::chrono::steady_clock::now();
                director.stepFrame(0);
                serverSeconds += std::chrono::duration<double>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            }
            if (echoes < sent + BURST) {
                state.SkipWithError("connection lost");
                return;
            }
        }
        messages += count;
    }
    state.counters["server_us_per_message"] = serverSeconds * 1e6 / static_cast<double>(messages);
}
BENCHMARK(BM_WebSocketTestServerTimePerMessage)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
