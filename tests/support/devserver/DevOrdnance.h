#pragma once
// What the development server keeps of one account's ordnance: the part
// records by id {id, typeid, type, part, quality, strgthlv, remoulv,
// strength, position} and the held count of each piece kind, in the form
// the login record and the change push carry them. A new role's come from
// NewRole.json ("ordnance": {typeid, position, strgthlv, remoulv};
// "ordnancePieces": piece kind -> count). A part's kind, slot and quality
// are its OrdnanceConfig row's; its strength is the server's fight value of
// the part: every attribute column group's Ini + Str x strgthlv + Rem x
// remoulv, summed and divided by 10. A change marks the record, and tell()
// hands the marked records over as a 20007 push through the journal.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevOrdnance : public DevState {
public:
    DevOrdnance(DevTables& tables, const engine::Value& newRole);

    // A new part of the row, its id as the protocol carries it (eight bytes).
    std::string addPart(int64_t typeId, int64_t position = 0, int64_t strgthlv = 0, int64_t remoulv = 0);
    // The record of a held part, or null.
    engine::Value part(const engine::Value& id) const;
    // Stores the record with its strength and its row's kind, slot and quality.
    void setPart(engine::Value record);
    void removePart(const engine::Value& id);
    const std::map<std::string, engine::Value>& parts() const { return _parts; }

    int64_t pieces(int64_t typeId) const;
    void setPieces(int64_t typeId, int64_t count);

    // The login record's lists.
    engine::Value odInfos() const;
    engine::Value odpInfos() const;
    // Pushes the changed records (20007 `odInfos`, `odpInfos`) into the role's journal.
    void tell(DevRole& role);

private:
    DevTables& _tables;
    std::map<std::string, engine::Value> _parts;
    std::map<int64_t, int64_t> _pieces;
    int64_t _nextId = 1;
    std::map<std::string, engine::Value> _changedParts;  // a removed part's record has typeid 0
    std::map<int64_t, int64_t> _changedPieces;
};

}  // namespace testsupport
