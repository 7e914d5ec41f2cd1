#pragma once
// The development server's answers to the troops' requests of a logged-in
// role: the repair of wounded soldiers (module 4) and the saving of teams
// (module 7). A new role gets the soldiers of NewRole.json, one wounded type
// (WOUNDED_TYPE, WOUNDED_COUNT) and a default team (type 2) of its soldiers.
//
// 40002 {typeid, type} repairs the wounded of one type (typeid 0: of every
// type), paying their gold (type 1) or tael (type 2) price; the healed
// soldiers join the ledger, which pushes them as 20007 and the payment as
// 20002. The reply is the wounded list left. Refusals change nothing:
// BAD_PAYMENT, NOTHING_WOUNDED, CANNOT_PAY.
//
// 70001 {info {type, members}} stores a team of type 1 to 3 (4 is kept by
// the client) and answers every saved team. Refusals leave the saved teams
// as they were: BAD_TEAM for another type, a slot outside 1-6 and 9, a slot
// named twice, a count below 0 or a soldier type ArmKindsConfig lacks;
// MORE_THAN_OWNED when the slots name more soldiers of a type than the role
// owns. The saved teams' counsellors (post 9) are the copies of their
// types posted (fightnum, at most the copies held), pushed as 20007 when
// they change.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevSoldierRules : public DevModuleRules {
public:
    static constexpr int BAD_PAYMENT = -1, NOTHING_WOUNDED = -2, CANNOT_PAY = -3;
    static constexpr int WOUNDED_TYPE = 401;
    static constexpr int64_t WOUNDED_COUNT = 30;

    std::vector<uint32_t> commands() const override { return {40002}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    static engine::Value repair(const engine::Value& request, DevRole& role);
};

class DevTeamRules : public DevModuleRules {
public:
    static constexpr int BAD_TEAM = -1, MORE_THAN_OWNED = -2;

    explicit DevTeamRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {70001}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    engine::Value saveTeam(const engine::Value& team, DevRole& role) const;

    DevTables& _tables;
};

}  // namespace testsupport
