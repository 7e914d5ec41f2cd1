#pragma once
// The client's one channel to the game server. It encodes every request,
// packs requests into frames and hands them to the transceiver; it limits
// the frames in flight (a window of three: sending pauses after every third
// frame and resumes when any frame arrives), batches the requests that wait
// meanwhile (up to ten a frame), resends the awaited requests (NetWaitingMap)
// every 3 s, three times, then closes the connection as a fault; it parses
// the received frames and delivers their messages, ten a display frame at
// most, publishing each under (module id, command id) and handing it to the
// game; it shows the text of a server result code; and it turns the
// transceiver's connection events into notifications of NET_EVENT. While
// the game still works on a delivered message (the role data's long lists,
// taken a share a frame), the channel goes on with that work each frame
// and delivers nothing more, so the next message finds it whole.
//
// The Game creates exactly one and owns it for the whole run; the pump runs
// every frame from construction to finalize. The overlay timers belong to
// the current state's timer service and end with the state.
//
// While sending is paused after the city was entered, a send queue of
// REPEATED_COMMAND or more requests in the scene state in which one command
// stands that often, or a queue of STALLED_QUEUE or more, closes the
// connection as a fault: the server is not answering. Requests the server
// never answers (NetNoReplyMap) are not counted.
//
// A request whose command has no message, and a received message that does
// not decode, go nowhere: one ERROR line each (NetFrame). A received frame
// moves the send window whether or not its messages were sound.
//
// A peer cannot exhaust the client: received frames are held and read in
// the pump, within a budget a display frame (READ_BYTES_PER_FRAME inflated
// or decoded, and READ_SECONDS_PER_FRAME of real time once the frame's ten
// deliveries are queued), and the frames held plus
// the messages queued stay under MAX_HELD_MESSAGES and MAX_HELD_BYTES: at
// the bound the channel stops taking frames from the transport, so the peer
// waits on the connection's buffers (while the send window is closed it
// goes on taking them, up to twice the bytes, so an arriving frame can open
// the window). A peer that keeps the channel at the bound for
// FULL_QUEUE_SECONDS is closed as a fault, with one ERROR line. Heartbeats
// are the one message a queue folds: once it holds more than a frame's
// deliveries, of a run of them queued one after the other only the latest
// stays, in its place among the other messages, so a burst of them cannot
// hold back the messages behind it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/GameServerInterface.h"
#include "framework/module/NetChannelInterface.h"
#include "game/net/NetChannelHost.h"
#include "game/net/NetFrame.h"
#include "game/net/NetFrameReader.h"
#include "game/net/NetTransport.h"
#include "game/net/ProtoFiles.h"
#include "game/net/SocketTransceiver.h"

namespace component {
class UIMessageBox;
}

namespace game {

class Services;

class NetChannel : public engine::Ref, public framework::NetChannelInterface {
public:
    static constexpr int MAX_SEND_FRAME = 3;
    static constexpr std::size_t MAX_BATCH = 10;
    static constexpr std::size_t MAX_DELIVERIES = 10;
    // A waited request is sent again once its last sending lies more than
    // this far back on the whole-second clock, at most MAX_TRIES times.
    static constexpr int64_t RESEND_SECONDS = 3;
    static constexpr int MAX_TRIES = 3;
    static constexpr int LOG_RUNS = 800;
    // Once the city was entered, a paused queue this long, or in the scene
    // state one repeating a command this often, closes the connection.
    static constexpr std::size_t STALLED_QUEUE = 15;
    static constexpr std::size_t REPEATED_COMMAND = 3;
    // The receiving side's bounds (see the contract above). A frame is read
    // only while its messages (at most 255, NetFrame::MAX_MESSAGE_BYTES) fit.
    static constexpr std::size_t MAX_HELD_MESSAGES = 1000;
    static constexpr std::size_t MAX_HELD_BYTES = 48u << 20;
    static constexpr std::size_t READ_BYTES_PER_FRAME = 1u << 20;
    static constexpr double READ_SECONDS_PER_FRAME = 0.004;
    static constexpr double FULL_QUEUE_SECONDS = 30;

    // A wait entry: an awaited request.
    struct WaitEntry {
        int tryReqCount = 0;
        int64_t mId = 0;
        int64_t cmdId = 0;
        std::string buffer;
        uint32_t reqTime = 0;
        int64_t sendTime = 0;
    };

    // `transport` may be null: then nothing connects.
    NetChannel(Services& services, std::unique_ptr<NetTransport> transport);
    ~NetChannel() override;

