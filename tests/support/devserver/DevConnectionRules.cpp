/*
 * Answers requests that may come before a connection has a role; login() binds the account to the
 * connection and, for a new account, has the registry make the role.
 */
#include "support/devserver/DevConnectionRules.h"

#include <string>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevSessions.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

void DevConnectionRules::newRole(DevRole& role, double) { role.states().add<DevEventLog>(); }

std::optional<Value> DevConnectionRules::answer(const DevCall& call) {
    switch (call.cmdId) {
        case 9999: return Value::map({{"rs", 0}});
        case 10002:
            // Before login there is no role to keep the event, so it is acknowledged and dropped.
            if (call.role) call.role->state<DevEventLog>().eventIds.push_back(call.fields["eventId"].asInt());
            return Value::map({{"rs", 0}});
        case 10000: return login(call);
        default: return std::nullopt;
    }
}

Value DevConnectionRules::login(const DevCall& call) {
    const std::string account = call.fields["account"].asText();
    if (account.empty()) return Value::map({{"rs", 1}});
    _services.sessions.login(call.connection, account, call.now);
    // The lookup has to come before newRole, or a first login could not be told from a later one.
    if (_services.world.role(account)) return Value::map({{"rs", 0}});
    _registry.newRole(account, call.now);
    return Value::map({{"rs", 5}});
}

}  // namespace testsupport
