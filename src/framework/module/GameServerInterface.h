#pragma once
// What the shell sees of a local game-server simulation held in the game
// state's slot: the channel hands it every outgoing message and every
// received one instead of sending or delivering them itself, and the client's
// system proxy launches it and tells it when a countdown has run out. The
// state that holds it finalizes it and drops it when the state ends.
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {

class NetChannelInterface;
class NetSender;

class GameServerInterface : public engine::Ref {
public:
    // Builds the model from the full role data (module 2, command 20000) and a
    // full timer notification (module 3, command 30000); again rebuilds it.
    virtual void launch(const engine::Value& m20000, const engine::Value& m30000) = 0;
    virtual void setNetChannel(NetChannelInterface* channel) = 0;
    virtual void setTransceiver(NetSender* transceiver) = 0;
    // {mId, cmdId, obj (the request record), data (the encoded frame bytes)}.
    virtual void onSendNetMsg(const engine::Value& message) = 0;
    // A message from the server, {mId, cmdId, data (the decoded record)}.
    virtual void onRespNetMsg(const engine::Value& message) = 0;
    // A timer the client counted down has run out.
    virtual void onTrigger30000() = 0;
    // The level-up entries the paid auto-upgrade could start now, spending nothing.
    virtual engine::Value getCanAutoLevelBuild() = 0;
    virtual void finalize() = 0;

protected:
    explicit GameServerInterface(std::string kind) : engine::Ref(std::move(kind)) {}
};

}  // namespace framework
