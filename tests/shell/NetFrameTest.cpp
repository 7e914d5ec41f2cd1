// The frame codec: send frames as the server reads them, receive frames of
// N >= 1, N = 0 and compressed, and every kind of broken frame or message
// dropped whole with one ERROR line.
#include "game/net/NetFrame.h"

#include <gtest/gtest.h>

#include "BadFrames.h"
#include "support/LogCapture.h"
#include "support/TestGameServer.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

using engine::Value;
using game::ByteArray;
using game::NetFrame;
using game::NetMessage;
using testsupport::TestGameServer;

// Builds a codec over the generated descriptors and checks both directions of the wire format byte
// by byte. Send frames are made with encode and sendFrame and compared with literal bytes. Receive
// frames come from literals, from TestGameServer or from badFrames, around bodies built by body(),
// and go through parse(). The tests on refused input open a LogCapture first, because a refusal
// shows as a missing result plus one ERROR line.
struct NetFrameTest : ::testing::Test {
    NetFrameTest() {
        // The search path has to be set before initProtobuf, which reads the descriptor files
        // through it.
        files.setSearchPaths({testsupport::binaryDir() + "/generated-res"});
        protoFiles.initProtobuf();
    }
    // Each call starts with a fresh ByteArray and an empty queue, so the size of the result counts
    // the messages of this one frame.
    std::deque<NetMessage> parse(const std::string& bytes) {
        ByteArray frame;
        frame.writeBytes(bytes);
        std::deque<NetMessage> out;
        codec.parse(frame, out);
        return out;
    }
    // The codec's own encode makes the C2S side, so a server body is encoded straight through the
    // registry under its S2C name.
    std::string body(int64_t mId, int64_t cmdId, const Value& record) {
        return registry.encode(NetFrame::messageName(mId, cmdId, "S2C"), record).bytes;
    }

    // Members are built in this order: protoFiles holds on to files and registry, and codec to
    // protoFiles, so each must come after what it uses.
    engine::FileUtils files;
    engine::ProtoRegistry registry;
    game::ProtoFiles protoFiles{files, registry};
    NetFrame codec{protoFiles};
};

TEST_F(NetFrameTest, ASendFrameCountsItsBodiesAndListsTheEntriesInOrder) {
    // Six bytes: two for type (tag, value) and four for account (tag, length, "ab"). The unset
    // areId takes no room.
    std::optional<std::string> gateway =
        codec.encode(1, 9999, Value::map({{"type", 1}, {"account", "ab"}}));
    ASSERT_TRUE(gateway);
    ASSERT_EQ(gateway->size(), 6u);
    const std::string one = NetFrame::sendFrame(0x01020304, {{1, 9999, *gateway}});
    // 24 is 4 for the length, 4 for the count, 1 for N, a 9-byte entry head and the 6-byte body.
    // The length field does not count itself, so it reads 0x14, which is 20.
    EXPECT_EQ(one.size(), 24u);
    EXPECT_EQ(one.substr(0, 18), std::string("\x00\x00\x00\x14\x01\x02\x03\x04\x01"
                                             "\x00\x00\x00\x06\x01\x00\x00\x27\x0f",
                                             18));
    const std::string two = NetFrame::sendFrame(7, {{1, 9999, *gateway}, {2, 20000, ""}});
    // Each further entry adds its own 9-byte head, here with no body: 4 + 5 + 18 + 6 = 33.
    EXPECT_EQ(two.size(), 4u + 5 + 9 * 2 + 6);
    EXPECT_EQ(two.substr(8, 1), "\x02");
    // The first head starts at 9 and its body at 18, so the second head follows at 24: length 0,
    // module 2, command 0x4e20 = 20000. Heads and bodies alternate instead of all heads coming
    // first.
    EXPECT_EQ(two.substr(24, 9), std::string("\x00\x00\x00\x00\x02\x00\x00\x4e\x20", 9));
}

