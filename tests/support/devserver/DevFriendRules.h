#pragma once
// The development server's friends (module 17) of a logged-in role. A
// friend is another role or a scripted player (DevScriptedPlayers.h);
// friendship between roles goes both ways, each side told by 170000.
// 170001 {playerId} adds one (-1 unknown or the role itself, -2 already a
// friend); 170002 {type 1, roleName} finds one by name (-1 none); 170003
// {playerId} removes one (-1 not a friend); 170004 {playerIds} blesses the
// friends named not yet blessed today and answers those: a role receives
// the blessing (170005), a scripted player blesses back at once; 170006
// {playerIds} collects the blessings named still waiting and answers those.
// At each local day a role's blessing marks clear and its collected
// blessings go. The role data carries the lists (`friBleInfos`).
#include <map>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// One role's friends (id → blessed today) and the blessings it received
// (sender's id → collected), as of `day`.
struct DevFriends : DevState {
    std::map<uint64_t, bool> friends;
    std::map<uint64_t, bool> blessings;
    int64_t day = 0;
};

class DevFriendRules : public DevModuleRules {
public:
    static constexpr int UNKNOWN = -1, ALREADY = -2;

    explicit DevFriendRules(const DevServices& services) : _services(services) {}

    std::vector<uint32_t> commands() const override {
        return {170001, 170002, 170003, 170004, 170006};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

    // The role's friends and blessings as 170000 carries them, as of that wall time.
    static engine::Value friBleInfos(DevWorld& world, DevRole& role, int64_t wallSeconds);

private:
    DevServices _services;
};

}  // namespace testsupport
