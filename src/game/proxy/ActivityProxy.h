#pragma once
// The activities ("Activity"): the hall's activities and the limited ones the
// activity centre lists, from the role data and module 23. The records are
// the server's, shared with the screens. The store keeps a countdown for
// every activity about to open or end and asks the server to open or close
// it when the countdown runs out (closings leave one a second), applies
// claims and pushes, resets daily progress and asks the red-dot store to
// recount. The limited kinds' data (slot machines, turntables, red packets,
// recharge-share packages, the forging event, rankings) lives here too, in
// ActivityProxyKinds.cpp. The server decides every outcome.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/ActivityAccess.h"

namespace framework {
class FrameQueue;
}

namespace game {

class ActivityProxy : public framework::BasicProxy, public ActivityAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Activity;
    static constexpr int MODULE = 23;
    static constexpr int64_t LEGION_GIFT_ID = 15;
    // Closed by the client when the last recharge-share package expired.
    static constexpr int64_t SHARE_ACTIVITY_ID = 18;
    // The state push leaves this one alone.
    static constexpr int64_t PUSH_IGNORED_ID = 8;
    static constexpr int64_t ONLINE_TIME_CONDITION = 102;
    static constexpr const char* ACT_KEY = "activity";
    static constexpr const char* LIMIT_KEY = "limitKey";
    static constexpr const char* PKG_KEY = "legionShare";
    static constexpr const char* ONLINE_KEY = "onlineTime";

    ActivityProxy();

    void initSyncData(const engine::Value& roleData) override;
    void afterInitSyncData() override;
    void resetCountSyncData() override;
    void resetAttr() override;
    void finalize() override;
    void registerNetEvents() override;
    void unregisterNetEvents() override;

    // ActivityAccess
    engine::Value getActivityInfo() const override { return _allActivityInfo; }
    engine::Value getReturnInfo() const override { return _allInfo; }
    engine::Value getLabaXinxi() const override;
    engine::Value getAllRedPint() const override { return _allRedPint; }
    engine::Value getDataById(int64_t activityId) const override;
    engine::Value getTipsList() const override { return _allTipsData; }
    engine::Value getCurActivityData() const override { return _curActivityData; }
    int64_t getLimitActivityCount() const override {
        return static_cast<int64_t>(_limitActivityInfo.size());
    }
    void setTmpToLegionGiftID(bool fromButton) override;
    engine::Value getPartsGodInfos() const override { return _partsGodInfos; }
    void onTriggerNet230017Req(const engine::Value& record) override;
    void onTriggerNet230019Req(const engine::Value& record) override;
    engine::Value getRankInfoById(int64_t activityId) const override;

    engine::Value getLimitActivityInfo() const { return _limitActivityInfo; }
    // The smallest buying cap among the activity's rows; null when not indexed.
    engine::Value getTotalById(int64_t activityId) const;
    // {effectId, sort} of the activity's first row marked for the activity-level claim.
    engine::Value getRankReqData(int64_t activityId) const;
    static std::string getScheduKey(std::string_view prefix, int64_t id);

    engine::Value getLegionGiftID() const { return _activeID; }
    void setLegionGiftID(const engine::Value& id) { _activeID = id; }
    engine::Value getLegionGiftIDTmp() const { return _activeIDTmp; }
    void setLegionGiftIDTmp(const engine::Value& id) { _activeIDTmp = id; }
    bool getLegionGiftBtn() const { return _LGiftBtn; }
    void setLegionGiftBtn(bool flag) { _LGiftBtn = flag; }

    // The limited record the activity centre opened last: the store's own record.
    void setCurActivityData(const engine::Value& record) { _curActivityData = record; }
    int64_t curActivityId = 0;
    void setModuleNameData(int64_t activityId, const std::string& moduleName);
    // The module opened for the activity; empty when none.
    std::string getModuleData(int64_t activityId) const;
    void removeModuleData(int64_t activityId) { _moduleName.erase(activityId); }
    void updateLimitRedpoint();
    void onUpdateTipsResp(const engine::Value& list) { _allTipsData = list; }
    engine::Value getAllTipsData() const { return _allTipsData; }

    // Requests. The claim also keeps which row or button it names until the reply.
    void onTriggerNet230001Req(const engine::Value& record, int64_t number, bool activityLevel,
                               bool buying);
    void onTriggerNet230008Req(const engine::Value& record) { syncNetReq(MODULE, 230008, record); }
    void onTriggerNet230010Req(const engine::Value& record) { syncNetReq(MODULE, 230010, record); }
    void onTriggerNet230011Req(const engine::Value& record) { syncNetReq(MODULE, 230011, record); }
    void onTriggerNet230012Req(const engine::Value& record) { syncNetReq(MODULE, 230012, record); }
    void onTriggerNet230003Req(const engine::Value& record) { syncNetReq(MODULE, 230003, record); }
    void onTriggerNet230005Req(const engine::Value& record) { syncNetReq(MODULE, 230005, record); }
    void onTriggerNet230006Req(const engine::Value& record) { syncNetReq(MODULE, 230006, record); }
    void onTriggerNet230013Req(const engine::Value& record);
    void onTriggerNet230016Req(const engine::Value& record) { syncNetReq(MODULE, 230016, record); }
    void onTriggerNet230018Req(const engine::Value& record) override { syncNetReq(MODULE, 230018, record); }
    void onTriggerNet230022Req(const engine::Value& record) { syncNetReq(MODULE, 230022, record); }
    void onTriggerNet240000Req(const engine::Value& record) { syncNetReq(24, 240000, record); }
    void onTriggerNet140001Req(const engine::Value& record) { syncNetReq(14, 140001, record); }

