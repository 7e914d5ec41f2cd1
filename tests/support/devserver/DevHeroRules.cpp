/*
 * Carries out the hero commands against the role's DevHeroes, with costs and limits read from the
 * config tables. answer() picks the handler, which returns 0 or a refusal code, then has DevHeroes
 * push whatever was marked and replies with the code. Each handler makes all its checks before its
 * first write, which is what keeps a refused request from changing anything. Hero records are
 * clones, so a handler edits its own copy and setHero() puts it into effect. newRole() has to run
 * first, since the handlers expect the role to hold a DevHeroes.
 */
#include "support/devserver/DevHeroRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/devserver/DevCity.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

// Both lists are indexed by colour less one, so their order matters: colour 1 reads the first
// column and colour 5 the last.
constexpr const char* NEED_COLUMNS[] = {"wexpneed", "gexpneed", "bexpneed", "pexpneed", "oexpneed"};
constexpr const char* OFFER_COLUMNS[] = {"wexpoffer", "gexpoffer", "bexpoffer", "pexpoffer", "oexpoffer"};

const char* columnOf(const char* const (&columns)[5], int64_t colour) {
    return colour >= 1 && colour <= 5 ? columns[colour - 1] : "";
}

// A role without a city has no open position, which leaves 0, taking a hero off, as the one
// position that passes the range checks.
int openPositions(DevRole& role) {
    const DevCity* city = role.states().find<DevCity>();
    return city ? city->openPositions() : 0;
}

}  // namespace

void DevHeroRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevHeroes>(role, _tables, DevRole::newRoleData());
}

std::optional<Value> DevHeroRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevHeroes& heroes = role.state<DevHeroes>();
    int rs = 0;
    switch (call.cmdId) {
        case 300000: rs = place(call.fields, role); break;
        case 300001:
            rs = call.fields["upType"].asInt() == LEVEL_UP  ? feed(call.fields, heroes)
                 : call.fields["upType"].asInt() == STAR_UP ? raiseStar(call.fields, role)
                                                            : BAD_REQUEST;
            break;
        case 300002: rs = raiseFormation(call.fields, role); break;
        case 300003: rs = raiseStrategics(call.fields, role); break;
        case 300005: rs = swap(call.fields, role); break;
        default: return std::nullopt;
    }
    // Runs after refusals too, which is harmless to them because a refused handler has marked
    // nothing.
    heroes.tell();
    Value reply = Value::map({{"rs", rs}});
    if (call.cmdId == 300002 && rs == 0) reply.set("Id", call.fields["formationId"].asInt());
    return reply;
}

// Unlike swap(), this pushes out whoever stands on the position. With A on 2 and B on 3, placing A
// on 3 sends B to position 0 and leaves 2 empty; B does not take over A's old place.
int DevHeroRules::place(const Value& request, DevRole& role) {
    DevHeroes& heroes = role.state<DevHeroes>();
    Value hero = trainable(heroes, request["heroId"]);
    const int64_t position = request["position"].asInt();
    if (hero.isNull() || position < 0 || position > openPositions(role)) return BAD_REQUEST;
    if (position == 0) {
        // Taking off a hero that stands nowhere is refused, as is putting a hero where it already
        // stands.
        if (hero["heroPosition"].asInt() == 0) return BAD_REQUEST;
    } else {
        Value standing = heroes.heroOn(position);
        if (!standing.isNull()) {
            if (standing["heroDbId"] == hero["heroDbId"]) return BAD_REQUEST;
            standing.set("heroPosition", 0);
            heroes.setHero(standing);
        }
    }
    hero.set("heroPosition", position);
    heroes.setHero(hero);
    return 0;
}

