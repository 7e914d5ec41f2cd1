/*
 * Answers the legion welfare commands, working out the activity anew at each call from the
 * members' gifts of the day; the welfare level in _levels is the one value this class stores
 * itself. activityOf turns a member's gifts into points, their sum picks an activity level, and
 * claimable turns that level into the resources a role may still take. answer makes its checks
 * before it changes anything, then pays into the role and builds the panel from the changed state.
 * The day's counters belong to the roles, the build points to the legion.
 */
#include "support/devserver/DevLegionWelfare.h"

#include <algorithm>
#include <string>
#include <vector>

#include "support/devserver/DevLegionRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;
using Legion = DevLegions::Legion;
using Member = DevLegions::Member;

constexpr int RESOURCE_POWER = 407, ITEM_POWER = 401;
constexpr int64_t UPGRADE = 2, CLAIM = 3;
// Tael, iron, stone, wood, food, as the activity's lines name them.
constexpr std::array<int64_t, 5> KINDS = {201, 202, 204, 203, 205};
// In the order of KINDS, since one index walks KINDS, NAMES, taken and the claimable amounts;
// stone (204) therefore stands before wood (203) in both.
constexpr std::array<const char*, 5> NAMES = {"tael", "iron", "stone", "wood", "food"};
// The share of the day's gifts in thousandths by activity level 1 to 5.
constexpr std::array<int64_t, 5> SHARE = {0, 2, 4, 6, 10};
constexpr int64_t GIFT_MISSION = 1;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

int64_t DevLegionWelfare::activityLevel(int64_t points) {
    int64_t level = 1;
    // The rows may come in any order, as the highest level reached wins. Meeting the need of a row
    // of level 2 gives level 3, and meeting none gives 1.
    for (const Value& row : _tables.rows("LegionActiveConfig"))
        if (points >= row["activeneed"].asInt()) level = std::max(level, row["level"].asInt() + 1);
    // The cap at 5 keeps claimable's SHARE[level - 1] inside the array, however many rows the
    // table has.
    return std::min<int64_t>(level, SHARE.size());
}

// A scripted player has no account and counts 0, like an account whose role is not found. Gifts
// are summed whatever their resource: with a mission reward of 10, 3 gifts of one kind and 2 of
// another make 50 points.
int64_t DevLegionWelfare::activityOf(const Member& member) {
    DevRole* role = member.account.empty() ? nullptr : _world.role(member.account);
    if (!role) return 0;
    int64_t gifts = 0;
    for (const auto& [key, count] : role->state<DevLegionDay>().given) gifts += count;
    return gifts * _tables.byId("LegActMissionConfig", GIFT_MISSION)["reward"].asInt();
}

// Goes over the members twice, because the share depends on the points of the whole legion while
// the amounts are summed by resource kind. The result is what this role may still take, in the
// order of KINDS.
std::array<int64_t, 5> DevLegionWelfare::claimable(Legion& legion, DevRole& role) {
    int64_t points = 0;
    for (const Member& m : legion.members) points += activityOf(m);
    const int64_t share = SHARE[activityLevel(points) - 1];
    std::array<int64_t, 5> given{};
    for (const Member& m : legion.members) {
        DevRole* member = m.account.empty() ? nullptr : _world.role(m.account);
        if (!member) continue;
        // The cost of a gift depends on its number in the day, so gifts are priced one by one: a
        // count of 3 adds the reqneed of num 1, 2 and 3.
        for (const auto& [key, count] : member->state<DevLegionDay>().given)
            for (std::size_t k = 0; k < KINDS.size(); ++k)
                if (key.second == KINDS[k])
                    for (int64_t n = 1; n <= count; ++n)
                        given[k] += _tables.find("ResContributeConfig", {{"restype", KINDS[k]}, {"num", n}})["reqneed"].asInt();
    }
    const auto& taken = role.state<DevLegionActivityDay>().taken;
    std::array<int64_t, 5> left{};
    // At activity level 3 the share is 4, so 12500 given allows 12500 * 4 / 1000 = 50, and with 20
    // taken 30 are left. The floor at 0 matters when a giver leaves the legion and the allowance
    // falls below what was taken.
    for (std::size_t k = 0; k < KINDS.size(); ++k) left[k] = std::max<int64_t>(0, given[k] * share / 1000 - taken[k]);
    return left;
}

// Both ends of a row's range are inclusive and the first match wins. A level outside all ranges
// gives a null Value, which answer refuses for a claim.
Value DevLegionWelfare::rewardRow(int64_t level) {
    for (const Value& row : _tables.rows("WelfareRewardConfig"))
        if (row["welfarelvmin"].asInt() <= level && level <= row["welfarelvmax"].asInt()) return row;
    return Value();
}

