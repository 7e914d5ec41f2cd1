#pragma once
// The transports the executable offers by name: the WebSocket alone.
#include "game/net/NetTransport.h"

namespace game {

void registerGameTransports(NetTransportFactories& transports);

}  // namespace game
