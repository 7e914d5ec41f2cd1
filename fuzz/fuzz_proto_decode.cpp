// Any bytes decoded by message name give a Value or an error result, never a
// crash, and a Value exactly when libprotobuf's own parser (a dynamic message
// parsed partially) accepts them. A decoded Value encodes again into the bytes
// libprotobuf writes for those fields, and decoding and encoding that gives
// the same bytes. The first input byte picks the message.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"

namespace {

namespace pb = google::protobuf;

struct Subjects {
    engine::ProtoRegistry registry;
    pb::DescriptorPool pool;
    std::unique_ptr<pb::DynamicMessageFactory> factory;
};

const Subjects& subjects() {
    static const Subjects* loaded = [] {
        engine::addLogSink([](engine::LogLevel, std::string_view) {});
        auto* s = new Subjects;
        auto set = engine::FileUtils().readText(GC_GENERATED_RES "/proto/TestMessages.pb");
        if (!set || !s->registry.registerDescriptorSet(*set)) std::abort();
        pb::FileDescriptorSet files;
        if (!files.ParseFromString(*set)) std::abort();
        for (const auto& file : files.file()) {
            if (!s->pool.BuildFile(file)) std::abort();
        }
        s->factory = std::make_unique<pb::DynamicMessageFactory>(&s->pool);
        return s;
    }();
    return *loaded;
}

constexpr const char* MESSAGES[] = {"T1.Wide", "T1.Item", "T1.Tree", "T1.M100.C2S", "T1.M100.S2C"};

std::unique_ptr<pb::Message> libprotobufParse(const char* name, std::string_view body) {
    const Subjects& s = subjects();
    const pb::Message* prototype = s.factory->GetPrototype(s.pool.FindMessageTypeByName(name));
    std::unique_ptr<pb::Message> message(prototype->New());
    if (!message->ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) return nullptr;
    return message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const engine::ProtoRegistry& registry = subjects().registry;
    const char* name = MESSAGES[data[0] % std::size(MESSAGES)];
    std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::ProtoDecoded decoded = registry.decode(name, body);
    if (decoded.ok != (libprotobufParse(name, body) != nullptr)) std::abort();
    if (!decoded.ok) {
        if (decoded.error.empty() || !decoded.value.isNull()) std::abort();
        return 0;
    }
    engine::ProtoEncoded encoded = registry.encode(name, decoded.value);
    if (!encoded.ok) std::abort();
    // What we write is what libprotobuf writes for the same fields.
    std::unique_ptr<pb::Message> reread = libprotobufParse(name, encoded.bytes);
    if (!reread || reread->SerializePartialAsString() != encoded.bytes) std::abort();
    // Bytes, not Values, are compared: a NaN read back is not equal to itself.
    engine::ProtoDecoded again = registry.decode(name, encoded.bytes);
    if (!again.ok) std::abort();
    engine::ProtoEncoded twice = registry.encode(name, again.value);
    if (!twice.ok || twice.bytes != encoded.bytes) std::abort();
    return 0;
}
