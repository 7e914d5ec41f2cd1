#pragma once
// The recharge rebate ("VipRebate"): one record per rebate activity from the
// login data {activityid, num, allnum, vipgoinfo [{effctid, isGet}],
// allnumGet}, and the two amounts the screen shows, today's (`num`) and the
// activity's (`allnum`), taken from the records at login (the last wins) and
// replaced by every 230020 push. The claim 230021 {id, activtyid} answers the
// claimed daily tier or the cumulative tier's flag. The daily reset zeroes
// today's amount and every daily claim; the cumulative ones stay. Every
// change raises PROXY_UPDATE_VIPREBATEVIEW, so an open screen refreshes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class VipRebateProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::VipRebate;
    static constexpr int MODULE = 23;

    VipRebateProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;
    void resetAttr() override;

    void onTriggerNet230020Resp(const engine::Value& push);
    void onTriggerNet230021Req(const engine::Value& record);
    void onTriggerNet230021Resp(const engine::Value& reply);
    // The activity list names each rebate activity here; nothing is kept of it.
    void set230002Data(const engine::Value& activity);

    void setCurData(const engine::Value& activityId) { _curId = activityId; }
    int64_t getDarlyNum() const { return _num; }
    int64_t getTotalNum() const { return _allnum; }
    // The current activity's daily tiers; empty without its record.
    engine::Value getDarlyList() const;
    // The current activity's cumulative claim; null without its record.
    engine::Value isAllnumGet() const;
    static std::string getLimitTimeStr(const engine::Value& activity);

private:
    engine::Value currentRecord() const;
    void updateView();

    engine::Value _vipRebateInfos = engine::Value::list();
    int64_t _num = 0;
    int64_t _allnum = 0;
    engine::Value _curId;
};

}  // namespace game