// First adds up what the listed heroes give, then climbs the levels, and only then stores the hero
// and removes the food. A bad id anywhere in the list refuses the whole request.
int DevHeroRules::feed(const Value& request, DevHeroes& heroes) {
    Value hero = trainable(heroes, request["heroId"]);
    if (hero.isNull()) return BAD_REQUEST;
    const Value type = _tables.byId("HeroConfig", hero["heroId"].asInt());
    const int64_t lvmax = type["lvmax"].asInt();
    int64_t level = hero["heroLv"].asInt();
    if (level >= lvmax) return TOP_LEVEL;
    std::set<std::string> eaten;
    int64_t gain = 0;
    for (const Value& id : request["useids"].items()) {
        const Value food = heroes.hero(id);
        // Food must be held, must not be the hero being fed and must stand on no position. The
        // insert fails for an id listed twice, so one hero cannot be counted twice. Cards are
        // welcome here, which is why the lookup is hero() and not trainable().
        if (food.isNull() || food["heroDbId"] == hero["heroDbId"] || food["heroPosition"].asInt() != 0 ||
            !eaten.insert(id.asText()).second)
            return BAD_REQUEST;
        const Value foodType = _tables.byId("HeroConfig", food["heroId"].asInt());
        gain += foodType["type"].asInt() == 1
                    ? foodType["eatedExp"].asInt()
                    : _tables.byId("HeroLevelConfig", food["heroLv"].asInt())[columnOf(
                                                                             OFFER_COLUMNS, foodType["color"].asInt())]
                          .asInt();
    }
    if (eaten.empty()) return TOO_FEW;
    const char* need = columnOf(NEED_COLUMNS, type["color"].asInt());
    int64_t exp = hero["heroExp"].asInt() + gain;
    // Each pass pays the need of the current level. With 50 experience held, a gain of 100 and
    // needs of 60 and then 80, 150 falls to 90 and then 10, so the hero rises two levels and keeps
    // 10.
    while (level < lvmax) {
        const int64_t step = _tables.byId("HeroLevelConfig", level)[need].asInt();
        // A level whose need is zero or less ends the climb, or the hero would rise through it for
        // nothing.
        if (step <= 0 || exp < step) break;
        exp -= step;
        ++level;
    }
    hero.set("heroLv", level);
    hero.set("heroExp", level >= lvmax ? 0 : exp);
    heroes.setHero(hero);
    for (const std::string& id : eaten) heroes.removeHero(Value(id));
    return 0;
}

// Looks up the row of the star to be reached, so a hero at 2 stars is measured against the row for
// star 3. Items and copies are both checked before either is spent.
int DevHeroRules::raiseStar(const Value& request, DevRole& role) {
    DevHeroes& heroes = role.state<DevHeroes>();
    Value hero = trainable(heroes, request["heroId"]);
    if (hero.isNull()) return BAD_REQUEST;
    const int64_t typeId = hero["heroId"].asInt();
    const int64_t star = hero["heroStar"].asInt() + 1;
    const Value row = _tables.find("HeroStarConfig", {{"heroID", typeId}, {"star", star}});
    if (star > _tables.byId("HeroConfig", typeId)["starmax"].asInt() || row.isNull()) return TOP_LEVEL;
    if (hero["heroLv"].asInt() < row["lvneed"].asInt()) return LEVEL_SHORT;
    const Value items = DevTables::json(row["itemneed"]);
    if (!holds(role, items)) return TOO_FEW;
    // [power, hero type, star, count]: the copies eaten, those on no position first.
    const Value copies = DevTables::json(row["heroneed"]);
    std::vector<Value> eaten;
    if (!copies.empty()) {
        std::vector<Value> matching;
        for (const auto& [id, other] : heroes.heroes()) {
            if (other["heroDbId"] != hero["heroDbId"] && other["heroId"].asInt() == copies[1].asInt() &&
                other["heroStar"].asInt() == copies[2].asInt())
                matching.push_back(other);
        }
        // Sorting by whether a copy is placed puts the idle ones first, and the stable sort keeps
        // id order within each group. If two copies are needed and the matches stand on positions
        // 3, 0 and 0, the two idle ones are eaten and the placed one stays.
        std::stable_sort(matching.begin(), matching.end(), [](const Value& a, const Value& b) {
            return (a["heroPosition"].asInt() != 0) < (b["heroPosition"].asInt() != 0);
        });
        const auto count = static_cast<std::size_t>(copies[3].asInt());
        if (matching.size() < count) return TOO_FEW;
        eaten.assign(matching.begin(), matching.begin() + static_cast<std::ptrdiff_t>(count));
    }
    spend(role, items);
    for (const Value& copy : eaten) heroes.removeHero(copy["heroDbId"]);
    hero.set("heroStar", star);
    const int64_t opened = row["tegicsopen"].asInt();
    bool learned = false;
    // A strategics the hero already knows is not added again, so its level is not set back to 1. A
    // `tegicsopen` of 0 opens nothing.
    for (const Value& s : hero["strategicsInfo"].items()) learned = learned || s["strategicsId"].asInt() == opened;
    if (opened != 0 && !learned) {
        Value strategics = hero["strategicsInfo"].clone();
        strategics.push(Value::map({{"strategicsId", opened}, {"strategicsLv", 1}}));
        hero.set("strategicsInfo", strategics);
    }
    heroes.setHero(hero);
    return 0;
}

