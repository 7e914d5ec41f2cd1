#pragma once
// The rules of one feature on the development server: a rules file answers
// the commands of a module it names in commands() and makes the state it
// keeps of a new role. A module's commands may be shared among several
// files, each command answered by one. The server calls a file for every
// request of its commands whose frame passed its checks; nothing is called
// for a command no file answers (DevRuleRegistry.cpp lists the files).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
    // The commands of its module these rules answer, each of them answered by
    // no other file.
    virtual std::vector<uint32_t> commands() const = 0;
    // The S2C record answering a call of one of its commands, or nothing when
    // these rules refuse to answer it (the server then refuses it with {rs
    // -10}). Pushes it causes go into the role's journal.
    virtual std::optional<engine::Value> answer(const DevCall& call) = 0;
    // Adds this feature's state to a role made at its first login.
    virtual void newRole(DevRole& /*role*/, double /*now*/) {}
    // After every answered request of a logged-in role, whichever file
    // answered it, before its pushes go: a feature that follows what the
    // others change (the quests) looks here. The call's role is set.
    virtual void answered(const DevCall& /*call*/) {}
};

}  // namespace testsupport
