#pragma once
// The development server's answers to the city's requests (module 28) of a
// logged-in connection, on its role settled at the call: build and upgrade,
// confirmations, cancels, speed-ups, demolition, production, build queues,
// the paid auto-upgrade and the sync poll. The city's state of a role is a
// DevCity. Durations use the client's own formulas, so a client countdown
// never ends before the server's time. A request is checked whole before
// anything of it applies; a refusal changes nothing. Confirmations may come
// again (the client resends them every 3 s until answered): a repeat never
// raises a level or ends an order twice; a confirmation with nothing running
// pushes the level the client should show (280016). 280017 asks the
// role's legion (DevLegions) to help with a running upgrade, once per
// upgrade: -1 nothing upgrades there, -2 no legion or asked already.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevCityRules : public DevModuleRules {
public:
    explicit DevCityRules(const DevServices& services)
        : _tables(services.tables), _world(services.world) {}

    // Build and upgrade, production, the builder, the auto-upgrade and the poll.
    std::vector<uint32_t> commands() const override {
        return {280001, 280002, 280003, 280004, 280005, 280006, 280007,
                280008, 280009, 280011, 280012, 280013, 280014, 280015, 280017};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value build(const engine::Value& request, DevRole& role, double now);
    int buildOne(const engine::Value& entry, int payment, DevRole& role, double now);
    engine::Value confirmUpgrades(const engine::Value& request, DevRole& role, double now);
    engine::Value cancelUpgrade(const engine::Value& request, DevRole& role);
    engine::Value speedUpUpgrade(const engine::Value& request, DevRole& role, double now);
    engine::Value demolish(const engine::Value& request, DevRole& role);
    engine::Value produce(const engine::Value& request, DevRole& role, double now);
    int checkProduct(const engine::Value& request, DevRole& role, engine::Value& costs);
    engine::Value confirmOrder(const engine::Value& request, DevRole& role, double now);
    engine::Value cancelOrder(const engine::Value& request, DevRole& role, double now);
    engine::Value speedUpOrder(const engine::Value& request, DevRole& role, double now);
    engine::Value buyBuilder(DevRole& role, double now);
    engine::Value askLegionHelp(const engine::Value& request, DevRole& role, double now);
    engine::Value autoUpgrade(uint32_t cmdId, const engine::Value& request, DevRole& role,
                              double now);
    // Seconds a speed-up takes off: `useNum` of the item at position useType - 2 of
    // the list, or 0 and a refusal code when the request cannot be paid.
    int itemSeconds(const engine::Value& request, const engine::Value& items, DevRole& role,
                    int64_t& seconds);

    DevTables& _tables;
    DevWorld& _world;
};

}  // namespace testsupport
