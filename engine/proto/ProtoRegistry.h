#pragma once
// Protocol Buffers by message name. Descriptor files (FileDescriptorSets as
// `protoc --descriptor_set_out --include_imports` writes them) are registered
// at run time; messages are encoded from and decoded into Values by their
// full name ("M2.M20000.C2S").
//
// Decoding keeps field presence: only the fields the bytes carried appear in
// the map, so a reply without `rs` has no `rs` key. Mapping of field types:
// fixed64 <-> 8-byte little-endian text (the game holds its ids so), other
// integers exact, bytes and strings as text, enums as integers, repeated
// fields as lists, nested messages as maps. Encoding checks each field's type
// and range; keys that name no field are ignored, null values leave the field
// unset. Nothing here aborts or throws: failures are results.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

struct ProtoEncoded {
    bool ok = false;
    std::string bytes;
    std::string error;  // why it failed, with the field's path
};

struct ProtoDecoded {
    bool ok = false;
    Value value;  // a map of the fields present
    std::string error;
    std::vector<std::string> cut;  // the repeated fields held at their caps
};

class ProtoRegistry {
public:
    // Field name -> the most items a repeated field of that name keeps, at
    // any depth of the message.
    using RepeatedCaps = std::unordered_map<std::string, std::size_t>;

    ProtoRegistry();
    ~ProtoRegistry();
    ProtoRegistry(const ProtoRegistry&) = delete;
    ProtoRegistry& operator=(const ProtoRegistry&) = delete;

    // Adds the files of a serialized FileDescriptorSet. A file already in the
    // pool (by its name, as imports repeat it in every set) is registered once
    // only; a file whose contents differ from the registered one is refused,
    // which needs reload(). Returns false (and logs why) when the set does not
    // parse or a file is refused; files before the failing one stay.
    bool registerDescriptorSet(std::string_view serialized, std::string* why = nullptr);
    bool hasFile(std::string_view protoFileName) const;
    bool hasMessage(std::string_view fullName) const;

    // Drops every registered file and what was derived from them: a fresh
    // pool, for a hot update whose descriptors changed.
    void reload();

    ProtoEncoded encode(std::string_view fullName, const Value& fields) const;
    ProtoDecoded decode(std::string_view fullName, std::string_view bytes) const;
    // Items of the message's repeated fields past their caps are stepped
    // over when it is decoded, not built; decode names the fields it cut.
    void capRepeated(std::string_view fullName, RepeatedCaps caps);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