    // `host` may be null: then nothing is shown and nothing is handed on.
    void setMsgCenter(framework::MsgCenter* centre, NetChannelHost* host);
    void lanuch();

    void onSend(const engine::Value& request) override;
    void onSendOneNet(int64_t mId, int64_t cmdId, const std::string& buffer, uint32_t stamp);
    void onProtoSchedule();
    void onRecv(ByteArray& frame);
    // With a local game-server simulation in the current state, the message
    // settles its wait and goes to the simulation, which delivers what the
    // listeners are to see; otherwise it is delivered here.
    void recvNet(const NetMessage& message);
    // {mId, cmdId, obj, data: an encoded send frame}: to the simulation of the
    // current state, which answers locally and forwards the bytes; without
    // one the bytes go out as they are. The ordinary send path is onSend.
    void sendNet(const engine::Value& message);
    void errorCodeHandler(int64_t cmdId, const engine::Value& record) override;

    void onOpen();
    void onClose();
    void onReconnect();
    void sendReconnectLogin();
    void onHandCloseNet();
    void onAutoCloseNet();
    void clearQueue();

    // framework::NetChannelInterface: what a local game-server simulation uses.
    void showLoading() override { showLoading(std::string()); }
    void hideLoading() override;
    void deliver(int mId, int64_t cmdId, const engine::Value& record) override;

    void showSysMessage(const std::string& text);
    void showLoading(const std::string& text);
    component::UIMessageBox* showMessageBox(const std::string& text, const engine::Callback& ok,
                                            const engine::Callback& cancel,
                                            const std::string& okTitle,
                                            const std::string& cancelTitle);
    // Leaves the app through the SDK (the reconnect box's Cancel).
    void exitApp();
    void sendNotification(const engine::Value& group, const engine::Value& event,
                          const engine::Value& data = engine::Value());
    void finalize();

    ProtoFiles& protoFiles() { return _protoFiles; }
    SocketTransceiver& transceiver() { return *_transceiver; }
    bool isCanSend() const { return _isCanSend; }
    int curSendCount() const { return _curSendCount; }
    std::size_t sendQueueSize() const { return _transceiverQueue.size(); }
    std::size_t recvQueueSize() const { return _recvQueue.size(); }
    // Received frames not yet read, the one being read included.
    std::size_t heldFrameCount() const { return _recvFrames.size() + (_reader ? 1 : 0); }
    // Bytes of the held frames and of the queued messages' bodies.
    std::size_t heldBytes() const;
    // Whether frames are taken from the transport now.
    bool isReading() const { return _reading; }
    const std::map<int64_t, WaitEntry>& waitEntries() const { return _netReqTimeMap; }

private:
    uint32_t stamp() const;
    bool logsTraffic() const;
    void countFrame();
    void onWaitTime(int64_t cmdId, uint32_t reqTime);
    void resend();
    // True when it closed the connection.
    bool closeStalledQueue();
    void sendBatch();
    void deliverQueued();
    // Whether the host still works on a delivered message.
    bool hostBusy() const;
    // Reads held frames into the receive queue within this frame's budget.
    void readFrames();
    // Folds the runs of heartbeats among the queue's messages from `from` on.
    void foldHeartbeats(std::size_t from);
    bool atBound() const;
    // Tells the transport whether to go on taking frames.
    void updateReading();
    // True when it closed the connection.
    bool closeFullQueue();
    framework::GameServerInterface* currentGameServer() const;
    // Forgets the command's awaited request, hiding the overlay when none is left.
    void settleWait(int64_t cmdId);

    Services& _services;
    engine::RefPtr<SocketTransceiver> _transceiver;
    framework::MsgCenter* _msgCenter = nullptr;
    NetChannelHost* _host = nullptr;
    ProtoFiles _protoFiles;
    NetFrame _frame;
    std::deque<NetRequest> _transceiverQueue;
    std::deque<NetMessage> _recvQueue;
    std::size_t _recvQueueBytes = 0;
    std::deque<std::string> _recvFrames;
    std::size_t _recvFrameBytes = 0;
    std::unique_ptr<NetFrameReader> _reader;
    bool _reading = true;
    double _belowBoundSince = 0;  // engine clock
    bool _isCanSend = true;
    int _curSendCount = 0;
    std::map<int64_t, WaitEntry> _netReqTimeMap;
    int64_t _curSendNetCount = 0;
    int64_t _curRecvNetCount = 0;
    int _curLogNetCount = 0;
    engine::Callback _protoSchedule;
    bool _finalized = false;
};

}  // namespace game
