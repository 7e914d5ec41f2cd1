// The network channel's receiving side: a received frame parsed, its
// messages decoded and delivered to a listener by the pump.
//
// - Frames of 10 entries of 100-byte bodies, one frame and one pump run an
//   iteration. Goal: 20,000 frames a second.
// - One compressed role-data frame of 64 KiB inflated. Goal: 2 ms a frame.
// - Messages a second from the test game server over loopback, its frames
//   of one message sent back to back, the frames stepped as fast as they
//   run. Goal: 5,000 messages a second.
// - The longest frame while the test game server floods compressed frames of
//   16 KiB that inflate to 16 MiB (one heartbeat whose body is all zeros).
//   Goal: under 16 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "framework/event/MsgCenter.h"
#include "game/manager/Services.h"
#include "game/net/ByteArray.h"
#include "game/net/NetChannel.h"
#include "game/net/WebSocketTransport.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestGameServer.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using testsupport::TestGameServer;

// A channel without a Game, over the director's clock and scheduler; every
// delivered message is counted.
struct Bench {
    explicit Bench(bool withTransport) {
        files.setWritablePath(temp.path().string());
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        services = std::make_unique<game::Services>(director.getClock(), director.getScheduler(),
                                                    host, files);
        services->logger().setLevel("ERROR");
        std::unique_ptr<game::NetTransport> transport;
        if (withTransport) transport = std::make_unique<game::WebSocketTransport>(director);
        channel = engine::make<game::NetChannel>(*services, std::move(transport));
        channel->setMsgCenter(&centre, nullptr);
    }
    ~Bench() { channel->finalize(); }
    void listen(int64_t mId, int64_t cmdId) {
        centre.addEventListener(Value(mId), Value(cmdId),
                                engine::Callback::lambda([this] { ++delivered; }));
    }
    // Connects to the server, stepping frames until the connection opens.
    bool connect(const TestGameServer& server) {
        services->gameConfig().server = server.host();
        services->gameConfig().port = server.port();
        channel->lanuch();
        for (int frame = 0; frame < 100000 && !services->gameConfig().isConnected; ++frame)
            director.stepFrame(0);
        return services->gameConfig().isConnected;
    }
    void receive(const std::string& bytes) {
        game::ByteArray frame;
        frame.writeBytes(bytes);
        channel->onRecv(frame);
    }

    engine::Director director;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    std::unique_ptr<game::Services> services;
    framework::MsgCenter centre;
    engine::RefPtr<game::NetChannel> channel;
    int64_t delivered = 0;
};

void BM_NetChannelFramesOfTenHundredByteBodies(benchmark::State& state) {
    Bench bench(false);
    TestGameServer server(bench.director);
    // A login-elsewhere notice whose reason makes the body 100 bytes.
    const TestGameServer::Message message =
        server.message(1, 9998, Value::map({{"reason", std::string(98, 'r')}}));
    if (message.body.size() != 100) {
        state.SkipWithError("the body is not 100 bytes");
        return;
    }
    const std::string frame =
        TestGameServer::frame(std::vector<TestGameServer::Message>(10, message));
    bench.listen(1, 9998);
    for (auto _ : state) {
        bench.receive(frame);
        bench.channel->onProtoSchedule();
    }
    while (bench.channel->heldFrameCount() + bench.channel->recvQueueSize() > 0)
        bench.channel->onProtoSchedule();
    if (bench.delivered != 10 * static_cast<int64_t>(state.iterations()))
        state.SkipWithError("not all delivered");
    state.SetItemsProcessed(state.iterations());  // items are frames
}
BENCHMARK(BM_NetChannelFramesOfTenHundredByteBodies);

void BM_NetChannelCompressedRoleData64KiB(benchmark::State& state) {
    Bench bench(false);
    TestGameServer server(bench.director);
    Value attrs = Value::list();
    for (int i = 0; i < 2000; ++i)
        attrs.push(Value::map({{"typeid", 100 + i % 300}, {"value", int64_t{1} << (i % 40)}}));
    Value caches = Value::list();
    for (int i = 0; i < 440; ++i)
        caches.push(Value::map(
            {{"msgType", i}, {"msg", std::string(100, static_cast<char>('a' + i % 26))}}));
    const Value role = Value::map(
        {{"rs", 0},
         {"actorInfo",
          Value::map({{"attrInfos", attrs}, {"name", "赵云"}, {"playerId", std::string(8, '\1')}})},
         {"cacheInfos", caches}});
    const TestGameServer::Message message = server.message(2, 20000, role);
    const std::string frame = TestGameServer::frame({message}, true);
    bench.listen(2, 20000);
    for (auto _ : state) {
        bench.receive(frame);
        bench.channel->onProtoSchedule();
    }
    if (bench.delivered != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("not all delivered");
    state.counters["plain_bytes"] = static_cast<double>(message.body.size() + 14);
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_NetChannelCompressedRoleData64KiB)->Unit(benchmark::kMillisecond);

void BM_NetChannelMessagesFromTheTestServer(benchmark::State& state) {
    constexpr int FRAMES = 200;
    Bench bench(true);
    TestGameServer server(bench.director);
    if (!bench.connect(server)) {
        state.SkipWithError("no connection");
        return;
    }
    bench.listen(1, 8888);
    const std::string frame =
        TestGameServer::frame({server.message(1, 8888, Value::map({{"serverTime", 1}}))});
    for (auto _ : state) {
        const int64_t expected = bench.delivered + FRAMES;
        for (int i = 0; i < FRAMES; ++i) server.sendRaw(frame);
        while (bench.delivered < expected && bench.services->gameConfig().isConnected)
            bench.director.stepFrame(0);
        if (bench.delivered < expected) {
            state.SkipWithError("connection lost");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * FRAMES);
}
BENCHMARK(BM_NetChannelMessagesFromTheTestServer)->UseRealTime();

void BM_ChannelUnderCompressedFlood(benchmark::State& state) {
    Bench bench(true);
    TestGameServer server(bench.director);
    if (!bench.connect(server)) {
        state.SkipWithError("no connection");
        return;
    }
    const std::string frame =
        std::string("\x00\x01", 2) +
        TestGameServer::deflated(std::string("\x00\x00\x00\x01\x00\x00\x22\xb8", 8) +
                                 std::string(game::NetFrame::MAX_MESSAGE_BYTES - 8, '\0'));
    server.flood(frame);
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench.director.stepFrame(1.0 / 60);
        longest = std::max(
            longest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!bench.services->gameConfig().isConnected) state.SkipWithError("connection lost");
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_ChannelUnderCompressedFlood)
    ->UseRealTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
