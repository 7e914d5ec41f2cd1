#pragma once
// The VIP chest ("VIPBox"): how many chests of each type the player bought
// today in each chest activity, from the login data's vipBoxTimesInfo
// [{activityId, boxType, boxTimes}], and the activity the chest screen shows,
// copied from the activity centre's current record when the screen shows.
// The purchase 230014 {activityId, type} answers the new count of its entry;
// only entries already listed take it. The purchases left of a type are the
// VIP level's daily limit of VipBoxLimitConfig less the count bought, never
// below 0, and 0 without an entry. The daily reset zeroes every count. Every
// change raises PROXY_UPDATE_VIPBOXVIEW, so an open screen refreshes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class VIPBoxProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::VIPBox;
    static constexpr int MODULE = 23;
    static constexpr int64_t BRASS = 101;
    static constexpr int64_t SILVER = 102;
    static constexpr int64_t GOLD = 103;

    VIPBoxProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;

    void onTriggerNet230014Req(const engine::Value& record);
    void onTriggerNet230014Resp(const engine::Value& reply);
    void updateTimes(const engine::Value& info);

    void updateCurActivityData();
    engine::Value getActivityId() const { return _activityId; }
    engine::Value getEffectId() const { return _curActivityData["effectId"]; }
    std::string getLimitTimeStr() const;
    int64_t getVipLevel() const;
    int64_t getTimes(int64_t boxType) const;

private:
    void updateView();

    engine::Value _vipBoxTimesInfo = engine::Value::list();
    engine::Value _curActivityData;
    engine::Value _activityId;
};

}  // namespace game
