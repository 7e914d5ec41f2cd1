/*
 * Carries requests and replies between the game's message centre and the socket transceiver.
 * Requests arrive as events, are encoded, and go out at once or wait in a queue while the send
 * window is closed. Received frames are only stored on arrival; a tick on every frame parses them
 * within a budget and delivers their messages. Commands that expect a timely reply are tracked by
 * id, resent when late, and dropped from tracking when answered. Call setMsgCenter before lanuch
 * so that connection events find their listeners; finalize undoes both.
 */
#include "game/net/NetChannel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <vector>

#include "framework/log/Logger.h"
#include "framework/module/GameStateInterface.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/ErrorCodeText.h"
#include "game/manager/Services.h"

namespace game {
namespace {

engine::Value netEvent(std::string_view name) { return engine::Value(std::string(name)); }

engine::Value netGroup() { return netEvent(AppEvent::NET_EVENT); }

// The area id travels as a number; a server id that is none gives 0.
int64_t areaNumber(const std::string& serverId) {
    int64_t n = 0;
    auto [end, error] = std::from_chars(serverId.data(), serverId.data() + serverId.size(), n);
    // The whole string must be digits: "12" gives 12, while "12a" stops early and gives 0.
    return error == std::errc() && end == serverId.data() + serverId.size() ? n : 0;
}

}  // namespace

NetChannel::NetChannel(Services& services, std::unique_ptr<NetTransport> transport)
    : Ref("NetChannel"),
      _services(services),
      _transceiver(engine::make<SocketTransceiver>(std::move(transport), services.gameConfig(),
                                                   services.timerManager())),
      _protoFiles(services.files(), services.protoRegistry()),
      _frame(_protoFiles),
      _belowBoundSince(services.clock().monotonic()) {
    _protoFiles.initProtobuf();
    _protoSchedule = engine::Callback::of<&NetChannel::onProtoSchedule>(this);
    engine::Scheduler::Options everyFrame;
    everyFrame.interval = 0;
    _services.scheduler().schedule(_protoSchedule, everyFrame, this);
}

// finalize does its work once, so an earlier explicit call is fine.
NetChannel::~NetChannel() { finalize(); }

// The centre is used at once and must not be null; the host may be null and is tested at each use.
// Both are kept as plain pointers, so they have to stay alive until finalize.
void NetChannel::setMsgCenter(framework::MsgCenter* centre, NetChannelHost* host) {
    _msgCenter = centre;
    _host = host;
    _msgCenter->addEventListener(netGroup(), netEvent(AppEvent::NET_SEND_DATA),
                                 engine::Callback::of<&NetChannel::onSend>(this));
    _msgCenter->addEventListener(netGroup(), netEvent(AppEvent::NET_HAND_CLOSE_CONNECT),
                                 engine::Callback::of<&NetChannel::onHandCloseNet>(this));
    _msgCenter->addEventListener(netGroup(), netEvent(AppEvent::NET_AUTO_CLOSE_CONNECT),
                                 engine::Callback::of<&NetChannel::onAutoCloseNet>(this));
}

void NetChannel::lanuch() {
    // Set before connecting, so that the first connection event already has a channel to reach.
    _transceiver->setChannel(this);
    _transceiver->connect();
}

// Hundredths of a second of processor time, rounded up.
uint32_t NetChannel::stamp() const {
    // A processor time of 1.234 s gives 123.4, rounded up to 124. The step through 64 bits makes a
    // value too large for 32 bits wrap instead of being an undefined conversion.
    const double hundredths = std::fabs(std::ceil(_services.clock().processorTime() * 100));
    return static_cast<uint32_t>(static_cast<uint64_t>(hundredths));
}

bool NetChannel::logsTraffic() const { return _services.gameConfig().packageInfo == 1; }

void NetChannel::onSend(const engine::Value& request) {
    GameConfig& config = _services.gameConfig();
    ++config.curSendNetNum;
    const int64_t mId = request["moduleId"].asInt(0);
    const int64_t cmdId = request["cmdId"].asInt(0);
    std::optional<std::string> body = _frame.encode(mId, cmdId, request["obj"]);
    // A request that cannot be encoded is dropped here, after it has been counted in
    // curSendNetNum.
    if (!body) return;
    const uint32_t now = stamp();
    if (logsTraffic())
        framework::logger::info("=====no==error==c--->s(%d %d)==:%d==", mId, cmdId, now);
    if (!_isCanSend) {
        // A request that waits is neither awaited nor resent.
        _transceiverQueue.push_back({mId, cmdId, std::move(*body)});
        return;
    }
    onSendOneNet(mId, cmdId, *body, now);
    const NetWaitingEntry* waiting = NetWaitingMap::find(cmdId);
    if (!waiting) return;
    // Keyed by command id, so a second request of the same command replaces the first one's entry.
    // The body is moved only now because the sending above still needed it.
    _netReqTimeMap[cmdId] = {0, mId, cmdId, std::move(*body), now, _services.clock().wallSeconds()};
    // A timer of its own for each sending, so several requests never replace each other's.
    _services.timerManager().addOnce(
        int64_t{waiting->waitTime} * 1000,
        engine::Callback::bind(
            this, [this, cmdId, now] { onWaitTime(cmdId, now); }, "onWaitTime"),
        this);
}

void NetChannel::onWaitTime(int64_t cmdId, uint32_t reqTime) {
    // An answered request has left the map, so its timer shows nothing. Nor is loading shown while
    // disconnected.
    if (!_netReqTimeMap.count(cmdId) || !_services.gameConfig().isConnected) return;
    showLoading();
    if (logsTraffic()) {
        framework::logger::error("==返回协议超过400毫秒=loading==cmd:%d===dt:%f===", cmdId,
                                 static_cast<double>(stamp() - reqTime) / 100.0);
    }
}

void NetChannel::onSendOneNet(int64_t mId, int64_t cmdId, const std::string& buffer,
                              uint32_t stamp) {
    std::vector<NetRequest> one;
    one.push_back({mId, cmdId, buffer});
    _transceiver->send(NetFrame::sendFrame(stamp, one));
    ++_curSendNetCount;
    countFrame();
}

// Counts frames, not requests. The one that reaches MAX_SEND_FRAME closes the window and restarts
// the count; onRecv opens the window again.
void NetChannel::countFrame() {
    if (++_curSendCount < MAX_SEND_FRAME) return;
    _isCanSend = false;
    _curSendCount = 0;
}

// The order matters: overdue requests are handled first, then stored frames are parsed so that
// their messages can be delivered in the same tick. Reading is adjusted last, when the queues have
// their final size for this tick.
void NetChannel::onProtoSchedule() {
    resend();
    if (_curLogNetCount > LOG_RUNS) {
        framework::logger::error("====当前发送的协议数:%d==当前接受的协议数:%d=======",
                                 _curSendNetCount, _curRecvNetCount);
        _curLogNetCount = 0;
    }
    ++_curLogNetCount;
    readFrames();
    // The host's work on a message goes on whether or not the window is open.
    if (hostBusy()) _host->takeRecvStep();
    // While sending is paused nothing is sent and nothing is delivered.
    if (!closeFullQueue()) {
        if (!_isCanSend) {
            closeStalledQueue();
        } else {
            sendBatch();
            deliverQueued();
        }
    }
    // A delivered message may have finalized the channel, whose transceiver must then be left
    // alone.
    if (!_finalized) updateReading();
}

void NetChannel::readFrames() {
    // The deadline is set once per call, so all frames parsed in this tick share the same time and
    // bytes.
    NetReadBudget budget{READ_BYTES_PER_FRAME,
                         std::chrono::steady_clock::now() +
                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(READ_SECONDS_PER_FRAME))};
    constexpr std::size_t MAX_FRAME_ENTRIES = 255;
    // Real time counts once this frame's deliveries are queued, so a frame
    // that starts late still delivers; the bytes always count.
    for (budget.timed = _recvQueue.size() >= MAX_DELIVERIES; !budget.spent();
         budget.timed = _recvQueue.size() >= MAX_DELIVERIES) {
        if (!_reader) {
            // A frame is opened only if its largest possible yield still fits, in messages and in
            // bytes. Once it is open it can therefore be finished without passing the bounds.
            const bool fits = _recvQueue.size() + MAX_FRAME_ENTRIES <= MAX_HELD_MESSAGES &&
                              _recvQueueBytes + NetFrame::MAX_MESSAGE_BYTES <= MAX_HELD_BYTES;
            if (_recvFrames.empty() || !fits) return;
            _recvFrameBytes -= _recvFrames.front().size();
            _reader = std::make_unique<NetFrameReader>(_protoFiles, std::move(_recvFrames.front()));
            _recvFrames.pop_front();
        }
        const std::size_t before = _recvQueue.size();
        // On false the reader stays in place, and the next tick continues the same frame where it
        // stopped.
        if (!_reader->read(budget, _recvQueue)) return;
        for (std::size_t i = before; i < _recvQueue.size(); ++i)
            _recvQueueBytes += _recvQueue[i].bytes;
        _reader.reset();
        // While the queue is short every heartbeat is heard in its turn; once
        // it holds more than a frame's deliveries, runs of them fold.
        if (_recvQueue.size() > MAX_DELIVERIES) foldHeartbeats(before);
    }
}

