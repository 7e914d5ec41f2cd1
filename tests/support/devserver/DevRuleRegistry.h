#pragma once
// Which rules file answers which module of the game protocol (1 to 34) on
// the development server, filled in DevRuleRegistry.cpp and nowhere else. A
// module without rules has every command refused with {rs -10}. A role made
// at an account's first login gets the state of every module's feature, in
// module order, and starts with nothing to push.
//
// How a feature adds its rules (the shop's module 10, say):
// - Dev<Feature>Rules.h/.cpp beside the city's: a DevModuleRules whose
//   answer() switches on the module's commands and gives nothing for the
//   rest; it reaches the tables, the world and the sessions through the
//   DevServices it is made with.
// - What it keeps per account is a DevState of its own (as DevCity is),
//   added to the role in newRole() and reached with role.state<T>(); a
//   state with time in it settles in settle(now), which the rules call
//   before they answer. What accounts share is a DevState in the world's
//   states(), added when the rules are made.
// - Every ledger change goes through the role (setAttr, setItem,
//   setSoldier), so the journal pushes it after the reply; a push of the
//   feature's own goes in with role.journal().push().
// - One line in DevRuleRegistry.cpp: add(10, std::make_unique<...>(services)).
// - Tests in tests/devserver/ on DevServerFixture, one suite per rules class.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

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

    // The module's rules, or null when it has none.
    DevModuleRules* find(uint32_t moduleId) const;
    // The account's new role in the world, with every feature's state settled at `now`.
    DevRole& newRole(const std::string& account, double now) const;

private:
    void add(uint32_t moduleId, std::unique_ptr<DevModuleRules> rules);

    DevServices _services;
    std::array<std::unique_ptr<DevModuleRules>, LAST_MODULE + 1> _rules;
};

}  // namespace testsupport
