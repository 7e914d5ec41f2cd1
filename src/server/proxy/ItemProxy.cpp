/*
 * Keeps one count per item type. New types enter through createItem, which checks the
 * configuration, whether they come from the role data, an update or a reward. Lists are handled
 * differently: the constructor adds counts up, while updateItems replaces them.
 */
#include "server/proxy/ItemProxy.h"

#include "game/manager/ConfigDataManager.h"
#include "server/proxy/GameProxy.h"

namespace server {

ItemProxy::ItemProxy(GameProxy& gameProxy, const engine::Value& itemList) : BasicProxy(gameProxy) {
    for (const engine::Value& entry : itemList.items()) {
        // Entries of the same type add up: 3 and 4 give 7.
        addItem(entry["typeid"].asInt32(), entry["num"].asInt());
    }
}

void ItemProxy::updateItems(const engine::Value& itemList) {
    for (const engine::Value& entry : itemList.items()) {
        const int typeId = entry["typeid"].asInt32();
        auto it = _items.find(typeId);
        if (it != _items.end()) {
            // The sent count wins over the local one: with 5 held and 2 sent, 2 remain.
            it->second.num = entry["num"].asInt();
        } else {
            addItem(typeId, entry["num"].asInt());
        }
    }
}

void ItemProxy::addItem(int typeId, int64_t num) {
    if (isHasTypeId(typeId)) {
        addItemNum(typeId, num);
    } else {
        createItem(typeId, num);
    }
}

void ItemProxy::createItem(int typeId, int64_t num) {
    // A type without a row is dropped silently and keeps reading as 0. The assignment below would
    // replace a held count, which is why addItem checks for the type first.
    if (!gameProxy().config().getConfigById("ItemConfig", typeId)) return;
    _items[typeId] = Item{typeId, num};
}

void ItemProxy::addItemNum(int typeId, int64_t amount) {
    auto it = _items.find(typeId);
    if (it != _items.end()) it->second.num += amount < 0 ? 0 : amount;
}

void ItemProxy::reduceItemNum(int typeId, int64_t amount) {
    auto it = _items.find(typeId);
    if (it == _items.end()) return;
    it->second.num -= amount < 0 ? 0 : amount;
    // Taking 8 from 5 also just removes the item, so no negative count stays behind. Pointers from
    // getItemByTypeId to it end here.
    if (it->second.num <= 0) _items.erase(it);
}

const Item* ItemProxy::getItemByTypeId(int typeId) const {
    auto it = _items.find(typeId);
    return it == _items.end() ? nullptr : &it->second;
}

int64_t ItemProxy::getItemNum(int typeId) const {
    const Item* item = getItemByTypeId(typeId);
    return item ? item->num : 0;
}

engine::Value ItemProxy::getItemInfo(int typeId) const {
    return engine::Value::map({{"num", getItemNum(typeId)}, {"typeid", typeId}});
}

}  // namespace server
