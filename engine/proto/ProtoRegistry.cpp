#include "engine/proto/ProtoRegistry.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

void routeProtobufLog(pb::LogLevel level, const char* file, int line, const std::string& message) {
    LogLevel ours = LogLevel::Error;
    switch (level) {
        case pb::LOGLEVEL_INFO: ours = LogLevel::Info; break;
        case pb::LOGLEVEL_WARNING: ours = LogLevel::Warn; break;
        case pb::LOGLEVEL_ERROR: ours = LogLevel::Error; break;
        case pb::LOGLEVEL_FATAL: ours = LogLevel::Fatal; break;
    }
    log(ours, "protobuf " + std::string(file ? file : "?") + ":" + std::to_string(line) + ": " + message);
}

class CollectErrors : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& file, const std::string& element, const pb::Message*,
                  ErrorLocation, const std::string& message) override {
        if (!text.empty()) text += "; ";
        text += file + " " + element + ": " + message;
    }
    std::string text;
};

// Where encoding went wrong: the path to the field, built on the way back up.
struct Fault {
    std::string path;
    std::string what;
};

std::string got(const Value& v) { return std::string(", got ") + Value::kindName(v.kind()); }

// Reads an integer in [lo, hi]; a real counts only when it has no fraction.
bool readSigned(const Value& v, int64_t lo, int64_t hi, int64_t& out, Fault& fault) {
    switch (v.kind()) {
        case Value::Kind::Int: out = v.asInt(); break;
        case Value::Kind::UInt:
            if (v.asUInt() > static_cast<uint64_t>(INT64_MAX)) {
                fault.what = "out of range";
                return false;
            }
            out = static_cast<int64_t>(v.asUInt());
            break;
        case Value::Kind::Real: {
            double d = v.asReal();
            if (!v.isInteger() || !(d >= -0x1p63 && d < 0x1p63)) {
                fault.what = "expected a whole number in range";
                return false;
            }
            out = static_cast<int64_t>(d);
            break;
        }
        default: fault.what = "expected an integer" + got(v); return false;
    }
    if (out < lo || out > hi) {
        fault.what = "out of range";
        return false;
    }
    return true;
}

bool readUnsigned(const Value& v, uint64_t hi, uint64_t& out, Fault& fault) {
    switch (v.kind()) {
        case Value::Kind::Int:
            if (v.asInt() < 0) {
                fault.what = "out of range";
                return false;
            }
            out = static_cast<uint64_t>(v.asInt());
            break;
        case Value::Kind::UInt: out = v.asUInt(); break;
        case Value::Kind::Real: {
            double d = v.asReal();
            if (!v.isInteger() || !(d >= 0 && d < 0x1p64)) {
                fault.what = "expected a whole number in range";
                return false;
            }
            out = static_cast<uint64_t>(d);
            break;
        }
        default: fault.what = "expected an integer" + got(v); return false;
    }
    if (out > hi) {
        fault.what = "out of range";
        return false;
    }
    return true;
}

uint64_t fromLittleEndian(const std::string& bytes) {
    uint64_t x = 0;
    for (int i = 7; i >= 0; --i) x = (x << 8) | static_cast<unsigned char>(bytes[i]);
    return x;
}

Value toLittleEndian(uint64_t x) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(x >> (8 * i));
    return Value::bytes(bytes, sizeof bytes);
}

bool encodeMessage(pb::Message& message, const Value& fields, Fault& fault);

