#pragma once
// The development server's answers to item use (module 9) of a logged-in
// role: 90001 {typeId, num} spends that many of a held item and applies its
// ItemConfig `effect` as many times. The effects these rules know: reward
// triples [power, typeid, num] of a resource (407) or an item (401) are
// given, timed triples [attribute, value, minutes] start a buff, pushed as
// 90003 with the value in the scale of the BuffMessageConfig row that shows
// the attribute (value × change / 100: 20 on a `change` 10000 row is 2000). The reply carries the item's new count; a refusal changes nothing:
// -1 a bad count, -2 fewer held than asked, -3 an item without an effect to
// apply.
// applyEffect is the one place an item takes effect, so a purchase that is
// used at once (100007) goes the same way.
//
// Beyond effects: a speed-up ([[minutes]]) shortens by its minutes times the
// count the running work its id names (3131–3137 and the plain 4045 and
// 4012 a building upgrade, the one ending first; 3141–3147 a production
// order, the one ending first), an upgrade told as 280016; -4 when nothing
// of that kind runs. A chest whose `openneed` names a key opens with the key
// (costType 1) or CHEST_GOLD gold (costType 2), -4 when short of either. An
// appearance item (type 18) becomes the one in effect, which 90005 tells.
// 90004 uses an item with a name: a lord rename card renames the role
// (NAME_TAKEN when the name is taken, -4 when it breaks the name rule or
// holds a banned word), a legion rename card needs a legion (NO_LEGION) and
// a name of the same rule (the legion's name is the legion store's, which
// the server does not keep), a target item needs a player of that name (-9
// else); 90006 spends a notice item and pushes the notice back to the
// sender as 140008; 90007 spends a legion-contribution item (NO_LEGION
// without a legion). Every refusal has a code of its own.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;
class DevWorld;

// The appearance item in effect, 0 for none.
struct DevAppearance : DevState {
    int64_t typeId = 0;
};

class DevItemRules : public DevModuleRules {
public:
    static constexpr int BAD_COUNT = -1, NOT_HELD = -2, NO_EFFECT = -3, CANNOT = -4;
    static constexpr int NAME_TAKEN = -5, NO_LEGION = -6, NO_SUCH_PLAYER = -9;
    static constexpr int64_t CHEST_GOLD = 50;
    // More of one item than this in one request is refused.
    static constexpr int64_t MAX_USE = 9999;

    explicit DevItemRules(const DevServices& services)
        : _tables(services.tables), _world(services.world) {}

    std::vector<uint32_t> commands() const override { return {90001, 90004, 90005, 90006, 90007}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

    // Whether the item's effect is one these rules apply.
    static bool hasEffect(DevTables& tables, int64_t itemId);
    // Applies `times` of the item's effect to the role (hasEffect first).
    static void applyEffect(DevTables& tables, DevRole& role, int64_t itemId, int64_t times);

private:
    engine::Value use(const engine::Value& request, DevRole& role, double now);
    // 0 when the speed-up was applied, else the refusal.
    int speedUp(int64_t itemId, int64_t minutes, DevRole& role, double now);
    // 0 when the chest's price was paid, else the refusal.
    int payChest(const engine::Value& row, const engine::Value& request, DevRole& role);
    engine::Value useWithName(const engine::Value& request, DevRole& role);
    engine::Value sendNotice(const engine::Value& request, DevRole& role);
    engine::Value contribute(const engine::Value& request, DevRole& role);
    bool filtered(const std::string& text);

    DevTables& _tables;
    DevWorld& _world;
};

}  // namespace testsupport
