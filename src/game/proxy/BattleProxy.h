#pragma once
// Battles with the server ("Battle"): the start request, the reply that opens
// the replay screen with the battle the server resolved, the acknowledgement
// sent when that screen closes, and the replay-speed flag the battlefield
// reads and sets. The client decides nothing about a battle's outcome.
//
// The choice not to watch covers one battle: a stored "yes" for the battle
// type sets it at each request, and every start reply clears it. A legion
// fight goes out through the legion dungeon's store (DungeonXProxy); its
// battle comes back as a start reply like any other. With the world-boss hold armed, a world-boss
// reply is kept until getWorldBossBattle opens it. dropWorldBossBattle is
// for a boss screen closed before its strike ended: the held reply goes, and
// one still on its way is dropped when it comes, so that a replay never
// opens over whatever screen the player went on to.
//
// A reply with a negative `rc` stores and opens nothing (the channel has
// shown its text); one whose `battle` is missing or not a record shows the
// error text and opens nothing, so no acknowledgement can follow. Logout
// sets the battle id back to 0 and the speed flag back on; the hold, the
// held reply and the last battle type stay.
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class BattleProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Battle;

    BattleProxy();

    void resetAttr() override;
    // The reply's lists are decoded no further than the battle record keeps them.
    void registerNetEvents() override;

    // {type, id, infos, ...}: the caller's record, sent with `saveTraffic`.
    void startBattleReq(const engine::Value& request);
    void onTriggerNet50000Resp(const engine::Value& battleData);
    void onTriggerNet50001Req(const engine::Value& record);
    void onTriggerNet50001Resp(const engine::Value& data);

    void startWorldBossAttack() {
        _hasWorldBossBattle = true;
        _dropWorldBossBattle = false;
    }
    void getWorldBossBattle();
    void dropWorldBossBattle();

    void setIsAutoBattle(bool notWatch) { _notWatchBattleState = notWatch; }
    int64_t getCurBattleId() const { return _curBattleId; }
    std::optional<int64_t> getCurBattleType() const { return _curBattleType; }
    bool isAaccelerate() const { return _isAaccelerate; }
    void setAaccelerate(bool on) { _isAaccelerate = on; }

private:
    bool storedYes(const std::string& key) const;
    void sendLegionFight(const engine::Value& request);
    void openBattle(const engine::Value& battleData);

    int64_t _curBattleId = 0;
    std::optional<int64_t> _curBattleType;
    bool _notWatchBattleState = false;
    bool _isAaccelerate = true;
    bool _hasWorldBossBattle = false;
    bool _dropWorldBossBattle = false;
    engine::Value _worldBattleData;
};

}  // namespace game