// Sets a singular field, or appends to a repeated one when `add`.
bool storeOne(pb::Message& m, const pb::Reflection& r, const Field* f, const Value& v, bool add,
              Fault& fault) {
    switch (f->cpp_type()) {
        case Field::CPPTYPE_INT32: {
            int64_t x;
            if (!readSigned(v, INT32_MIN, INT32_MAX, x, fault)) return false;
            add ? r.AddInt32(&m, f, static_cast<int32_t>(x)) : r.SetInt32(&m, f, static_cast<int32_t>(x));
            return true;
        }
        case Field::CPPTYPE_INT64: {
            int64_t x;
            if (!readSigned(v, INT64_MIN, INT64_MAX, x, fault)) return false;
            add ? r.AddInt64(&m, f, x) : r.SetInt64(&m, f, x);
            return true;
        }
        case Field::CPPTYPE_UINT32: {
            uint64_t x;
            if (!readUnsigned(v, UINT32_MAX, x, fault)) return false;
            add ? r.AddUInt32(&m, f, static_cast<uint32_t>(x)) : r.SetUInt32(&m, f, static_cast<uint32_t>(x));
            return true;
        }
        case Field::CPPTYPE_UINT64: {
            uint64_t x;
            if (f->type() == Field::TYPE_FIXED64) {
                if (!v.isText() || v.size() != 8) {
                    fault.what = "expected 8 bytes" + (v.isText() ? ", got " + std::to_string(v.size()) : got(v));
                    return false;
                }
                x = fromLittleEndian(v.textRef());
            } else if (!readUnsigned(v, UINT64_MAX, x, fault)) {
                return false;
            }
            add ? r.AddUInt64(&m, f, x) : r.SetUInt64(&m, f, x);
            return true;
        }
        case Field::CPPTYPE_DOUBLE:
            if (!v.isNumber()) {
                fault.what = "expected a number" + got(v);
                return false;
            }
            add ? r.AddDouble(&m, f, v.asReal()) : r.SetDouble(&m, f, v.asReal());
            return true;
        case Field::CPPTYPE_FLOAT: {
            if (!v.isNumber()) {
                fault.what = "expected a number" + got(v);
                return false;
            }
            double d = v.asReal();
            if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
                fault.what = "out of range";
                return false;
            }
            add ? r.AddFloat(&m, f, static_cast<float>(d)) : r.SetFloat(&m, f, static_cast<float>(d));
            return true;
        }
        case Field::CPPTYPE_BOOL:
            if (!v.isBool()) {
                fault.what = "expected a bool" + got(v);
                return false;
            }
            add ? r.AddBool(&m, f, v.asBool()) : r.SetBool(&m, f, v.asBool());
            return true;
        case Field::CPPTYPE_ENUM: {
            int64_t x;
            if (!readSigned(v, INT32_MIN, INT32_MAX, x, fault)) return false;
            if (!f->enum_type()->FindValueByNumber(static_cast<int>(x))) {
                fault.what = "not a value of " + f->enum_type()->full_name();
                return false;
            }
            add ? r.AddEnumValue(&m, f, static_cast<int>(x)) : r.SetEnumValue(&m, f, static_cast<int>(x));
            return true;
        }
        case Field::CPPTYPE_STRING:
            if (!v.isText()) {
                fault.what = "expected text" + got(v);
                return false;
            }
            add ? r.AddString(&m, f, v.textRef()) : r.SetString(&m, f, v.textRef());
            return true;
        case Field::CPPTYPE_MESSAGE:
            return encodeMessage(add ? *r.AddMessage(&m, f) : *r.MutableMessage(&m, f), v, fault);
    }
    fault.what = "unsupported field type";
    return false;
}

bool encodeMessage(pb::Message& message, const Value& fields, Fault& fault) {
    if (fields.isNull()) return true;
    if (!fields.isMap()) {
        fault.what = "expected a map" + got(fields);
        return false;
    }
    const pb::Descriptor* type = message.GetDescriptor();
    const pb::Reflection& r = *message.GetReflection();
    for (const auto& [key, v] : fields.entries()) {
        const Field* f = type->FindFieldByName(key);
        if (!f || v.isNull()) continue;
        if (!f->is_repeated()) {
            if (storeOne(message, r, f, v, false, fault)) continue;
            fault.path = key + (fault.path.empty() || fault.path[0] == '[' ? "" : ".") + fault.path;
            return false;
        }
        if (!v.isList()) {
            fault = {key, "expected a list" + got(v)};
            return false;
        }
        const auto& items = v.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (storeOne(message, r, f, items[i], true, fault)) continue;
            std::string tail = fault.path.empty() ? "" : "." + fault.path;
            fault.path = key + "[" + std::to_string(i) + "]" + tail;
            return false;
        }
    }
    return true;
}

Value decodeOne(const pb::Message& m, const pb::Reflection& r, const Field* f, int index);

Value decodeMessage(const pb::Message& message) {
    const pb::Reflection& r = *message.GetReflection();
    std::vector<const Field*> present;
    r.ListFields(message, &present);
    Value out = Value::map();
    for (const Field* f : present) {
        if (!f->is_repeated()) {
            out.set(f->name(), decodeOne(message, r, f, -1));
            continue;
        }
        int n = r.FieldSize(message, f);
        std::vector<Value> items;
        items.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) items.push_back(decodeOne(message, r, f, i));
        out.set(f->name(), Value::listOf(std::move(items)));
    }
    return out;
}