// Keeps the latest heartbeat of each unbroken run and compacts the queue in place. With an old
// heartbeat H1 at the tail and H2, A, H3, H4 new, H2 replaces H1, A is kept, and H4 replaces H3,
// leaving H2, A, H4. Other messages keep their order.
void NetChannel::foldHeartbeats(std::size_t from) {
    const auto isHeartbeat = [](const NetMessage& m) {
        return m.mId == AppEvent::NET_M1 && m.cmdId == AppEvent::NET_M1_C8888;
    };
    // The messages kept are the first `kept`; the last of the old ones may start a run.
    std::size_t kept = from;
    for (std::size_t i = from; i < _recvQueue.size(); ++i) {
        if (kept > 0 && isHeartbeat(_recvQueue[kept - 1]) && isHeartbeat(_recvQueue[i])) {
            _recvQueueBytes -= _recvQueue[kept - 1].bytes;
            _recvQueue[kept - 1] = std::move(_recvQueue[i]);
            continue;
        }
        // Skipped while nothing has been folded, as it would move a message onto itself.
        if (kept != i) _recvQueue[kept] = std::move(_recvQueue[i]);
        ++kept;
    }
    _recvQueue.resize(kept);
}

// Bytes are counted where they currently are: in unopened frames, in the frame being read, or in
// parsed messages.
std::size_t NetChannel::heldBytes() const {
    return _recvFrameBytes + (_reader ? _reader->heldBytes() : 0) + _recvQueueBytes;
}

