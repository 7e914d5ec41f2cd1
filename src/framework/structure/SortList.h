#pragma once
// A top-N list of records ranked by one numeric field: order 1 keeps the
// largest first, order 2 the smallest. A newcomer goes behind every held
// record with an equal key, and a full list refuses one that is not strictly
// better than its last.
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace framework {

class SortList {
public:
    SortList(int capacity, std::string key, int orderType = 1);

    void add(const engine::Value& e);
    // Appends, or inserts at position p (from 1); then trims to the capacity.
    void insert(const engine::Value& e);
    void insert(int p, const engine::Value& e);
    const std::vector<engine::Value>& getList() const { return _sortList; }

    // Order 1: the held key a stays ahead of the newcomer's b when b <= a.
    static bool comp1(double a, double b) { return b <= a; }
    // Order 2: when a <= b.
    static bool comp2(double a, double b) { return a <= b; }

    // Logs the held keys joined by "#", as a debugging aid.
    void print() const;

private:
    double keyOf(const engine::Value& e) const;
    bool staysAhead(double held, double newcomer) const;

    int _sortMaxNum;
    std::string _sortKey;
    int _orderType;
    std::vector<engine::Value> _sortList;
    engine::Value _lastElement;
};

}  // namespace framework
