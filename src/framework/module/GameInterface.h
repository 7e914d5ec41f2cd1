#pragma once
// What the framework's base classes use of the game object: the current
// state, the network channel, the proxies by key and the services context.
#include <string>

namespace game {
class Services;
}

namespace framework {

class BasicProxy;
class GameStateInterface;
class NetChannelInterface;

class GameInterface {
public:
    virtual ~GameInterface() = default;
    virtual GameStateInterface* getCurState() = 0;
    virtual NetChannelInterface* getNetChannel() = 0;
    // Null when no proxy has the key.
    virtual BasicProxy* getProxy(const std::string& key) = 0;
    virtual game::Services& services() = 0;
};

}  // namespace framework