bool NetChannel::atBound() const {
    return heldFrameCount() + _recvQueue.size() >= MAX_HELD_MESSAGES ||
           heldBytes() >= MAX_HELD_BYTES;
}

void NetChannel::updateReading() {
    // With the window closed nothing is delivered, so the queue cannot shrink, and only a received
    // frame opens the window again. Reading therefore goes on up to twice the bounds; stopping at
    // the normal bound would leave both sides waiting for each other.
    const bool windowWaits =
        !_isCanSend && heldFrameCount() < 2 * MAX_HELD_MESSAGES && heldBytes() < 2 * MAX_HELD_BYTES;
    const bool reading = !atBound() || windowWaits;
    // The transceiver is told only of changes, since this runs on every tick and for every
    // received frame.
    if (reading == _reading) return;
    _reading = reading;
    _transceiver->setReading(reading);
}

// Closes the connection when the bound has been met at every check for FULL_QUEUE_SECONDS. A
// single check below it restarts the period, so short bursts do no harm.
bool NetChannel::closeFullQueue() {
    const double now = _services.clock().monotonic();
    if (!atBound()) {
        _belowBoundSince = now;
        return false;
    }
    if (now - _belowBoundSince < FULL_QUEUE_SECONDS) return false;
    framework::logger::error("=====the server kept the receive queue full for %d s, closing=====",
                             static_cast<int64_t>(FULL_QUEUE_SECONDS));
    // Restarting the period gives the queue time to drain after the close; otherwise the next tick
    // would close again.
    _belowBoundSince = now;
    onAutoCloseNet();
    return true;
}

