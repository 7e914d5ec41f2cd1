/*
 * Keeps two counts for each counsellor type, copies held and copies posted, and a set of the types
 * changed since the last push. add(), take() and setFightnum() mark the type; tell() writes the
 * marked ones to the role's journal and empties the set, so no push goes out until tell() has run.
 */
#include "support/devserver/DevCounsellors.h"

#include <algorithm>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

// The reason the change push names for counsellor changes.
constexpr int CHANGED = 59;

}  // namespace

DevCounsellors::DevCounsellors(DevTables& tables, const Value& newRole, uint64_t seed)
    : _tables(tables), _draws(seed) {
    for (const Value& c : newRole["counsellors"].items()) add(c["typeId"].asInt(), c["num"].asInt());
    // The starting copies are no change to report, so the marks add() left are cleared.
    _changed.clear();
}

int64_t DevCounsellors::num(int64_t typeId) const {
    const auto it = _held.find(typeId);
    return it == _held.end() ? 0 : it->second.first;
}

int64_t DevCounsellors::fightnum(int64_t typeId) const {
    const auto it = _held.find(typeId);
    return it == _held.end() ? 0 : it->second.second;
}

void DevCounsellors::add(int64_t typeId, int64_t copies) {
    _held[typeId].first += copies;
    _changed.insert(typeId);
}

void DevCounsellors::take(int64_t typeId, int64_t copies) {
    auto it = _held.find(typeId);
    if (it == _held.end()) return;
    // Posted copies cannot be taken: with 5 held and 2 posted, taking 4 leaves 2. A type that
    // falls to 0 is erased yet still marked, and record() then reports it with num 0.
    it->second.first = std::max(it->second.second, it->second.first - copies);
    if (it->second.first == 0) _held.erase(it);
    _changed.insert(typeId);
}

void DevCounsellors::setFightnum(int64_t typeId, int64_t posted) {
    auto it = _held.find(typeId);
    if (it == _held.end()) return;
    // Keeps the posted count within the held one, which take() uses as its floor.
    it->second.second = std::clamp<int64_t>(posted, 0, it->second.first);
    _changed.insert(typeId);
}

std::set<int64_t> DevCounsellors::types() const {
    std::set<int64_t> held;
    for (const auto& [typeId, counts] : _held) held.insert(typeId);
    return held;
}

int64_t DevCounsellors::goldPrice(int64_t count) const {
    const std::vector<Value>& rows = _tables.rows("CounsellorPriceConfig");
    int64_t price = 0;
    // A draw number past the last row pays that row's price. With 10 rows and 8 draws counted,
    // five draws add up rows 9, 10, 10, 10 and 10; an empty table gives 0.
    for (int64_t n = _goldDraws + 1; n <= _goldDraws + count && !rows.empty(); ++n) {
        const std::size_t row = static_cast<std::size_t>(std::min<int64_t>(n, static_cast<int64_t>(rows.size())));
        price += rows[row - 1]["price"].asInt();
    }
    return price;
}

Value DevCounsellors::costInfos() const {
    return Value::list({Value::map({{"onceprice", goldPrice(1)}, {"fiveprice", goldPrice(5)}}),
                        Value::map({{"onceprice", TAEL_ONCE}, {"fiveprice", TAEL_FIVE}})});
}

Value DevCounsellors::record(int64_t typeId) const {
    return Value::map({{"typeId", typeId},
                       {"quilty", _tables.byId("CounsellorConfig", typeId)["quality"].asInt()},
                       {"num", num(typeId)},
                       {"fightnum", fightnum(typeId)}});
}

Value DevCounsellors::adviserinfo() const {
    Value list = Value::list();
    for (const auto& [typeId, counts] : _held) list.push(record(typeId));
    return list;
}

void DevCounsellors::tell(DevRole& role) {
    if (_changed.empty()) return;
    Value changed = Value::list();
    for (int64_t typeId : _changed) changed.push(record(typeId));
    role.journal().push(2, 20007, Value::map({{"gettype", CHANGED}, {"adviserInfos", changed}}));
    _changed.clear();
}

}  // namespace testsupport
