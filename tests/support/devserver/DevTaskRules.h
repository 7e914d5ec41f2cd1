#pragma once
// The development server's answers to the quest requests (module 19) of a
// logged-in role, on its DevTasks. 190001 {tableType, typeId} claims a done
// main or daily quest for its rewards: the main group's next quest opens,
// and the day's next daily list is offered. 190002 {type, typeId} works the
// daily list: 1 accepts an offered quest (one at a time), 2 gives the
// accepted one up, 3 starts the day's count again for RESET_GOLD once
// DAILY_OFFERS are done, 4 offers a new list for REFRESH_GOLD below that, 5
// finishes the accepted quest for FINISH_GOLD. 190003 claims the activity
// tier the points reach; 190004 {id} opens an exploit box the exploit value
// reaches, with the experience of the role's level on the even boxes.
// After every answered request of the role (whoever answered it) the quests
// count what the role did, and those that changed are pushed as 190000;
// rewards and costs go out as 20002 and 20007. Refusals change nothing: -1
// a bad request, -2 too little gold, -3 not reached yet.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevTables;
class DevTasks;

class DevTaskRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, NOT_REACHED = -3;
    static constexpr int64_t RESET_GOLD = 25, REFRESH_GOLD = 5, FINISH_GOLD = 5;

    explicit DevTaskRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {190001, 190002, 190003, 190004}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;
    void answered(const DevCall& call) override;

private:
    engine::Value claim(const engine::Value& request, DevRole& role);
    engine::Value daily(const engine::Value& request, DevRole& role);
    engine::Value claimTier(DevRole& role);
    engine::Value openBox(const engine::Value& request, DevRole& role);
    bool pay(DevRole& role, int64_t gold);

    DevTables& _tables;
};

}  // namespace testsupport