void NetChannel::resend() {
    const int64_t now = _services.clock().wallSeconds();
    for (auto& [cmdId, entry] : _netReqTimeMap) {
        // Times are whole seconds and the limit itself is still in time: an entry is late from
        // RESEND_SECONDS + 1.
        if (now - entry.sendTime <= RESEND_SECONDS) continue;
        // tryReqCount starts at 0, so a request is repeated MAX_TRIES times and the connection
        // closes when it next falls due.
        if (entry.tryReqCount >= MAX_TRIES) {
            onAutoCloseNet();
            // Must leave the loop at once: the close has cleared the map being iterated.
            return;
        }
        framework::logger::error("=====no==error=try====c--->s(%d %d)==reqTime:%d==", entry.mId,
                                 entry.cmdId, int64_t{entry.reqTime});
        if (_isCanSend) {
            // The repeat carries the stamp of the first sending, whereas one queued below gets a
            // fresh stamp from sendBatch.
            onSendOneNet(entry.mId, entry.cmdId, entry.buffer, entry.reqTime);
        } else {
            _transceiverQueue.push_back({entry.mId, entry.cmdId, entry.buffer});
        }
        ++entry.tryReqCount;
        entry.sendTime = now;
    }
}

// Looks for signs of a dead connection while the window is closed, counting only queued requests
// that expect a reply. Either one command has piled up REPEATED_COMMAND times while the scene
// state is current, or the total has reached STALLED_QUEUE. Nothing is closed before the city has
// been entered.
bool NetChannel::closeStalledQueue() {
    const auto awaitsReply = [](const NetRequest& r) { return !NetNoReplyMap::has(r.cmdId); };
    const auto n = static_cast<std::size_t>(
        std::count_if(_transceiverQueue.begin(), _transceiverQueue.end(), awaitsReply));
    // With fewer waiting requests than this, no single command can reach the limit, so the count
    // per command is spared.
    if (n < REPEATED_COMMAND) return false;
    if (!_host || !_host->isCityEntered()) return false;
    if (_host->isSceneStateCurrent()) {
        std::map<int64_t, std::size_t> perCommand;
        for (const NetRequest& request : _transceiverQueue) {
            // The left test comes first, so requests that expect no reply are never counted.
            if (!awaitsReply(request) || ++perCommand[request.cmdId] < REPEATED_COMMAND) continue;
            onAutoCloseNet();
            return true;
        }
    }
    if (n < STALLED_QUEUE) return false;
    onAutoCloseNet();
    return true;
}

// Packs up to MAX_BATCH waiting requests into one frame. The window count therefore rises by one,
// while _curSendNetCount rises by the number of requests. With MAX_BATCH or fewer waiting, the
// queue is emptied.
void NetChannel::sendBatch() {
    if (_transceiverQueue.empty()) return;
    const std::size_t n = std::min(MAX_BATCH, _transceiverQueue.size());
    std::vector<NetRequest> batch(
        std::make_move_iterator(_transceiverQueue.begin()),
        std::make_move_iterator(_transceiverQueue.begin() + static_cast<std::ptrdiff_t>(n)));
    _transceiverQueue.erase(_transceiverQueue.begin(),
                            _transceiverQueue.begin() + static_cast<std::ptrdiff_t>(n));
    _curSendNetCount += static_cast<int64_t>(n);
    _transceiver->send(NetFrame::sendFrame(stamp(), batch));
    countFrame();
}

