/*
 * Builds and reorders the ladder the whole arena stands on. A rival's rank is its index in _ladder
 * plus one, so nothing stores a rank and moving an entry renumbers its neighbours. The constructor
 * fills the scripted part first and deals teams once every rank is settled; roles are appended
 * later by join.
 */
#include "support/devserver/DevArena.h"

#include <algorithm>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"

namespace testsupport {
namespace {

constexpr uint64_t KEEPER_IDS = 0xFFFFFFFF00000000ULL;
constexpr int SOLDIER_TYPES[] = {101, 201, 301, 401};

// A team of three posts, stronger the higher the rank.
std::vector<DevFighter> scriptedTeam(std::size_t rank) {
    // Rank 1 gets 55 soldiers a post and rank 2 gets 50. The types rotate with rank and post, so
    // rank 1 fields 301, 401 and 101.
    const int64_t num = 60 - 5 * static_cast<int64_t>(rank);
    std::vector<DevFighter> team;
    for (int post = 1; post <= 3; ++post)
        team.push_back({post, SOLDIER_TYPES[(rank + static_cast<std::size_t>(post)) % 4], num});
    return team;
}

}  // namespace

DevArena::DevArena() {
    for (const DevScriptedCity& city : SCRIPTED_CITIES)
        _ladder.push_back({city.name, city.playerId, city.level, {}, ""});
    for (const char* keeper : {"擂台老兵", "擂台新兵"})
        _ladder.push_back({keeper, KEEPER_IDS + _ladder.size(), 5, {}, ""});
    for (std::size_t i = 0; i < _ladder.size(); ++i) _ladder[i].team = scriptedTeam(i + 1);
}

int DevArena::rankOf(const std::string& account) const {
    for (std::size_t i = 0; i < _ladder.size(); ++i) {
        if (_ladder[i].account == account) return static_cast<int>(i + 1);
    }
    return 0;
}

int DevArena::join(const DevRole& role) {
    if (int rank = rankOf(role.account())) return rank;
    _ladder.push_back({role.name, role.playerId(), 0, {}, role.account()});
    return static_cast<int>(_ladder.size());
}

void DevArena::swap(int attacker, int defender) {
    if (attacker <= defender) return;
    DevArenaRival moving = at(attacker);
    // From rank 5 to 2, index 4 goes out and in at index 1; old ranks 2 to 4 become 3 to 5.
    _ladder.erase(_ladder.begin() + (attacker - 1));
    _ladder.insert(_ladder.begin() + (defender - 1), std::move(moving));
}

void DevArena::addReport(std::vector<engine::Value>& list, const engine::Value& summary) {
    list.insert(list.begin(), summary);
    if (list.size() > MAX_REPORTS) list.resize(MAX_REPORTS);
}

}  // namespace testsupport
