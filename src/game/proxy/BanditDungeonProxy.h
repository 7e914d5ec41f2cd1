#pragma once
// The bandit camps the server places on world tiles ("BanditDungeon"): one
// camp per tile, each camp id on at most one tile, and one countdown per
// resting camp ("banditRest" followed by the id) whose end asks the server
// for the camp's new state (command 340000, one request per camp).
//
// A camp record {id, x, y, eventId, remainRestTime} arrives with the full
// role data, the 340000 and 340001 replies and the 340002 push; a record for
// a known id moves the camp, one for an occupied tile replaces the camp
// there (the replaced camp's countdown keeps running). A positive rest
// (re)arms the countdown, 0 ends it, a negative value leaves it.
//
// A 340000 reply of -2 (still resting) re-arms the countdown with the
// reply's seconds; any other refusal drops the ended countdown with one log
// line, since the base proxy would otherwise ask again every 3 s until the
// connection watchdog drops the connection. Every 340000 reply and 340002
// push raises PROXY_BANDIT_DUNGEON_UPDATE with an empty record, a
// successful attack (340001) with "battle". Logout drops the camps with the
// countdowns, so a role on another server starts without them.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/BanditDungeonAccess.h"

namespace game {

class BanditDungeonProxy : public framework::BasicProxy, public BanditDungeonAccess {
public:
    static constexpr std::string_view NAME = GameProxys::BanditDungeon;
    static constexpr int MODULE = 34;
    static constexpr const char* REST_PREFIX = "banditRest";

    BanditDungeonProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    engine::Value getBanditDungeon(int64_t x, int64_t y) const override;
    std::optional<std::pair<int64_t, int64_t>> getOneBanditPosition() const override;
    int64_t getRemainRestTime(int64_t campId) const override;
    void updateBanditDungeon(const engine::Value& camp);

    // The countdowns' callback: the {id} records of the ended rests.
    void onTriggerNet340000Req(const engine::Value& list);
    // {id, infos, saveTraffic}: an attack on a camp.
    void onTriggerNet340001Req(const engine::Value& record);
    void onTriggerNet340000Resp(const engine::Value& reply);
    void onTriggerNet340001Resp(const engine::Value& reply);
    void onTriggerNet340002Resp(const engine::Value& push);

private:
    void armRest(int64_t campId, int64_t seconds);
    void dropEndedRests(const engine::Value& reply);

    std::map<std::pair<int64_t, int64_t>, engine::Value> _camps;  // tile order: one camp is always "the" one
    std::set<int64_t> _restingIds;  // camps whose countdown may still stand
};

}  // namespace game