Value DevLegionWelfare::record(Legion& legion, DevRole& role) {
    const int64_t level = _levels.try_emplace(legion.id, 1).first->second;
    int64_t points = 0;
    for (const Member& m : legion.members) points += activityOf(m);
    int64_t gifts = 0;
    for (const auto& [key, count] : role.state<DevLegionDay>().given) gifts += count;
    // The need is the price of the next level, 50 * 4 = 200 at level 4, and 0 at the top. type1
    // counts the role's own gifts, while activityValue is the points of the whole legion.
    Value info = Value::map({{"welfarelv", level},
                             {"buildNeed", level >= MAX_WELFARE ? 0 : WELFARE_STEP * level},
                             {"allBuild", legion.buildDegree},
                             {"myContribute", role.state<DevLegionDay>().contribute},
                             {"canGetId", rewardRow(level)["ID"]},
                             {"activityLv", activityLevel(points)},
                             {"activityValue", points},
                             {"type1", gifts}});
    const std::array<int64_t, 5> left = claimable(legion, role);
    const auto& taken = role.state<DevLegionActivityDay>().taken;
    for (std::size_t k = 0; k < NAMES.size(); ++k) {
        info.set(std::string("canget") + NAMES[k], left[k]);
        info.set(std::string("hasget") + NAMES[k], taken[k]);
    }
    return info;
}

Value DevLegionWelfare::members(Legion& legion) {
    std::vector<std::pair<int64_t, const Member*>> ranked;
    for (const Member& m : legion.members) ranked.push_back({activityOf(m), &m});
    // The stable sort keeps members with equal points in the legion's order, and ranks are not
    // shared: points 30, 30, 10 get ranks 1, 2, 3.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Value list = Value::list();
    for (std::size_t i = 0; i < ranked.size(); ++i)
        list.push(Value::map({{"activityrank", static_cast<int64_t>(i + 1)}, {"name", ranked[i].second->name},
                              {"job", ranked[i].second->job}, {"activityvalue", ranked[i].first}}));
    return list;
}

Value DevLegionWelfare::answer(uint32_t cmdId, const Value& request, Legion& legion, DevRole& role) {
    DevLegionDay& day = role.state<DevLegionDay>();
    // A reference into the map, so the upgrade below writes the stored level and record, which
    // looks it up again, already shows the new one.
    int64_t& level = _levels.try_emplace(legion.id, 1).first->second;
    if (cmdId == 220015) {
        const std::array<int64_t, 5> left = claimable(legion, role);
        if (std::all_of(left.begin(), left.end(), [](int64_t n) { return n == 0; }))
            return refused(DevLegionRules::FULL_OR_SHORT);
        auto& taken = role.state<DevLegionActivityDay>().taken;
        // Adding the amount to taken as well as to the role's attribute makes a repeated request
        // find nothing left until more is given or the share rises.
        for (std::size_t k = 0; k < KINDS.size(); ++k) {
            taken[k] += left[k];
            role.setAttr(static_cast<int>(KINDS[k]), role.attr(static_cast<int>(KINDS[k])) + left[k]);
        }
        return Value::map({{"rs", 0}});
    }
    if (cmdId == 220013) {
        const int64_t type = request["type"].asInt();
        const DevLegions::Member* self = nullptr;
        for (const Member& m : legion.members)
            if (m.account == role.account()) self = &m;
        if (type == UPGRADE) {
            if (!self || self->job != DevLegions::LEADER) return refused(DevLegionRules::NOT_ALLOWED);
            const int64_t need = WELFARE_STEP * level;
            // At level 2 the need is 100: a legion with 120 build points goes to level 3 and keeps
            // 20.
            if (level >= MAX_WELFARE || legion.buildDegree < need) return refused(DevLegionRules::FULL_OR_SHORT);
            legion.buildDegree -= need;
            ++level;
        } else if (type == CLAIM) {
            const Value row = rewardRow(level);
            // The client names the reward row it saw; if the welfare level has since moved into
            // another range, the ids differ and the claim is refused rather than paid from a
            // different row.
            if (row.isNull() || request["canGetId"] != row["ID"]) return refused(DevLegionRules::BAD_REQUEST);
            if (day.welfareTaken) return refused(DevLegionRules::NOT_ALLOWED);
            if (day.contribute < row["contrineed"].asInt()) return refused(DevLegionRules::FULL_OR_SHORT);
            day.welfareTaken = true;
            // Rewards are resolved in two steps: the row holds a JSON list of FixRewardConfig ids,
            // and each of those holds triples of power, id and amount. Powers other than the two
            // tested here pay nothing.
            for (const Value& fixId : engine::parseJson(row["reward"].asText()).items())
                for (const Value& r : engine::parseJson(_tables.byId("FixRewardConfig", fixId.asInt())["reward"].asText()).items()) {
                    const int id = static_cast<int>(r.at(1).asInt());
                    if (r.at(0).asInt() == RESOURCE_POWER) role.setAttr(id, role.attr(id) + r.at(2).asInt());
                    if (r.at(0).asInt() == ITEM_POWER) role.setItem(id, role.item(id) + r.at(2).asInt());
                }
        } else {
            return refused(DevLegionRules::BAD_REQUEST);
        }
        return Value::map({{"rs", 0}, {"type", type}, {"panelInfo", record(legion, role)},
                           {"iscangetWelf", day.welfareTaken ? 1 : 0}});
    }
    return Value::map({{"rs", 0}, {"panelInfo", record(legion, role)}, {"iscangetWelf", day.welfareTaken ? 1 : 0},
                       {"menberInfo", members(legion)}});
}

}  // namespace testsupport
