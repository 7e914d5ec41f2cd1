#pragma once
// Which rules file answers which command of the game protocol's modules (1
// to 34) on the development server, filled in DevRuleRegistry.cpp and
// nowhere else. A module's entry holds several rules files, each answering
// the commands it names; a file naming a command that another file of its
// module answers already is refused at registration (std::logic_error), so
// two features never answer one command. A command no file answers is
// refused with {rs -10}. A role made at an account's first login gets the
// state of every file's feature, in registration order, and starts with
// nothing to push.
//
// How a feature adds its rules (the shop's module 10, say):
// - Dev<Feature>Rules.h/.cpp beside the city's: a DevModuleRules whose
//   commands() names the module's commands it answers (its own, never
//   another file's) and whose answer() switches on them; it reaches the
//   tables, the world and the sessions through the DevServices it is made
//   with.
// - What it keeps per account is a DevState of its own (as DevCity is),
//   added to the role in newRole() and reached with role.state<T>(); a
//   state with time in it settles in settle(now), which the rules call
//   before they answer. What accounts share is a DevState in the world's
//   states(), added when the rules are made.
// - Every ledger change goes through the role (setAttr, setItem,
//   setSoldier), so the journal pushes it after the reply; a push of the
//   feature's own goes in with role.journal().push().
// - One line in DevRuleRegistry.cpp: add(10, std::make_unique<...>(services)),
//   beside the module's other files when it shares the module.
// - Tests in tests/devserver/ on DevServerFixture, one suite per rules class.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevSessions;
class DevTables;
class DevWorld;

// What a rules file may reach besides its call.
struct DevServices {
    DevTables& tables;
    DevWorld& world;
    DevSessions& sessions;
};

class DevRuleRegistry {
public:
    static constexpr uint32_t LAST_MODULE = 34;

    explicit DevRuleRegistry(const DevServices& services);
    DevRuleRegistry(const DevRuleRegistry&) = delete;
    DevRuleRegistry& operator=(const DevRuleRegistry&) = delete;

    // Adds a rules file to the module's entry, answering its commands(); a
    // command the module answers already refuses the whole file
    // (std::logic_error naming the module and the command).
    void add(uint32_t moduleId, std::unique_ptr<DevModuleRules> rules);
    // The rules file answering the module's command, or null when none does.
    DevModuleRules* find(uint32_t moduleId, uint32_t cmdId) const;
    // The account's new role in the world, with every feature's state settled at `now`.
    DevRole& newRole(const std::string& account, double now) const;
    // Tells every file that a request of the call's role was answered.
    void answered(const DevCall& call) const;

private:
    DevServices _services;
    std::vector<std::unique_ptr<DevModuleRules>> _files;  // in registration order
    std::array<std::map<uint32_t, DevModuleRules*>, LAST_MODULE + 1> _byCommand;
};

}  // namespace testsupport
