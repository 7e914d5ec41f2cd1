/*
 * Keeps list items that have left a list view so that a later row can use them again. Pools are
 * keyed by the list's life() token, with one deque for plain items and an optional second one for
 * custom items. Pushing creates the pool on demand, while popping and counting leave a missing
 * pool missing. finalizeListViewItemPool ends the cycle by unmarking the items and emptying both
 * containers.
 */
#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"

namespace component {

namespace {
constexpr const char* IS_IN_POOL = "isInPool";
}

ComponentUtils::ListViewPool* ComponentUtils::findPool(const engine::ListView* listView) {
    auto life = listView->life();
    auto it = std::find_if(_listViewPool.begin(), _listViewPool.end(),
                           [&](const ListViewPool& pool) { return pool.list == life; });
    return it == _listViewPool.end() ? nullptr : &*it;
}

void ComponentUtils::addListViewPool(engine::ListView* listView) {
    if (!findPool(listView)) _listViewPool.push_back({listView->life(), {}, std::nullopt});
}

void ComponentUtils::pushListViewItemPool(engine::ListView* listView, engine::Widget* item, bool custom) {
    addListViewPool(listView);
    ListViewPool& pool = *findPool(listView);
    if (custom) {
        if (!pool.itemCustomPool) pool.itemCustomPool.emplace();
        pool.itemCustomPool->push_back(item);
    } else {
        pool.itemPool.push_back(item);
    }
    // The mark survives a pop, so an item that goes in and out several times is entered in
    // _pooledItems once.
    if (!item->getProperty(IS_IN_POOL).asBool()) {
        item->setProperty(IS_IN_POOL, engine::Value(true));
        _pooledItems.emplace_back(item);
    }
}

engine::Widget* ComponentUtils::popListViewItemPool(engine::ListView* listView, bool custom) {
    ListViewPool* pool = findPool(listView);
    if (!pool) return nullptr;
    std::deque<engine::Widget*>* items = custom ? (pool->itemCustomPool ? &*pool->itemCustomPool : nullptr)
                                                : &pool->itemPool;
    if (!items || items->empty()) return nullptr;
    engine::Widget* item = items->front();
    items->pop_front();
    return item;
}

// Counts plain items; the custom deque is left out.
std::size_t ComponentUtils::getListViewItemPoolNum(engine::ListView* listView) const {
    auto life = listView->life();
    for (const ListViewPool& pool : _listViewPool) {
        if (pool.list == life) return pool.itemPool.size();
    }
    return 0;
}

void ComponentUtils::insertListViewModel(engine::Widget* model) { _listViewModelList.emplace_back(model); }

engine::Widget* ComponentUtils::setListViewItemIndex(engine::ListView* listView, std::size_t from, std::size_t to) {
    if (from == to) return nullptr;
    // The reference keeps the item alive between removeItem and insertCustomItem. The target index
    // counts positions after the removal: moving 1 to 3 in A B C D gives A C D B.
    engine::RefPtr<engine::Widget> item(listView->getItem(from));
    if (!item) return nullptr;
    listView->removeItem(from);
    listView->insertCustomItem(item, to);
    return item.get();
}

void ComponentUtils::finalizeListViewItemPool() {
    for (const auto& item : _pooledItems) item->removeProperty(IS_IN_POOL);
    _listViewPool.clear();
    _pooledItems.clear();
}

}  // namespace component
