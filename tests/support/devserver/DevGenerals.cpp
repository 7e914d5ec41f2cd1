/*
 * Keeps one role's generals and equipment as ready-made protocol records and collects what changes
 * until tell() hands it over. item() and general() give out clones, so an edit takes effect only
 * once setItem() or setGeneral() stores it, and those two also mark the record as changed. Both
 * stores are ordered maps, so the login lists come out in id order. A caller makes its changes
 * first and calls tell() afterwards, which sends them in a single push.
 */
#include "support/devserver/DevGenerals.h"

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

// The reason the change push names for equipment and general changes.
constexpr int CHANGED = 59;

}  // namespace

// The generals go straight into the map and mark nothing, while the equipment passes through
// addItem(), which marks each item. The marks are therefore cleared at the end, or the role's
// first tell() would announce its starting gear as a change.
DevGenerals::DevGenerals(DevTables& tables, const Value& newRole) : _tables(tables) {
    for (const Value& g : newRole["generals"].items()) {
        const int64_t id = g["generalId"].asInt();
        Value souls = Value::list();
        for (const Value& soul : DevTables::json(_tables.byId("GeneralsConfig", id)["soulID"]).items())
            souls.push(Value::map({{"id", soul.asInt()}, {"generallevel", 0}, {"num", 0}}));
        // With every soul at level 0 nothing is spent yet, so `potential` starts at the full
        // points of this level.
        const int64_t level = g["generalLevel"].asInt(1);
        _generals[id] = Value::map({{"generalId", id},
                                    {"generalLevel", level},
                                    {"exp", 0},
                                    {"command", _tables.byId("GeneralsConfig", id)["command"].asInt()},
                                    {"position", g["position"].asInt()},
                                    {"potential", _tables.byId("GeneralsExpConfig", level)["potentialpoint"].asInt()},
                                    {"generalSoul", souls}});
    }
    for (const Value& e : newRole["equipment"].items())
        addItem(e["typeid"].asInt(), e["position"].asInt(), e["level"].asInt(1));
    _changedItems.clear();
}

std::string DevGenerals::addItem(int64_t typeId, int64_t position, int64_t level) {
    const Value row = _tables.byId("WarriorsConfig", typeId);
    const int64_t attribute = row["upproperty"].asInt();
    const std::string id = DevRole::idBytes(static_cast<uint64_t>(_nextId++));
    setItem(Value::map({{"id", id},
                        {"typeid", typeId},
                        {"position", position},
                        {"upproperty", attribute},
                        {"quality", row["quality"].asInt()},
                        {"level", level},
                        {"type", attribute == 0 ? 2 : 1},
                        {"exp", 0}}));
    return id;
}

Value DevGenerals::item(const Value& id) const {
    const auto it = _items.find(id.asText());
    return it == _items.end() ? Value() : it->second.clone();
}

void DevGenerals::setItem(const Value& record) {
    const std::string id = record["id"].asText();
    _items[id] = record.clone();
    _changedItems[id] = _items[id];
}

// Replaces any change marked for the item since the last push, so an item altered and then removed
// is reported as removed only.
void DevGenerals::removeItem(const Value& id) {
    _items.erase(id.asText());
    _changedItems[id.asText()] = Value::map({{"id", id}, {"typeid", 0}});
}

Value DevGenerals::general(int64_t generalId) const {
    const auto it = _generals.find(generalId);
    return it == _generals.end() ? Value() : it->second.clone();
}

void DevGenerals::setGeneral(const Value& record) {
    const int64_t id = record["generalId"].asInt();
    _generals[id] = record.clone();
    _changedGenerals.insert(id);
}

Value DevGenerals::equipinfos() const {
    Value list = Value::list();
    for (const auto& [id, record] : _items) list.push(record);
    return list;
}

Value DevGenerals::generalinfo() const {
    Value list = Value::list();
    for (const auto& [id, record] : _generals) list.push(record);
    return list;
}

// Items and generals share one push, and a list without changes is left out of it.
void DevGenerals::tell(DevRole& role) {
    if (_changedItems.empty() && _changedGenerals.empty()) return;
    Value push = Value::map({{"gettype", CHANGED}});
    if (!_changedItems.empty()) {
        Value items = Value::list();
        for (const auto& [id, record] : _changedItems) items.push(record);
        push.set("equipinfos", items);
    }
    if (!_changedGenerals.empty()) {
        Value generals = Value::list();
        // Generals are marked by id alone, so the push carries the record as it stands now. No
        // method here erases a general, so at() finds each marked id.
        for (int64_t id : _changedGenerals) generals.push(_generals.at(id));
        push.set("generals", generals);
    }
    role.journal().push(2, 20007, push);
    _changedItems.clear();
    _changedGenerals.clear();
}

}  // namespace testsupport