int DevHeroRules::raiseFormation(const Value& request, DevRole& role) {
    DevHeroes& heroes = role.state<DevHeroes>();
    const int64_t id = request["formationId"].asInt();
    const auto held = heroes.formations().find(id);
    if (held == heroes.formations().end()) return BAD_REQUEST;
    if (held->second >= _tables.byId("FormationsConfig", id)["lvmax"].asInt()) return TOP_LEVEL;
    // The cost is in the row of the level to be reached: a formation at level 3 pays the
    // `lvupneed` of lv 4. A missing row counts as the top level even when `lvmax` would allow
    // more.
    const Value next = _tables.find("FormationLvConfig", {{"FormationID", id}, {"lv", held->second + 1}});
    if (next.isNull()) return TOP_LEVEL;
    const Value cost = DevTables::json(next["lvupneed"]);
    if (!holds(role, cost)) return TOO_FEW;
    spend(role, cost);
    // setFormation() marks nothing for the push, so the client learns of the new level from the
    // reply's `Id`.
    heroes.setFormation(id, held->second + 1);
    return 0;
}

int DevHeroRules::raiseStrategics(const Value& request, DevRole& role) {
    DevHeroes& heroes = role.state<DevHeroes>();
    Value hero = trainable(heroes, request["heroId"]);
    if (hero.isNull()) return BAD_REQUEST;
    const int64_t id = request["strategicsId"].asInt();
    // The list is cloned, raised in place and set back on the hero. The entry is not written back
    // to the list, so this relies on at() handing out the stored element and not a copy of it.
    Value strategics = hero["strategicsInfo"].clone();
    for (std::size_t i = 0; i < strategics.size(); ++i) {
        Value learned = strategics.at(i);
        if (learned["strategicsId"].asInt() != id) continue;
        const int64_t level = learned["strategicsLv"].asInt();
        if (level >= _tables.byId("StrategicsConfig", id)["lvmax"].asInt()) return TOP_LEVEL;
        const Value next = _tables.find("StrategicsLvConfig", {{"StrategicsID", id}, {"lv", level + 1}});
        if (next.isNull()) return TOP_LEVEL;
        const Value cost = DevTables::json(next["lvupneed"]);
        if (!holds(role, cost)) return TOO_FEW;
        spend(role, cost);
        learned.set("strategicsLv", level + 1);
        hero.set("strategicsInfo", strategics);
        heroes.setHero(hero);
        return 0;
    }
    // Reached when the hero has not learned the strategics named.
    return BAD_REQUEST;
}

// Works out where every hero would end up before moving any, so two heroes can trade places in one
// request although each target is still occupied.
int DevHeroRules::swap(const Value& request, DevRole& role) {
    DevHeroes& heroes = role.state<DevHeroes>();
    const int open = openPositions(role);
    std::map<std::string, int64_t> moved;
    for (const Value& entry : request["heroPositionInfo"].items()) {
        const int64_t position = entry["position"].asInt();
        if (trainable(heroes, entry["heroId"]).isNull() || position < 0 || position > open ||
            !moved.emplace(entry["heroId"].asText(), position).second)
            return BAD_REQUEST;
    }
    if (moved.empty()) return BAD_REQUEST;
    std::set<int64_t> taken;
    // Heroes not listed count with the position they hold now. With A on 1 and B on 2, sending A
    // to 2 and B to 1 gives 2 and 1 and passes; sending only A to 2 gives 2 twice and is refused.
    // Position 0 may be shared by many.
    for (const auto& [id, hero] : heroes.heroes()) {
        const auto it = moved.find(id);
        const int64_t position = it == moved.end() ? hero["heroPosition"].asInt() : it->second;
        if (position != 0 && !taken.insert(position).second) return BAD_REQUEST;
    }
    for (const auto& [id, position] : moved) {
        Value hero = heroes.hero(Value(id));
        // A hero that stays where it is is not stored, so it is not marked and does not appear in
        // the push.
        if (hero["heroPosition"].asInt() == position) continue;
        hero.set("heroPosition", position);
        heroes.setHero(hero);
    }
    return 0;
}

// A hero not held and an experience card both come back as null, so callers need a single check to
// refuse either.
Value DevHeroRules::trainable(const DevHeroes& heroes, const Value& heroDbId) {
    Value hero = heroes.hero(heroDbId);
    if (hero.isNull() || isCard(hero["heroId"].asInt())) return Value();
    return hero;
}

bool DevHeroRules::isCard(int64_t heroId) { return _tables.byId("HeroConfig", heroId)["type"].asInt() == 1; }

// In each entry the second number is the item and the third the count; the first is not read. An
// empty list is held by every role.
bool DevHeroRules::holds(const DevRole& role, const Value& needs) {
    for (const Value& need : needs.items()) {
        if (role.item(need[1].asInt32()) < need[2].asInt()) return false;
    }
    return true;
}

// Subtracts without a check of its own, so callers must have had a true answer from holds() for
// the same list.
void DevHeroRules::spend(DevRole& role, const Value& needs) {
    for (const Value& need : needs.items())
        role.setItem(need[1].asInt32(), role.item(need[1].asInt32()) - need[2].asInt());
}

}  // namespace testsupport
