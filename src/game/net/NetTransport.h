#pragma once
// How the channel's frames reach the game server: whole frames over one
// connection at a time. The four events (open, message, close, error with
// the reason, which may be empty) are delivered from the director's network
// phase, never from inside connect, send or close, so a handler may call
// any of them. A new connect ends the earlier connection, and nothing of
// that one is delivered from then on, not even events already queued.
//
// The Game's setup names the factories (GameSetup::transports); the
// `transport` setting picks one.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Director;
}

namespace game {

class NetTransport {
public:
    struct Events {
        std::function<void()> onOpen;
        std::function<void(const std::string& bytes)> onMessage;
        std::function<void()> onClose;
        std::function<void(const std::string& text)> onError;
    };

    virtual ~NetTransport() = default;
    virtual void setEvents(Events events) = 0;
    // Starts a connection to "ws://host:port"; false (and no event) when the
    // address cannot be used.
    virtual bool connect(const std::string& address) = 0;
    // Queues one frame; false when it cannot go (no open connection).
    virtual bool send(std::string bytes) = 0;
    // Closes by hand; a close event follows. Nothing without a connection.
    virtual void close() = 0;
    // While false, no further frame is taken from the connection (one already
    // on its way may still come); the peer waits on the connection's own
    // buffers. It holds for every connection until changed.
    virtual void setReading(bool reading) = 0;
};

using NetTransportFactory =
    std::function<std::unique_ptr<NetTransport>(engine::Director& director)>;
// The factories by transport name.
using NetTransportFactories = std::map<std::string, NetTransportFactory>;

}  // namespace game
