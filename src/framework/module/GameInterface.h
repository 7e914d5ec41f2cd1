#pragma once
// What the framework's base classes use of the game object: the current
// state, the network channel, the proxies by key, the services context, the
// game's audio (which the player's settings switch), the effect queue the
// proxies' celebrations wait in and the SDK calls they report through.
#include <string>

namespace game {
class AudioManager;
class EffectQueueManager;
class SDKManager;
class Services;
}  // namespace game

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
    virtual game::AudioManager& audioManager() = 0;
    virtual game::EffectQueueManager& effectQueueManager() = 0;
    virtual game::SDKManager& sdkManager() = 0;
};

}  // namespace framework
