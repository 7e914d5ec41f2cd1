#pragma once
// The development server's answers to shares (module 25, 250000) of a
// logged-in role. A soldier type the role holds (type 1 with typeId) is
// shared into the world (shareType 1) or the role's legion (2): the sharer
// gets the answer and every role that hears the channel the same push, each
// carrying the soldier record {typeid, num} and the link line. Reports and
// arena reports are not kept here, so their shares are refused as unknown.
// Refusals: -1 a bad request or nothing to share, -2 a legion share without
// a legion.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevChatRules.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevShareRules : public DevModuleRules {
public:
    static constexpr int NOTHING = -1, NOT_ALLOWED = -2;
    static constexpr const char* SOLDIER_LINK = "分享了兵种，点击查看";

    explicit DevShareRules(const DevServices& services) : _chat(services) {}

    std::vector<uint32_t> commands() const override { return {250000}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    DevChatRules _chat;
};

}  // namespace testsupport
