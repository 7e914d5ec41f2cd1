#pragma once
// The limited expedition ("LimitExp"), over module 6: the last successful
// 60100 reply whole (the stages' ladder, the sweep, the day's counts, the
// rankings and the passes), emptied at logout, and the running sweep's
// countdown under getTimeKey(). The countdown comes from a 60100 reply with
// a sweep running and, once it runs out, asks the server with 60105 whether
// the sweep is over: moptime -1 ends it, any other value counts again from
// there. A refused 60105 drops the countdown (logged once): asking again
// every 3 s would never be answered otherwise and would let the connection
// watchdog drop the connection.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/LimitExpAccess.h"

namespace game {

class LimitExpProxy : public framework::BasicProxy, public LimitExpAccess {
public:
    static constexpr int MODULE = 6;
    static constexpr int64_t SWEEP_CONFIRM = 60105;
    static constexpr std::string_view TIME_KEY = "key_limit_exp";

    LimitExpProxy();

    void resetAttr() override;

    // LimitExpAccess
    engine::Value getExinfos() const override { return _info; }
    void onTriggerNet60100Req(const engine::Value& record) override;

    void onTriggerNet60101Req(const engine::Value& record) { syncNetReq(MODULE, 60101, record); }
    void onTriggerNet60102Req() { syncNetReq(MODULE, 60102, engine::Value::map()); }
    void onTriggerNet60103Req() { syncNetReq(MODULE, 60103, engine::Value::map()); }
    void onTriggerNet60105Req() { syncNetReq(MODULE, SWEEP_CONFIRM, engine::Value::map()); }
    // A stored battle shown again; it arrives through the battles.
    void onTriggerNet160005Req(const engine::Value& record) { syncNetReq(16, 160005, record); }

    void onTriggerNet60100Resp(const engine::Value& reply);
    void onTriggerNet60105Resp(const engine::Value& reply);

    std::string getTimeKey() const { return std::string(TIME_KEY); }
    // Replaces the sweep's countdown; 0 seconds removes it.
    void updateRemainTime(int64_t seconds);

private:
    void onSweepTimeOut(const engine::Value& entries);

    engine::Value _info;
};

}  // namespace game