// The singular field when index < 0, else one element of the repeated field.
Value decodeOne(const pb::Message& m, const pb::Reflection& r, const Field* f, int i) {
    bool one = i < 0;
    switch (f->cpp_type()) {
        case Field::CPPTYPE_INT32: return Value(one ? r.GetInt32(m, f) : r.GetRepeatedInt32(m, f, i));
        case Field::CPPTYPE_INT64:
            return Value(static_cast<long long>(one ? r.GetInt64(m, f) : r.GetRepeatedInt64(m, f, i)));
        case Field::CPPTYPE_UINT32: return Value(one ? r.GetUInt32(m, f) : r.GetRepeatedUInt32(m, f, i));
        case Field::CPPTYPE_UINT64: {
            uint64_t x = one ? r.GetUInt64(m, f) : r.GetRepeatedUInt64(m, f, i);
            if (f->type() == Field::TYPE_FIXED64) return toLittleEndian(x);
            return Value(static_cast<unsigned long long>(x));
        }
        case Field::CPPTYPE_DOUBLE: return Value(one ? r.GetDouble(m, f) : r.GetRepeatedDouble(m, f, i));
        case Field::CPPTYPE_FLOAT: return Value(one ? r.GetFloat(m, f) : r.GetRepeatedFloat(m, f, i));
        case Field::CPPTYPE_BOOL: return Value(one ? r.GetBool(m, f) : r.GetRepeatedBool(m, f, i));
        case Field::CPPTYPE_ENUM: return Value(one ? r.GetEnumValue(m, f) : r.GetRepeatedEnumValue(m, f, i));
        case Field::CPPTYPE_STRING: return Value(one ? r.GetString(m, f) : r.GetRepeatedString(m, f, i));
        case Field::CPPTYPE_MESSAGE:
            return decodeMessage(one ? r.GetMessage(m, f) : r.GetRepeatedMessage(m, f, i));
    }
    return Value();
}

}  // namespace

struct ProtoRegistry::Impl {
    std::unique_ptr<pb::DescriptorPool> pool;
    std::unique_ptr<pb::DynamicMessageFactory> factory;  // after the pool: goes first
    // Each registered file as it was given, to tell a repeat from a change.
    std::unordered_map<std::string, std::string> files;

    void fresh() {
        factory.reset();
        pool = std::make_unique<pb::DescriptorPool>();
        factory = std::make_unique<pb::DynamicMessageFactory>(pool.get());
        files.clear();
    }

    std::unique_ptr<pb::Message> make(std::string_view fullName) const {
        const pb::Descriptor* type = pool->FindMessageTypeByName(std::string(fullName));
        if (!type) return nullptr;
        return std::unique_ptr<pb::Message>(factory->GetPrototype(type)->New());
    }
};

ProtoRegistry::ProtoRegistry() : _impl(std::make_unique<Impl>()) {
    static std::once_flag routed;
    std::call_once(routed, [] { pb::SetLogHandler(&routeProtobufLog); });
    _impl->fresh();
}

ProtoRegistry::~ProtoRegistry() = default;

bool ProtoRegistry::registerDescriptorSet(std::string_view serialized, std::string* why) {
    auto refuse = [why](std::string reason) {
        logError("ProtoRegistry: " + reason);
        if (why) *why = std::move(reason);
        return false;
    };
    pb::FileDescriptorSet set;
    if (serialized.size() > INT_MAX ||
        !set.ParseFromArray(serialized.data(), static_cast<int>(serialized.size()))) {
        return refuse("not a descriptor set");
    }
    for (pb::FileDescriptorProto& file : *set.mutable_file()) {
        file.clear_source_code_info();
        std::string given = file.SerializeAsString();
        auto known = _impl->files.find(file.name());
        if (known != _impl->files.end()) {
            if (known->second == given) continue;
            return refuse("file " + file.name() + " changed since it was registered; reload first");
        }
        CollectErrors errors;
        if (!_impl->pool->BuildFileCollectingErrors(file, &errors)) {
            return refuse("file " + file.name() + " refused: " + errors.text);
        }
        _impl->files.emplace(file.name(), std::move(given));
    }
    return true;
}

bool ProtoRegistry::hasFile(std::string_view protoFileName) const {
    return _impl->files.count(std::string(protoFileName)) != 0;
}

bool ProtoRegistry::hasMessage(std::string_view fullName) const {
    return _impl->pool->FindMessageTypeByName(std::string(fullName)) != nullptr;
}

void ProtoRegistry::reload() { _impl->fresh(); }

ProtoEncoded ProtoRegistry::encode(std::string_view fullName, const Value& fields) const {
    ProtoEncoded result;
    std::unique_ptr<pb::Message> message = _impl->make(fullName);
    if (!message) {
        result.error = "unknown message " + std::string(fullName);
        return result;
    }
    Fault fault;
    if (!encodeMessage(*message, fields, fault)) {
        result.error = std::string(fullName) + (fault.path.empty() ? "" : "." + fault.path) + ": " + fault.what;
        return result;
    }
    // Partial: a missing required field is the peer's to judge, as on decoding.
    if (!message->SerializePartialToString(&result.bytes)) {
        result.error = std::string(fullName) + ": does not serialize";
        return result;
    }
    result.ok = true;
    return result;
}

ProtoDecoded ProtoRegistry::decode(std::string_view fullName, std::string_view bytes) const {
    ProtoDecoded result;
    std::unique_ptr<pb::Message> message = _impl->make(fullName);
    if (!message) {
        result.error = "unknown message " + std::string(fullName);
        return result;
    }
    if (bytes.size() > INT_MAX ||
        !message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        result.error = std::string(fullName) + ": undecodable bytes";
        return result;
    }
    result.value = decodeMessage(*message);
    result.ok = true;
    return result;
}

}  // namespace engine