    void onTriggerNet230000Resp(const engine::Value& reply);
    void onTriggerNet230001Resp(const engine::Value& reply);
    void onTriggerNet230002Resp(const engine::Value& reply);
    void onTriggerNet230003Resp(const engine::Value& reply);
    void onTriggerNet230005Resp(const engine::Value& reply);
    void onTriggerNet230006Resp(const engine::Value& reply);
    void onTriggerNet230007Resp(const engine::Value& push);
    void onTriggerNet230008Resp(const engine::Value& reply);
    void onTriggerNet230009Resp(const engine::Value& push);
    void onTriggerNet230010Resp(const engine::Value& reply);
    void onTriggerNet230011Resp(const engine::Value& reply);
    void onTriggerNet230012Resp(const engine::Value& reply);
    void onTriggerNet230013Resp(const engine::Value& reply);
    void onTriggerNet230015Resp(const engine::Value& push);
    void onTriggerNet230016Resp(const engine::Value& reply);
    void onTriggerNet230017Resp(const engine::Value& reply);
    void onTriggerNet230018Resp(const engine::Value& reply);
    void onTriggerNet230019Resp(const engine::Value& reply);
    void onTriggerNet230022Resp(const engine::Value& reply);

    // Limited kinds.
    engine::Value getTurnTableInfo(int64_t activityId);
    void getZPCount(const engine::Value& activityId, const engine::Value& record = engine::Value());
    engine::Value getPkgInfoByEffectId(int64_t id) const;
    engine::Value returnInfo() const { return _allInfo; }
    void removeInfo(int64_t pos);
    bool isUpdate() const { return _curActivityData["activityId"].asInt() == _reqActId; }
    engine::Value getAllJifen() const { return _allJifen; }
    int64_t getLabaNum() const { return _labaNum; }
    // The slot machine of an activity's effectId; null before its first answer.
    engine::Value getLabaInfo(int64_t id) const;
    void setChatName(const std::string& name) override { _chatName = name; }
    const engine::Value& getRedPkgInfo() const { return _redPkgInfo; }

private:
    engine::RefPtr<framework::FrameQueue> makeQueue(double delay) const;
    void handleHallList(const engine::Value& reply);
    void handleLimitList(const engine::Value& reply);
    void armOpening(const char* prefix, int64_t command, const engine::Value& nextId,
                    const engine::Value& nextTime);
    void onOpeningEnded(const engine::Value& dataList);
    void onRemovalEnded(const engine::Value& dataList);
    void onOnlineTimeEnded(const engine::Value& dataList);
    void sendClose(const engine::Value& record) { onTriggerNet230008Req(record); }
    void sendSlotQuery(const engine::Value& record) { onTriggerNet230003Req(record); }
    void updateLegionGift();
    engine::Value legionGiftRecord() const;
    void sortHall();
    void recountHallDots();
    void raiseFirstChanged();
    void runKindStep(const engine::Value& record);
    void onRoleInfoHandler(const engine::Value& changed);
    void onPackagesEnded(const engine::Value& dataList);
    void resetKinds();
    int64_t roleValue(int attributeId) const;
    int64_t clockSeconds() const;

    engine::Value _allActivityInfo = engine::Value::list();
    engine::Value _limitActivityInfo = engine::Value::list();
    std::map<int64_t, engine::Value> _allTotal;
    std::map<int64_t, std::vector<int64_t>> _time;
    int64_t _onLineTime = 0;
    engine::Value _pendingLimitList;
    engine::Value _activeIDTmp;
    engine::Value _activeID;
    bool _LGiftBtn = false;
    engine::Value _curActivityData;
    std::map<int64_t, std::string> _moduleName;
    engine::Value _allTipsData;
    engine::RefPtr<framework::FrameQueue> _removeQueue;
    engine::RefPtr<framework::FrameQueue> _queryQueue;
    struct PendingClaim {
        int64_t number = 0;
        bool activityLevel = false;
        bool buying = false;
    } _claim;

    // Limited kinds.
    std::map<int64_t, engine::Value> _allLaBaEffectid;
    std::map<int64_t, engine::Value> _labaXinxi;  // by slot-machine id
    int64_t _labaNum = 0;
    bool _labaSeen = false;
    engine::Value _turntableInfos = engine::Value::list();
    engine::Value _allRedPint = engine::Value::map();
    engine::Value _allJifen;
    int64_t _vipLevel = 0;
    int64_t _allSpend = 0;
    engine::Value _redPkgInfo = engine::Value::list();
    std::string _chatName;
    engine::Value _allInfo = engine::Value::list();
    int64_t _pos = 1;
    engine::Value _partsGodInfos;
    std::map<int64_t, engine::Value> _rankInfo;
    int64_t _reqActId = 0;
};

}  // namespace game
