#pragma once
// The legion ("Legion"), over module 22: the player's own legion and its
// members, custom jobs and pending applications (220200 and the member,
// job and edit replies), and the legion's buildings, the hall's and the
// science's daily contribution counts with their cost rows, the two shops
// and the intelligence lists. A reply is kept only on `rs` 0; an edit of the
// joining rules and declaration is applied when the server accepts it.
//
// Membership is the player attribute POWER_LegionId, which holds only the low
// 32 bits of the legion's 8-byte id: the store sets it on an accepted
// application and clears it when the player leaves or is removed; the legion
// record and members stay until the next 220200 replaces them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/LegionJobConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/LegionAccess.h"

namespace game {

class LegionProxy : public framework::BasicProxy, public LegionAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Legion;
    static constexpr int MODULE = 22;
    // The contribution kinds in the order the lists show them (204 before 203).
    static constexpr std::array<int64_t, 6> ITEM_CONF = {200, 201, 202, 204, 203, 205};
    static constexpr int64_t GOLD_KIND = 200;
    static constexpr int64_t GOLD_MAX_COUNT = 30;
    static constexpr int64_t RESOURCE_MAX_COUNT = 6;
    static constexpr int FIXED_SHOP = 1;
    static constexpr int TREASURE_SHOP = 2;

    // curCount is the number of the player's next contribution of the kind today.
    struct Count {
        int64_t curCount = 0;
        int64_t maxCount = 0;
    };
    using CountMap = std::map<int64_t, Count>;

    LegionProxy();

    // Logout clears only the buildings, shops and intelligence and rebuilds the
    // cost map; the legion record, members and counts stay until replaced.
    void resetAttr() override;
    void resetCountSyncData() override;

    // Requests of the legion's own half.
    void onTriggerNet220100Req() { syncNetReq(MODULE, 220100, engine::Value::map()); }
    void onTriggerNet220101Req(const engine::Value& record) { syncNetReq(MODULE, 220101, record); }
    void onTriggerNet220200Req() { syncNetReq(MODULE, 220200, engine::Value::map()); }
    void onTriggerNet220201Req(const engine::Value& record) { syncNetReq(MODULE, 220201, record); }
    void onTriggerNet220202Req() { syncNetReq(MODULE, 220202, engine::Value::map()); }
    void onTriggerNet220203Req(const engine::Value& record) { syncNetReq(MODULE, 220203, record); }
    void onTriggerNet220204Req(const engine::Value& record) { syncNetReq(MODULE, 220204, record); }
    // Sends the keys of the edit that differ from the legion record, with
    // their places as `updateList`, which the edit record gets too; nothing
    // when none differs.
    void onTriggerNet220210Req(engine::Value edit);
    void onTriggerNet220211Req(const engine::Value& record) { syncNetReq(MODULE, 220211, record); }
    void onTriggerNet220220Req(const engine::Value& record) { syncNetReq(MODULE, 220220, record); }
    void onTriggerNet220221Req(const engine::Value& record) { syncNetReq(MODULE, 220221, record); }

    void onTriggerNet220200Resp(const engine::Value& reply);
    void onTriggerNet220201Resp(const engine::Value& reply);
    void onTriggerNet220203Resp(const engine::Value& reply);
    void onTriggerNet220205Resp(const engine::Value& reply);
    void onTriggerNet220210Resp(const engine::Value& reply);
    void onTriggerNet220220Resp(const engine::Value& reply);
    void onTriggerNet220221Resp(const engine::Value& reply);
    void onTriggerNet220400Resp(const engine::Value&) {}
    void onTriggerNet210000Resp(const engine::Value&) {}

    // Null before the first accepted 220200.
    engine::Value getMineInfo() const { return _mineInfo; }
    std::optional<int64_t> getMineJob() const;
    const std::map<int64_t, engine::Value>& getCustomJobInfos() const { return _customJobMap; }
    std::string getJobName(int64_t job) const;
    engine::Value getMemberInfo(const engine::Value& id) const;
    // withoutSelf leaves out the members named as the player: members are
    // told apart by name here, not by id.
    engine::Value getMemberInfoList(bool withoutSelf = false) const override;
    // Kind 1 by capityrank, 2 by devoterank, ascending, in place.
    static engine::Value getSortedList(engine::Value list, int kind);
    std::optional<int64_t> getApprovePoint() const { return _approvePoint; }

