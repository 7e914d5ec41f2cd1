#pragma once
// The development server's answers to the VIP activities (module 23) of a
// logged-in role, from the design tables. 230014 {activityId, type} buys one
// chest of the chest activity at its VipBoxConfig price, within the VIP
// level's daily limit of VipBoxLimitConfig, and gives the row's fixed
// rewards; the reply carries the new count. 230021 {id, activtyid} claims a
// rebate tier of VipGoConfig: a daily tier of the activity's record once a
// day when today's amount reaches its charge, the cumulative tier once when
// the activity's amount does; the reply names the daily tier or the
// cumulative flag. Refusals change nothing: -1 an unknown activity, type or
// tier, -2 too little gold, -4 no chest left today, -5 the amount short of
// the charge, -6 claimed already.
//
// recharge() is the development recharge of the admin centre (the client
// never calls it): gold and VIP experience credited, the VIP level raised
// to what the experience reaches, both amounts of the rebate grown, and the
// role told by 30102 (the price paid: the gold ÷ GOLD_PER_PRICE), 20002 and
// 230020.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevVipRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, NONE_LEFT = -4, SHORT = -5,
                         CLAIMED = -6;
    static constexpr int64_t GOLD_PER_PRICE = 10;

    explicit DevVipRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {230014, 230021}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

    static void recharge(DevTables& tables, DevRole& role, int64_t gold, int64_t wallSeconds);

private:
    engine::Value buyChest(const engine::Value& request, DevRole& role);
    engine::Value claim(const engine::Value& request, DevRole& role);
    // Gives the items and resources of a list of FixRewardConfig ids.

    DevTables& _tables;
};

}  // namespace testsupport
