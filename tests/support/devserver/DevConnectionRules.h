#pragma once
// The development server's answers to the connection's requests (module 1):
// the gateway check is taken as it comes; a client event (10002 {eventId}:
// the first login's steps, the tutorial's guide id x 1000 + step) is taken
// and, on a logged-in connection, kept in its role's event log; a login with
// an account plays it on this connection (5 for an account seen the first
// time, whose role is made then; 1 for no account).
#include <cstdint>
#include <vector>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// The event ids a role's client has reported, in the order they came.
struct DevEventLog : DevState {
    std::vector<int64_t> eventIds;
};

class DevConnectionRules : public DevModuleRules {
public:
    // The registry makes a new account's role with every feature's state.
    DevConnectionRules(const DevServices& services, const DevRuleRegistry& registry)
        : _services(services), _registry(registry) {}

    std::vector<uint32_t> commands() const override { return {9999, 10000, 10002}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value login(const DevCall& call);

    DevServices _services;
    const DevRuleRegistry& _registry;
};

}  // namespace testsupport
