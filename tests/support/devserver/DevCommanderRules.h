#pragma once
// The development server's answers to the commander's requests of module 2:
// the military rank (level and taels), the boom refill for gold, the command
// level by a command book or gold at its success rate, the day's prestige
// bestowal and its state, energy for gold, the head portrait and the server
// switches. Every price is the one the client shows; what is spent and
// gained goes out as the attribute push (20002) and the item push.
#include <cstdint>
#include <random>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// A role's commander state: the day its prestige bestowal was bought (0:
// never), the energy bought today, its head and pendant, and the draws of the
// command level's success.
struct DevCommander : DevState {
    static constexpr int64_t ENERGY_PRICE = 5;
    static constexpr int64_t ENERGY_PRICE_STEP = 5;
    static constexpr int64_t ENERGY_POINTS = 5;

    explicit DevCommander(uint64_t seed) : draws(seed) {}

    // The prestige state of the day of wallSeconds: 0 open, 1 used.
    int64_t prestigeState(int64_t wallSeconds) const;
    // The energy price after today's purchases.
    int64_t energyPrice(int64_t wallSeconds);
    // The actor fields the commander keeps, added to the role data.
    void addToActor(engine::Value& actor, int64_t wallSeconds);

    int64_t boughtDay = 0;
    int64_t energyDay = 0;
    int64_t energyBought = 0;
    int64_t iconId = 101;
    int64_t pendantId = 101;
    std::mt19937_64 draws;
};

class DevCommanderRules : public DevModuleRules {
public:
    static constexpr int64_t COMMAND_BOOK = 4013;

    explicit DevCommanderRules(const DevServices& services) : _services(services) {}

    std::vector<uint32_t> commands() const override {
        return {20001, 20003, 20004, 20005, 20010, 20011, 20012, 20300};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value raiseRank(DevRole& role);
    engine::Value refillBoom(DevRole& role);
    engine::Value raiseCommand(const engine::Value& fields, DevRole& role);
    engine::Value bestowPrestige(const engine::Value& fields, DevRole& role, int64_t wallSeconds);
    engine::Value buyEnergy(DevRole& role, int64_t wallSeconds);

    DevServices _services;
};

}  // namespace testsupport
