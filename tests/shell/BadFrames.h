#pragma once
// Received frames the codec must drop whole, each with the reason its one
// ERROR line gives after "=====dropped==s--->c" (a prefix of that line).
// `gate` is the encoded body of a sound 1/9999 reply.
#include <string>
#include <vector>

#include "game/net/NetFrame.h"
#include "support/TestGameServer.h"

namespace shelltest {

struct BadFrame {
    const char* name;
    std::string bytes;
    std::string line;
};

inline std::vector<BadFrame> badFrames(const std::string& gateBody) {
    using testsupport::TestGameServer;
    const TestGameServer::Message gate{1, 9999, gateBody};
    std::string twoOfThree = TestGameServer::frame({gate, gate});
    twoOfThree[0] = 3;
    std::string pastTheEnd = TestGameServer::frame({gate});
    pastTheEnd[5] = 0x7f;  // the body length's last byte
    // N = 0 of a known message, whose body is the rest: inflated to the end.
    const std::string bomb =
        std::string("\x00\x01", 2) +
        TestGameServer::deflated(std::string("\x00\x00\x00\x01\x00\x00\x27\x0f", 8) +
                                 std::string(game::NetFrame::MAX_MESSAGE_BYTES - 7, '\0'));
    const std::string trailing = TestGameServer::frame({gate, gate}) + "x";
    const std::string zeros = std::string("\x02\x01", 2) + TestGameServer::deflated(std::string(1 << 20, '\0'));
    return {
        {"empty", "", "(0 0)==a frame of 0 bytes has no head"},
        {"N = 0 under 8 bytes", std::string("\x00\x00\x00\x00\x00\x01\x00", 7),
         "(0 0)==a message of N = 0 shorter than its 8-byte head"},
        {"an entry past the end", pastTheEnd,
         "(1 9999)==entry 1 of 1: a body of 127 bytes where 2 are left"},
        {"N = 3 with two entries", twoOfThree, "(0 0)==entry 3 of 3 past the end of the frame"},
        {"compressed garbage", std::string("\x01\x01garbage", 9),
         "(0 0)==the payload does not inflate"},
        {"inflated over the cap", bomb,
         "(0 0)==the payload does not inflate to at most 16777216 bytes"},
        {"bytes after the last entry", trailing, "(0 0)==bytes after entry 2 of 2"},
        {"compressed zeros past the entries", zeros, "(0 0)==bytes after entry 2 of 2"},
        {"module 99", TestGameServer::frame({{99, 1, gate.body}}),
         "(99 1)==no descriptor for module 99"},
        {"a command without a message", TestGameServer::frame({{1, 12345, ""}}),
         "(1 12345)==unknown message M1.M12345.S2C"},
        {"an undecodable body", TestGameServer::frame({{1, 9999, "\xff\xff\xff"}}),
         "(1 9999)==M1.M9999.S2C: undecodable bytes"},
    };
}

}  // namespace shelltest
