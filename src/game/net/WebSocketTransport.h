#pragma once
// The transport of the shipped client: the engine's WebSocket client, polled
// in the director's network phase, with frames as binary messages. An
// incoming message above the frame codec's bound is a fault of the
// connection (an error event), so no frame larger than the codec takes
// reaches it.
#include <memory>
#include <string>

#include "engine/net/WebSocketClient.h"
#include "game/net/NetTransport.h"

namespace game {

class WebSocketTransport : public NetTransport {
public:
    static constexpr const char* NAME = "websocket";

    explicit WebSocketTransport(engine::Director& director);

    void setEvents(Events events) override;
    bool connect(const std::string& address) override;
    bool send(std::string bytes) override;
    void close() override;
    void setReading(bool reading) override;

private:
    engine::WebSocketClient _client;
};

}  // namespace game
