/*
 * Runs one role's city: its buildings with their order queues, its sciences and the resources they
 * yield. Nothing ticks by itself; settle() catches up to a given time by taking the upgrades and
 * orders that fell due one by one and growing the resources between them, so other calls see the
 * city as of the last settle(). Buildings are keyed by type and index. A change of level or type
 * writes the capacities and yields to the role's attributes, which grow() reads back, and finished
 * orders end up in the role's soldiers, items or the sciences here.
 */
#include "support/devserver/DevCity.h"

#include <algorithm>
#include <climits>

#include "support/devserver/DevLineUp.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

constexpr int RESEARCH_BONUS = 518;
constexpr int HIGHEST_CAPACITY = 30, COMMAND = 106;
// Resources 201 to 205 with their capacity and hourly yield attributes.
constexpr int capacityOf(int resource) { return resource - 150; }
// Resource 201 has its capacity in attribute 51 and its yield in 57, resource 205 in 55 and 61, so
// the two ranges do not meet.
constexpr int yieldOf(int resource) { return resource - 144; }

}  // namespace

// The order matters: the plots open by the command building's level, so the buildings come first,
// and the highest capacity is taken last, from finished attributes. Settling starts at `now`, so a
// new city has no past to grow from.
DevCity::DevCity(DevRole& role, DevTables& tables, double now)
    : _role(role), _tables(tables), _settled(now) {
    for (const engine::Value& row : _tables.rows("BuildOpenConfig")) {
        Building& b = _buildings[{row["type"].asInt32(), row["ID"].asInt32()}];
        b.type = row["type"].asInt32();
        b.index = row["ID"].asInt32();
        b.level = row["initlevel"].asInt();
    }
    for (const engine::Value& row : _tables.rows("MuseumConfig"))
        _sciences[row["scienceType"].asInt32()] = 0;
    openPlots();
    recomputeEconomy();
    raiseHighestCapacity();
}

int64_t DevCity::science(int type) const {
    auto it = _sciences.find(type);
    return it == _sciences.end() ? 0 : it->second;
}

std::vector<DevCity::Building*> DevCity::buildings() {
    std::vector<Building*> all;
    // The pointers lead to the stored buildings, so changes through them stick, and a pointer to a
    // building is stale once changeType() has moved it.
    for (auto& [place, b] : _buildings) all.push_back(&b);
    return all;
}

DevCity::Building* DevCity::building(int type, int index) {
    auto it = _buildings.find({type, index});
    return it == _buildings.end() ? nullptr : &it->second;
}

DevCity::Building* DevCity::field(int index) {
    // A plot's index is shared by the empty plot (type 0) and types 2 to 6, of which one at most
    // should hold it.
    for (int type : {0, 2, 3, 4, 5, 6}) {
        if (Building* b = building(type, index)) return b;
    }
    return nullptr;
}

int64_t DevCity::commandLevel() const {
    auto it = _buildings.find({1, 1});
    return it == _buildings.end() ? 0 : it->second.level;
}

int64_t DevCity::highestLevel(int type) const {
    int64_t top = 0;
    // Keys order by type first: the type's buildings stand together.
    for (auto it = _buildings.lower_bound({type, INT_MIN});
         it != _buildings.end() && it->first.first == type; ++it)
        top = std::max(top, it->second.level);
    return top;
}

int DevCity::busyBuilders() const {
    int busy = 0;
    for (const auto& [key, b] : _buildings) busy += b.upgradeEnd > 0 ? 1 : 0;
    return busy;
}

int64_t DevCity::autoRemainTime(double now) const {
    // While running, the rest follows from the end time; in any other state the stored rest stands
    // still.
    if (autoType != 1) return autoRemaining;
    return DevRole::secondsLeft(autoEnd, now);
}

void DevCity::openPlots() {
    for (const engine::Value& row : _tables.rows("BuildBlankConfig")) {
        const int index = row["ID"].asInt32();
        // The second test keeps an index that is already empty or built on from getting another
        // plot beside it.
        if (row["openlv"].asInt() > commandLevel() || field(index)) continue;
        Building& plot = _buildings[{0, index}];
        plot.index = index;
    }
}

// The type is part of the key, so the building is moved out, erased and stored anew. The erase
// destroys what `b` refers to: callers must go on with the returned reference.
DevCity::Building& DevCity::changeType(Building& b, int type) {
    Building moved = std::move(b);
    _buildings.erase({moved.type, moved.index});
    moved.type = type;
    Building& stored = _buildings[{type, moved.index}];
    stored = std::move(moved);
    recomputeEconomy();
    return stored;
}