void NetChannel::deliverQueued() {
    // What comes after a message the host still works on waits for it.
    for (std::size_t n = 0; n < MAX_DELIVERIES && !_recvQueue.empty() && !hostBusy(); ++n) {
        // The message is taken out and its bytes subtracted before delivery, so the queue and its
        // count agree whatever the receiver does.
        NetMessage message = std::move(_recvQueue.front());
        _recvQueue.pop_front();
        _recvQueueBytes -= message.bytes;
        ++_curRecvNetCount;
        recvNet(message);
        if (_finalized) return;
    }
}

bool NetChannel::hostBusy() const { return _host && _host->isRecvPending(); }

void NetChannel::onRecv(ByteArray& frame) {
    // Any received frame opens the window, whatever it contains. The bytes are stored unparsed,
    // which keeps the work done here small; readFrames parses them on a later tick.
    _isCanSend = true;
    // The count may already be 0, because closing the window resets it, so it is held at 0.
    _curSendCount = std::max(0, _curSendCount - 1);
    _recvFrameBytes += frame.getLength();
    _recvFrames.push_back(frame.toString());
    updateReading();
}

framework::GameServerInterface* NetChannel::currentGameServer() const {
    framework::GameStateInterface* state = _host ? _host->getCurState() : nullptr;
    return state ? state->getGameServer() : nullptr;
}

void NetChannel::settleWait(int64_t cmdId) {
    _netReqTimeMap.erase(cmdId);
    // Loading is shared by all tracked requests, so it goes only when the last one is settled.
    if (_netReqTimeMap.empty()) hideLoading();
}

// A state with its own game server gets the message instead of the message centre and host.
// Otherwise the error text is shown first, listeners hear the message, the wait is settled, and
// the host comes last.
void NetChannel::recvNet(const NetMessage& message) {
    if (logsTraffic())
        framework::logger::info("=====no==error==s--->c(%d %d)====", message.mId, message.cmdId);
    if (framework::GameServerInterface* gameServer = currentGameServer()) {
        // The answer settles the wait even when the simulation delivers nothing
        // of it; else the request would be sent again and the connection closed.
        settleWait(message.cmdId);
        gameServer->setNetChannel(this);
        gameServer->onRespNetMsg(engine::Value::map(
            {{"mId", message.mId}, {"cmdId", message.cmdId}, {"data", message.data}}));
        return;
    }
    errorCodeHandler(message.cmdId, message.data);
    if (_msgCenter)
        _msgCenter->sendNotification(engine::Value(message.mId), engine::Value(message.cmdId),
                                     message.data);
    settleWait(message.cmdId);
    if (_host) _host->recvNet(message.cmdId, message.data);
}

void NetChannel::sendNet(const engine::Value& message) {
    if (framework::GameServerInterface* gameServer = currentGameServer()) {
        gameServer->setTransceiver(_transceiver.get());
        gameServer->onSendNetMsg(message);
        return;
    }
    // Without a game server the text goes straight to the transceiver, with no framing, window
    // count or tracking.
    _transceiver->send(message["data"].asText());
}

// Hands a record to the centre and host directly, without the error text and settling of recvNet,
// and without asking for a game server, so a message cannot circle back to one.
void NetChannel::deliver(int mId, int64_t cmdId, const engine::Value& record) {
    if (_msgCenter) _msgCenter->sendNotification(engine::Value(mId), engine::Value(cmdId), record);
    if (_host) _host->recvNet(cmdId, record);
}

void NetChannel::errorCodeHandler(int64_t cmdId, const engine::Value& record) {
    std::optional<std::string> text =
        ErrorCodeText::getMessage(_services.configData(), cmdId, record);
    if (text) showSysMessage(*text);
}

void NetChannel::onOpen() { sendNotification(netGroup(), netEvent(AppEvent::NET_SUCCESS_CONNECT)); }

