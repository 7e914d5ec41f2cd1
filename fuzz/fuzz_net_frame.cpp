// Any bytes parsed as a received frame give decoded messages or nothing,
// never a crash, and a frame's messages come whole: every cut of it at a
// byte gives either nothing or the very messages of the whole frame (for
// N = 0 uncompressed, where the body is the rest, only no crash). The same
// payload compressed gives the same messages as sent plain, and so does a
// compressed frame inflated and sent plain; the compressed form's cuts obey
// the same rule. Messages are compared by their re-encoded bytes, since a
// decoded NaN is not equal to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/codec/Deflate.h"
#include "engine/codec/Inflate.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "game/net/ByteArray.h"
#include "game/net/NetFrame.h"
#include "game/net/ProtoFiles.h"

namespace {

struct Codec {
    engine::FileUtils files;
    engine::ProtoRegistry registry;
    game::ProtoFiles protoFiles{files, registry};
    game::NetFrame frame{protoFiles};
};

Codec& codec() {
    static Codec* made = [] {
        engine::addLogSink([](engine::LogLevel, std::string_view) {});
        auto* c = new Codec;
        c->files.setSearchPaths({GC_GENERATED_RES});
        c->protoFiles.initProtobuf();
        return c;
    }();
    return *made;
}

using Parsed = std::vector<std::tuple<int64_t, int64_t, std::string>>;

Parsed parse(std::string_view bytes) {
    Codec& c = codec();
    game::ByteArray frame;
    frame.writeBytes(bytes);
    std::deque<game::NetMessage> messages;
    c.frame.parse(frame, messages);
    Parsed out;
    for (const game::NetMessage& m : messages) {
        engine::ProtoEncoded again =
            c.registry.encode(game::NetFrame::messageName(m.mId, m.cmdId, "S2C"), m.data);
        if (!again.ok) std::abort();
        out.emplace_back(m.mId, m.cmdId, std::move(again.bytes));
    }
    return out;
}

// Every cut of a frame that gives messages gives nothing or those messages.
void checkCuts(std::string_view bytes, const Parsed& whole, bool wholeOrNothing) {
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const Parsed part = parse(bytes.substr(0, cut));
        if (wholeOrNothing && !whole.empty() && !part.empty() && part != whole) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Cuts cost a parse per byte: longer inputs are parsed whole only.
    constexpr std::size_t MAX_CUT_INPUT = 4096;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Parsed whole = parse(bytes);
    if (size < 2) return 0;
    const char count = bytes[0];
    const std::string_view rest = bytes.substr(2);
    std::string other;  // the same payload in the other form
    if (bytes[1] == 1) {
        const auto plain = engine::codec::inflate(rest, game::NetFrame::MAX_MESSAGE_BYTES);
        if (!whole.empty() && !plain) std::abort();
        if (plain) other = std::string{count, '\0'} + *plain;
    } else {
        other = std::string{count, '\1'} + engine::codec::deflate(rest);
    }
    if (!other.empty() && parse(other) != whole) std::abort();
    if (size > MAX_CUT_INPUT) return 0;
    const bool compressed = bytes[1] == 1;
    checkCuts(bytes, whole, compressed || count != 0);
    if (!other.empty() && other.size() <= MAX_CUT_INPUT)
        checkCuts(other, whole, !compressed || count != 0);
    return 0;
}