TEST_F(NetFrameTest, ARequestWithoutItsMessageOrOfTheWrongFieldsIsNotEncoded) {
    struct Case {
        int64_t mId, cmdId;
        Value obj;
        const char* reason;
    };
    const Case cases[] = {
        {1, 12345, Value::map(), "unknown message M1.M12345.C2S"},
        {99, 1, Value::map(), "no descriptor for module 99"},
        {1, 9999, Value::map({{"type", "one"}}),
         "M1.M9999.C2S.type: expected an integer, got text"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one line from including earlier cases.
        testsupport::LogCapture log(engine::LogLevel::Error);
        EXPECT_FALSE(codec.encode(c.mId, c.cmdId, c.obj)) << c.reason;
        ASSERT_EQ(log.lines().size(), 1u) << c.reason;
        EXPECT_EQ(log.lines()[0].text, "=====not sent==c--->s(" + std::to_string(c.mId) + " " +
                                           std::to_string(c.cmdId) + ")==" + c.reason + "====");
    }
}

TEST_F(NetFrameTest, NZeroEntriesAndCompressedFramesDecodeTheSameMessages) {
    const std::string gate = body(1, 9999, Value::map({{"rs", 0}}));
    const std::string role = body(2, 20000, Value::map({{"rs", 5}}));
    // The last eight of the ten leading bytes are module 2 and command 20000, four bytes each. No
    // body length follows; the body runs to the end of the frame. The explicit 10 keeps the zero
    // bytes, at which a plain literal would end.
    const std::string n0 = std::string("\x00\x00\x00\x00\x00\x02\x00\x00\x4e\x20", 10) + role;
    for (const std::string& bytes : {n0, TestGameServer::frameN0({2, 20000, role}, true)}) {
        std::deque<NetMessage> out = parse(bytes);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].mId, 2);
        EXPECT_EQ(out[0].cmdId, 20000);
        EXPECT_EQ(out[0].data, Value::map({{"rs", 5}}));
    }
    for (bool compressed : {false, true}) {
        std::deque<NetMessage> out =
            parse(TestGameServer::frame({{1, 9999, gate}, {2, 20000, role}}, compressed));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].cmdId, 9999);
        EXPECT_EQ(out[1].data, Value::map({{"rs", 5}}));
    }
    std::deque<NetMessage> empty =
        parse(std::string("\x00\x00\x00\x00\x00\x01\x00\x00\x27\x0f", 10));
    ASSERT_EQ(empty.size(), 1u) << "an empty body is an empty record";
    // The absent rs is left out of the record; it does not appear as 0.
    EXPECT_EQ(empty[0].data, Value::map());
    // Module 1 has no command 20000: the one line names what the head said.
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_TRUE(parse(std::string("\x00\x00\x00\x00\x00\x01\x00\x00\x4e\x20", 10) + role).empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "=====dropped==s--->c(1 20000)==unknown message M1.M20000.S2C====");
}

TEST_F(NetFrameTest, ACompressedPayloadInflatesUpToTheMessageBoundAndNotPastIt) {
    const std::size_t cap = NetFrame::MAX_MESSAGE_BYTES;
    for (std::size_t plain : {cap, cap + 1}) {
        // An N = 0 notice whose reason fills the payload: head 8, tag 1, length 4.
        const std::string reason(plain - 13, 'r');
        // The 13 taken off holds only while the length of reason needs a four-byte varint, that is
        // from 2097152 up to 268435455 bytes. The assertion below catches a bound outside that
        // range.
        const std::string notice = body(1, 9998, Value::map({{"reason", reason}}));
        ASSERT_EQ(8 + notice.size(), plain);
        const std::string frame = TestGameServer::frameN0({1, 9998, notice}, true);
        testsupport::LogCapture log(engine::LogLevel::Error);
        // A run of one letter compresses to very little, so it is the inflated size that decides:
        // exactly the bound passes silently, one byte more is dropped with a line.
        EXPECT_EQ(parse(frame).size(), plain == cap ? 1u : 0u) << plain;
        EXPECT_EQ(log.lines().size(), plain == cap ? 0u : 1u) << plain;
    }
}

TEST_F(NetFrameTest, ABrokenFrameOrMessageIsDroppedWholeWithOneLine) {
    const std::string gate = body(1, 9999, Value::map({{"rs", 0}}));
    const std::string good = TestGameServer::frame({{1, 9999, gate}});
    for (const BadFrame& c : badFrames(gate)) {
        testsupport::LogCapture log(engine::LogLevel::Error);
        EXPECT_TRUE(parse(c.bytes).empty()) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        // rfind from position 0 tests for a prefix, so a case fixes the start of its line and
        // leaves the rest open.
        EXPECT_EQ(log.lines()[0].text.rfind("=====dropped==s--->c" + c.line, 0), 0u)
            << c.name << ": " << log.lines()[0].text;
        // The same codec serves all cases, so this shows that a broken frame leaves nothing behind
        // that spoils the next one.
        EXPECT_EQ(parse(good).size(), 1u) << "after " << c.name;
    }
    testsupport::LogCapture log(engine::LogLevel::Error);
    // The body 0xff is a varint cut off after its first byte, so it cannot decode, while the entry
    // heads around it stay valid.
    std::deque<NetMessage> out = parse(TestGameServer::frame({{1, 9999, "\xff"}, {1, 9999, gate}}));
    EXPECT_EQ(out.size(), 1u) << "a message that does not decode leaves the others of its frame";
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace shelltest
