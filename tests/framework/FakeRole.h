#pragma once
// A role with attributes, role data and actor record set by the test,
// recording the toasts it is asked to show.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/RoleAccess.h"

namespace testsupport {

class FakeRole : public game::RoleAccess {
public:
    std::map<int, int64_t> attributes;
    std::vector<std::string> toasts;
    bool initInfo = false;
    engine::Value actorInfo;

    int64_t getRoleAttrValue(int attributeId) const override {
        auto it = attributes.find(attributeId);
        return it == attributes.end() ? 0 : it->second;
    }
    void showSysMessage(std::string_view text) override { toasts.emplace_back(text); }
    bool isInitInfo() const override { return initInfo; }
    bool hasLegion() const override { return getRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId) > 0; }
    engine::Value getActorInfo() const override { return actorInfo; }
    std::string getLegionName() const override { return legionName; }
    std::pair<int64_t, int64_t> getWorldTilePos() const override { return worldTile; }
    std::string legionName;
    std::pair<int64_t, int64_t> worldTile{-1, -1};
};

}  // namespace testsupport