    // Buildings, contributions, shops, welfare and intelligence.
    void onTriggerNet220000Req() { syncNetReq(MODULE, 220000, engine::Value::map()); }
    void onTriggerNet220002Req(const engine::Value& record);
    void onTriggerNet220007Req(const engine::Value& record) { syncNetReq(MODULE, 220007, record); }
    void onTriggerNet220008Req(const engine::Value& record) { syncNetReq(MODULE, 220008, record); }
    void onTriggerNet220009Req(const engine::Value& record) { syncNetReq(MODULE, 220009, record); }
    void onTriggerNet220010Req(const engine::Value& record) { syncNetReq(MODULE, 220010, record); }
    void onTriggerNet220012Req() { syncNetReq(MODULE, 220012, engine::Value::map()); }
    void onTriggerNet220300Req() { syncNetReq(MODULE, 220300, engine::Value::map()); }

    void onTriggerNet220000Resp(const engine::Value& reply);
    void onTriggerNet220002Resp(const engine::Value& reply);
    void onTriggerNet220007Resp(const engine::Value& reply);
    void onTriggerNet220009Resp(const engine::Value& reply);
    void onTriggerNet220010Resp(const engine::Value& reply);
    void onTriggerNet220013Resp(const engine::Value& reply);
    void onTriggerNet220300Resp(const engine::Value& reply);

    const std::map<int64_t, int64_t>& getLegionBuildingInfo() const { return _legionBuildingInfo; }
    static CountMap initCurCount();
    const CountMap& getHallCurCount() const { return _hallCurCount; }
    const CountMap& getSciCurCount() const { return _sciCurCount; }
    void updateHallCurCount(const engine::Value& resInfo) { copyCounts(_hallCurCount, resInfo); }
    void updateSciCurCount(const engine::Value& resInfo) { copyCounts(_sciCurCount, resInfo); }
    // The cost rows of each kind's next contribution, in ITEM_CONF order; a
    // count above its cap prices the last contribution of the day.
    engine::Value getResData(const CountMap& counts) const;
    std::map<int64_t, int64_t> getResNumber() const;
    engine::Value getInitHallData() const { return _hallData; }
    void removeInitHallData() { _hallData = engine::Value(); }
    engine::Value getInitSciData() const { return _sciData; }
    void removeInitSciData() { _sciData = engine::Value(); }
    struct ShopList {
        engine::Value list;  // null before the shop's first reply
        int64_t myContribute = 0;
        int64_t legionLv = 0;
    };
    ShopList getShopList(int shop) const;
    const engine::Value& getAdviceInfo() const { return _adviceInfo; }
    const engine::Value& getPeopleInfo() const { return _peopleInfo; }

private:
    void onExitLegionHandler();
    void applyEdit(const engine::Value& record);
    static std::string memberKey(const engine::Value& id);
    bool isPlayer(const engine::Value& id) const;
    void initTotalData() const;
    static void copyCounts(CountMap& counts, const engine::Value& resInfo);
    // Sets a building already known from 220000 and raises the building event.
    void setKnownBuildingLevel(int64_t building, const engine::Value& level);

    engine::Value _mineInfo;
    std::map<std::string, engine::Value> _memberInfoMap;
    std::map<int64_t, engine::Value> _customJobMap;
    std::optional<int64_t> _approvePoint;
    engine::Value _pendingEdit;

    // Built from the tables on first use, as the game is not known at construction.
    mutable std::map<std::pair<int64_t, int64_t>, engine::Value> _totalConf;
    CountMap _hallCurCount = initCurCount();
    CountMap _sciCurCount = initCurCount();
    engine::Value _hallData;
    engine::Value _sciData;
    std::map<int64_t, int64_t> _legionBuildingInfo;
    std::array<engine::Value, 2> _shopList;
    int64_t _myContribute = 0;
    int64_t _legionLv = 0;
    engine::Value _adviceInfo = engine::Value::list();
    engine::Value _peopleInfo = engine::Value::list();
};

}  // namespace game
