/*
 * Turns requests into the bytes of a send frame and the bytes of a received frame into messages.
 * encode() makes a single body, sendFrame() packs bodies already encoded behind a common head, and
 * parse() has a NetFrameReader do the receiving work without a budget limit.
 */
#include "game/net/NetFrame.h"

#include "framework/log/Logger.h"
#include "game/net/NetFrameReader.h"

namespace game {

std::string NetFrame::messageName(int64_t mId, int64_t cmdId, const char* side) {
    return "M" + std::to_string(mId) + ".M" + std::to_string(cmdId) + "." + side;
}

std::optional<std::string> NetFrame::encode(int64_t mId, int64_t cmdId, const engine::Value& obj) {
    std::string why;
    // A failed registration and a failed encoding both end in the log line below, with why holding
    // the reason.
    if (_protoFiles.registerProto(mId, &why)) {
        const std::string name = messageName(mId, cmdId, "C2S");
        engine::ProtoEncoded encoded = _protoFiles.registry().encode(name, obj);
        if (encoded.ok) return std::move(encoded.bytes);
        why = encoded.error;
    }
    framework::logger::perMessage(engine::LogLevel::Error,
                                  "=====not sent==c--->s(%d %d)==%s====", mId, cmdId, why);
    return std::nullopt;
}

std::string NetFrame::sendFrame(uint32_t stamp, const std::vector<NetRequest>& requests) {
    std::size_t bodies = 0;
    for (const NetRequest& r : requests) bodies += r.buffer.size();
    ByteArray frame;
    // The length leaves out its own 4 bytes. Two bodies of 10 and 20 bytes give 5 + 18 + 30 = 53,
    // in a frame of 57 bytes.
    frame.writeInt(static_cast<uint32_t>(5 + 9 * requests.size() + bodies));
    frame.writeInt(stamp);
    frame.writeByte(static_cast<uint8_t>(requests.size()));
    for (const NetRequest& r : requests) {
        frame.writeInt(static_cast<uint32_t>(r.buffer.size()));
        frame.writeByte(static_cast<uint8_t>(r.mId));
        frame.writeInt(static_cast<uint32_t>(r.cmdId));
        frame.writeBytes(r.buffer);
    }
    return frame.toString();
}

void NetFrame::parse(const ByteArray& frame, std::deque<NetMessage>& out) {
    NetFrameReader reader(_protoFiles, frame.toString());
    NetReadBudget budget = NetReadBudget::unlimited();
    reader.read(budget, out);
}

}  // namespace game
