/*
 * Owns each account's role and finds it by account, name or player id; callers get plain pointers,
 * and ownership stays with the map.
 */
#include "support/devserver/DevWorld.h"

namespace testsupport {

DevRole* DevWorld::role(const std::string& account) const {
    auto it = _roles.find(account);
    return it == _roles.end() ? nullptr : it->second.get();
}

DevRole& DevWorld::addRole(const std::string& account) {
    // The entry joins the map before the size is read below, so the first account gets number 1,
    // not 0.
    auto& role = _roles[account];
    role = std::make_unique<DevRole>(_tables, account, static_cast<int64_t>(_roles.size()));
    return *role;
}

DevRole* DevWorld::roleNamed(const std::string& name) const {
    for (const auto& [account, role] : _roles) {
        if (role->name == name) return role.get();
    }
    return nullptr;
}

DevRole* DevWorld::roleById(uint64_t playerId) const {
    for (const auto& [account, role] : _roles) {
        if (role->playerId() == playerId) return role.get();
    }
    return nullptr;
}

std::vector<DevRole*> DevWorld::roles() const {
    std::vector<DevRole*> all;
    for (const auto& [account, role] : _roles) all.push_back(role.get());
    return all;
}

}  // namespace testsupport
