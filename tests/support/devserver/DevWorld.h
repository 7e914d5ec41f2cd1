#pragma once
// What the development server shares between accounts: every account's
// role, by account, and the shared state objects of the features whose data
// one account's play shows another (a feature's rules file adds its state
// when the server is made). Two clients on one server play in one world: a
// name one role took is taken for all.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTables;

class DevWorld {
public:
    explicit DevWorld(DevTables& tables) : _tables(tables) {}

    // The role of an account, or null before its first login.
    DevRole* role(const std::string& account) const;
    // A new role of the account, numbered in the order accounts came.
    DevRole& addRole(const std::string& account);
    bool nameTaken(const std::string& name) const { return roleNamed(name) != nullptr; }
    // The role of that name, or null.
    DevRole* roleNamed(const std::string& name) const;
    // The role of that player id, or null.
    DevRole* roleById(uint64_t playerId) const;
    // Every role, by account.
    std::vector<DevRole*> roles() const;

    DevStates& states() { return _states; }

private:
    DevTables& _tables;
    std::map<std::string, std::unique_ptr<DevRole>> _roles;
    DevStates _states;
};

}  // namespace testsupport
