#pragma once
// The shared storage behind a Value's long text, list, map, function and object
// kinds. Only the Value implementation files include this.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace engine {

struct Value::Storage {
    virtual ~Storage() = default;
    bool frozen = false;
};

namespace value_storage {

// What a map's index is keyed by (Value::keyHash).
std::size_t hashKey(std::string_view key);

struct Text : Value::Storage {
    explicit Text(std::string t) : text(std::move(t)) {}
    std::string text;
};

struct List : Value::Storage {
    std::vector<Value> items;
};

// Insertion-ordered entries; past a few entries a hash index of positions
// keeps lookups constant-time, so big decoded maps and design rows stay fast.
struct Map : Value::Storage {
    static constexpr std::size_t INDEX_FROM = 8;

    std::vector<Value::Entry> entries;

    // Position of the key, or -1.
    std::ptrdiff_t find(std::string_view key) const;
    void add(std::string key, Value v);
    // Replaces the entries; see Value::mapOf and Value::mapOfDistinct.
    void assign(std::vector<Value::Entry> given);
    void assignDistinct(std::vector<Value::Entry> given, const std::size_t* hashes);
    void eraseAt(std::size_t position);

private:
    void rebuildIndex();
    // Empty slots for the entries there are, or none when they are few.
    void clearSlots();
    void indexPosition(std::size_t position);

    std::vector<uint32_t> _slots;  // 0 = empty, else position + 1; size is a power of two
};

struct Function : Value::Storage {
    explicit Function(Callback c) : callback(std::move(c)) {}
    Callback callback;
};

struct Object : Value::Storage {
    explicit Object(std::shared_ptr<RefLife> l) : life(std::move(l)) {}
    std::shared_ptr<RefLife> life;
};

}  // namespace value_storage
}  // namespace engine
