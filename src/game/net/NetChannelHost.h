#pragma once
// What the network channel uses of the game it serves, so that the channel
// sees nothing above its own folder: the current state (its overlays: the
// loading overlay, system messages and message boxes, and its slot for a
// local game-server simulation), whether the player has entered the city,
// the hand-off of every delivered message (whose work may go on over the
// next frames), and leaving the app.
//
// The Game implements it and outlives its channel.
#include <cstdint>

#include "engine/core/Value.h"

namespace framework {
class GameStateInterface;
}

namespace game {

class NetChannelHost {
public:
    virtual ~NetChannelHost() = default;
    // Null before the first state.
    virtual framework::GameStateInterface* getCurState() = 0;
    // Whether the current state's city says the player has entered it.
    virtual bool isCityEntered() = 0;
    // Whether the current state is the scene state (the city's own).
    virtual bool isSceneStateCurrent() const = 0;
    // Every delivered message, after its listeners.
    virtual void recvNet(int64_t cmdId, const engine::Value& data) = 0;
    // Whether the work on a delivered message goes on over the next frames;
    // meanwhile the channel delivers nothing more and calls takeRecvStep()
    // once a frame.
    virtual bool isRecvPending() const = 0;
    virtual void takeRecvStep() = 0;
    // Leaves the app through the SDK.
    virtual void exitApp() = 0;
};

}  // namespace game
