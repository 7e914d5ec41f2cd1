#pragma once
// The troops' store over the shipped tables, with a real role store (the
// command limit and the player's bonuses are its attributes), the red dots,
// and stand-ins for the buildings, heroes, ordnance and counsellors whose
// answers a test sets. soldier(type, num) makes a record as the server sends
// it; toasts() lists what the store showed.
#include <string>
#include <vector>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SoldierProxy.h"

namespace modulestest {

class SoldierFixture : public PlayerDataFixture {
protected:
    static Value soldier(int64_t type, int64_t num) {
        return Value::map({{"typeid", type}, {"num", num}, {"powerInfo", Value::list()}});
    }
    static Value member(int64_t post, int64_t type, int64_t num) {
        return Value::map({{"post", post}, {"typeid", type}, {"num", num}});
    }
    void setAttr(int id, int64_t value) { role.setRoleAttrValue(id, value); }
    void setCommand(int64_t limit) { setAttr(game::PlayerPowerDefine::POWER_command, limit); }

    std::vector<std::string> toasts() const {
        std::vector<std::string> shown;
        for (const std::string& call : game.state.calls)
            if (call.rfind("showSysMessage ", 0) == 0) shown.push_back(call.substr(15));
        return shown;
    }
    std::vector<std::string> calls;
    game::SoldierProxy& soldiers = add(engine::make<game::SoldierProxy>());
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
    FakeBuilding& buildings = add(engine::make<FakeBuilding>(calls));
    FakeHero& heroes = add(engine::make<FakeHero>(calls));
    FakeParts& parts = add(engine::make<FakeParts>(calls));
    FakeConsigliere& counsellors = add(engine::make<FakeConsigliere>(calls));
};

}  // namespace modulestest
