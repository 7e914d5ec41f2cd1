#pragma once
// The player's items by type id. Only a type that ItemConfig has a row for
// is ever created; a count that falls to 0 or below removes the item, while
// the server's own count (also 0) is kept as it is sent.
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/define/ActorDefine.h"
#include "server/pojo/Item.h"

namespace server {

class ItemProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::ITEM_PROXY_NAME;

    // From the role data's `itemList` {typeid, num}.
    ItemProxy(GameProxy& gameProxy, const engine::Value& itemList);

    // A held type takes the entry's count; a new type is added.
    void updateItems(const engine::Value& itemList);
    void addItem(int typeId, int64_t num);
    void createItem(int typeId, int64_t num);
    // A negative amount counts as 0.
    void addItemNum(int typeId, int64_t amount);
    // A negative amount counts as 0; a type not held is left alone.
    void reduceItemNum(int typeId, int64_t amount);
    bool isHasTypeId(int typeId) const { return _items.count(typeId) > 0; }
    const Item* getItemByTypeId(int typeId) const;
    int64_t getItemNum(int typeId) const;
    // {num, typeid}: the held count, or 0.
    engine::Value getItemInfo(int typeId) const;

private:
    std::map<int, Item> _items;
};

}  // namespace server
