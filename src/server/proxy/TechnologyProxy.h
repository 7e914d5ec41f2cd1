#pragma once
// The player's science levels and the rule that starts a research in the
// science museum. Sciences the role data does not list (or that MuseumConfig
// has no row for) stay absent and cannot be researched. A research takes its
// cost and its time once, whatever the units, and raises its science one
// level when the timer store settles it.
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/basic/PlayerReward.h"
#include "server/define/ActorDefine.h"
#include "server/pojo/Technology.h"

namespace server {

class TechnologyProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::TECHNOLOGY_PROXY_NAME;

    explicit TechnologyProxy(GameProxy& gameProxy) : BasicProxy(gameProxy) {}

    // From the science museum's `buildingDetailInfos` {typeid: science, num: level}.
    void initTechnology(const engine::Value& buildingInfos);
    // 0, or a refusal code of command 100006; `reward` takes what settling the
    // plot's ended orders delivers before the new order is numbered.
    int technologyLevelUp(int buildingType, int index, int scienceType, int64_t units,
                          PlayerReward& reward);
    int createTechnology(int type, int level, int state);
    void addTechnologyLevel(int type);
    // -1 for a science not held.
    int getTechnologyLevelByType(int type) const;
    const Technology* getTechnologyByType(int type) const;

private:
    std::map<int, Technology> _technologies;
};

}  // namespace server
