#pragma once
// The leaderboards ("Rank"), over module 21: for each leaderboard type the
// ranked rows in the server's order and the player's own row. The role
// data's `rankinfos` and each 210000 answer replace the types they carry
// (the others keep theirs), mark the time of the last stored answer on the
// device clock and raise PROXY_RANK_INFO_UPDATE. A request goes out only
// when more than REFRESH_SECONDS have passed since that time; the login
// counts as a refresh. Logout empties the boards.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class RankProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Rank;
    static constexpr int MODULE = 21;
    static constexpr int64_t REFRESH_SECONDS = 300;

    RankProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    void onTriggerNet210000Req(const engine::Value& ignored = engine::Value());
    void onTriggerNet210000Resp(const engine::Value& reply);

    // The rows of a type (an empty list without any) and its own row (null without one).
    engine::Value getRankList(int64_t type) const;
    engine::Value getPlayerData(int64_t type) const;

    // A ranked value as its type shows it: types 1 and 8 in three significant
    // figures with K, M or G, types 5 to 7 as hundredths with "%", others plain.
    static std::string showValue(int64_t type, int64_t value);

private:
    int64_t now() const;

    std::map<int64_t, engine::Value> _rows;
    std::map<int64_t, engine::Value> _own;
    int64_t _lastAnswer = 0;
};

}  // namespace game
