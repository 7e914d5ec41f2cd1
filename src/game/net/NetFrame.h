#pragma once
// The frame codec of the game protocol: request bodies encoded by message
// name, send frames built, received frames parsed and their messages decoded.
// It reads outside input, so every length is bounded by the bytes of its
// frame, a compressed payload inflates only up to the WebSocket message
// bound, and a message is either decoded whole or dropped: a broken frame
// (one whose payload goes on past its last entry too) adds nothing, a
// message that does not decode is left out, each with one ERROR line naming
// the module, the command and the reason. NetFrameReader reads received
// frames in steps; parse() reads one to its end at once.
//
// Frames (all numbers unsigned and big-endian, docs/protocol.md):
//   send:    length(4) stamp(4) N(1) then N x [L(4) module(1) command(4) body(L)]
//   receive: N(1) flag(1) then, flag 1 meaning zlib-compressed from here,
//            N x [L(4) module(4) command(4) body(L)], or for N = 0 one
//            module(4) command(4) and the rest as body.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/net/ByteArray.h"
#include "game/net/ProtoFiles.h"

namespace game {

// A request waiting to be sent: the encoded body of "M<mId>.M<cmdId>.C2S".
struct NetRequest {
    int64_t mId = 0;
    int64_t cmdId = 0;
    std::string buffer;
};

// A received message waiting for delivery: the record of "M<mId>.M<cmdId>.S2C".
struct NetMessage {
    int64_t mId = 0;
    int64_t cmdId = 0;
    engine::Value data;
    std::size_t bytes = 0;  // of the encoded body
};

class NetFrame {
public:
    // The WebSocket message bound; an inflated payload may not pass it either.
    static constexpr std::size_t MAX_MESSAGE_BYTES = 16u << 20;

    explicit NetFrame(ProtoFiles& protoFiles) : _protoFiles(protoFiles) {}

    static std::string messageName(int64_t mId, int64_t cmdId, const char* side);

    // The body of a request, registering its module when needed; nothing
    // (one ERROR line) when the module has no descriptor, the command no
    // message, or the record does not fit the message.
    std::optional<std::string> encode(int64_t mId, int64_t cmdId, const engine::Value& obj);
    // A send frame of the requests in order (1 to 10 of them).
    static std::string sendFrame(uint32_t stamp, const std::vector<NetRequest>& requests);
    // Appends the messages of one received frame, in order.
    void parse(const ByteArray& frame, std::deque<NetMessage>& out);

private:
    ProtoFiles& _protoFiles;
};

}  // namespace game
