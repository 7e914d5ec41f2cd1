// The shipped transport over a loopback WebSocket: its four events come from
// the director's network phase and never from inside a call, a new connect
// leaves nothing of the earlier connection to deliver, and a message is
// taken up to the frame codec's bound and refused one byte past it.
#include "game/net/WebSocketTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "game/GameSetup.h"
#include "game/net/GameTransportRegistry.h"
#include "game/net/NetFrame.h"
#include "support/FramePump.h"
#include "support/WebSocketTestServer.h"

namespace shelltest {
namespace {

using game::NetFrame;
using testsupport::WebSocketTestServer;
using Step = WebSocketTestServer::Step;

// Takes the transport from the registered factories by name and turns each event into a string, so
// that a test can compare kind, order and number of events in one go.
struct WebSocketTransportTest : ::testing::Test {
    WebSocketTransportTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        game::GameSetup setup;
        game::registerGameTransports(setup.transports);
        transport = setup.transports.at(game::WebSocketTransport::NAME)(director);
        transport->setEvents({
            [this] { events.push_back("open"); },
            [this](const std::string& bytes) {
                // Short messages are recorded whole and long ones by size, which keeps a failed
                // comparison readable: "ping" becomes "message ping", 17 bytes become "message of
                // 17".
                events.push_back(bytes.size() <= 16 ? "message " + bytes
                                                    : "message of " + std::to_string(bytes.size()));
            },
            [this] { events.push_back("close"); },
            [this](const std::string&) { events.push_back("error"); },
        });
    }
    // n counts all events since the test began, not further ones. More than n also passes, so the
    // tests compare the whole list afterwards.
    bool pumpUntilEvents(std::size_t n) {
        return pump.pumpUntil([&] { return events.size() >= n; }, 400);
    }

    // Declared before the server and the transport, which are both built on it; members are
    // destroyed in reverse order, so it outlives them.
    engine::Director director;
    WebSocketTestServer server{director};
    std::unique_ptr<game::NetTransport> transport;
    testsupport::FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    std::vector<std::string> events;
};

TEST_F(WebSocketTransportTest, EventsComeFromTheNetworkPhaseNeverFromInsideACall) {
    server.addScript({Step::accept(), Step::echo()});
    EXPECT_FALSE(transport->send("early")) << "no connection yet";
    // Refused through the return value alone: the full list at the end of the test has no "error"
    // in it.
    EXPECT_FALSE(transport->connect("http://127.0.0.1:1"));
    ASSERT_TRUE(transport->connect(server.url()));
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(pumpUntilEvents(1));
    EXPECT_TRUE(transport->send("ping"));
    // The echo cannot be listed yet, as no frame has been stepped since the send.
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    ASSERT_TRUE(pumpUntilEvents(2));
    transport->close();
    // Still two: close() returns before its event is delivered, and the next frames bring it.
    EXPECT_EQ(events.size(), 2u);
    ASSERT_TRUE(pumpUntilEvents(3));
    // Further frames give a repeated close or a stray event the chance to show up before the exact
    // comparison.
    pump.pumpFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message ping", "close"}));
    EXPECT_EQ(server.received(0), std::vector<std::string>{"ping"});
}

TEST_F(WebSocketTransportTest, ANewConnectLeavesNothingOfTheEarlierConnection) {
    server.addScript({Step::accept()});
    ASSERT_TRUE(transport->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(1));
    server.send(0, "late");
    server.close(0);
    server.pump();  // the message and the close lie in the client's socket, unread
    // No client frame runs between the server's writes and this call, and close() is not called
    // first, so connect() itself has to drop the old connection with its unread data.
    ASSERT_TRUE(transport->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(2));
    // Leftovers might arrive after the second open; "message late" or "close" would then break the
    // comparison.
    pump.pumpFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "open"}));
    EXPECT_EQ(server.connectionCount(), 2u);
}

TEST_F(WebSocketTransportTest, AMessageIsTakenUpToTheCodecsBoundAndRefusedPastIt) {
    const std::size_t cap = NetFrame::MAX_MESSAGE_BYTES;
    // Both sizes go over one connection, so the error is shown to come from the one extra byte,
    // after a message of exactly the bound got through.
    server.addScript(
        {Step::accept(), Step::send(std::string(cap, 'a')), Step::send(std::string(cap + 1, 'b'))});
    ASSERT_TRUE(transport->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(3));
    EXPECT_EQ(events,
              (std::vector<std::string>{"open", "message of " + std::to_string(cap), "error"}));
}

}  // namespace
}  // namespace shelltest
