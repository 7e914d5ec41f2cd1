/*
 * Keeps one role's attributes, items and soldiers in three maps and records changes to them in the
 * journal. The setters are the normal way in: they journal the id and then start what follows from
 * the change, a level-up for experience or a new highest capacity for soldiers. Reading an id that
 * was never set gives 0. The list methods turn chosen ids into protocol values, and feature states
 * hang on the role through its DevStates.
 */
#include "support/devserver/DevRole.h"

#include <algorithm>
#include <cmath>

#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

constexpr int EXPERIENCE = 101, LEVEL = 110, VIP_LEVEL = 114, GOLD = 206;
constexpr int ITEM = 401, RESOURCE = 407;

engine::Value pair(int64_t id, int64_t value) {
    return engine::Value::map({{"typeid", id}, {"value", value}});
}

}  // namespace

// Fills the maps directly instead of through the setters, so the starting values leave no journal
// entries and trigger no level-up. The JSON keys are ids written as text; std::stoi throws on one
// that does not begin with a number.
DevRole::DevRole(DevTables& tables, std::string account, int64_t number)
    : _tables(tables), _account(std::move(account)), _number(number) {
    const engine::Value& role = newRoleData();
    for (const auto& [id, value] : role["attributes"].entries())
        _attrs[std::stoi(id)] = value.asInt();
    for (const auto& [id, count] : role["items"].entries()) _items[std::stoi(id)] = count.asInt();
    for (const auto& [id, count] : role["soldiers"].entries())
        _soldiers[std::stoi(id)] = count.asInt();
}

const engine::Value& DevRole::newRoleData() {
    // Being static, the data is read once at the first call, and the returned reference stays
    // valid for later roles.
    static const engine::Value data = engine::parseJson(
        engine::FileUtils::readPath(
            testsupport::sourceDir() + "/tests/support/devserver/NewRole.json", 1u << 20)
            .value_or(""));
    return data.freeze();
}

int64_t DevRole::secondsLeft(double end, double now) {
    // Rounds up, so 10.2 seconds left count as 11, and the result is 0 exactly when due() is true
    // for the same times.
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(end - now - 1e-6)));
}

int64_t DevRole::attr(int id) const {
    auto it = _attrs.find(id);
    return it == _attrs.end() ? 0 : it->second;
}

void DevRole::setAttr(int id, int64_t value) {
    // The count check lets a first write of 0 through: attr() already reads 0 for a missing id,
    // but the id must still enter the map and the journal.
    if (attr(id) == value && _attrs.count(id)) return;
    // Counts spending calls, not the gold spent, and has to compare before the new value is
    // stored.
    if (id == GOLD && value < attr(id)) ++deeds.goldSpends;
    _attrs[id] = value;
    _journal.changed(DevJournal::Ledger::Attribute, id);
    if (id == EXPERIENCE) levelUpByExperience();
}

// Takes one level per round, so a large gain can pass several: with needs of 100 and then 150, 270
// experience at the first level ends two levels up with 20 left. It writes _attrs directly because
// setAttr() would call it again; setAttr() has already journalled the experience.
void DevRole::levelUpByExperience() {
    // The top level's row needs nothing: the experience stays there.
    for (;;) {
        const int64_t need = _tables.find("CommanderConfig", {{"leve", attr(LEVEL)}})["exp"].asInt();
        if (need <= 0 || attr(EXPERIENCE) < need) return;
        _attrs[EXPERIENCE] -= need;
        _attrs[LEVEL] = attr(LEVEL) + 1;
        _journal.changed(DevJournal::Ledger::Attribute, LEVEL);
    }
}

void DevRole::give(const engine::Value& fixedRewards) {
    for (const engine::Value& id : fixedRewards.items()) {
        const engine::Value group = _tables.byId("FixRewardConfig", id.asInt());
        // A triple is kind, id and count. Items and resources are handled here and other kinds are
        // passed over. Experience given this way goes through setAttr(), so it can level the role
        // up at once.
        for (const engine::Value& triple : DevTables::json(group["reward"]).items()) {
            const int what = triple[1].asInt32();
            const int64_t num = triple[2].asInt();
            if (triple[0].asInt() == ITEM) {
                setItem(what, item(what) + num);
                _journal.made(DevJournal::Ledger::Item, what);
            } else if (triple[0].asInt() == RESOURCE) {
                setAttr(what, attr(what) + num);
            }
        }
    }
}

int64_t DevRole::item(int id) const {
    auto it = _items.find(id);
    return it == _items.end() ? 0 : it->second;
}

// A count of 0 stays in the map instead of being erased, which is why allItems() filters on the
// count. An unchanged count is journalled as well.
void DevRole::setItem(int id, int64_t count) {
    _items[id] = count;
    _journal.changed(DevJournal::Ledger::Item, id);
}

int64_t DevRole::soldier(int id) const {
    auto it = _soldiers.find(id);
    return it == _soldiers.end() ? 0 : it->second;
}

void DevRole::setSoldier(int id, int64_t count) {
    _soldiers[id] = count;
    _journal.changed(DevJournal::Ledger::Soldier, id);
    // The soldiers of a new role come before its city.
    if (DevCity* city = _states.find<DevCity>()) city->raiseHighestCapacity();
}

int64_t DevRole::vip(const char* column) {
    return _tables.find("VipDataConfig", {{"level", attr(VIP_LEVEL)}})[column].asInt();
}

engine::Value DevRole::attrList(const std::set<int>& ids) const {
    engine::Value list = engine::Value::list();
    for (int id : ids) list.push(pair(id, attr(id)));
    return list;
}

// An id the role does not hold is listed with num 0, so an item that was just used up can still be
// reported.
engine::Value DevRole::itemList(const std::set<int>& ids) const {
    engine::Value list = engine::Value::list();
    for (int id : ids) list.push(engine::Value::map({{"typeid", id}, {"num", item(id)}}));
    return list;
}

engine::Value DevRole::allItems() const {
    std::set<int> held;
    for (const auto& [id, count] : _items) {
        if (count > 0) held.insert(id);
    }
    return itemList(held);
}

engine::Value DevRole::soldierList(const std::set<int>& ids) const {
    engine::Value list = engine::Value::list();
    for (int id : ids) list.push(engine::Value::map({{"typeid", id}, {"num", soldier(id)}}));
    return list;
}

engine::Value DevRole::actorInfo() const {
    std::set<int> all;
    for (const auto& [id, value] : _attrs) all.insert(id);
    return engine::Value::map(
        {{"attrInfos", attrList(all)},
         {"name", name},
         {"playerId", idBytes(playerId())},
         {"newGift", tutorialRewarded ? 1 : 0}});
}

// The lowest byte goes first: id 2^32 + 5 becomes the bytes 5, 0, 0, 0, 1, 0, 0, 0.
std::string DevRole::idBytes(uint64_t id) {
    std::string bytes;
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>(id >> (8 * i));
    return bytes;
}

uint64_t DevRole::idOfBytes(std::string_view bytes) {
    uint64_t id = 0;
    // Bytes past the eighth are ignored and missing ones count as 0. The unsigned cast keeps a
    // byte above 0x7F from being sign-extended over the higher bits.
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        id |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return id;
}

}  // namespace testsupport
