#pragma once
// The world boss the whole server fights (DevWorld::states()): one boss a
// round of DevBattleActivities' schedule, with BossMonsterConfig row 1's hit
// points, what each role has done to it, who took each sixth of its hit
// points (the kill list of its five troops and its leader) and which roles
// have its screen open. A new round brings a fresh boss.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevWorldBoss : public DevState {
public:
    static constexpr std::size_t UNITS = 6;

    explicit DevWorldBoss(int64_t totalHp) : nowHp(totalHp), _totalHp(totalHp) {}

    // A new round of the schedule raises a new boss.
    void settle(double now) override;

    int64_t totalHp() const { return _totalHp; }
    // Takes up to `damage` hit points for the role; gives what it took.
    int64_t hit(const std::string& account, const std::string& name, int64_t level, int64_t damage);
    int64_t damageOf(const std::string& account) const;
    // 1-based by damage, highest first; 0 without damage.
    int64_t rankOf(const std::string& account) const;
    // {rank, name, level, damage} of every role that did damage.
    engine::Value ranks() const;
    engine::Value killerName() const;

    int64_t nowHp;
    std::set<std::string> viewers;  // accounts with the boss screen open

private:
    struct Damage {
        std::string account, name;
        int64_t level = 0, damage = 0;
    };
    std::vector<Damage> sorted() const;

    int64_t _totalHp;
    int64_t _round = -1;
    std::map<std::string, Damage> _damage;
    std::vector<std::string> _killers = std::vector<std::string>(UNITS);
};

}  // namespace testsupport