void DevCity::levelUp(Building& b) {
    b.level += 1;
    ++_role.deeds.upgrades;
    // Clearing the end marks the upgrade as done; left standing, settle() would find it due again
    // and never finish.
    b.upgradeEnd = 0;
    b.paid.clear();
    // Plots depend on the command building alone, so other upgrades cannot open any.
    if (b.type == 1) openPlots();
    recomputeEconomy();
    raiseHighestCapacity();
}

int DevCity::openPositions() const {
    int open = 0;
    for (const engine::Value& row : _tables.rows("TroopsStartConfig")) {
        const engine::Value need = DevTables::json(row["buildLv"]);
        // `buildLv` is a pair of building type and level, and the best building of the type
        // decides: {1, 5} opens the position once a building of type 1 has level 5.
        if (highestLevel(need[0].asInt32()) >= need[1].asInt()) ++open;
    }
    return open;
}

void DevCity::raiseHighestCapacity() {
    const int64_t fight =
        bestLineUpFight(_tables, _role.soldiers(), _role.attr(COMMAND), openPositions());
    // Only ever raised, so losing soldiers leaves the record as it was.
    if (fight > _role.attr(HIGHEST_CAPACITY)) _role.setAttr(HIGHEST_CAPACITY, fight);
}

void DevCity::recomputeEconomy() {
    // Capacities and yields are the sums of the buildings' level effects.
    std::map<int, int64_t> sums;
    for (int resource = 201; resource <= 205; ++resource)
        sums[capacityOf(resource)] = sums[yieldOf(resource)] = 0;
    for (const auto& [key, b] : _buildings) {
        if (key.first < 1 || key.first > 7) continue;
        for (const engine::Value& effect :
             DevTables::json(_tables.level(key.first, b.level)["effect"]).items())
            sums[effect[0].asInt32()] += effect[1].asInt();
    }
    for (const auto& [id, value] : sums) _role.setAttr(id, value);
}

void DevCity::grow(double from, double to) {
    if (to <= from) return;
    for (int resource = 201; resource <= 205; ++resource) {
        const int64_t cap = _role.attr(capacityOf(resource)), have = _role.attr(resource);
        // Resources at or above the cap are not cut down, but they stop growing and lose the
        // fraction, so nothing is saved up while full.
        if (have >= cap) {
            _growth[resource] = 0;
            continue;
        }
        // The fraction is carried on, so frequent settling loses nothing: 100 an hour over 90
        // seconds is 2.5, of which 2 are added and 0.5 waits; 18 seconds more make it a whole one.
        double grown = _growth[resource] + _role.attr(yieldOf(resource)) * (to - from) / 3600.0;
        const int64_t whole = static_cast<int64_t>(grown);
        _growth[resource] = grown - static_cast<double>(whole);
        if (whole > 0) _role.setAttr(resource, std::min(cap, have + whole));
    }
}

void DevCity::settle(double now) {
    // Events in time order, resources growing between them by the yields of the moment.
    for (;;) {
        Building* next = nullptr;
        // Starts at `now` and drops to the end of each due event found, so the scan ends with the
        // earliest one.
        double at = now;
        bool isOrder = false;
        for (auto& [key, b] : _buildings) {
            if (b.upgradeEnd > 0 && DevRole::due(b.upgradeEnd, at)) {
                next = &b, at = b.upgradeEnd, isOrder = false;
            }
            if (!b.orders.empty() && b.orders.front().running &&
                DevRole::due(b.orders.front().endAt, at)) {
                next = &b, at = b.orders.front().endAt, isOrder = true;
            }
        }
        if (!next) break;
        // Grown before the event takes effect, so a higher yield counts only from the moment its
        // upgrade was done.
        grow(_settled, at);
        // Never set back: an event that ended before the settled time would otherwise make the
        // same span grow twice.
        _settled = std::max(_settled, at);
        if (isOrder) {
            // Read before complete() takes the order off the queue. endedOrders then maps the
            // finished order to the one that follows it, or to 0.
            const int64_t finished = next->orders.front().order;
            next->endedOrders[finished] = complete(*next, at);
        } else {
            levelUp(*next);
            next->upgradeEnded = true;
        }
    }
    grow(_settled, now);
    _settled = std::max(_settled, now);
}

