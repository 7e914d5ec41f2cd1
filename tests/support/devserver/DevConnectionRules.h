#pragma once
// The development server's answers to the connection's requests (module 1):
// the gateway check and client events are taken as they come; a login with
// an account plays it on this connection (5 for an account seen the first
// time, whose role is made then; 1 for no account).
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevConnectionRules : public DevModuleRules {
public:
    // The registry makes a new account's role with every feature's state.
    DevConnectionRules(const DevServices& services, const DevRuleRegistry& registry)
        : _services(services), _registry(registry) {}

    std::vector<uint32_t> commands() const override { return {9999, 10000, 10002}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    engine::Value login(const DevCall& call);

    DevServices _services;
    const DevRuleRegistry& _registry;
};

}  // namespace testsupport
