#pragma once
// The development server's gift code (module 24): 240000 {cdkey} redeems
// CODE once per role for the fixed reward REWARD (pushed as 20002 and 20007).
// Refusals change nothing: -1 an unknown code, -2 redeemed already.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevGiftCodeRules : public DevModuleRules {
public:
    static constexpr const char* CODE = "DEVGIFT2026";
    static constexpr int64_t REWARD = 2308;
    static constexpr int UNKNOWN = -1, REDEEMED = -2;

    std::vector<uint32_t> commands() const override { return {240000}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;
};

}  // namespace testsupport
