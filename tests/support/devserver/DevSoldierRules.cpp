/*
 * Two rules classes share the DevTroops state: DevSoldierRules adds it to a new role and heals
 * from its wounded list, and DevTeamRules writes its teams. DevTeamRules adds no state itself, so
 * saving a team needs a role that already holds DevTroops and DevCounsellors. Both finish checking
 * a request before they change anything.
 */
#include "support/devserver/DevSoldierRules.h"

#include <map>
#include <set>

#include "support/devserver/DevCounsellors.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTroops.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206, TAEL = 201;
constexpr int PAY_GOLD = 1, PAY_TAEL = 2;
constexpr int DEFAULT_TEAM = 2, FIRST_TEAM = 1, LAST_SAVED_TEAM = 3;
constexpr int64_t FIRST_SLOT = 1, LAST_SLOT = 6, COUNSELLOR_POST = 9;

// The counsellor type a team posts (its first post-9 member), or 0.
int64_t counsellorOf(const Value& members) {
    for (const Value& member : members.items())
        if (member["post"].asInt() == COUNSELLOR_POST && member["num"].asInt() > 0) return member["typeid"].asInt();
    return 0;
}

}  // namespace

void DevSoldierRules::newRole(DevRole& role, double) {
    DevTroops& troops = role.states().add<DevTroops>();
    troops.wounded[WOUNDED_TYPE] = WOUNDED_COUNT;
    Value members = Value::list();
    // Soldier types take slots in the order soldiers() gives them, one type to a slot, each with
    // its full count.
    int64_t slot = FIRST_SLOT;
    for (const auto& [type, num] : role.soldiers())
        members.push(Value::map({{"post", slot++}, {"typeid", type}, {"num", num}}));
    troops.teams[DEFAULT_TEAM] = members;
}

std::optional<Value> DevSoldierRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    return repair(call.fields, *call.role);
}

Value DevSoldierRules::repair(const Value& request, DevRole& role) {
    const int64_t payment = request["type"].asInt();
    if (payment != PAY_GOLD && payment != PAY_TAEL) return Value::map({{"rs", BAD_PAYMENT}});
    DevTroops& troops = role.state<DevTroops>();
    const int64_t only = request["typeid"].asInt();
    // A copy of the chosen entries, so that the last loop can erase from troops.wounded while it
    // walks through healed.
    std::map<int, int64_t> healed;
    for (const auto& [type, num] : troops.wounded)
        if (only == 0 || type == only) healed[type] = num;
    if (healed.empty()) return Value::map({{"rs", NOTHING_WOUNDED}});
    const int resource = payment == PAY_GOLD ? GOLD : TAEL;
    int64_t price = 0;
    for (const auto& [type, num] : healed)
        price += payment == PAY_GOLD ? DevTroops::repairMoney(num) : DevTroops::repairCrys(num);
    // The price covers the chosen types together, so a role that cannot pay the sum heals none of
    // them.
    if (role.attr(resource) < price) return Value::map({{"rs", CANNOT_PAY}});
    role.setAttr(resource, role.attr(resource) - price);
    for (const auto& [type, num] : healed) {
        role.setSoldier(type, role.soldier(type) + num);
        troops.wounded.erase(type);
    }
    return Value::map({{"rs", 0}, {"soldiers", troops.woundedList()}});
}

std::optional<Value> DevTeamRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    return saveTeam(call.fields["info"], *call.role);
}

Value DevTeamRules::saveTeam(const Value& team, DevRole& role) const {
    const int64_t type = team["type"].asInt();
    if (type < FIRST_TEAM || type > LAST_SAVED_TEAM) return Value::map({{"rs", BAD_TEAM}});
    std::map<int, int64_t> named;
    std::set<int64_t> slots;
    for (const Value& member : team["members"].items()) {
        const int64_t post = member["post"].asInt();
        // A counsellor's typeid is no soldier kind, so this member skips the slot and soldier
        // checks and is not counted in named.
        if (post == COUNSELLOR_POST) continue;
        const int soldierType = member["typeid"].asInt32();
        const int64_t num = member["num"].asInt();
        // One stack a slot, of a soldier kind the tables know, never below none.
        if (post < FIRST_SLOT || post > LAST_SLOT || !slots.insert(post).second || num < 0 ||
            _tables.byId("ArmKindsConfig", soldierType).isNull())
            return Value::map({{"rs", BAD_TEAM}});
        // Stacks of one type add up across slots: 30 in slot 1 and 30 in slot 2 make 60, which is
        // refused when the role owns 50.
        named[soldierType] += num;
    }
    // Only this team is held against the ledger, so the same soldiers may stand in several saved
    // teams.
    for (const auto& [soldierType, num] : named)
        if (num > role.soldier(soldierType)) return Value::map({{"rs", MORE_THAN_OWNED}});
    DevTroops& troops = role.state<DevTroops>();
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    // Members that are not a list are stored as an empty team.
    troops.teams[static_cast<int>(type)] =
        team["members"].isList() ? team["members"] : Value::list();
    std::map<int64_t, int64_t> posted;  // counsellor type -> the saved teams posting it
    // Counted afresh over every saved team, since the new team may have replaced one that posted
    // another counsellor; teams 1 and 3 both posting type 5 give it 2.
    for (const auto& [saved, members] : troops.teams)
        if (const int64_t counsellor = counsellorOf(members); counsellor > 0) ++posted[counsellor];
    // posted[typeId] is 0 for a type no team posts, which clears the count of a counsellor just
    // taken out of a team.
    for (int64_t typeId : counsellors.types())
        if (counsellors.fightnum(typeId) != posted[typeId]) counsellors.setFightnum(typeId, posted[typeId]);
    counsellors.tell(role);
    return Value::map({{"rs", 0}, {"info", troops.teamList()}});
}

}  // namespace testsupport
