#pragma once
// Small persistent values in the key-value store, under a scope so one device
// keeps several accounts, servers and roles side by side. The stored key is
// "L", the scope and the key, joined without separators: global (no scope),
// server and actor (the default), or, for reading only, server and account.
//
// Joining without separators lets two scopes collide (server "1" with actor
// text "23_4" and server "12" with "3_4" both give "L123_4..."), and a key can
// run into the next scope's text. The format is kept because the data already
// stored on phones and the keys other code expects ("L120_70001firstLogin")
// are written this way.
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/io/KeyValueStore.h"
#include "engine/proto/ProtoRegistry.h"
#include "game/const/GameConfig.h"

namespace game {

class LocalDBManager {
public:
    LocalDBManager(engine::KeyValueStore& store, const GameConfig& config)
        : _store(store), _config(config) {}

    // Stores the value's text (true as "true", numbers as plain number text)
    // in the global scope or the actor scope, and flushes at once. Writing ""
    // clears the key.
    void setValueForKey(const std::string& key, const engine::Value& value, bool global = false);
    // Nothing when the key is missing or holds "". With `byAccount` it reads
    // the server-and-account scope, which setValueForKey never writes.
    std::optional<std::string> getValueForKey(const std::string& key, bool global = false,
                                              bool byAccount = false) const;

    // Developer tools: a record encoded as the named protocol message and
    // written to a file (the bytes, or nothing when it does not encode or the
    // file cannot be written), and read back (nothing when the file cannot be
    // read or does not decode).
    std::optional<std::string> writeProtobuf(const std::string& path,
                                             const std::string& messageName,
                                             const engine::Value& record,
                                             const engine::ProtoRegistry& registry) const;
    std::optional<engine::Value> readProtobuf(const std::string& path,
                                              const std::string& messageName,
                                              const engine::ProtoRegistry& registry) const;

    // The key as it is stored.
    std::string storedKey(const std::string& key, bool global, bool byAccount) const;

private:
    engine::KeyValueStore& _store;
    const GameConfig& _config;
};

}  // namespace game
