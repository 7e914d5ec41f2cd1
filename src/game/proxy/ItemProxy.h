#pragma once
// The player's bag ("Item"): how many of each item type the player owns,
// filled by the role data and kept current by the reward push and the
// replies to item use, with the bag tabs' lists, the usability rules and
// the item requests. Every applied list raises PROXY_ITEMINFO_UPDATE and has
// the bag's red dot recounted.
//
// The bag holds the received records themselves and never one with num 0.
// An item type without an ItemConfig row stays out of the tab lists and
// cannot be used; items of equal `sequence` keep their type-id order.
//
// The bag's lists of entries are built once and handed out again until the
// bag changes, each item's design row made a record once for the run (the
// design tables never change): a bag opened again costs no rebuild. The
// lists, and the records in them, are shared: read them, never write to them.
//
// The role data's item list is taken SYNC_ITEMS_PER_FRAME a frame; its one
// PROXY_ITEMINFO_UPDATE comes once the last item is in.
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/ListIntake.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigTable.h"

namespace game {

class ItemProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Item;

    // Item types that may be used several at a time.
    static constexpr int64_t OTHER_CAN_BATCH[] = {1, 2, 37};
    static constexpr int64_t UNUSABLE_TYPES[] = {5, 6, 7, 17, 38};
    static constexpr std::size_t SYNC_ITEMS_PER_FRAME = 5000;

    ItemProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;
    bool syncPending() const override { return _roleItems.pending(); }
    void syncStep() override { takeRoleItems(); }

    void onRoleInfoResp(const engine::Value& roleData);
    void updateItemInfos(const engine::Value& items);
    void onItemUseResp(const engine::Value& reply);
    int64_t getItemNumByType(int64_t typeId) const;
    std::map<int64_t, int64_t> getItemNum() const;
    void setItemNumByType(int64_t typeId, int64_t num);
    engine::Value getAllItemList();
    // {serverData, excelInfo} of getAllItemList's items, in its order.
    engine::Value getAllItemEntries();
    // {serverData, excelInfo, sequence} of the owned items of a tab.
    engine::Value getItemByClassify(int64_t showType);
    bool isCanUse(int64_t typeId);
    static bool isOthenCanBatch(int64_t itemType);
    void updateRedPoint();
    void setCurIndex(int64_t index = 0) { _curIndex = index; }
    int64_t getCurIndex() const { return _curIndex; }
    // Rows of two for two-column lists; an odd list ends with a row of one.
    static engine::Value sortList(const engine::Value& list);

    void onTriggerNet90001Req(const engine::Value& record);
    void onTriggerNet90004Req(const engine::Value& record);
    void onTriggerNet90005Req(const engine::Value& record);
    void onTriggerNet90006Req(const engine::Value& record);
    void onTriggerNet90007Req(const engine::Value& record);
    void onTriggerNet80011Req(const engine::Value& record);
    void onTriggerNet100008Req(const engine::Value& record);
    void onTriggerNet90001Resp(const engine::Value& data);
    void onTriggerNet90004Resp(const engine::Value& data);
    void onTriggerNet90005Resp(const engine::Value& data);
    void onTriggerNet90007Resp(const engine::Value& data);
    void onTriggerNet80011Resp(const engine::Value& data);
    void onTriggerNet100008Resp(const engine::Value& data);
    void onTriggerNet30104Resp(const engine::Value& data);

private:
    // The type ids an applied list added, updated and removed.
    struct Changes {
        engine::Value added = engine::Value::list();
        engine::Value updated = engine::Value::list();
        engine::Value removed = engine::Value::list();
    };
    void applyItem(const engine::Value& item, Changes& changes);
    void announce(const Changes& changes);
    void takeRoleItems();
    ConfigRow itemRow(int64_t typeId);
    struct SortedItem {
        int64_t sequence;
        int64_t typeId;
        engine::Value item;
        ConfigRow row;
    };
    // Owned items with a row, larger sequence first, type-id order among equals.
    std::vector<SortedItem> sortedItems(bool (*keep)(const ConfigRow&, int64_t), int64_t showType);
    const engine::Value& rowRecord(int64_t typeId, const ConfigRow& row);

    std::map<int64_t, engine::Value> _itemMap;
    // The entry lists built since the bag last changed, by tab.
    std::map<int64_t, engine::Value> _tabLists;
    std::unordered_map<int64_t, engine::Value> _rowRecords;
    framework::ListIntake _roleItems;
    Changes _roleItemChanges;
    int64_t _curIndex = 0;
};

}  // namespace game
