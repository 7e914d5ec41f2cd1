/*
 * Keeps one {typeid, num} entry per science, keyed by the type number as text, and every write
 * goes through setLevel. A login empties the map, seeds the configured sciences with 0 and then
 * lays the received levels over them.
 */
#include "game/proxy/TechnologyProxy.h"

#include "framework/module/GameInterface.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

TechnologyProxy::TechnologyProxy() : BasicProxy("TechnologyProxy") {
    proxyName = std::string(NAME);
}

void TechnologyProxy::initTechnology(const Value& technologyInfos) {
    for (const std::string& key : _technologMap.keys()) _technologMap.erase(key);
    if (getGame()) {
        const ConfigTable& sciences =
            getGame()->services().configData().getConfigData("MuseumConfig");
        // Seeding comes before the received levels, which would otherwise be overwritten with 0.
        for (const ConfigRow row : sciences) setLevel(row["scienceType"], 0);
    }
    for (const Value& info : technologyInfos.items())
        setLevel(info["typeid"], info["level"].asInt());
}

void TechnologyProxy::updateTechnologyInfo(int scienceType, int64_t level) {
    setLevel(Value(scienceType), level);
}

int64_t TechnologyProxy::getTechnologyLevel(int scienceType) const {
    return _technologMap[std::to_string(scienceType)]["num"].asInt();
}

void TechnologyProxy::setLevel(const Value& scienceType, int64_t level) {
    // A type that is not a number is dropped, so a malformed row or record adds no entry.
    if (!scienceType.isNumber()) return;
    const int64_t type = scienceType.asInt();
    // Type 3 at level 5 is stored under "3" as {typeid: 3, num: 5}, replacing the former entry.
    _technologMap.set(std::to_string(type), Value::map({{"typeid", type}, {"num", level}}));
}

}  // namespace game
