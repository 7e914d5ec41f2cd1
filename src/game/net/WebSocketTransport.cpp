/*
 * Passes every transport call straight to the engine's WebSocket client, which is built with the
 * frame codec's bound as its message limit.
 */
#include "game/net/WebSocketTransport.h"

#include "game/net/NetFrame.h"

namespace game {
namespace {

engine::WebSocketClient::Options options() {
    engine::WebSocketClient::Options o;
    o.maxMessageBytes = NetFrame::MAX_MESSAGE_BYTES;
    return o;
}

}  // namespace

WebSocketTransport::WebSocketTransport(engine::Director& director) : _client(director, options()) {}

void WebSocketTransport::setEvents(Events events) {
    // The handlers are matched by position, so the order open, message, close, error must stay;
    // each is moved out of `events`, which is not used afterwards.
    _client.setHandlers({std::move(events.onOpen), std::move(events.onMessage),
                         std::move(events.onClose), std::move(events.onError)});
}

bool WebSocketTransport::connect(const std::string& address) { return _client.connect(address); }

bool WebSocketTransport::send(std::string bytes) { return _client.send(std::move(bytes)); }

void WebSocketTransport::close() { _client.close(); }

void WebSocketTransport::setReading(bool reading) { _client.setReading(reading); }

}  // namespace game
