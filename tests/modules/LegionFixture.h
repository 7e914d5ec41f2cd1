#pragma once
// The legion stores over the player data: a role named 赵云 with its own
// 8-byte id, in a legion of level 1 unless a case says otherwise, and the
// records the legion replies carry.
#include <string>

#include "CityRecords.h"
#include "PlayerDataFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"

namespace modulestest {

inline engine::Value playerIdOf(unsigned char low) {
    return engine::Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0}));
}

inline engine::Value legionMember(const engine::Value& id, const std::string& name, int64_t job) {
    return engine::Value::map({{"id", id}, {"name", name}, {"job", job}, {"level", 20},
                               {"capacity", 1000}, {"iconId", 1}, {"pendantId", 1}});
}

class LegionFixture : public PlayerDataFixture {
protected:
    static constexpr const char* SELF = "赵云";

    void loginRole(int64_t legionId, int64_t legionLevel = 1) {
        engine::Value actor = entrytest::actorRecord(
            SELF, {{game::PlayerPowerDefine::POWER_gold, 500}});
        actor.set("playerId", selfId);
        actor.set("legionLevel", legionLevel);
        role.initSyncData(engine::Value::map({{"actorInfo", actor}}));
        role.setRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId, legionId);
    }

    engine::Value selfId = playerIdOf(1);
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
};

}  // namespace modulestest
