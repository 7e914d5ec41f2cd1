// The data and network probes of the test state.
#include "engine/codec/Deflate.h"
#include "engine/codec/Inflate.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/states/test/TestState.h"

namespace game {

void TestState::testCompress() {
    const std::string text = "-----!!---!!-------------!XX";
    auto inflated = engine::codec::inflate(engine::codec::deflate(text), text.size());
    print("======usrc===============" + inflated.value_or(std::string()));
}

// The connect runs in the background with a time-out, so the frame never waits for a peer
// that does not answer, and the socket closes with the state.
void TestState::testNewSocket() {
    engine::TcpSocket::Options options;
    options.connectTimeout = 5;
    _socket = std::make_unique<engine::TcpSocket>(*engine::Director::current(), options);
    engine::TcpSocket* socket = _socket.get();
    _socket->setHandlers({
        [socket] { socket->send("1111111111"); },
        {},
        {},
        [this](const std::string& why) {
            engine::logError("testNewSocket: no connection to " + _options.socketHost + ":" +
                             std::to_string(_options.socketPort) + ": " + why);
        },
    });
    _socket->connect(_options.socketHost, _options.socketPort);
}

}  // namespace game
