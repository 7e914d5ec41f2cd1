/*
 * Keeps the hit points of the shared boss together with a ledger of damage by account. settle has
 * to run before the other calls, since it replaces the boss of an earlier round. hit then moves
 * damage from the boss to the ledger, and the ranking methods work out their order from that
 * ledger at each call.
 */
#include "support/devserver/DevWorldBoss.h"

#include <algorithm>
#include <cmath>

#include "support/devserver/DevBattleActivities.h"

namespace testsupport {

using engine::Value;

void DevWorldBoss::settle(double now) {
    const auto round = static_cast<int64_t>(std::floor(now / DevBattleActivities::BOSS_PERIOD));
    // _round starts at -1, so the first call at time 0 or later sets up a round as well.
    if (round == _round) return;
    _round = round;
    nowHp = _totalHp;
    _damage.clear();
    _killers.assign(UNITS, "");
}

int64_t DevWorldBoss::hit(const std::string& account, const std::string& name, int64_t level, int64_t damage) {
    // Negative damage takes nothing and too much takes only what is left, so nowHp stops at 0.
    const int64_t taken = std::clamp<int64_t>(damage, 0, nowHp);
    const int64_t before = nowHp;
    nowHp -= taken;
    Damage& done = _damage[account];
    done.account = account;
    done.name = name;
    done.level = level;
    done.damage += taken;
    // Unit k falls when the hit points drop to (UNITS - 1 - k) sixths.
    for (std::size_t k = 0; k < UNITS; ++k) {
        // With 600 hit points unit 0 falls at 500 and unit 1 at 400, so one hit from 600 to 350
        // takes both.
        const int64_t floor = _totalHp / static_cast<int64_t>(UNITS) * static_cast<int64_t>(UNITS - 1 - k);
        if (before > floor && nowHp <= floor && _killers[k].empty()) _killers[k] = name;
    }
    return taken;
}

int64_t DevWorldBoss::damageOf(const std::string& account) const {
    const auto it = _damage.find(account);
    return it == _damage.end() ? 0 : it->second.damage;
}

std::vector<DevWorldBoss::Damage> DevWorldBoss::sorted() const {
    std::vector<Damage> list;
    for (const auto& [account, done] : _damage)
        if (done.damage > 0) list.push_back(done);
    // Equal damage keeps the map's account order.
    std::stable_sort(list.begin(), list.end(), [](const Damage& a, const Damage& b) { return a.damage > b.damage; });
    return list;
}

int64_t DevWorldBoss::rankOf(const std::string& account) const {
    const std::vector<Damage> list = sorted();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].account == account) return static_cast<int64_t>(i + 1);
    return 0;
}

Value DevWorldBoss::ranks() const {
    Value rows = Value::list();
    int64_t rank = 0;
    for (const Damage& done : sorted())
        rows.push(Value::map({{"rank", ++rank}, {"name", done.name}, {"level", done.level}, {"damage", done.damage}}));
    return rows;
}

Value DevWorldBoss::killerName() const {
    Value names = Value::list();
    for (const std::string& name : _killers) names.push(name);
    return names;
}

}  // namespace testsupport
