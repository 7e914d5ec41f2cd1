#pragma once
// A transport that reaches the test game server without a socket: frames go
// straight to the server and its answers come back as events, delivered in
// the director's network phase like the WebSocket's. Plugged in by name:
//   setup.transports["inprocess"] = InProcessTransport::factory(server);
//   setup.transport = "inprocess";
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Director.h"
#include "game/net/NetTransport.h"
#include "support/TestGameServer.h"

namespace shelltest {

class InProcessTransport : public game::NetTransport, public testsupport::TestGameServer::Peer {
public:
    static constexpr const char* NAME = "inprocess";

    InProcessTransport(engine::Director& director, testsupport::TestGameServer& server)
        : _director(director), _server(server) {
        _pollerId = director.addPoller("in-process transport", [this] { poll(); });
    }
    ~InProcessTransport() override {
        _server.detach(this);
        _director.removePoller(_pollerId);
    }

    static game::NetTransportFactory factory(testsupport::TestGameServer& server) {
        return [&server](engine::Director& director) {
            return std::make_unique<InProcessTransport>(director, server);
        };
    }

    void setEvents(Events events) override { _events = std::move(events); }
    bool connect(const std::string&) override {
        _server.detach(this);
        ++_generation;  // nothing of the earlier connection is delivered
        _server.attach(this);
        _open = true;
        queue([this] {
            if (_events.onOpen) _events.onOpen();
        });
        return true;
    }
    bool send(std::string bytes) override {
        if (!_open) return false;
        _server.fromPeer(bytes);
        return true;
    }
    void close() override {
        if (!_open) return;
        _server.detach(this);
        hangUp();
    }

    // While not reading, every event waits, in order.
    void setReading(bool reading) override { _reading = reading; }

    void deliver(const std::string& frame) override {
        queue([this, frame] {
            if (_events.onMessage) _events.onMessage(frame);
        });
    }
    void hangUp() override {
        _open = false;
        queue([this] {
            if (_events.onClose) _events.onClose();
        });
    }
    void fail(const std::string& text) override {
        _open = false;
        queue([this, text] {
            if (_events.onError) _events.onError(text);
        });
    }

private:
    void queue(std::function<void()> event) { _queue.push_back({_generation, std::move(event)}); }
    void poll() {
        if (!_reading) return;
        // Events queued while these run wait for the next frame.
        std::deque<std::pair<int, std::function<void()>>> now;
        now.swap(_queue);
        for (auto& [generation, event] : now) {
            if (generation == _generation) event();
        }
    }

    engine::Director& _director;
    testsupport::TestGameServer& _server;
    Events _events;
    std::deque<std::pair<int, std::function<void()>>> _queue;
    int _generation = 0;
    bool _open = false;
    bool _reading = true;
    int _pollerId = 0;
};

}  // namespace shelltest
