#pragma once
// The model registry of the simulation. Built from the full role data record
// (module 2, command 20000) and a full timer notification (module 3, command
// 30000), it creates and fills every model proxy, each under its name of
// ActorDefine: the player, the buildings, the timer store, the system steps,
// VIP, items, rewards, soldiers and sciences, then the sciences and the
// buildings from the role data's building records.
//
// It also holds the two clocks of the rules: the server time (`serverTime`
// of GameConfig, whole seconds) and the trigger time, taken from the server
// time when a command, a timer pass or a building fill begins. Level-ups and
// orders are both measured on the server's clock, so a device clock that runs
// ahead or behind shifts no countdown.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"

namespace game {
class ConfigDataManager;
class Services;
}  // namespace game

namespace server {

class GameProxy {
public:
    GameProxy(game::Services& services, const engine::Value& m20000, const engine::Value& m30000);
    ~GameProxy();
    GameProxy(const GameProxy&) = delete;
    GameProxy& operator=(const GameProxy&) = delete;

    // Registers a proxy under its name, replacing an earlier one of that name.
    void addProxy(std::string_view name, std::unique_ptr<BasicProxy> proxy);
    // The proxy of a name, or null.
    BasicProxy* getProxy(std::string_view name) const;
    // A registered proxy by its class (P::NAME); every one of the nine is there after construction.
    template <class P>
    P& get() const {
        return static_cast<P&>(*getProxy(P::NAME));
    }

    game::Services& services() const { return _services; }
    game::ConfigDataManager& config() const;
    int64_t serverTime() const;
    int64_t triggerTime() const { return _triggerTime; }
    // Takes the trigger time from the server time now.
    void setTriggerTime();

private:
    game::Services& _services;
    std::map<std::string, std::unique_ptr<BasicProxy>, std::less<>> _proxyMap;
    int64_t _triggerTime = 0;
};

}  // namespace server
