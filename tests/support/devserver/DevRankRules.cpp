/*
 * Builds the four leaderboards afresh from the world on every request and stores nothing between
 * calls. For each row of BOARDS, boards() collects one entry per role through the row's function
 * and one per scripted city from its level, sorts them and cuts the list to MAX_ROWS. answer()
 * wraps the result for a logged-in role, while the login role data calls the static boards()
 * directly.
 */
#include "support/devserver/DevRankRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int HIGHEST_CAPACITY = 30, PROSPERITY = 107, LEVEL = 110;

struct Board {
    int64_t type;
    int64_t (*ofRole)(const DevRole&);
    int64_t perCityLevel;  // a scripted player's value by its city's level; 1 for the level itself
};

int64_t soldiersOf(const DevRole& role) {
    int64_t n = 0;
    for (const auto& [type, num] : role.soldiers()) n += num;
    return n;
}

// The last number scales a scripted city's level: a city of level 20 counts as capacity 20000,
// level 20, prosperity 2000 and 1000 soldiers.
const Board BOARDS[] = {
    {1, [](const DevRole& r) { return r.attr(HIGHEST_CAPACITY); }, 1000},
    {3, [](const DevRole& r) { return r.attr(LEVEL); }, 1},
    {4, [](const DevRole& r) { return r.attr(PROSPERITY); }, 100},
    {8, soldiersOf, 50},
};

struct Entry {
    std::string name;
    int64_t level;
    int64_t value;
    uint64_t playerId;
};

}  // namespace

Value DevRankRules::boards(DevWorld& world, const DevRole& asking) {
    Value out = Value::list();
    for (const Board& board : BOARDS) {
        std::vector<Entry> entries;
        for (const DevRole* role : world.roles())
            entries.push_back({role->name, role->attr(LEVEL), board.ofRole(*role), role->playerId()});
        for (const DevScriptedCity& city : SCRIPTED_CITIES)
            entries.push_back({city.name, city.level, city.level * board.perCityLevel, city.playerId});
        // Best first; equal values in the order of their ids, so a list repeats exactly.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.value != b.value ? a.value > b.value : a.playerId < b.playerId;
        });
        Value rows = Value::list();
        // The rank stays 0 until the loop below meets the asking role's own entry; level and value
        // are read straight from the role.
        Value own = Value::map({{"rank", 0}, {"level", asking.attr(LEVEL)}, {"rankValue", board.ofRole(asking)}});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const int64_t rank = static_cast<int64_t>(i) + 1;
            if (e.playerId == asking.playerId()) own.set("rank", rank);
            // This skips the row but goes on looping, because a role ranked 51st or lower still
            // has to find its own rank.
            if (i >= MAX_ROWS) continue;
            rows.push(Value::map({{"typeId", board.type}, {"rank", rank}, {"name", e.name}, {"level", e.level},
                                  {"rankValue", e.value}, {"playerId", DevRole::idBytes(e.playerId)}}));
        }
        out.push(Value::map({{"typeId", board.type}, {"powerRankInfo", rows}, {"myRank", own}}));
    }
    return out;
}

std::optional<Value> DevRankRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    return Value::map({{"rs", 0}, {"rankListInfo", boards(_services.world, *call.role)}});
}

}  // namespace testsupport
