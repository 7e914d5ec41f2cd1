#pragma once
// BuildingProxy with the real role proxy on the fake game and channel, over
// the shipped city tables: login() runs the login sync on a role data record
// of the buildings given (CityRecords.h builds them); toasts() lists the
// floating messages shown.
#include <string>
#include <vector>

#include "CityRecords.h"
#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"

namespace modulestest {

inline Value shortInfo(int type, int index) {
    return Value::map({{"buildingType", type}, {"index", index}});
}

class BuildingFixture : public PlayerDataFixture {
protected:
    BuildingFixture() { setResources(0); }

    void login(std::vector<Value> records, int autoState = 0, int64_t autoRemain = 0) {
        buildings.syncNetRecv(20000, entrytest::buildingSync(records, autoState, autoRemain));
        buildings.afterInitSyncData();
    }

    void setResources(int64_t amount) {
        namespace P = game::PlayerPowerDefine;
        for (int id : {P::POWER_tael, P::POWER_iron, P::POWER_stones, P::POWER_wood, P::POWER_food})
            role.setRoleAttrValue(id, amount);
    }

    // A resource change as the server pushes it.
    void resourcesChange(int64_t amount) {
        role.syncNetRecv(
            20002, Value::map({{"diffs",
                                Value::list({Value::map({{"typeid", 202}, {"value", amount}})})}}));
    }

    std::vector<std::string> toasts() const {
        std::vector<std::string> shown;
        for (const std::string& call : game.state.calls)
            if (call.rfind("showSysMessage ", 0) == 0) shown.push_back(call.substr(15));
        return shown;
    }

    // The building lists of the 280001 requests sent, as JSON.
    std::vector<std::string> sentBatches(int64_t cmd = 280001) const {
        std::vector<std::string> batches;
        for (const Value& request : game.channel.sent)
            if (request["cmdId"].asInt() == cmd)
                batches.push_back(request["obj"]["buildingShortInfos"].toJson());
        return batches;
    }

    std::vector<std::string> calls;
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::BuildingProxy& buildings = add(engine::make<game::BuildingProxy>());
    FakeSoldier& soldiers = add(engine::make<FakeSoldier>(calls));
};

}  // namespace modulestest
