#pragma once
// The development server's answers to the equipment commands (module 13) of
// a logged-in role, from the design tables; the items are the role's
// DevGenerals. 130001 {id, useids} feeds stored items to an item below its
// top level: each gives its WarriorProConfig `exp` (an experience ticket its
// WarriorsConfig `eatedExp`), the levels climb by `expneed` row after row up
// to the top, and the fed items are gone. 130002 type 1 {id, position,
// upproperty} puts an item of that attribute on the position's slot, the one
// there going to storage; type 2 {position} fills the position's empty slots
// with the best stored item of each attribute (quality, then level). 130003
// {id} takes a worn item off while the storage has room (attribute 119, the
// capacity). 130005 sells nothing. 130006 {posione, positwo} exchanges the
// generals and items of two positions. 130007 expands the storage by
// EXPANSION for 50 gold; the reply carries the new capacity. Every change
// reaches the role as 20007 `equipinfos`/`generals`, costs as 20002.
// Refusals change nothing: -1 a bad request, -2 too little gold, -3 the top
// level, -4 a full storage.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevGenerals;
class DevTables;

class DevEquipRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, TOP_LEVEL = -3, STORAGE_FULL = -4;
    static constexpr int64_t EXPANSION = 10, EXPANSION_PRICE = 50;

    explicit DevEquipRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override {
        return {130001, 130002, 130003, 130005, 130006, 130007};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    int upgrade(const engine::Value& request, DevGenerals& generals);
    int wear(const engine::Value& request, DevGenerals& generals);
    int takeOff(const engine::Value& request, DevRole& role);
    int exchange(const engine::Value& request, DevGenerals& generals);
    int expand(DevRole& role);

    DevTables& _tables;
};

}  // namespace testsupport
