/*
 * Skill levels live in a DevSkills state that newRole() adds empty and the first raise of a skill
 * fills in. raise() reads the cost of a step from the table row of the current level, runs through
 * its refusals and then changes gold, books and level together; reset() keeps the skills listed
 * but at level 0.
 */
#include "support/devserver/DevSkillRules.h"

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int LEVEL = 110, GOLD = 206;

Value rs(int64_t code) { return Value::map({{"rs", code}}); }

}  // namespace

Value DevSkills::skillInfos() const {
    Value list = Value::list();
    for (const auto& [id, level] : levels) list.push(Value::map({{"skillId", id}, {"level", level}}));
    return list;
}

void DevSkillRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevSkills>(); }

std::optional<Value> DevSkillRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    switch (call.cmdId) {
        case 120000: return Value::map({{"rs", 0}, {"skillInfos", role.state<DevSkills>().skillInfos()}});
        case 120001: return raise(call.fields, role);
        case 120002: return reset(role);
        default: return std::nullopt;
    }
}

Value DevSkillRules::raise(const Value& fields, DevRole& role) {
    const int64_t id = fields["skillId"].asInt();
    if (id < 1 || id > SKILLS) return rs(-1);
    DevSkills& skills = role.state<DevSkills>();
    // The count() test keeps a refused request from creating an entry that skillInfos() would then
    // list.
    const int64_t level = skills.levels.count(id) ? skills.levels[id] : 0;
    const Value step = _tables.find("SkillLevelConfig", {{"skilllevel", level}});
    const Value need = DevTables::json(step["itemneed"]);
    // No row for the current level, or one without a book count as its second itemneed element,
    // ends the raise here.
    if (!step.isMap() || !need.isList() || need.size() < 2) return rs(-2);
    if (role.attr(LEVEL) < step["captainlv"].asInt()) return rs(-3);
    const int64_t books = need[1].asInt();
    const int64_t owned = role.item(SKILL_BOOK);
    // With 5 books needed and 2 owned, type 1 pays 3 * 9 = 27 gold and uses up both books; any
    // other type gets -4.
    if (owned < books) {
        const int64_t price = (books - owned) * BOOK_PRICE;
        if (fields["type"].asInt() != 1) return rs(-4);
        if (role.attr(GOLD) < price) return rs(-5);
        role.setAttr(GOLD, role.attr(GOLD) - price);
        role.setItem(SKILL_BOOK, 0);
    } else {
        role.setItem(SKILL_BOOK, owned - books);
    }
    skills.levels[id] = level + 1;
    return Value::map({{"rs", 0}, {"skillInfo", Value::map({{"skillId", id}, {"level", level + 1}})}});
}

Value DevSkillRules::reset(DevRole& role) {
    if (role.attr(GOLD) < RESET_PRICE) return rs(-1);
    role.setAttr(GOLD, role.attr(GOLD) - RESET_PRICE);
    DevSkills& skills = role.state<DevSkills>();
    for (auto& [id, level] : skills.levels) level = 0;
    return Value::map({{"rs", 0}, {"skillInfo", skills.skillInfos()}});
}

}  // namespace testsupport
