/*
 * Drives the request manager against a loopback server, with the client, the server and the frame
 * pump all working on one Director. The send helper turns each callback into a line of text in
 * outcomes, and most tests compare that list after pumping frames until enough outcomes, held
 * requests or closed connections are seen. Replies are either routed at once or held under /held
 * until the test releases them. Holding lets a test place a timeout or a finalize between a
 * request and its reply.
 */
#include "game/manager/HttpRequestManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LoopbackHttpServer.h"

namespace {

using engine::Value;
using game::HttpRequestManager;
using testsupport::FramePump;
using testsupport::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

class HttpRequestManagerTest : public ::testing::Test {
protected:
    HttpRequestManagerTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        // A route that returns no reply leaves the request held, so it counts in heldCount until a
        // test calls release.
        server.route("/held", [](const LoopbackHttpServer::Request&) {
            return std::optional<Reply>();
        });
        requests.init();
    }

    // Sends and records each outcome as "<tag> ok <body>" or "<tag> fail".
    void send(const std::string& tag, const std::string& url, const Value& params = Value::map(),
              bool withFail = true, std::optional<double> timeout = std::nullopt) {
        auto ok = engine::Callback::lambda(
            [this, tag](const Value& reply) { outcomes.push_back(tag + " ok " + reply.asText()); });
        // Without withFail this stays a default-constructed callback and is still passed on, which
        // covers a caller that gives no failure handler.
        engine::Callback fail;
        if (withFail) {
            fail = engine::Callback::lambda([this, tag] { outcomes.push_back(tag + " fail"); });
        }
        // The timeout argument is left out when none is given, so that the manager's own default
        // applies. The ten second test depends on this.
        if (timeout) {
            requests.send(url, params, ok, fail, *timeout);
        } else {
            requests.send(url, params, ok, fail);
        }
    }
    // Accepts more outcomes than asked for, so a test still has to compare the whole list to catch
    // an extra one.
    bool settle(std::size_t count) {
        return pump.pumpUntil([&] { return outcomes.size() >= count; }, 120);
    }
    // Tests that move the clock wait here first, so the request has reached the server before time
    // is spent on it. The ASSERT leaves only this helper, not the calling test.
    void waitUntilHeld(std::size_t count) {
        ASSERT_TRUE(pump.pumpUntil([&] { return server.heldCount() == count; }, 60));
    }
    // Moves the engine clock on in exact quarter seconds (no I/O needed meanwhile).
    void advance(double seconds) {
        // A quarter is exact in binary, so the sum carries no rounding error: 9.5 seconds take
        // exactly 38 steps. A length that is no multiple of 0.25 is rounded up to the next step.
        for (double done = 0; done < seconds; done += 0.25) director.stepFrame(0.25);
    }

    // The order matters: the client, server and pump use the director, and requests uses http, so
    // each is built after what it needs and destroyed before it.
    engine::Director director;
    engine::HttpClient http{director};
    LoopbackHttpServer server{director};
    FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    HttpRequestManager requests{http};
    std::vector<std::string> outcomes;
};

