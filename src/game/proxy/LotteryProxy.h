#pragma once
// The draws ("Lottery"), over module 15: the free treasure hunts left of the
// normal and the special hunt {type 1 or 2, times}, and the equipment
// lottery's three kinds {type, freeTimes, time, cost, willNum}. The kinds
// come with the role data, with every reply to 150000 that carries them and
// with a draw's result; storing them sets each kind without a free draw the
// countdown "Lottery_infos" + kind to its `time` (a kind with one has none)
// and recounts the red dots of both. A draw goes out as 150001 {type} (4 the
// multi-draw of kind 3); its good reply stores the kinds it carries, raises
// PROXY_LOTTERY_INFOS_CHANGE and then PROXY_BUY_LOTTERY with the reply.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/LotteryAccess.h"

namespace game {

class LotteryProxy : public framework::BasicProxy, public LotteryAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Lottery;
    static constexpr int MODULE = 15;
    static constexpr const char* INFOS_KEY = "Lottery_infos";
    static constexpr int64_t KINDS = 3;
    static constexpr int64_t MULTI_DRAW = 4;
    static constexpr int64_t HERO_LOTTERY_LEVEL = 20;
    static constexpr int HERO_LOTTERY_LOCKED_TEXT = 1867;

    LotteryProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    void setIsFreeTanbao(int64_t first, int64_t second) override;
    engine::Value getisFreeTanbao() const override { return _freeTanbao; }
    engine::Value getNetInfos() const override { return _lotteryInfos; }

    void setLotteryInfos(const engine::Value& infos);
    // A copy of the kinds with each `time` the seconds left on its countdown;
    // with a kind, only that kind's record (null without one).
    engine::Value onGetUpdateTimeInfos(std::optional<int64_t> kind = std::nullopt) const;
    static std::string countdownKey(int64_t kind) { return INFOS_KEY + std::to_string(kind); }
    void updateRedPoint();
    // Whether the player's level opens the hero draws; below it a toast says so.
    bool isUnlockHeroLottery();

    void onTriggerNet150000Req(const engine::Value& ignored = engine::Value());
    // The draw of the record's `type`; without one the request goes out empty.
    void onTriggerNet150001Req(const engine::Value& record);
    void onTriggerNet150000Resp(const engine::Value& reply);
    void onTriggerNet150001Resp(const engine::Value& reply);

private:
    // Stores the kinds a reply carries and tells the screens; false when it carries none.
    bool takeLotteryInfos(const engine::Value& reply);

    engine::Value _freeTanbao = engine::Value::list();
    engine::Value _lotteryInfos = engine::Value::list();
};

}  // namespace game
