/*
 * Turns the transport's events into channel calls, player messages and the reconnect box.
 * `_socket` gates all of this: connect sets it, the first close or error event clears it, and send
 * and close do nothing on the wire without it. A reconnection runs from the box through reconnect
 * and a short timer to connect, and ends in onOpen, which tells the channel that it is back.
 */
#include "game/net/SocketTransceiver.h"

#include "component/UIMessageBox.h"
#include "engine/core/ErrorBoundary.h"
#include "framework/log/Logger.h"
#include "game/const/TextWords.h"
#include "game/net/ByteArray.h"
#include "game/net/NetChannel.h"

namespace game {

SocketTransceiver::SocketTransceiver(std::unique_ptr<NetTransport> transport, GameConfig& config,
                                     TimerManager& timers)
    : Ref("SocketTransceiver"), _transport(std::move(transport)), _config(config), _timers(timers) {
    if (!_transport) return;
    // The transport never calls back from inside a call, and it dies with this object.
    _transport->setEvents({
        [this] { onOpen(); },
        [this](const std::string& bytes) { onMessage(bytes); },
        [this] { onClose(); },
        [this](const std::string& text) { onError(text); },
    });
}

SocketTransceiver::~SocketTransceiver() = default;

void SocketTransceiver::connect() {
    // A refusal still waiting from an earlier connect would otherwise report a failure against
    // this new attempt.
    _timers.remove(engine::Callback::of<&SocketTransceiver::onRefused>(this), this);
    const std::string address = "ws://" + _config.server + ":" + std::to_string(_config.port);
    _socket = _transport && _transport->connect(address);
    if (_socket) return;
    // A transport that refuses the address has said why.
    if (!_transport) framework::logger::error("=====no connection to %s=====", address);
    // An address the transport refuses fails as a connection does, and as
    // its events do, after the call: the screen that asked can try again.
    _timers.addOnce(0, engine::Callback::of<&SocketTransceiver::onRefused>(this), this);
}

void SocketTransceiver::send(const std::string& frame) {
    // `_socket` is set only through a non-null `_transport`, so testing it first also guards the
    // pointer.
    if (!_socket || !_transport->send(frame)) {
        framework::logger::error("========已与服务器断开连接================");
    }
}

void SocketTransceiver::close() {
    // Without a connection nothing closes: a failed one has logged its line already.
    if (!_socket) return;
    // Cleared before the close event, which arrives later from the network phase: onClose then
    // reads false and shows no box. onOpen sets it again for the next connection.
    _isAutoClose = false;
    _transport->close();
    framework::logger::error("%s", engine::callStack(1));
}

void SocketTransceiver::autoClose() {
    framework::logger::error("~~~~~~客户端~~~自动断开链接~~:%s~", engine::callStack(1));
    if (_socket) _transport->close();
}

void SocketTransceiver::setReading(bool reading) {
    if (_transport) _transport->setReading(reading);
}

// The first of an error and a close event gets true and reports the loss; the second gets false
// and stops, so the player is told once.
bool SocketTransceiver::dropSocket() {
    if (!_socket) return false;
    _socket = false;
    _config.isConnected = false;
    return true;
}

void SocketTransceiver::onOpen() {
    if (_channel) _channel->onOpen();
    _config.isConnected = true;
    _isAutoClose = true;
    // The rest is for a connection begun by reconnect. A failed attempt leaves `_isReconnect` set,
    // so a later one that opens still counts as a reconnection.
    if (!_isReconnect) return;
    framework::logger::error("==NO ERROE !======重连成功=================");
    if (_channel) {
        _channel->showSysMessage("网络重连成功");
        _channel->hideLoading();
    }
    _isReconnect = false;
    if (_channel) _channel->onReconnect();
}

void SocketTransceiver::onMessage(const std::string& bytes) {
    ByteArray frame;
    frame.writeBytes(bytes);
    if (_channel) _channel->onRecv(frame);
    framework::logger::perMessage(engine::LogLevel::Debug,
                                  "============协议包大小===============%d",
                                  static_cast<int64_t>(bytes.size()));
}

void SocketTransceiver::onClose() {
    framework::logger::error("NO ERROE ! _wsiSendBinary websocket instance closed.");
    // An error event has already handled this connection.
    if (!dropSocket()) return;
    if (_channel) {
        _channel->onClose();
        _channel->hideLoading();
        _channel->showSysMessage("网络连接关闭");
    }
    // After onClose: a listener that clears the login flag keeps the box away.
    if (_config.isLoginSucess && _isAutoClose && !_config.isOtherLogin) showReconnectBox();
}

void SocketTransceiver::onError(const std::string& text) {
    framework::logger::error("sendBinary Error was fired");
    // Done before the socket test, so the loading display goes away even when the connection was
    // already dropped.
    if (_channel) _channel->hideLoading();
    if (!dropSocket()) return;
    reportFailure(text);
}

// `_socket` is already false after a refused connect, so dropSocket would end the handling here;
// the failure is therefore reported directly.
void SocketTransceiver::onRefused() {
    if (_channel) _channel->hideLoading();
    _config.isConnected = false;
    reportFailure("");
}

void SocketTransceiver::reportFailure(const std::string& text) {
    if (_channel) {
        _channel->onClose();
        _channel->showSysMessage("网络数据异常" + text);
    }
    if (_config.isLoginSucess && !_config.isOtherLogin) showReconnectBox();
}

// Without a channel there is nobody to show the box. A missing text gives an empty message, and
// the two buttons still work.
void SocketTransceiver::showReconnectBox() {
    if (!_channel) return;
    const std::string text(TextWords::getTextWord(13).value_or(""));
    component::UIMessageBox* box = _channel->showMessageBox(
        text, engine::Callback::of<&SocketTransceiver::onReconnectOk>(this),
        engine::Callback::of<&SocketTransceiver::onReconnectCancel>(this), "确定", "取消");
    if (box) box->setLocalZOrder(RECONNECT_BOX_Z);
}

void SocketTransceiver::onReconnectOk() { reconnect(); }

void SocketTransceiver::onReconnectCancel() {
    if (_channel) _channel->exitApp();
}

void SocketTransceiver::reconnect() {
    framework::logger::error("==NO ERROE !======开始重连=================");
    if (_channel) {
        _channel->showSysMessage("网络开始重连");
        _channel->showLoading("网络重连中");
    }
    _isReconnect = true;
    _timers.addOnce(RECONNECT_DELAY_MS,
                    engine::Callback::of<&SocketTransceiver::delayReconnect>(this), this);
}

void SocketTransceiver::delayReconnect() {
    // The account may have logged in elsewhere during the delay; the attempt is then given up and
    // the flag cleared, so a later open is not taken for a reconnection.
    if (_config.isOtherLogin) {
        _isReconnect = false;
        return;
    }
    connect();
}

// Both timers call into this object, so they go first; otherwise a pending reconnect could open a
// new connection after the close.
void SocketTransceiver::finalize() {
    _timers.remove(engine::Callback::of<&SocketTransceiver::delayReconnect>(this), this);
    _timers.remove(engine::Callback::of<&SocketTransceiver::onRefused>(this), this);
    close();
}

}  // namespace game
