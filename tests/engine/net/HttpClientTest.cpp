/*
 * Runs HttpClient against a loopback server in one process, both driven by the same Director. The
 * tests send a request, pump frames until its handler has filled `outcomes`, then check the
 * outcome, status and body. Time-outs are measured in frames, since the pump passes its frame time
 * on to the engine clock. Beyond plain replies, the tests cover refused and hanging connections,
 * cancelling, requests sent from inside a handler, body caps, and the addresses a redirect may
 * lead to.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <netinet/in.h>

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

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
    }

    // Sends a GET and records its outcomes.
    engine::HttpRequestId send(HttpRequest request) {
        return http.get(std::move(request),
                        [this](const HttpResponse& r) { outcomes.push_back(r); });
    }
    // One value sets both limits, so a request to a silent server ends after `timeout` seconds
    // whichever phase it is in.
    HttpRequest to(const std::string& path, double timeout = 1) {
        HttpRequest request;
        request.url = server.url(path);
        request.connectTimeout = timeout;
        request.totalTimeout = timeout;
        return request;
    }
    // 120 frames are about 2 s of engine time, longer than the default limit of 1 s in to(), so a
    // request that times out settles here as well. It returns at the first outcome; a test that
    // wants to rule out a second one has to pump on.
    bool settle(int maxFrames = 120) {
        return pump.pumpUntil([this] { return !outcomes.empty(); }, maxFrames);
    }

    // Declaration order matters: the client and the server are built on the director, and are
    // destroyed before it.
    engine::Director director;
    HttpClient http{director};
    LoopbackHttpServer server{director};
    FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    std::vector<HttpResponse> outcomes;
};

TEST_F(HttpClientTest, SuccessCarriesStatusBodyAndEncodedParameters) {
    server.route("/admin", Reply{200, "1,dev,127.0.0.1;2,qa,127.0.0.2"});
    HttpRequest request = to("/admin");
    // Names and values are both escaped: in the second pair the space becomes %20, & becomes %26
    // and = becomes %3D, so they can't be read as separators. 中 goes out as its three UTF-8 bytes,
    // and a ? inside a value as %3F.
    request.params = {{"service", "Server.GetServerList"}, {"a b&c=d", "中?"}};
    send(request);
    ASSERT_TRUE(settle());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].outcome, HttpOutcome::Success) << outcomes[0].error;
    EXPECT_EQ(outcomes[0].status, 200);
    EXPECT_EQ(outcomes[0].body, "1,dev,127.0.0.1;2,qa,127.0.0.2");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target,
              "/admin?service=Server.GetServerList&a%20b%26c%3Dd=%E4%B8%AD%3F");
    EXPECT_EQ(http.openCount(), 0u);
}

TEST_F(HttpClientTest, QueryJoinsAnExistingQuery) {
    // A URL that already has a ? gets its parameters joined with &, and an empty list adds no
    // trailing ?.
    EXPECT_EQ(HttpClient::withQuery("http://h/p?x=1", {{"y", "2"}}), "http://h/p?x=1&y=2");
    EXPECT_EQ(HttpClient::withQuery("http://h/p", {}), "http://h/p");
}

TEST_F(HttpClientTest, NotFoundIsAFailureWithItsStatus) {
    send(to("/missing"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].outcome, HttpOutcome::Failure);
    EXPECT_EQ(outcomes[0].status, 404);
    // The body of an error reply is still handed over, so a caller can show what the server said.
    EXPECT_EQ(outcomes[0].body, "no such path");
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailureWithoutStatus) {
    // The URL is built before the server stops, so it names an address that was listening a moment
    // ago and now refuses.
    const std::string url = server.url("/admin");
    server.stop();
    HttpRequest request;
    request.url = url;
    send(request);
    ASSERT_TRUE(settle());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].outcome, HttpOutcome::Failure);
    // Status 0 means that no reply was read; the error text then carries the reason.
    EXPECT_EQ(outcomes[0].status, 0);
    EXPECT_FALSE(outcomes[0].error.empty());
}

// A listener with a full accept queue drops further connection attempts, so
// the connection never stands and only the clock can end the request.
TEST_F(HttpClientTest, ConnectTimeOutRunsOnTheEngineClock) {
    std::uint16_t port = 0;
    testsupport::SocketFd listener = testsupport::listenOnLoopback(port);
    ::listen(listener.get(), 0);
    // The sockets stay in this vector, and so stay open, until the test ends; closing them could
    // free room in the queue. They are non-blocking because a connect to a full queue would
    // otherwise hold up the test itself.
    std::vector<testsupport::SocketFd> fillers;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    for (int i = 0; i < 3; ++i) {
        fillers.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fillers.back().get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/admin";
    request.connectTimeout = 2;
    // The total limit lies far beyond the connect limit, so the outcome after 2 s can come from
    // the connect limit alone; the error text confirms it.
    request.totalTimeout = 30;
    send(request);
    pump.pumpFrames(110);  // 1.83 s
    EXPECT_TRUE(outcomes.empty());
    // Up to 20 frames more make 130, about 2.17 s, which takes the request past its 2 s limit.
    ASSERT_TRUE(settle(20));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(outcomes[0].error, "connect timed out");
}

TEST_F(HttpClientTest, TimeOutIsTheOnlyOutcomeAndALateReplyIsDropped) {
    server.route("/slow",
                 [](const LoopbackHttpServer::Request&) { return std::optional<Reply>(); });
    send(to("/slow", 1));
    ASSERT_TRUE(pump.pumpUntil([&] { return server.heldCount() == 1; }, 30));
    // 50 frames are about 0.83 s, which leaves the request short of its limit of 1 s; the 20
    // frames allowed next carry it over.
    pump.pumpFrames(50);
    EXPECT_TRUE(outcomes.empty()) << "no time-out before a second has passed";
    ASSERT_TRUE(settle(20));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].outcome, HttpOutcome::TimedOut);

    // The server answers a request the client has already given up. No second outcome may come of
    // it, and no request may stay open.
    server.release(Reply{200, "late"});
    pump.pumpFrames(30);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(http.openCount(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestGetsNoOutcome) {
    server.route("/slow",
                 [](const LoopbackHttpServer::Request&) { return std::optional<Reply>(); });
    server.route("/fast", Reply{200, "fast"});
    auto slow = send(to("/slow", 1));
    ASSERT_TRUE(pump.pumpUntil([&] { return server.heldCount() == 1; }, 30));
    EXPECT_TRUE(http.cancel(slow));
    // The first cancel removed the request, so its id is no longer known and a second cancel
    // reports false.
    EXPECT_FALSE(http.cancel(slow));
    server.release(Reply{200, "too late"});
    send(to("/fast", 1));
    // 90 frames are 1.5 s. Had the cancelled request kept its timer, its time-out would have been
    // recorded as a second outcome by now.
    pump.pumpFrames(90);  // past the cancelled request's time-out
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].body, "fast");
}

TEST_F(HttpClientTest, HandlersMayCancelAndSendAgain) {
    server.route("/a", Reply{200, "a"});
    server.route("/b", Reply{200, "b"});
    server.route("/held",
                 [](const LoopbackHttpServer::Request&) { return std::optional<Reply>(); });
    std::vector<std::string> bodies;
    auto held = http.get(to("/held"), [&](const HttpResponse&) { bodies.push_back("held"); });
    ASSERT_TRUE(pump.pumpUntil([&] { return server.heldCount() == 1; }, 30));
    // This handler runs while the client is delivering outcomes, and it both removes another open
    // request and adds a new one. The client must therefore bear changes to its set of requests in
    // the middle of a delivery.
    http.get(to("/a"), [&](const HttpResponse& r) {
        bodies.push_back(r.body);
        EXPECT_TRUE(http.cancel(held));
        http.get(to("/b"), [&](const HttpResponse& again) { bodies.push_back(again.body); });
    });
    ASSERT_TRUE(pump.pumpUntil([&] { return bodies.size() == 2; }, 120));
    // 70 frames exceed the held request's limit of 1 s, so an uncancelled one would have added
    // "held" to the bodies.
    pump.pumpFrames(70);
    EXPECT_EQ(bodies, (std::vector<std::string>{"a", "b"}));
}

TEST_F(HttpClientTest, BodyOverItsCapIsRefused) {
    // Both bodies are 5000 bytes against a cap of 4096. The streamed one comes 1000 bytes at a
    // time, so four pieces (4000) still fit and the fifth goes over: the cap must also hold while
    // a body is arriving.
    server.route("/big", Reply{200, std::string(5000, 'x')});
    server.route("/streamed", Reply{200, std::string(5000, 'x'), {}, 1000});
    for (const char* path : {"/big", "/streamed"}) {
        outcomes.clear();
        HttpRequest request = to(path);
        request.maxBodyBytes = 4096;
        send(request);
        ASSERT_TRUE(settle()) << path;
        EXPECT_EQ(outcomes[0].outcome, HttpOutcome::Failure) << path;
        EXPECT_TRUE(outcomes[0].tooLarge) << path;
    }
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetchedAndRedirectsStayOnThem) {
    server.route("/moved", Reply{302, "", {{"Location", "/final"}}});
    server.route("/final", Reply{200, "final"});
    server.route("/to-file", Reply{302, "", {{"Location", "file:///etc/passwd"}}});
    // A refused redirect keeps the status of the reply that asked for it, 302, while an address
    // refused from the start has status 0 because no reply exists.
    const struct {
        std::string url;
        bool follow;
        HttpOutcome outcome;
        long status;
        std::string body;
    } cases[] = {
        {server.url("/moved"), true, HttpOutcome::Success, 200, "final"},
        {server.url("/moved"), false, HttpOutcome::Failure, 302, ""},
        {server.url("/to-file"), true, HttpOutcome::Failure, 302, ""},
        {"file:///etc/passwd", true, HttpOutcome::Failure, 0, ""},
        {"ftp://127.0.0.1/x", true, HttpOutcome::Failure, 0, ""},
    };
    for (const auto& c : cases) {
        outcomes.clear();
        HttpRequest request;
        request.url = c.url;
        request.followRedirects = c.follow;
        send(request);
        // Even an address that is refused without any traffic must not call the handler from
        // inside get(); callers can rely on get() returning first.
        EXPECT_TRUE(outcomes.empty()) << "outcomes come from poll only";
        ASSERT_TRUE(settle()) << c.url;
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].outcome, c.outcome) << c.url;
        EXPECT_EQ(outcomes[0].status, c.status) << c.url;
        EXPECT_EQ(outcomes[0].body, c.body) << c.url;
    }
}

}  // namespace