// An empty map and a null Value both leave the address without a question mark. Pairs keep the
// order they were given in, names are encoded like values, a space becomes %20 and not a plus, and
// 中 becomes its three UTF-8 bytes.
TEST_F(HttpRequestManagerTest, QueriesAreBuiltInOrderWithNamesAndValuesEncoded) {
    struct Case {
        Value params;
        const char* url;
    } cases[] = {
        {Value::map(), "http://h/admin"},
        {Value(), "http://h/admin"},
        {Value::map({{"service", "Server.GetServerList"}, {"id", 12}}),
         "http://h/admin?service=Server.GetServerList&id=12"},
        {Value::map({{"v", "a&b=c d?"}, {"k y", "中"}}),
         "http://h/admin?v=a%26b%3Dc%20d%3F&k%20y=%E4%B8%AD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpRequestManager::packUrlByParams("http://h/admin", c.params), c.url);
    }
}

TEST_F(HttpRequestManagerTest, EachRequestEndsInExactlyOneOutcome) {
    server.route("/list", Reply{200, "1,dev,127.0.0.1"});
    server.route("/created", Reply{201, "made"});
    LoopbackHttpServer closed{director};
    // The address is taken while the server is up and the server is then stopped, so a connection
    // to it is refused.
    const std::string refused = closed.url("/list");
    closed.stop();
    struct Case {
        std::string url;
        bool withFail;
        std::vector<std::string> outcomes;
    } cases[] = {
        {server.url("/list"), true, {"r ok 1,dev,127.0.0.1"}},
        {server.url("/missing"), true, {"r fail"}},
        {server.url("/created"), true, {"r fail"}},
        {refused, true, {"r fail"}},
        {server.url("/missing"), false, {}},
    };
    for (const Case& c : cases) {
        outcomes.clear();
        send("r", c.url, Value::map(), c.withFail);
        // Waits for the connection to close and not for an outcome, because the last case has no
        // failure callback and records nothing. The five extra frames give a second, unwanted
        // outcome time to show up.
        pump.pumpUntil([&] { return http.openCount() == 0; }, 120);
        pump.pumpFrames(5);
        EXPECT_EQ(outcomes, c.outcomes) << c.url;
        EXPECT_EQ(requests.pendingCount(), 0u) << c.url;
    }
}

TEST_F(HttpRequestManagerTest, AValueWithQuerySignsReachesTheServerIntact) {
    std::vector<std::string> targets;
    server.route("/echo", [&](const LoopbackHttpServer::Request& r) {
        targets.push_back(r.target);
        return std::optional<Reply>(Reply{200, "x"});
    });
    send("a", server.url("/echo"), Value::map({{"v", "a&b=c d?"}}));
    send("b", server.url("/echo"));
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(targets,
              (std::vector<std::string>{"/echo?v=a%26b%3Dc%20d%3F", "/echo"}));
}

TEST_F(HttpRequestManagerTest, TwoRequestsToOneAddressEachHearBack) {
    const std::string url = server.url("/held");
    send("first", url);
    send("second", url);
    waitUntilHeld(2);
    // Each release answers one held request, and the sort below makes the check independent of
    // which callback ran first.
    ASSERT_TRUE(server.release(Reply{200, "one"}));
    ASSERT_TRUE(server.release(Reply{404, "two"}));
    ASSERT_TRUE(settle(2));
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"first ok one", "second fail"}));
}

TEST_F(HttpRequestManagerTest, EveryRequestTimesOutOnItsOwnAndLateRepliesAreDropped) {
    send("two", server.url("/held"), Value::map({{"n", 2}}), true, 2.0);
    send("five", server.url("/held"), Value::map({{"n", 5}}), true, 5.0);
    waitUntilHeld(2);
    // The clock is read after both requests are held, so it starts no earlier than their own
    // timers. Each timeout must therefore show at or before its nominal length here, and the lower
    // bounds leave half a second for the frames spent waiting.
    const double sent = director.getClock().monotonic();
    auto elapsed = [&] { return director.getClock().monotonic() - sent; };
    while (outcomes.empty() && elapsed() < 10) director.stepFrame(0.25);
    EXPECT_EQ(outcomes, std::vector<std::string>{"two fail"});
    EXPECT_LE(elapsed(), 2.0);
    EXPECT_GT(elapsed(), 1.5);
    while (outcomes.size() < 2 && elapsed() < 10) director.stepFrame(0.25);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"two fail", "five fail"}));
    EXPECT_LE(elapsed(), 5.0);
    EXPECT_GT(elapsed(), 4.5);

    // Both requests have already failed, so these replies must not add a third outcome.
    server.release(Reply{200, "late"});
    server.release(Reply{200, "late"});
    pump.pumpFrames(20);
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(requests.pendingCount(), 0u);
}

TEST_F(HttpRequestManagerTest, TheDefaultTimeOutIsTenSeconds) {
    send("r", server.url("/held"));
    waitUntilHeld(1);
    advance(9.5);
    EXPECT_TRUE(outcomes.empty());
    // Brings the total to 10.25 seconds, past the limit, while the 9.5 before it leaves room for
    // frames spent waiting.
    advance(0.75);
    EXPECT_EQ(outcomes, std::vector<std::string>{"r fail"});
}

TEST_F(HttpRequestManagerTest, FinalizeWithARequestOpenCallsNothing) {
    send("r", server.url("/held"), Value::map(), true, 1.0);
    waitUntilHeld(1);
    requests.finalize();
    EXPECT_EQ(http.openCount(), 0u);
    server.release(Reply{200, "after the state"});
    pump.pumpFrames(10);
    // Runs past the one second timeout, so neither the late reply nor the timer may reach the
    // callbacks after finalize.
    advance(2);
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
