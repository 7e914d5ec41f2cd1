/*
 * Sets up the proxies in one owning map and gives them their common clock and access to the
 * configuration. The proxies find each other through this object by name. `get` dereferences the
 * lookup without a null check, so a proxy must be registered before another one asks for it.
 */
#include "server/proxy/GameProxy.h"

#include <cmath>

#include "game/manager/Services.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/RewardProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/SystemProxy.h"
#include "server/proxy/TechnologyProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "server/proxy/VipProxy.h"

namespace server {

using engine::Value;

GameProxy::GameProxy(game::Services& services, const Value& m20000, const Value& m30000)
    : _services(services) {
    // Comes first so that nothing built below sees the initial trigger time of 0.
    setTriggerTime();
    addProxy(PlayerProxy::NAME, std::make_unique<PlayerProxy>(*this, m20000["actorInfo"]));
    addProxy(ResFunBuildProxy::NAME, std::make_unique<ResFunBuildProxy>(*this));
    addProxy(TimerdbProxy::NAME, std::make_unique<TimerdbProxy>(*this, m30000));
    addProxy(SystemProxy::NAME, std::make_unique<SystemProxy>(*this));
    addProxy(VipProxy::NAME, std::make_unique<VipProxy>(*this));
    addProxy(ItemProxy::NAME, std::make_unique<ItemProxy>(*this, m20000["itemList"]));
    addProxy(RewardProxy::NAME, std::make_unique<RewardProxy>(*this));
    addProxy(SoldierProxy::NAME, std::make_unique<SoldierProxy>(*this, m20000["soldierList"]));
    addProxy(TechnologyProxy::NAME, std::make_unique<TechnologyProxy>(*this));
    // Both read the proxies above: the building fill reads the timer store.
    get<TechnologyProxy>().initTechnology(m20000["buildingInfos"]);
    get<ResFunBuildProxy>().initBuildings(m20000["buildingInfos"]);
}

GameProxy::~GameProxy() = default;

void GameProxy::addProxy(std::string_view name, std::unique_ptr<BasicProxy> proxy) {
    // Assigning over an existing name destroys the earlier proxy, so references taken from `get`
    // before that are no longer valid.
    _proxyMap[std::string(name)] = std::move(proxy);
}

BasicProxy* GameProxy::getProxy(std::string_view name) const {
    // The map's transparent comparison finds the view directly, without building a string for it.
    auto it = _proxyMap.find(name);
    return it == _proxyMap.end() ? nullptr : it->second.get();
}

game::ConfigDataManager& GameProxy::config() const {
    return _services.configData();
}

int64_t GameProxy::serverTime() const {
    // Rounds down, so an end time is not reached early: at 1000.9 the result is 1000, and an end
    // at 1001 is still ahead.
    return static_cast<int64_t>(std::floor(_services.gameConfig().serverTime));
}

void GameProxy::setTriggerTime() {
    // The value then stands still until the next call, while serverTime moves on.
    _triggerTime = serverTime();
}

}  // namespace server
