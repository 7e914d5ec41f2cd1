#pragma once
// The rules of one module of the game protocol on the development server:
// a feature's rules file answers that module's commands and makes the state
// it keeps of a new role. The server calls it for every request of the
// module whose frame passed its checks; nothing is called for a module
// without rules (DevRuleRegistry.cpp lists which have them).
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"

namespace testsupport {

class DevRole;

// One request as a rules file sees it.
struct DevCall {
    std::size_t connection;
    uint32_t cmdId;
    const engine::Value& fields;  // the decoded C2S record (empty without a definition)
    DevRole* role;                // the connection's logged-in role, or null
    double now;                   // the server clock's seconds
    int64_t serverTime;           // the wall clock's whole seconds
};

class DevModuleRules {
public:
    virtual ~DevModuleRules() = default;
    // The S2C record answering the call, or nothing when these rules do not
    // answer it (the server then refuses it with {rs -10}). Pushes it causes
    // go into the role's journal.
    virtual std::optional<engine::Value> answer(const DevCall& call) = 0;
    // Adds this feature's state to a role made at its first login.
    virtual void newRole(DevRole& /*role*/, double /*now*/) {}
};

}  // namespace testsupport
