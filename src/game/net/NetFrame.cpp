#include "game/net/NetFrame.h"

#include "engine/codec/Inflate.h"
#include "framework/log/Logger.h"

namespace game {
namespace {

void dropped(int64_t mId, int64_t cmdId, const std::string& reason) {
    framework::logger::error("=====dropped==s--->c(%d %d)==%s====", mId, cmdId, reason);
}

}  // namespace

std::string NetFrame::messageName(int64_t mId, int64_t cmdId, const char* side) {
    return "M" + std::to_string(mId) + ".M" + std::to_string(cmdId) + "." + side;
}

std::optional<std::string> NetFrame::encode(int64_t mId, int64_t cmdId, const engine::Value& obj) {
    std::string why;
    if (_protoFiles.registerProto(mId, &why)) {
        const std::string name = messageName(mId, cmdId, "C2S");
        engine::ProtoEncoded encoded = _protoFiles.registry().encode(name, obj);
        if (encoded.ok) return std::move(encoded.bytes);
        why = encoded.error;
    }
    framework::logger::error("=====not sent==c--->s(%d %d)==%s====", mId, cmdId, why);
    return std::nullopt;
}

std::string NetFrame::sendFrame(uint32_t stamp, const std::vector<NetRequest>& requests) {
    std::size_t bodies = 0;
    for (const NetRequest& r : requests) bodies += r.buffer.size();
    ByteArray frame;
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

void NetFrame::parse(ByteArray& frame, std::deque<NetMessage>& out) {
    const uint32_t count = frame.readByte();
    const uint8_t flag = frame.readByte();
    if (frame.overrun()) {
        dropped(0, 0, "a frame of " + std::to_string(frame.getLength()) + " bytes has no head");
        return;
    }
    ByteArray inflated;
    ByteArray* payload = &frame;
    if (flag == 1) {
        std::string_view rest = frame.toString();
        rest.remove_prefix(frame.position());
        std::optional<std::string> plain = engine::codec::inflate(rest, MAX_MESSAGE_BYTES);
        if (!plain) {
            dropped(0, 0,
                    "the payload does not inflate to at most " + std::to_string(MAX_MESSAGE_BYTES) +
                        " bytes");
            return;
        }
        inflated.writeBytes(*plain);
        payload = &inflated;
    }
    std::vector<Entry> entries;
    if (!readEntries(*payload, count, entries)) return;
    for (Entry& entry : entries) decode(entry, out);
}

bool NetFrame::readEntries(ByteArray& payload, uint32_t count, std::vector<Entry>& entries) {
    if (count == 0) {
        const int64_t mId = payload.readInt();
        const int64_t cmdId = payload.readInt();
        if (payload.overrun()) {
            dropped(0, 0, "a message of N = 0 shorter than its 8-byte head");
            return false;
        }
        entries.push_back({mId, cmdId, payload.readBytes()});
        return true;
    }
    for (uint32_t i = 1; i <= count; ++i) {
        const uint32_t length = payload.readInt();
        const int64_t mId = payload.readInt();
        const int64_t cmdId = payload.readInt();
        const std::string place = "entry " + std::to_string(i) + " of " + std::to_string(count);
        if (payload.overrun()) {
            dropped(0, 0, place + " past the end of the frame");
            return false;
        }
        if (length > payload.bytesAvailable()) {
            dropped(mId, cmdId,
                    place + ": a body of " + std::to_string(length) + " bytes where " +
                        std::to_string(payload.bytesAvailable()) + " are left");
            return false;
        }
        entries.push_back({mId, cmdId, payload.readBytes(length)});
    }
    return true;
}

void NetFrame::decode(Entry& entry, std::deque<NetMessage>& out) {
    std::string why;
    if (!_protoFiles.registerProto(entry.mId, &why)) {
        dropped(entry.mId, entry.cmdId, why);
        return;
    }
    engine::ProtoDecoded decoded =
        _protoFiles.registry().decode(messageName(entry.mId, entry.cmdId, "S2C"), entry.body);
    if (!decoded.ok) {
        dropped(entry.mId, entry.cmdId, decoded.error);
        return;
    }
    out.push_back({entry.mId, entry.cmdId, std::move(decoded.value)});
}

}  // namespace game
