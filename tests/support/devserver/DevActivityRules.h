#pragma once
// The development server's answers to the activity requests (module 23) of a
// logged-in role, on its DevActivities; the VIP chest and rebate commands
// stay with DevVipRules. The role data carries both lists (roleData()).
// 230001 {activityId, effectId, sort} claims row `sort` of an activity and
// gives its fixed reward (pushed as 20002 and 20007). 230008
// {checkActivityIds} closes the named activities that ended or have nothing
// left to claim and names them in its reply. 230010 and 230011 open nothing:
// the server runs no later activity (rs 0). 230012 answers today's online
// seconds; 230013 the role's place in the spending ranking; 230019
// {activityid} that ranking over every role of the world that spent gold,
// top RANK_SIZE. The timed events of DevTimedEvents answer the turntable's
// draw (230022), the emperor award's claim (230023) and the limited
// recruit's draw and training (230024, 230025). After every answered request
// of the role, whoever answered it, a hall whose rows or progress changed is
// pushed as 230007. The limited kinds this server does not run (slot
// machines, recharge share, red packets: 230003, 230005, 230006, 230016,
// 230018) are refused with -1, as an unknown activity. Refusals change nothing: -1
// a bad request or unknown activity, -3 a row not reached, -6 claimed.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevWorld;
class DevTables;

class DevActivityRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, NOT_REACHED = -3, CLAIMED = -6;
    static constexpr std::size_t RANK_SIZE = 20;
    static constexpr int SPENT = 215;

    DevActivityRules(DevTables& tables, DevWorld& world) : _tables(tables), _world(world) {}

    std::vector<uint32_t> commands() const override {
        return {230001, 230003, 230005, 230006, 230008, 230010, 230011, 230012, 230013,
                230016, 230018, 230019, 230022, 230023, 230024, 230025};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;
    void answered(const DevCall& call) override;

    // Adds the activity lists to the role data, and today's online seconds to
    // its actor record.
    static void addToRoleData(const DevWorld& world, DevRole& role, engine::Value& actor, engine::Value& data,
                              int64_t wallSeconds);

private:
    engine::Value claim(const engine::Value& request, DevRole& role);
    engine::Value timedEvent(const DevCall& call);
    engine::Value close(const engine::Value& request, DevRole& role);
    engine::Value ranking(const engine::Value& request, DevRole& role) const;
    // The roles that spent gold, most first.
    static std::vector<DevRole*> spenders(const DevWorld& world);
    static int64_t rankOf(const DevWorld& world, const DevRole& role);

    DevTables& _tables;
    DevWorld& _world;
};

}  // namespace testsupport
