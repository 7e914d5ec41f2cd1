/*
 * Keeps parts and piece counts in two maps and, beside each, a map of what changed since the last
 * push. Writes go through setPart, removePart and setPieces, which update both maps of a pair, so
 * the stock and the pending push stay in step. Lookups hand out clones, so a change counts once it
 * is stored again. tell() turns the pending changes into one journal push and forgets them.
 */
#include "support/devserver/DevOrdnance.h"

#include <cstdlib>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

// The reason the change push names for ordnance changes.
constexpr int CHANGED = 60;

}  // namespace

DevOrdnance::DevOrdnance(DevTables& tables, const Value& newRole) : _tables(tables) {
    for (const Value& p : newRole["ordnance"].items())
        addPart(p["typeid"].asInt(), p["position"].asInt(), p["strgthlv"].asInt(), p["remoulv"].asInt());
    // The keys are the piece kinds written as text, hence the conversion to a number.
    for (const auto& [kind, count] : newRole["ordnancePieces"].entries())
        setPieces(std::atoll(kind.c_str()), count.asInt());
    // Loading went through the same setters as later changes and marked it all; without this the
    // first tell() would push the whole starting stock as changes.
    _changedParts.clear();
    _changedPieces.clear();
}

// Ids count up from 1 within this account and are not reused after a removal. setPart fills in the
// fields that come from the table row.
std::string DevOrdnance::addPart(int64_t typeId, int64_t position, int64_t strgthlv, int64_t remoulv) {
    const std::string id = DevRole::idBytes(static_cast<uint64_t>(_nextId++));
    setPart(Value::map({{"id", id},
                        {"typeid", typeId},
                        {"strgthlv", strgthlv},
                        {"remoulv", remoulv},
                        {"position", position}}));
    return id;
}

Value DevOrdnance::part(const Value& id) const {
    const auto it = _parts.find(id.asText());
    return it == _parts.end() ? Value() : it->second.clone();
}

// Recomputes the derived fields on each store, so a caller just changes typeid, levels or
// position. With one group at Ini 100, Str 10, Rem 20, levels 3 and 2 give 100 + 30 + 40 = 170, a
// strength of 17 if the other groups are zero.
void DevOrdnance::setPart(Value record) {
    const Value row = _tables.byId("OrdnanceConfig", record["typeid"].asInt());
    int64_t strength = 0;
    for (const char* group : {"hpRate", "atkRate", "def", "wreck"}) {
        const std::string g = group;
        strength += row[g + "Ini"].asInt() + row[g + "Str"].asInt() * record["strgthlv"].asInt() +
                    row[g + "Rem"].asInt() * record["remoulv"].asInt();
    }
    record = record.clone();
    record.set("type", row["type"].asInt());
    record.set("part", row["part"].asInt());
    record.set("quality", row["quality"].asInt());
    // Divides once after summing the groups, so only the total is truncated: 175 gives 17.
    record.set("strength", strength / 10);
    const std::string id = record["id"].asText();
    _parts[id] = record;
    _changedParts[id] = record;
}

void DevOrdnance::removePart(const Value& id) {
    _parts.erase(id.asText());
    // Replaces any pending mark of the same part, so a part added and removed between two pushes
    // is told just as removed.
    _changedParts[id.asText()] = Value::map({{"id", id}, {"typeid", 0}});
}

int64_t DevOrdnance::pieces(int64_t typeId) const {
    const auto it = _pieces.find(typeId);
    return it == _pieces.end() ? 0 : it->second;
}

// A count of zero or less erases the kind, which keeps it out of odpInfos(), but the mark stays
// with 0 so that the push still reports the piece as gone.
void DevOrdnance::setPieces(int64_t typeId, int64_t count) {
    if (count > 0) {
        _pieces[typeId] = count;
    } else {
        _pieces.erase(typeId);
    }
    _changedPieces[typeId] = count > 0 ? count : 0;
}

Value DevOrdnance::odInfos() const {
    Value list = Value::list();
    for (const auto& [id, record] : _parts) list.push(record);
    return list;
}

Value DevOrdnance::odpInfos() const {
    Value list = Value::list();
    for (const auto& [kind, count] : _pieces) list.push(Value::map({{"typeid", kind}, {"num", count}}));
    return list;
}

// Pushes nothing when nothing changed, and leaves out a list that has no changes.
void DevOrdnance::tell(DevRole& role) {
    if (_changedParts.empty() && _changedPieces.empty()) return;
    Value push = Value::map({{"gettype", CHANGED}});
    if (!_changedParts.empty()) {
        Value parts = Value::list();
        for (const auto& [id, record] : _changedParts) parts.push(record);
        push.set("odInfos", parts);
    }
    if (!_changedPieces.empty()) {
        Value pieces = Value::list();
        for (const auto& [kind, count] : _changedPieces)
            pieces.push(Value::map({{"typeid", kind}, {"num", count}}));
        push.set("odpInfos", pieces);
    }
    role.journal().push(2, 20007, push);
    _changedParts.clear();
    _changedPieces.clear();
}

}  // namespace testsupport
