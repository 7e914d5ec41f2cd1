#pragma once
// The development server's answers to the role's requests (module 2) of a
// logged-in connection, on its role settled at the call: the role data, the
// role's creation (the client's name rule, names unique in the world), the
// new-player gift once (20301: its four items, pushed as 20007 of gettype
// GIFT_GETTYPE; a second claim is refused with -1), the recent contacts (the scripted players of
// DevScriptedPlayers.h), and the regeneration steps of prosperity, energy
// and crusade energy (a step is confirmed once due, never past the ceiling),
// and the daily gifts of DevDailyGifts.h: the open-server days (20015), the
// daily login gift (20016) and popular support (20600, 20601).
#include <map>
#include <utility>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// The running regeneration steps of a role: when each began, by attribute.
struct DevRegeneration : DevState {
    std::map<int, double> started;
};

class DevRoleRules : public DevModuleRules {
public:
    static constexpr int GIFT_GETTYPE = 58, GIFT_CLAIMED = -1;
    // The new-player gift: item type and count.
    static constexpr std::pair<int, int64_t> NEW_PLAYER_GIFT[] = {{1001, 1}, {1010, 1}, {1019, 1}, {4014, 3}};

    explicit DevRoleRules(const DevServices& services) : _services(services) {}

    std::vector<uint32_t> commands() const override {
        return {20000, 20008, 20015, 20016, 20301, 20400, 20500, 20501, 20502, 20600, 20601};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

    // The client's name rule: a width (2 per wide character) of 4 to 12, no
    // "&", "#" or blank; a rename keeps to it too.
    static bool validName(const std::string& name);

private:
    engine::Value roleData(DevRole& role, double now, int64_t wallSeconds);
    engine::Value createRole(const engine::Value& fields, DevRole& role);
    engine::Value dailyGift(const DevCall& call, DevRole& role);
    engine::Value newPlayerGift(DevRole& role);
    engine::Value regenerate(uint32_t cmdId, DevRole& role, double now);

    DevServices _services;
};

}  // namespace testsupport
