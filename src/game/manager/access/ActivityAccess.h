#pragma once
// What the toolbar's red dots and event buttons, the limited activities'
// screens and the chat's red packets need of the activities (ActivityProxy).
// Records are the store's own handles: a screen that changes one changes the
// store's.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ActivityAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Activity;

    virtual ~ActivityAccess() = default;
    // Activity records {uitype, effectInfos, buttons, ...}.
    virtual engine::Value getActivityInfo() const = 0;
    // Legion share packages waiting.
    virtual engine::Value getReturnInfo() const = 0;
    // Slot-machine records {free, ...}.
    virtual engine::Value getLabaXinxi() const = 0;
    // Activity id -> its count of things waiting.
    virtual engine::Value getAllRedPint() const = 0;
    // The activity of an id; null when absent.
    virtual engine::Value getDataById(int64_t activityId) const = 0;
    // The stored red-dot counters {type, num}; null before any arrived.
    virtual engine::Value getTipsList() const = 0;
    // The activity record the activity centre stored before opening a limited
    // activity's screen {activityId, effectId, startTime, endTime, ...}; null
    // before any.
    virtual engine::Value getCurActivityData() const = 0;
    // Limited activities running now.
    virtual int64_t getLimitActivityCount() const = 0;
    // The next opening of the activities starts on the pending legion gift.
    virtual void setTmpToLegionGiftID(bool fromButton) = 0;

    // The running forging activity's record {activityId, startTime, endTime,
    // ordnanceTime while a free forge is left}; null before one arrived.
    virtual engine::Value getPartsGodInfos() const = 0;
    // A forge {type: 0 free, 1 one, 10 ten; activityId}; a reply with rs 0
    // raises PROXY_ACTIVITY_PARTSGOD_GETREWARD with {rewardId, jifen}.
    virtual void onTriggerNet230017Req(const engine::Value& record) = 0;
    // An activity's ranking {activityid}; the reply is stored under that id
    // and raises PROXY_ACTIVITY_PARTSGOD_UPDATERANKDATA.
    virtual void onTriggerNet230019Req(const engine::Value& record) = 0;
    // The stored ranking {activityRankInfos, myRankInfo} of an activity;
    // {activityRankInfos: []} before one is stored.
    virtual engine::Value getRankInfoById(int64_t activityId) const = 0;

    // A red packet tapped in chat: the sender's name the result card shows,
    // then the opening {Id}; a reply with rs 0 raises PROXY_SHOW_REDPKGVIEW
    // with {rbrInfo, name: that sender, showNum}.
    virtual void setChatName(const std::string& name) = 0;
    virtual void onTriggerNet230018Req(const engine::Value& record) = 0;
};

}  // namespace game
