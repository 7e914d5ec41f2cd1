#pragma once
// What the city keeps of one role on the development server: buildings with
// their upgrade and production orders, sciences, and the paid auto-upgrade.
// Made at the role's first login from the tables (the initlevel buildings of
// BuildOpenConfig, the plots the command centre has opened). settle() makes
// it what it is at a moment: ended upgrades and orders take effect (the next
// order starts where the last one ended), resources grow by the yields up to
// the capacities. Capacities and yields are attributes of the role, summed
// from the buildings' level effects whenever a building changes. The role's
// highest fighting capacity (30) rises with the fight value of its best
// line-up on the formation slots the barracks open (TroopsStartConfig),
// whenever a building or the soldiers change.
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevCity : public DevState {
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

    DevCity(DevRole& role, DevTables& tables, double now);

    int64_t science(int type) const;
    Building* building(int type, int index);
    // Every building record, in (type, index) order.
    std::vector<Building*> buildings();
    // The field (type 0 or 2 to 6) standing on a plot.
    Building* field(int index);
    int64_t commandLevel() const;
    int64_t highestLevel(int type) const;
    // The troop positions the buildings have opened (TroopsStartConfig): 1 to this.
    int openPositions() const;
    int busyBuilders() const;

    void settle(double now) override;
    // Moves a plot's record to another type (building on it, or demolishing a field).
    Building& changeType(Building& b, int type);
    void levelUp(Building& b);
    // Raises the role's highest fighting capacity to its best line-up's fight value.
    void raiseHighestCapacity();
    // Starts the building's first waiting order at `at`.
    void startNext(Building& b, double at);
    // Applies what a finished order makes and removes it; returns the order started after it.
    int64_t complete(Building& b, double at);
    int64_t productionTime(const Building& b, int64_t typeId, int64_t num);

    // Paid auto-upgrade: its remaining seconds are kept while it is off.
    int autoType = 0;
    double autoEnd = 0;         // while on
    int64_t autoRemaining = 0;  // while off
    int64_t autoRemainTime(double now) const;

    // The login record's buildings built or under way, with their orders.
    engine::Value buildingInfos(double now) const;

private:
    void openPlots();
    void recomputeEconomy();
    void grow(double from, double to);

    DevRole& _role;
    DevTables& _tables;
    std::map<int, int64_t> _sciences;
    std::map<std::pair<int, int>, Building> _buildings;
    std::map<int, double> _growth;  // fractions of a unit grown but not yet counted
    double _settled;
};

}  // namespace testsupport
