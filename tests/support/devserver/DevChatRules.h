#pragma once
// The development server's answers to the chat's requests (module 14) of a
// logged-in role. A world line (140000 type 1) goes to every role of the
// world, the sender included, as a 140000 batch; a legion line (type 2) to
// the members of the sender's legion, and a role without a legion is refused.
// A private chat finds its player by name or id among the roles and the
// scripted players (140004), and a private line (140002) reaches a role as
// 140003; the scripted players read and never answer. A card (140001)
// describes a role or a scripted player. Each role keeps a block list per
// kind (1 chat, 0 mail) of at most BLOCK_CAP players (140005 to 140007). The
// special type (140009) is 0 for everyone. The scripted members of a legion
// talk now and then: once TALK_SECONDS of the server clock have passed since
// a legion's last such line (or since its first member's request), the next
// request of any of its accounts lets an online scripted member say the next
// of TALK_LINES, heard by the legion's accounts as a 140000 batch. Refusals:
// -1 no such player or a bad request, -2 not allowed.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// A role's block lists, by kind: {playerId, name, iconId} in the order added.
struct DevChatBlocks : DevState {
    std::map<int64_t, std::vector<engine::Value>> byKind;
};

class DevChatRules : public DevModuleRules {
public:
    static constexpr int NO_PLAYER = -1, NOT_ALLOWED = -2;
    static constexpr std::size_t BLOCK_CAP = 30;
    static constexpr double TALK_SECONDS = 90;
    static constexpr const char* TALK_LINES[] = {"今晚一起攻城", "谁的建筑要帮忙加速？", "记得去大厅捐献",
                                                 "军团副本开了，速来"};

    explicit DevChatRules(const DevServices& services) : _services(services) {}

    std::vector<uint32_t> commands() const override {
        return {140000, 140001, 140002, 140004, 140005, 140006, 140007, 140009};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;
    void answered(const DevCall& call) override;

    // The role's line (M14.ChatInfo) in a channel.
    engine::Value line(DevRole& role, int64_t type, const std::string& context, int64_t time) const;
    // The other roles that hear the role's line in the world (1) or legion (2)
    // channel; false when the role has no legion to speak to.
    bool hearers(DevRole& role, int64_t type, std::vector<DevRole*>& out) const;

private:
    engine::Value channelLine(const DevCall& call);
    // {playerId, name, iconId, level, legion} of a role or a scripted player, or null.
    engine::Value player(const engine::Value& playerId, const std::string& name) const;

    DevServices _services;
    std::map<uint64_t, double> _nextTalk;  // by legion id
    std::size_t _talked = 0;
};

}  // namespace testsupport
