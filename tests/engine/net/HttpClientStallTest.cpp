/*
 * Checks how a request without a total limit ends when bytes stop coming, and that a slow but
 * steady reply runs to its end. A loopback server and the client under test share one Director,
 * whose clock the tests step by hand. send() starts a GET whose handlers fill `outcomes` and
 * `received`. The tests pump frames until the traffic has reached the wanted point, then advance
 * the clock and look at what was reported.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LoopbackHttpServer.h"

using engine::HttpClient;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::FramePump;
using testsupport::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The engine clock moves only by what each test steps: `frameSeconds` per
// frame of the pump (0 while waiting for I/O to happen).
class HttpClientStallTest : public ::testing::Test {
protected:
    HttpClientStallTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
    }

    // With totalTimeout 0 and a stall time of 30, a time-out seen here comes from silence on the
    // connection and not from the request's total age.
    void send(const std::string& path) {
        HttpRequest request;
        request.url = server.url(path);
        request.totalTimeout = 0;
        request.stallTimeout = 30;
        http.get(
            std::move(request), [this](const HttpResponse& r) { outcomes.push_back(r); },
            [this](std::int64_t got, std::int64_t) { received = got; });
    }
    double now() { return director.getClock().monotonic(); }

    engine::Director director;
    HttpClient http{director};
    LoopbackHttpServer server{director};
    double frameSeconds = 0;
    // The pump's own frame time is ignored, so real waiting for sockets does not age a request.
    FramePump pump{[this](double) { director.stepFrame(frameSeconds); }};
    std::vector<HttpResponse> outcomes;
    std::int64_t received = 0;
};

TEST_F(HttpClientStallTest, NoByteForTheStallTimeEndsTheRequestThenAndNotBefore) {
    struct Case {
        const char* name;
        std::optional<Reply> reply;  // none: the reply is held
        std::int64_t bodyBytesSent;
    };
    const Case cases[] = {
        {"held after connecting", std::nullopt, 0},
        {"stopped halfway through the body", Reply{200, std::string(1000, 'x'), {}, 0, 400}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        received = 0;
        server.route("/stall", [&](const LoopbackHttpServer::Request&) { return c.reply; });
        const double start = now();
        const std::size_t before = server.requests().size();
        send("/stall");
        frameSeconds = 0;
        ASSERT_TRUE(pump.pumpUntil(
            [&] {
                // Both ends must have got there before the clock moves: the server has seen this
                // request, and the client has received the bytes sent so far, 0 or 400. A held
                // reply must also be counted as held.
                return server.requests().size() == before + 1 && received == c.bodyBytesSent &&
                       (c.reply || server.heldCount() == 1);
            },
            200));
        pump.pumpFrames(5);  // nothing more comes
        ASSERT_EQ(now(), start);
        // 29 + 1 reaches the limit of 30 exactly, so the stall counts from the last byte and ends
        // at the limit, not past it.
        director.stepFrame(29);
        EXPECT_TRUE(outcomes.empty()) << "29 s without a byte is not yet a stall";
        director.stepFrame(1);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].outcome, HttpOutcome::TimedOut);
        EXPECT_EQ(outcomes[0].error, "stalled");
        EXPECT_EQ(http.openCount(), 0u);
    }
}

TEST_F(HttpClientStallTest, AByteAFrameKeepsASlowReplyAliveToItsEnd) {
    const std::string body(40, 'y');
    server.route("/slow", Reply{200, body, {}, 1});  // head and body, one byte a pump
    const double start = now();
    send("/slow");
    // One byte and one second a frame: the gap between bytes stays far below 30 s while the whole
    // reply takes over 60 s.
    frameSeconds = 1;
    ASSERT_TRUE(pump.pumpUntil([&] { return !outcomes.empty(); }, 400));
    EXPECT_GT(now() - start, 60) << "twice the stall time, and more, went by";
    EXPECT_EQ(outcomes[0].outcome, HttpOutcome::Success);
    EXPECT_EQ(outcomes[0].body, body);
}

}  // namespace
