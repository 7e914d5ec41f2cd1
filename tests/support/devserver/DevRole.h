#pragma once
// One account's role on the development server, kept in memory and never
// written: attributes, items, soldiers, sciences, buildings with their
// upgrade and production orders, and the paid auto-upgrade. Times are the
// server clock's seconds. settle() makes the state what it is at a moment:
// ended upgrades and orders take effect (the next order starts where the last
// one ended), resources grow by the yields up to the capacities. Every
// attribute and item change is remembered until taken, so the server can
// send it on.
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace testsupport {

class DevTables;

class DevRole {
public:
    struct Order {
        int64_t order = 0;
        int64_t typeId = 0;
        int64_t num = 0;
        double endAt = 0;  // while running
        bool running = false;
        std::vector<std::pair<int, int64_t>> paid;  // resources paid, by attribute id
    };
    struct Building {
        int type = 0;
        int index = 0;
        int64_t level = 0;
        double upgradeEnd = 0;      // while an upgrade runs
        bool upgradeEnded = false;  // ended and not yet confirmed
        std::vector<std::pair<int, int64_t>> paid;
        std::deque<Order> orders;
        std::map<int64_t, int64_t>
            endedOrders;  // order -> the order that started after it (0 none)
        int64_t nextOrderNumber = 1;
    };

    // Whole seconds from `now` to `end`, none when it has passed; a time is due
    // once reached (clock steps add up with rounding errors, hence the margin).
    static int64_t secondsLeft(double end, double now);
    static bool due(double end, double now) { return end - now <= 1e-6; }

    // A new role from NewRole.json and the tables, settled at `now`.
    DevRole(DevTables& tables, std::string account, int64_t number, double now);

    const std::string& account() const { return _account; }
    int64_t number() const { return _number; }
    std::string name;
    bool tutorialRewarded = false;

    int64_t attr(int id) const;
    void setAttr(int id, int64_t value);
    int64_t item(int id) const;
    void setItem(int id, int64_t count);
    int64_t soldier(int id) const;
    void setSoldier(int id, int64_t count);
    int64_t science(int type) const;

    Building* building(int type, int index);
    // The field (type 0 or 2 to 6) standing on a plot.
    Building* field(int index);
    std::map<std::pair<int, int>, Building>& buildings() { return _buildings; }
    int64_t commandLevel() const;
    int64_t highestLevel(int type) const;
    int busyBuilders() const;

    void settle(double now);
    // Moves a plot's record to another type (building on it, or demolishing a field).
    Building& changeType(Building& b, int type);
    void levelUp(Building& b);
    // Starts the building's first waiting order at `at`.
    void startNext(Building& b, double at);
    // Applies what a finished order makes and removes it; returns the order started after it.
    int64_t complete(Building& b, double at);
    int64_t productionTime(const Building& b, int64_t typeId, int64_t num);

    // VIP privileges of the role's VIP level (VipDataConfig); 0 without a row.
    int64_t vip(const char* column);

    // Paid auto-upgrade: its remaining seconds are kept while it is off.
    int autoType = 0;
    double autoEnd = 0;         // while on
    int64_t autoRemaining = 0;  // while off
    int64_t autoRemainTime(double now) const;

    // Regeneration steps of energy, prosperity and crusade energy: when the running step began.
    std::map<int, double> regenStart;

    // Changes since the last take.
    std::set<int> takeChangedAttrs() { return std::exchange(_changedAttrs, {}); }
    std::set<int> takeChangedItems() { return std::exchange(_changedItems, {}); }
    std::set<int> takeChangedSoldiers() { return std::exchange(_changedSoldiers, {}); }
    std::set<int> takePolledAttrs() { return std::exchange(_polledAttrs, {}); }
    // What finished orders made since the last take: items and soldiers.
    std::set<int> takeMadeItems() { return std::exchange(_madeItems, {}); }
    std::set<int> takeMadeSoldiers() { return std::exchange(_madeSoldiers, {}); }

    // The login record's role: attributes, buildings built or under way, orders.
    engine::Value actorInfo() const;
    engine::Value buildingInfos(double now) const;
    engine::Value itemList(const std::set<int>& ids) const;
    // Every item the role holds, for the login record.
    engine::Value allItems() const;
    engine::Value soldierList(const std::set<int>& ids) const;
    engine::Value attrList(const std::set<int>& ids) const;

private:
    void openPlots();
    void recomputeEconomy();
    void grow(double from, double to);

    DevTables& _tables;
    std::string _account;
    int64_t _number;
    std::map<int, int64_t> _attrs;
    std::map<int, int64_t> _items;
    std::map<int, int64_t> _soldiers;
    std::map<int, int64_t> _sciences;
    std::map<std::pair<int, int>, Building> _buildings;
    std::map<int, double> _growth;  // fractions of a unit grown but not yet counted
    double _settled;
    std::set<int> _changedAttrs, _changedItems, _changedSoldiers, _polledAttrs, _madeItems,
        _madeSoldiers;
};

}  // namespace testsupport
