#pragma once
// The limited recruit ("GeneralAndSoldier"): per recruit activity the free
// draws left today and the fragments held by kind, from the role data's
// theleague list. The store sends the recruit (230024) and the training
// (230025); the screen hears the replies and hands them here. A free draw is
// taken when its request goes out and given back when the server refuses
// that request. The daily reset gives every activity its free draw again.
// The current activity is a copy of the one the activity centre opened last.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class GeneralAndSoldierProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::GeneralAndSoldier;
    static constexpr int MODULE = 23;

    GeneralAndSoldierProxy() : BasicProxy("GeneralAndSoldierProxy") { proxyName = std::string(NAME); }

    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;
    void resetAttr() override;

    void updateCurActivityData();
    int64_t getActivityId() const { return _activityId; }
    std::string getLimitTimeStr() const;
    // Free draws left; 0 without the current activity's record.
    int64_t getIsFree() const;
    void usefree();
    // (price, tenprice) of the TheleagueConfig row of the activity's effectId.
    std::pair<int64_t, int64_t> getPrice() const;
    // One side record {currentNum, needNum, name, icon, typeid, ID} per
    // SynthesizeItemConfig row of the activity, in ID order.
    engine::Value getSuipianInfos() const;

    void onTriggerNet230024Req(int64_t times);
    void onTriggerNet230025Req(int64_t id);
    void updateWithRecruit(const engine::Value& reply);
    void updateWithTrain(const engine::Value& reply);

    const engine::Value& getTheleague() const { return _theleague; }

private:
    engine::Value currentRecord() const;
    void applyCounts(const engine::Value& counts);

    engine::Value _theleague = engine::Value::list();
    engine::Value _curActivityData;
    int64_t _activityId = 0;
    // A free draw taken for the recruit request still unanswered.
    bool _freeTaken = false;
};

}  // namespace game
