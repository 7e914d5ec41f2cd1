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
//
// The treasure hunts' histories (kind 1 by 150000, kind 2 by 150001 without a
// type) are fetched once a login as soon as the role reaches level 8. The hero
// hunt (150004 to 150008) keeps the server's record, the cards opened in the
// open hunt and the countdown "HeroLottery", whose end asks 150004 again. Each
// good history or hero reply raises PROXY_HEROLOTTERY_UPDATE.
#include <cstdint>
#include <map>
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
    static constexpr const char* HERO_KEY = "HeroLottery";
    static constexpr int64_t HISTORY_LEVEL = 8;
    static constexpr int64_t NORMAL_TICKET = 4014, SPECIAL_TICKET = 4042, HERO_TICKET = 4043;

    LotteryProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;
    // The daily reset: one free normal hunt, no special one.
    void resetCountSyncData() override { setIsFreeTanbao(1, 0); }
    void registerNetEvents() override;
    void unregisterNetEvents() override;

    void setIsFreeTanbao(int64_t first, int64_t second) override;
    engine::Value getisFreeTanbao() const override { return _freeTanbao; }
    engine::Value getNetInfos() const override { return _lotteryInfos; }

    void setLotteryInfos(const engine::Value& infos);
    // A copy of the kinds with each `time` the seconds left on its countdown;
    // with a kind, only that kind's record (null without one).
    engine::Value onGetUpdateTimeInfos(std::optional<int64_t> kind = std::nullopt) const;
    static std::string countdownKey(int64_t kind) { return INFOS_KEY + std::to_string(kind); }
    void updateRedPoint();
    bool getIsFree() const;

    // A hunt kind's history, null before its first good reply.
    engine::Value getHistoriesMap(int64_t kind) const;
    const engine::Value& getHistories() const { return _histories; }
    // The stored record itself, which the hero tab reads and the merge fills.
    engine::Value getHeroLotteryInfo() const { return _heroLotteryInfo; }
    int64_t getHeroGoldCount() const { return _heroGoldCount; }
    int64_t getHeroRemainTime() const { return getRemainTime(HERO_KEY); }
    void setHeroRemainTime(int64_t seconds);
    // Whether the player's level opens the hero draws; below it a toast says so.
    bool isUnlockHeroLottery();

    void onTriggerNet150000Req(const engine::Value& ignored = engine::Value());
    // The draw of the record's `type`; without one the request goes out empty.
    void onTriggerNet150001Req(const engine::Value& record);
    void onTriggerNet150004Req(const engine::Value& ignored = engine::Value());
    void onTriggerNet150005Req();
    void onTriggerNet150006Req();
    // `index` is the card's position, 1..9.
    void onTriggerNet150007Req(const engine::Value& record);
    void onTriggerNet150008Req();
    void onTriggerNet150000Resp(const engine::Value& reply);
    void onTriggerNet150001Resp(const engine::Value& reply);
    void onTriggerNet150004Resp(const engine::Value& reply);
    void onTriggerNet150005Resp(const engine::Value& reply);
    void onTriggerNet150006Resp(const engine::Value& reply);
    void onTriggerNet150007Resp(const engine::Value& reply);
    void onTriggerNet150008Resp(const engine::Value& reply);

private:
    // Stores the kinds a reply carries and tells the screens; false when it carries none.
    bool takeLotteryInfos(const engine::Value& reply);
    void onRoleInfo(const engine::Value& ignored);
    // A history reply of a hunt kind: its tickets and its list.
    void takeHistory(const engine::Value& reply, int64_t kind, int64_t ticket);
    void updateItemNum(const engine::Value& reply, int64_t ticket = HERO_TICKET);
    void takeHeroTickets(const engine::Value& reply);
    void updateHeroLotteryInfo(const engine::Value& reply);
    void updateHeroRewardInfo();

    engine::Value _freeTanbao = engine::Value::list();
    engine::Value _lotteryInfos = engine::Value::list();
    engine::Value _historiesMap = engine::Value::map();
    engine::Value _heroLotteryInfo = engine::Value::map();
    std::map<int64_t, engine::Value> _heroRewards;  // card position 1..9 -> what it held
    int64_t _heroGoldCount = 0;
    engine::Value _histories = engine::Value::list();
    bool _initInfos = true;
};

}  // namespace game
