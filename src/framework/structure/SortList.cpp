/*
 * Keeps a bounded list in rank order as records arrive. add reads the ranking field through keyOf,
 * lets staysAhead compare it with the held keys, and hands the chosen position to insert, which
 * trims any overflow from the end.
 */
#include "framework/structure/SortList.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "framework/utils/PlainText.h"

namespace framework {

SortList::SortList(int capacity, std::string key, int orderType)
    : _sortMaxNum(capacity), _sortKey(std::move(key)), _orderType(orderType) {}

double SortList::keyOf(const engine::Value& e) const { return e.get(_sortKey).asReal(); }

bool SortList::staysAhead(double held, double newcomer) const {
    return _orderType == 2 ? comp2(held, newcomer) : comp1(held, newcomer);
}

// With order 1, capacity 3 and held keys 9, 7, 5, a newcomer of 7 passes 9 and the held 7, goes in
// at position 3, and the trim drops 5, leaving 9, 7, 7.
void SortList::add(const engine::Value& e) {
    const double k = keyOf(e);
    const int n = _sortMaxNum;
    if (static_cast<int>(_sortList.size()) >= n && staysAhead(keyOf(_lastElement), k)) return;
    for (int i = 1; i <= n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        if (at >= _sortList.size()) {
            insert(e);
            break;
        }
        const bool xAhead = staysAhead(keyOf(_sortList[at]), k);
        if (i == 1 && !xAhead) {
            insert(1, e);
            break;
        }
        if (xAhead) {
            if (at + 1 >= _sortList.size()) {
                insert(e);
                break;
            }
            if (!staysAhead(keyOf(_sortList[at + 1]), k)) {
                insert(i + 1, e);
                break;
            }
        }
    }
    // The next add to a full list compares its newcomer with this copy.
    _lastElement = _sortList.empty() ? engine::Value() : _sortList.back();
}

void SortList::insert(const engine::Value& e) { insert(static_cast<int>(_sortList.size()) + 1, e); }

void SortList::insert(int p, const engine::Value& e) {
    std::size_t at = p < 1 ? 0 : static_cast<std::size_t>(p - 1);
    // A position past the end becomes an append.
    if (at > _sortList.size()) at = _sortList.size();
    _sortList.insert(_sortList.begin() + static_cast<std::ptrdiff_t>(at), e);
    if (static_cast<int>(_sortList.size()) > _sortMaxNum) _sortList.pop_back();
}

void SortList::print() const {
    std::string line;
    for (const auto& e : _sortList) {
        if (!line.empty()) line += '#';
        line += plainNumberText(e.get(_sortKey));
    }
    engine::logDebug(line);
}

}  // namespace framework
