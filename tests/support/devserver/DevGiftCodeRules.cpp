/*
 * Answers the gift code command, with a flag in the role's states, added by newRole(), that limits
 * the code to one use.
 */
#include "support/devserver/DevGiftCodeRules.h"

#include "support/devserver/DevRole.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

using engine::Value;

namespace {

// Whether the role redeemed the code.
struct DevGiftCode : DevState {
    bool redeemed = false;
};

}  // namespace

void DevGiftCodeRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevGiftCode>(); }

std::optional<Value> DevGiftCodeRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    auto& code = call.role->state<DevGiftCode>();
    if (call.fields["cdkey"].asText() != CODE) return Value::map({{"rs", UNKNOWN}});
    // Checked after the code itself, so a wrong code is answered with UNKNOWN even when the role
    // has already redeemed the right one.
    if (code.redeemed) return Value::map({{"rs", REDEEMED}});
    code.redeemed = true;
    call.role->give(Value::list({REWARD}));
    return Value::map({{"rs", 0}});
}

}  // namespace testsupport
