#pragma once
// The player's ordnance parts and pieces ("Parts"), over module 13. The full
// role data fills both lists (odInfos, odpInfos); the change push hands on
// updates, merged by key: a part by `id` (typeid 0 or less removes it), a
// piece by `typeid` (num 0 or less removes it), in place, in the order of
// first arrival. A reply says only whether a request passed: its change
// comes in a push. So each request remembers what it changes (its part ids
// or piece kinds) and is finished once both its reply and the push carrying
// its change are in, in either order; then its toast, its events and the
// stale mark on the soldiers' fight values see the new data. A take-off is
// finished by its reply alone, which moves the part to the warehouse.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/OrdnanceAttributes.h"
#include "game/manager/access/PartsAccess.h"

namespace game {

class ConfigDataManager;

class PartsProxy : public framework::BasicProxy, public PartsAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Parts;
    static constexpr std::string_view UPDATE_WHPIECE = "parts_event_update_whpiece";
    static constexpr std::string_view UPDATE_WHNUM = "parts_event_update_whnum";
    static constexpr std::string_view UPDATE_PARTSENABLE = "parts_event_update_partsenable";
    static constexpr std::string_view UPDATE_WHPARTS = "parts_event_update_whparts";
    static constexpr std::string_view EQUIP_PARTS = "parts_event_equip_parts";
    static constexpr std::string_view STREN_FAILED = "parts_event_stren_failed";
    // The ordnance red dot's slot of RedPointProxy.
    static constexpr int RED_POINT_SLOT = 10;

    PartsProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    void updateOrdnanceInfos(const engine::Value& ordnance) override;
    void updatePieceInfos(const engine::Value& pieces) override;

    // The held part list itself; null before the first fill.
    engine::Value getAllData() const override { return _ordnanceInfos; }
    // The held piece list sorted in place in the piece order; null while absent.
    engine::Value getPieceInfos();
    // Worn parts in held order; null while the list is absent.
    engine::Value getOrdnanceEquipedInfos() const;
    // Parts in the warehouse in the part order; null when no part is held at all.
    engine::Value getOrdnanceUnEquipInfos() const override;
    // Worn parts of a soldier kind in held order; an empty list when none.
    engine::Value getOrdnanceInEquipByType(int soldierType) const;
    int64_t getPieceNumByID(int64_t typeId) const override;

    // The attribute record and lines of OrdnanceAttributes.
    engine::Value getDataFromOrdnanceConfig(const engine::Value& record) const;
    static OrdnanceAttributes::Lines initAttrData(const engine::Value& attributes) {
        return OrdnanceAttributes::linesOf(attributes);
    }
    engine::Value getSoldierTypePowerMap(int soldierType) const override;

    // Part order: quality high first, then kind, then slot, then strength high first.
    static bool partBefore(const engine::Value& a, const engine::Value& b);

    void pieceCompoundReq(int64_t pieceType);
    // type 1 resolves one piece of each kind, 2 every held piece of them.
    void pieceResolveReq(int type, const engine::Value& pieceTypes) override;
    void ordnanceEquipedReq(const engine::Value& partId);
    void ordnanceUnwieldReq(const engine::Value& partId);
    void ordnanceResolveReq(const engine::Value& partIds) override;
    void ordnanceStrengthenReq(const engine::Value& partId, int64_t metals);
    // keepLevels: the keep-level box, five remould papers spent.
    void ordnanceRemouldReq(const engine::Value& partId, bool keepLevels);
    void ordnanceEvolveReq(const engine::Value& partId);

    void onTriggerNet130102Resp(const engine::Value& reply);
    void onTriggerNet130103Resp(const engine::Value& reply);
    void onTriggerNet130104Resp(const engine::Value& reply);
    void onTriggerNet130105Resp(const engine::Value& reply);
    void onTriggerNet130106Resp(const engine::Value& reply);
    void onTriggerNet130107Resp(const engine::Value& reply);
    void onTriggerNet130108Resp(const engine::Value& reply);
    void onTriggerNet130109Resp(const engine::Value& reply);

private:
    // A request sent and not finished yet. A reply the store sent no request
    // for (an earlier run's) waits for the next merge of either list.
    struct Request {
        int64_t command = 0;
        std::vector<engine::Value> partIds;  // the parts it changes
        std::vector<int64_t> pieceKinds;     // the pieces it changes
        bool anyMerge = false;
        bool replied = false;
        engine::Value reply;
        bool merged = false;
        engine::Value changed;  // the changed part after the merge, for the improvement screen
    };

    void send(int64_t command, const engine::Value& record, Request request);
    void holdReply(int64_t command, const engine::Value& reply);
    // Merges an update into the held list: found records are replaced or
    // removed, new ones appended unless their value is 0 or less or their key -1.
    static void onCompareData(engine::Value& held, const engine::Value& update, std::string_view key,
                              std::string_view value);
    // After a merge: marks the requests whose change the update carried and
    // finishes those already replied.
    void checkRequests(const engine::Value& update, bool parts);
    void finish(const Request& request);
    void refreshRedPoint();
    void markSoldiersStale();
    void toast(int textId);
    void checkLimit(const engine::Value& update, int limit, const char* line);
    ConfigDataManager& tables() const;

    engine::Value _ordnanceInfos;
    engine::Value _pieceInfos;
    std::deque<Request> _requests;
    engine::Value _sendDownId;
};

}  // namespace game
