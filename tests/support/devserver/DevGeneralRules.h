#pragma once
// The development server's answers to the generals commands (module 29) of
// a logged-in role; the generals are the role's DevGenerals. 290001
// {generalId, position} puts a reserve general on a troop position, the one
// leading it going to the reserve. 290003 {id, useId} feeds one experience
// pill (items 3401-3405, the experience the first number of its ItemConfig
// `effect`) to a general below the top level; the levels climb by
// GeneralsExpConfig `expneed`, and a general reaching the top keeps no
// experience. 290004 {id, soulid, soulnum} raises a soul one level for its
// GeneralsSoulConfig `pointneed` from the free potential points (the
// level's `potentialpoint` less those spent); the reply's `num` is what is
// left, which the record's `potential` carries. 290005 {id} sets every soul
// back to level 0 for RESET_PRICE gold, all points free again. Changes
// reach the role as 20007 `generals` and 20002. Refusals change nothing: -1
// a bad request, -2 too little gold, -3 the top level, -5 too few points or
// pills.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevGenerals;
class DevTables;

class DevGeneralRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, TOP_LEVEL = -3, TOO_FEW = -5;
    static constexpr int64_t RESET_PRICE = 58;
    static constexpr int64_t FIRST_PILL = 3401, LAST_PILL = 3405;

    explicit DevGeneralRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {290001, 290003, 290004, 290005}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    int lead(const engine::Value& request, DevGenerals& generals);
    int feed(const engine::Value& request, DevRole& role);
    int raiseSoul(const engine::Value& request, DevGenerals& generals, int64_t& left);
    int reset(const engine::Value& request, DevRole& role);
    // The general's potential points not spent on its souls.
    int64_t freePoints(const engine::Value& general);

    DevTables& _tables;
};

}  // namespace testsupport