int64_t DevCity::productionTime(const Building& b, int64_t typeId, int64_t num) {
    static const std::map<int, std::string> TABLES = {
        {9, "ArmProductConfig"}, {10, "ArmRemouldConfig"}, {11, "ItemMadeConfig"}};
    const engine::Value sheet = _tables.find("BuildSheetConfig", {{"type", b.type}});
    const engine::Value power = DevTables::json(sheet["power"]);
    int64_t rate = power.empty() ? 0 : _role.attr(power[0].asInt32());
    // The rate is a percentage made of the role attribute the building's sheet names and the
    // effect of the building's level.
    rate += _tables.level(b.type, b.level)["producteffect"].asInt();
    int64_t base = 0, count = num;
    if (b.type == 8) {
        // Research takes the time listed for the science's present level, and the number ordered
        // does not multiply it.
        base = _tables
                   .find("ScienceLvConfig", {{"level", science(static_cast<int>(typeId))},
                                             {"scienceType", typeId}})["time"]
                   .asInt();
        count = 1;
        if (typeId == 1 || typeId == 4 || typeId == 7 || typeId == 10 || typeId == 14)
            rate += _role.attr(RESEARCH_BONUS);
    } else if (auto table = TABLES.find(b.type); table != TABLES.end()) {
        base = _tables.byId(table->second, typeId)["timeneed"].asInt();
        // Making items takes the listed time whatever the bonuses are.
        if (b.type == 11) rate = 0;
    }
    // The client's whole-number ceiling, so both count the same seconds.
    if (rate != 0 && 100 + rate > 0) base = (base * 100 + 100 + rate - 1) / (100 + rate);
    // Each unit is rounded up before multiplying: with a base of 10 and a rate of 30 a unit takes
    // 8 seconds and ten take 80, though 77 would do for the lot.
    return base * count;
}

void DevCity::startNext(Building& b, double at) {
    // An order already running is left alone, so calling this again does not restart it.
    if (b.orders.empty() || b.orders.front().running) return;
    Order& o = b.orders.front();
    o.running = true;
    // The end is fixed when the order starts; bonuses won later do not shorten it.
    o.endAt = at + static_cast<double>(productionTime(b, o.typeId, o.num));
}

int64_t DevCity::complete(Building& b, double at) {
    // Copied because the order leaves the queue before its result is booked.
    Order done = b.orders.front();
    b.orders.pop_front();
    const int id = static_cast<int>(done.typeId);
    if (b.type == 8) {
        // A research order's `num` is the level it starts from: 3 makes the science level 4.
        _sciences[id] = done.num + 1;
        ++_role.deeds.researches;
    } else if (b.type == 9 || b.type == 10) {
        _role.setSoldier(id, _role.soldier(id) + done.num);
        _role.deeds.recruits += done.num;
        _role.journal().made(DevJournal::Ledger::Soldier, id);
    } else if (b.type == 11) {
        _role.setItem(id, _role.item(id) + done.num);
        _role.journal().made(DevJournal::Ledger::Item, id);
    }
    // Begins at the moment this one ended, not at the time of settling, so a queue runs without
    // gaps even when the city is settled hours later.
    startNext(b, at);
    return b.orders.empty() ? 0 : b.orders.front().order;
}

engine::Value DevCity::buildingInfos(double now) const {
    auto left = [now](double end) { return DevRole::secondsLeft(end, now); };
    engine::Value list = engine::Value::list();
    for (const auto& [key, b] : _buildings) {
        // Empty plots and places not built yet are left out, but a building on its way from level
        // 0 to 1 is listed.
        if (b.level == 0 && b.upgradeEnd == 0) continue;
        engine::Value orders = engine::Value::list();
        for (const Order& o : b.orders) {
            orders.push(engine::Value::map({{"typeid", o.typeId},
                                            {"num", o.num},
                                            {"state", o.running ? 1 : 2},
                                            {"remainTime", o.running ? left(o.endAt) : 0},
                                            {"order", o.order}}));
        }
        engine::Value record =
            engine::Value::map({{"buildingType", b.type},
                                {"index", b.index},
                                {"level", b.level},
                                {"levelTime", b.upgradeEnd > 0 ? left(b.upgradeEnd) : 0},
                                {"productionInfos", orders}});
        if (b.type == 8) {
            engine::Value sciences = engine::Value::list();
            for (const auto& [type, level] : _sciences)
                sciences.push(engine::Value::map({{"typeid", type}, {"level", level}}));
            record.set("technologyInfos", sciences);
        }
        list.push(record);
    }
    return list;
}

}  // namespace testsupport
