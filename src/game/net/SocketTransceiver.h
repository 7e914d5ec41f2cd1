#pragma once
// The one connection to the selected game server, for the network channel
// that creates it and is its only user. It opens the connection at
// "ws://<server>:<port>" of the run-time settings, sends the channel's
// frames, hands every received frame to the channel, keeps `isConnected`,
// tells the player when the connection opens again or is lost, and, once
// logged in, offers a reconnection (or leaving the game) in a box above
// every other box when the connection closes or fails. A reconnection always
// waits for the player's OK; there is no automatic retry.
//
// The connection goes through a NetTransport. A connect that the transport
// refuses (an unusable address, or no transport) fails as a connection
// does, a frame later; meanwhile every frame is dropped with its log line.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/NetSender.h"
#include "game/const/GameConfig.h"
#include "game/manager/TimerManager.h"
#include "game/net/NetTransport.h"

namespace game {

class NetChannel;

class SocketTransceiver : public engine::Ref, public framework::NetSender {
public:
    static constexpr int RECONNECT_BOX_Z = 3000;
    static constexpr int RECONNECT_DELAY_MS = 30;

    // `transport` may be null (none named by the setup).
    SocketTransceiver(std::unique_ptr<NetTransport> transport, GameConfig& config,
                      TimerManager& timers);
    ~SocketTransceiver() override;

    void setChannel(NetChannel* channel) { _channel = channel; }
    void connect();
    void send(const std::string& frame) override;
    // By hand: no reconnection is offered for the close that follows.
    void close();
    // As a fault: the close that follows offers a reconnection when logged in.
    void autoClose();
    // Whether frames are taken from the connection (NetTransport::setReading).
    void setReading(bool reading);
    void reconnect();
    void delayReconnect();
    void finalize();

    // A connection is under way or open (the platform's socket exists).
    bool hasSocket() const { return _socket; }
    bool isReconnect() const { return _isReconnect; }

private:
    void onOpen();
    void onMessage(const std::string& bytes);
    void onClose();
    void onError(const std::string& text);
    // A connect whose address the transport refused.
    void onRefused();
    // The failure of the connection to the channel and the player.
    void reportFailure(const std::string& text);
    // Drops the socket; false when there was none.
    bool dropSocket();
    void showReconnectBox();
    void onReconnectOk();
    void onReconnectCancel();

    std::unique_ptr<NetTransport> _transport;
    GameConfig& _config;
    TimerManager& _timers;
    NetChannel* _channel = nullptr;
    bool _socket = false;
    bool _isReconnect = false;
    bool _isAutoClose = true;
};

}  // namespace game
