#pragma once
// The development server's answers to the purchases (module 10) of a
// logged-in role, at the design tables' gold prices: 100008 {id, num} buys
// num (1 to 100) of a ShopConfig row's item, 100007 {id} buys one of a
// FillListConfig row's item and uses it at once (DevItemRules' effect). The
// gold goes down (20002) and bought goods come as 20007; a refusal changes
// nothing: -1 an unknown row or a bad count, -2 too little gold, -3 an item
// without an effect to use.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevShopRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, NO_EFFECT = -3;
    static constexpr int64_t MAX_GOODS = 100;

    explicit DevShopRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {100007, 100008}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    engine::Value buyGoods(const engine::Value& request, DevRole& role);
    engine::Value buyAndUse(const engine::Value& request, DevRole& role);

    DevTables& _tables;
};

}  // namespace testsupport
