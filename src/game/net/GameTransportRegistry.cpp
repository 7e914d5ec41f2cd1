/*
 * Maps the WebSocket transport's name to a factory that builds it for a given director.
 */
#include "game/net/GameTransportRegistry.h"

#include "game/net/WebSocketTransport.h"

namespace game {

void registerGameTransports(NetTransportFactories& transports) {
    transports[WebSocketTransport::NAME] = [](engine::Director& director) {
        return std::make_unique<WebSocketTransport>(director);
    };
}

}  // namespace game
