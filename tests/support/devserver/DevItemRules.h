#pragma once
// The development server's answers to item use (module 9) of a logged-in
// role: 90001 {typeId, num} spends that many of a held item and applies its
// ItemConfig `effect` as many times. The effects these rules know: reward
// triples [power, typeid, num] of a resource (407) or an item (401) are
// given, timed triples [attribute, value, minutes] start a buff, pushed as
// 90003. The reply carries the item's new count; a refusal changes nothing:
// -1 a bad count, -2 fewer held than asked, -3 an item without an effect to
// apply.
// applyEffect is the one place an item takes effect, so a purchase that is
// used at once (100007) goes the same way.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevItemRules : public DevModuleRules {
public:
    static constexpr int BAD_COUNT = -1, NOT_HELD = -2, NO_EFFECT = -3;
    // More of one item than this in one request is refused.
    static constexpr int64_t MAX_USE = 9999;

    explicit DevItemRules(DevTables& tables) : _tables(tables) {}

    std::optional<engine::Value> answer(const DevCall& call) override;

    // Whether the item's effect is one these rules apply.
    static bool hasEffect(DevTables& tables, int64_t itemId);
    // Applies `times` of the item's effect to the role (hasEffect first).
    static void applyEffect(DevTables& tables, DevRole& role, int64_t itemId, int64_t times);

private:
    engine::Value use(const engine::Value& request, DevRole& role);

    DevTables& _tables;
};

}  // namespace testsupport
