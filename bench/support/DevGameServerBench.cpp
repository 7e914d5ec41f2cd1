// The development game server answering frames of ten requests over
// loopback: a bare client sends a frame (nine sync polls and a client event)
// and steps frames until the one answer frame has come back, with 1, 20 or
// 200 clients logged in (each new role brings bandit camps of its own; the
// counter gives the camps). Items are messages answered. Goals: 20,000
// messages answered a second; a frame within 60 us for one client, the same
// with more clients and camps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Director.h"
#include "support/LoopbackSocket.h"
#include "support/LoopbackWebSocketClient.h"
#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevGameServer.h"
#include "support/devserver/DevWorld.h"

namespace {

std::string big(uint32_t value, int width) {
    std::string out;
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
    return out;
}

std::string entry(uint32_t moduleId, uint32_t cmdId, const std::string& body) {
    return big(static_cast<uint32_t>(body.size()), 4) + big(moduleId, 1) + big(cmdId, 4) + body;
}

std::string frameOf(const std::string& entries, uint32_t count) {
    return big(static_cast<uint32_t>(5 + entries.size()), 4) + big(1, 4) + big(count, 1) + entries;
}

// Steps frames until the client holds `count` messages, waiting on the sockets between them.
// The client may run on a director of its own, stepped alongside the server's.
bool pumpUntil(engine::Director& director, testsupport::DevGameServer& server,
               testsupport::LoopbackWebSocketClient& client, std::size_t count,
               engine::Director* clientDirector = nullptr) {
    std::vector<pollfd> fds;
    for (int frame = 0; frame < 10000; ++frame) {
        director.stepFrame(0);
        if (clientDirector) clientDirector->stepFrame(0);
        if (client.messages().size() >= count) return true;
        fds.clear();
        server.appendWaitSet(fds);
        client.appendWaitSet(fds);
        testsupport::waitForSockets(fds, 5);
    }
    return false;
}

void BM_DevGameServerTenRequestFrames(benchmark::State& state) {
    engine::Director director;
    // The other players' clients run elsewhere, as they would in processes of
    // their own: their director is stepped while they log in, not in the
    // measured frames, whose cost is the server's and the measured client's.
    engine::Director elsewhere;
    testsupport::DevGameServer server(director);
    engine::ProtoRegistry& registry = server.game().registry();
    auto loggedIn = [&](const std::string& account, engine::Director* own) {
        auto client = std::make_unique<testsupport::LoopbackWebSocketClient>(own ? *own : director,
                                                                             server.port());
        client->sendBinary(frameOf(
            entry(1, 10000,
                  registry.encode("M1.M10000.C2S", engine::Value::map({{"account", account}})).bytes),
            1));
        return pumpUntil(director, server, *client, 1, own) ? std::move(client) : nullptr;
    };
    std::vector<std::unique_ptr<testsupport::LoopbackWebSocketClient>> others;
    for (int64_t i = 1; i < state.range(0); ++i) {
        others.push_back(loggedIn("other" + std::to_string(i), &elsewhere));
        if (!others.back()) {
            state.SkipWithError("no login");
            return;
        }
    }
    const auto measured = loggedIn("bench", nullptr);
    if (!measured) {
        state.SkipWithError("no login");
        return;
    }
    testsupport::LoopbackWebSocketClient& client = *measured;
    std::string entries;
    for (int i = 0; i < 9; ++i) entries += entry(28, 280015, "");
    entries += entry(1, 10002,
                     registry.encode("M1.M10002.C2S", engine::Value::map({{"eventId", 1}})).bytes);
    const std::string frame = frameOf(entries, 10);
    std::size_t answered = client.messages().size();
    for (auto _ : state) {
        client.sendBinary(frame);
        if (!pumpUntil(director, server, client, ++answered)) {
            state.SkipWithError("no answer");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10);
    state.counters["camps"] =
        static_cast<double>(server.world().states().get<testsupport::DevBanditCamps>().size());
}
BENCHMARK(BM_DevGameServerTenRequestFrames)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// A client sending ten-request frames as fast as it can: a burst of them
// arrives in one read, and the server answers them all. Items are messages
// answered. Goal: as fast a second as one frame at a time.
void BM_DevGameServerTenRequestBurst(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    engine::Director director;
    testsupport::DevGameServer server(director);
    testsupport::LoopbackWebSocketClient client(director, server.port());
    std::string entries;
    for (int i = 0; i < 10; ++i) entries += entry(28, 280015, "");
    const std::string frame = frameOf(entries, 10);
    engine::ProtoRegistry& registry = server.game().registry();
    client.sendBinary(frameOf(
        entry(1, 10000,
              registry.encode("M1.M10000.C2S", engine::Value::map({{"account", "bench"}})).bytes),
        1));
    std::size_t answered = 1;
    if (!pumpUntil(director, server, client, answered)) {
        state.SkipWithError("no login");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) client.sendBinary(frame);
        answered += static_cast<std::size_t>(frames);
        if (!pumpUntil(director, server, client, answered)) {
            state.SkipWithError("no answer");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * frames * 10);
}
BENCHMARK(BM_DevGameServerTenRequestBurst)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
