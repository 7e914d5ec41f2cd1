#pragma once
// The development server's test fixture: the server on a stopped clock,
// bare WebSocket clients that connect to it, and send frames written here by
// hand (never the client's codec), with their answers decoded. Time moves
// only when a test advances it, so every remaining time is exact.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LoopbackWebSocketClient.h"
#include "support/devserver/DevGameServer.h"

namespace engine {
// Values print as JSON in failure messages.
void PrintTo(const Value& value, std::ostream* out);
}  // namespace engine

namespace devservertest {

using engine::Value;
using testsupport::DevGameServer;
using testsupport::LoopbackWebSocketClient;

inline std::string big(uint32_t value, int width) {
    std::string out;
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
    return out;
}

inline uint32_t readBig(const std::string& bytes, std::size_t at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Request {
    uint32_t moduleId;
    uint32_t cmdId;
    Value fields;
};

struct Reply {
    uint32_t moduleId;
    uint32_t cmdId;
    Value fields;
};

struct DevServerFixture : ::testing::Test {
    DevServerFixture() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) {
            server.appendWaitSet(fds);
            for (const auto& c : clients) c->appendWaitSet(fds);
        });
    }

    LoopbackWebSocketClient& connect() {
        clients.push_back(std::make_unique<LoopbackWebSocketClient>(director, server.port()));
        LoopbackWebSocketClient& c = *clients.back();
        EXPECT_TRUE(pump.pumpUntil([&] { return c.open(); }, 200));
        return c;
    }

    std::string body(const Request& r) {
        return server.game()
            .registry()
            .encode("M" + std::to_string(r.moduleId) + ".M" + std::to_string(r.cmdId) + ".C2S",
                    r.fields)
            .bytes;
    }
    static std::string entry(uint32_t moduleId, uint32_t cmdId, const std::string& bytes) {
        return big(static_cast<uint32_t>(bytes.size()), 4) + big(moduleId, 1) + big(cmdId, 4) +
               bytes;
    }
    static std::string frameOf(const std::string& entries, uint32_t count) {
        return big(static_cast<uint32_t>(5 + entries.size()), 4) + big(7, 4) + big(count, 1) +
               entries;
    }
    std::string frame(const std::vector<Request>& requests) {
        std::string entries;
        for (const Request& r : requests) entries += entry(r.moduleId, r.cmdId, body(r));
        return frameOf(entries, static_cast<uint32_t>(requests.size()));
    }

    std::vector<Reply> decode(const std::string& bytes) {
        std::vector<Reply> out;
        const uint32_t count = readBig(bytes, 0, 1);
        std::size_t at = 2;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t length = readBig(bytes, at, 4);
            Reply r{readBig(bytes, at + 4, 4), readBig(bytes, at + 8, 4), {}};
            const std::string name =
                "M" + std::to_string(r.moduleId) + ".M" + std::to_string(r.cmdId) + ".S2C";
            r.fields =
                server.game()
                    .registry()
                    .decode(server.game().registry().hasMessage(name) ? name : "Common.Reply",
                            bytes.substr(at + 12, length))
                    .value;
            at += 12 + length;
            out.push_back(r);
        }
        return out;
    }

    // Sends one frame and gives the frame that answers it; pushes that came
    // before it (heartbeats) are kept in `pushes`.
    std::vector<Reply> exchange(LoopbackWebSocketClient& c, const std::vector<Request>& requests) {
        std::size_t seen = c.messages().size();
        c.sendBinary(frame(requests));
        for (;;) {
            if (!pump.pumpUntil([&] { return c.messages().size() > seen; }, 200)) return {};
            std::vector<Reply> replies = decode(c.messages()[seen++]);
            if (!replies.empty() && replies[0].cmdId == requests[0].cmdId) return replies;
            pushes.insert(pushes.end(), replies.begin(), replies.end());
        }
    }
    Value call(LoopbackWebSocketClient& c, uint32_t moduleId, uint32_t cmdId,
               const Value& fields = Value::map()) {
        last = exchange(c, {{moduleId, cmdId, fields}});
        return last.empty() ? Value() : last[0].fields;
    }
    // The pushes that followed the last call's reply in its frame.
    std::vector<Reply> following() const {
        return last.empty() ? last : std::vector<Reply>(last.begin() + 1, last.end());
    }
    Value pushed(uint32_t cmdId) const {
        for (const Reply& r : following()) {
            if (r.cmdId == cmdId) return r.fields;
        }
        return Value();
    }

    LoopbackWebSocketClient& loggedIn(const std::string& account) {
        LoopbackWebSocketClient& c = connect();
        call(c, 1, 10000, Value::map({{"account", account}, {"areId", 1}}));
        return c;
    }
    void advance(double seconds) { director.stepFrame(seconds); }
    // The first frame of a command the client was sent, the clock moving
    // 0.1 s a turn for up to 5 s until one arrives; null when none does.
    Value nextPush(LoopbackWebSocketClient& client, uint32_t cmdId) {
        std::size_t seen = 0;
        for (int turn = 0; turn < 50; ++turn) {
            advance(0.1);
            pump.pumpUntil([&] { return client.messages().size() > seen; }, 5);
            for (; seen < client.messages().size(); ++seen)
                for (const Reply& r : decode(client.messages()[seen]))
                    if (r.cmdId == cmdId) return r.fields;
        }
        return Value();
    }

    engine::Director director;
    DevGameServer server{director};
    // Requests travel on a stopped clock.
    testsupport::FramePump pump{[this](double) { director.stepFrame(0); }};
    std::vector<std::unique_ptr<LoopbackWebSocketClient>> clients;
    std::vector<Reply> last, pushes;
};

}  // namespace devservertest
