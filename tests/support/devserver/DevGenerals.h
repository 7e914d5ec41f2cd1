#pragma once
// What the development server keeps of one account's generals and equipment:
// the item records by id {id, typeid, position, upproperty, quality, level,
// type, exp} and the general records {generalId, generalLevel, exp, command,
// position, potential, generalSoul}, in the form the login record and the
// change push carry them. A new role's come from NewRole.json ("generals",
// "equipment": {typeid, position, level}); an item's attribute and quality
// are its WarriorsConfig row's. A change marks the record, and told()
// hands the marked records over as a 20007 push through the journal.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevGenerals : public DevState {
public:
    static constexpr int POSITIONS = 6;

    DevGenerals(DevTables& tables, const engine::Value& newRole);

    // A new item of the type, stored; its id as the protocol carries it
    // (eight bytes, DevRole::idBytes), which keys the items.
    std::string addItem(int64_t typeId, int64_t position = 0, int64_t level = 1);
    // The record of a held item, or null.
    engine::Value item(const engine::Value& id) const;
    void setItem(const engine::Value& record);
    void removeItem(const engine::Value& id);
    const std::map<std::string, engine::Value>& items() const { return _items; }

    // The record of a held general, or null.
    engine::Value general(int64_t generalId) const;
    void setGeneral(const engine::Value& record);
    const std::map<int64_t, engine::Value>& generals() const { return _generals; }

    // The login record's lists.
    engine::Value equipinfos() const;
    engine::Value generalinfo() const;
    // Pushes the changed records (20007 `equipinfos`, `generals`) into the role's journal.
    void tell(DevRole& role);

private:
    DevTables& _tables;
    std::map<std::string, engine::Value> _items;
    std::map<int64_t, engine::Value> _generals;
    int64_t _nextId = 1;
    std::map<std::string, engine::Value> _changedItems;  // a removed item's record has typeid 0
    std::set<int64_t> _changedGenerals;
};

}  // namespace testsupport