void NetChannel::onClose() { sendNotification(netGroup(), netEvent(AppEvent::NET_FAIL_CONNECT)); }

void NetChannel::onReconnect() {
    // Clearing first opens the window and drops old requests, so the login goes out at once
    // instead of queuing behind them. Listeners are told only afterwards, and what they send
    // follows the login.
    clearQueue();
    sendReconnectLogin();
    sendNotification(netGroup(), netEvent(AppEvent::NET_SUCCESS_RECONNECT));
}

void NetChannel::sendReconnectLogin() {
    const GameConfig& config = _services.gameConfig();
    // Uses the same path as any other request, so it is encoded, counted and, if its command is
    // listed, tracked.
    onSend(engine::Value::map(
        {{"moduleId", AppEvent::NET_M1},
         {"cmdId", AppEvent::NET_M1_C9999},
         {"obj", engine::Value::map({{"type", 2},
                                     {"account", config.accountName},
                                     {"areId", areaNumber(config.serverId)}})}}));
}

void NetChannel::onHandCloseNet() {
    clearQueue();
    _transceiver->close();
}

void NetChannel::onAutoCloseNet() {
    clearQueue();
    _transceiver->autoClose();
}

// Drops only the sending side. Frames and messages already received stay queued and are still
// delivered after a close.
void NetChannel::clearQueue() {
    _isCanSend = true;
    _transceiverQueue.clear();
    _netReqTimeMap.clear();
}

void NetChannel::showSysMessage(const std::string& text) {
    // Without a host or a current state there is nowhere to show anything, and the text is
    // dropped.
    if (auto* state = _host ? _host->getCurState() : nullptr)
        state->showSysMessage(text, engine::Value(), 0);
}

void NetChannel::showLoading(const std::string& text) {
    if (auto* state = _host ? _host->getCurState() : nullptr)
        state->showLoading(text, engine::Value());
}

component::UIMessageBox* NetChannel::showMessageBox(const std::string& text,
                                                    const engine::Callback& ok,
                                                    const engine::Callback& cancel,
                                                    const std::string& okTitle,
                                                    const std::string& cancelTitle) {
    auto* state = _host ? _host->getCurState() : nullptr;
    // Callers must expect null when there is no current state.
    return state ? state->showMessageBox(text, ok, cancel, okTitle, cancelTitle) : nullptr;
}

void NetChannel::hideLoading() {
    if (auto* state = _host ? _host->getCurState() : nullptr)
        state->hideLoading(engine::Callback());
}

void NetChannel::exitApp() {
    if (_host) _host->exitApp();
}

void NetChannel::sendNotification(const engine::Value& group, const engine::Value& event,
                                  const engine::Value& data) {
    if (_msgCenter) _msgCenter->sendNotification(group, event, data);
}

void NetChannel::finalize() {
    if (_finalized) return;
    // Set before the teardown, so a call that comes back here during it returns at once.
    _finalized = true;
    _services.scheduler().unschedule(_protoSchedule);
    if (_msgCenter) {
        // The listeners must match those added in setMsgCenter in group, event and callback, or
        // they would stay registered.
        _msgCenter->removeEventListener(netGroup(), netEvent(AppEvent::NET_SEND_DATA),
                                        engine::Callback::of<&NetChannel::onSend>(this));
        _msgCenter->removeEventListener(netGroup(), netEvent(AppEvent::NET_HAND_CLOSE_CONNECT),
                                        engine::Callback::of<&NetChannel::onHandCloseNet>(this));
        _msgCenter->removeEventListener(netGroup(), netEvent(AppEvent::NET_AUTO_CLOSE_CONNECT),
                                        engine::Callback::of<&NetChannel::onAutoCloseNet>(this));
    }
    _transceiver->finalize();
    // Events of the closing connection may still come; they reach no channel.
    _transceiver->setChannel(nullptr);
    // Emptying the map also disarms wait timers still pending: onWaitTime finds no entry and
    // returns.
    clearQueue();
}

}  // namespace game
