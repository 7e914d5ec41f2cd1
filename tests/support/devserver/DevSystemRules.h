#pragma once
// The development server's answers to the system's requests (module 3):
// the timer notification (30101) is taken as it comes.
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevSystemRules : public DevModuleRules {
public:
    std::optional<engine::Value> answer(const DevCall& call) override {
        if (call.cmdId == 30101) return engine::Value::map({{"rs", 0}});
        return std::nullopt;
    }
};

}  // namespace testsupport
