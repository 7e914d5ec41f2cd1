#pragma once
// A role with attributes set by the test, recording the toasts it is asked to show.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/manager/RoleAccess.h"

namespace testsupport {

class FakeRole : public game::RoleAccess {
public:
    std::map<int, int64_t> attributes;
    std::vector<std::string> toasts;

    int64_t getRoleAttrValue(int attributeId) const override {
        auto it = attributes.find(attributeId);
        return it == attributes.end() ? 0 : it->second;
    }
    void showSysMessage(std::string_view text) override { toasts.emplace_back(text); }
};

}  // namespace testsupport
