/*
 * Plays the game's server for tests, over a real WebSocket or through an attached in-process peer.
 * Frames from both go through onFrame, which parses and records them and builds replies from the
 * registered answers. Replies and pushes are encoded by message and packed by frame; pushes then
 * leave through sendRaw, which prefers the peer to the socket. The silent flag holds back answers
 * and pushes while requests are still recorded.
 */
#include "support/TestGameServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <utility>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/TestPaths.h"

namespace testsupport {
namespace {

// Reads big-endian: bytes 00 00 01 02 give 258. The cast to unsigned char stops bytes from 0x80 up
// being sign-extended over the higher ones. Bounds are not checked here, so the caller must have
// made sure that width bytes are left.
uint32_t readBig(const std::string& bytes, std::size_t at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Highest byte first: 258 at width 4 gives 00 00 01 02. A narrower width keeps only the low bytes.
void writeBig(std::string& out, uint32_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
}

// Module 3 and command 12 on side "C2S" give "M3.M12.C2S", the name under which the registry is
// asked for the type.
std::string messageName(const TestGameServer::Message& m, const char* side) {
    return "M" + std::to_string(m.moduleId) + ".M" + std::to_string(m.cmdId) + "." + side;
}

}  // namespace

TestGameServer::TestGameServer(engine::Director& director, std::uint16_t port)
    : _director(director), _server(director, port) {
    const std::string folder = testsupport::binaryDir() + "/generated-res/proto/";
    _registry.registerDescriptorSet(
        engine::FileUtils::readPath(folder + "Common.pb", 4u << 20).value_or(""));
    for (int id = 1; id <= 34; ++id) {
        _registry.registerDescriptorSet(
            engine::FileUtils::readPath(folder + "M" + std::to_string(id) + ".pb", 4u << 20)
                .value_or(""));
    }
    _server.addScript({WebSocketTestServer::Step::accept(),
                       WebSocketTestServer::Step::answer(
                           [this](std::size_t connection, const std::string& bytes) {
                               return onFrame(connection, bytes);
                           })});
    _pollerId = director.addPoller("test game server", [this] { onPoll(); });
}

// The poller's callback holds this object's address, so it must be gone before the object is.
TestGameServer::~TestGameServer() { _director.removePoller(_pollerId); }

// The reply is kept by value and encoded anew at each request, so a record that does not fit its
// type fails the test when the request arrives, not here.
void TestGameServer::answer(uint32_t moduleId, uint32_t cmdId, engine::Value reply) {
    answer(moduleId, cmdId, [this, moduleId, cmdId, reply](const Message&, const engine::Value&) {
        return std::vector<Message>{message(moduleId, cmdId, reply)};
    });
}

void TestGameServer::answer(uint32_t moduleId, uint32_t cmdId, Answer answer) {
    _answers[{moduleId, cmdId}] = std::move(answer);
}

// A request frame has a 9-byte head (length 4, stamp 4, count 1), then entries of body length 4,
// module 1, command 4 and the body. Parsing stops at the first entry that does not fit, and the
// entries read before it stay in the request.
std::vector<std::string> TestGameServer::onFrame(std::size_t connection, const std::string& bytes) {
    Request request;
    request.connection = connection;
    request.size = bytes.size();
    std::size_t at = 0;
    bool sound = bytes.size() >= 9;
    if (sound) {
        request.length = readBig(bytes, 0, 4);
        request.stamp = readBig(bytes, 4, 4);
        request.count = readBig(bytes, 8, 1);
        at = 9;
        for (uint32_t i = 0; i < request.count && sound; ++i) {
            if (bytes.size() - at < 9) {
                sound = false;
                request.fault = "entry " + std::to_string(i + 1) + " runs past the end";
                break;
            }
            Message m;
            const uint32_t bodyLength = readBig(bytes, at, 4);
            m.moduleId = readBig(bytes, at + 4, 1);
            m.cmdId = readBig(bytes, at + 5, 4);
            at += 9;
            // Comparing with the bytes left, instead of adding bodyLength to the offset, cannot
            // overflow; at never passes the end, so the subtraction cannot wrap either.
            if (bytes.size() - at < bodyLength) {
                sound = false;
                request.fault = "entry " + std::to_string(i + 1) + " runs past the end";
                break;
            }
            m.body = bytes.substr(at, bodyLength);
            at += bodyLength;
            request.messages.push_back(std::move(m));
        }
        // The length field does not count its own 4 bytes. One entry with a 5-byte body makes 9 +
        // 9 + 5 = 23 bytes, so the field must say 19.
        if (sound && request.length != bytes.size() - 4) {
            request.fault = "length " + std::to_string(request.length) + " for " +
                            std::to_string(bytes.size() - 4) + " bytes";
        } else if (sound && (request.count < 1 || request.count > 10)) {
            request.fault = std::to_string(request.count) + " entries";
        } else if (sound && at != bytes.size()) {
            request.fault = std::to_string(bytes.size() - at) + " bytes left over";
        }
        sound = request.fault.empty();
    } else {
        request.fault = "shorter than a frame head";
    }
    request.sound = sound;
    request.text = _server.lastMessageText(connection);
    // Recorded before any early return, so faulty and unanswered frames can be checked too.
    _requests.push(request, _server.limits().recordedMessages);
    // A frame-level answer replaces the per-message ones altogether and is given unsound requests
    // as well.
    if (_frameAnswer) return _silent ? std::vector<std::string>{} : _frameAnswer(request);
    if (!sound || _silent) return {};
    std::vector<Message> answers;
    for (const Message& m : request.messages) {
        auto it = _answers.find({m.moduleId, m.cmdId});
        // Messages without a registered answer are passed over; the replies to the rest share one
        // frame, in request order.
        if (it == _answers.end()) continue;
        for (Message& a : it->second(m, decode(m))) answers.push_back(std::move(a));
    }
    if (answers.empty()) return {};
    return {frame(answers)};
}

void TestGameServer::onPoll() {
    const double now = _director.getClock().monotonic();
    for (auto it = _timed.begin(); it != _timed.end();) {
        if (it->at <= now) {
            // A frame that falls due during silence is dropped, not kept for later. Frames due in
            // the same poll go out in the order they were scheduled, even if their times differ.
            if (!_silent) sendRaw(it->frame);
            it = _timed.erase(it);
        } else {
            ++it;
        }
    }
}

void TestGameServer::push(uint32_t moduleId, uint32_t cmdId, const engine::Value& record) {
    if (!_silent) sendRaw(frame({message(moduleId, cmdId, record)}));
}

void TestGameServer::pushAt(double at, uint32_t moduleId, uint32_t cmdId,
                            const engine::Value& record) {
    // The time is absolute, on the director's monotonic clock. Encoding happens now, so later
    // changes to the record do not matter and a bad record fails at this call.
    _timed.push_back({at, frame({message(moduleId, cmdId, record)})});
}

// Without a peer the bytes go to the connection with the highest index; with no connection at all
// they are dropped. The count check also keeps the index from wrapping below zero.
void TestGameServer::sendRaw(const std::string& bytes) {
    if (_peer) {
        _peer->deliver(bytes);
    } else if (_server.connectionCount() > 0) {
        _server.send(_server.connectionCount() - 1, bytes);
    }
}

// Works on the socket only; an attached peer gets nothing from it.
void TestGameServer::flood(const std::string& frame) {
    if (_server.connectionCount() > 0) _server.flood(_server.connectionCount() - 1, frame);
}

void TestGameServer::close(int code) {
    if (_peer) {
        // The pointer is cleared before the call, so a detach made from within hangUp finds
        // nothing to do and a peer attached meanwhile is not lost. The close code reaches socket
        // clients only.
        Peer* peer = std::exchange(_peer, nullptr);
        peer->hangUp();
    } else if (_server.connectionCount() > 0) {
        _server.close(_server.connectionCount() - 1, code);
    }
}

// A peer is told of the failure directly, with the given text. A socket client gets a malformed
// frame instead: 0x83 is the final bit plus opcode 3, and the zero byte is an empty payload. The
// explicit length 2 keeps that zero byte in the string.
void TestGameServer::fault(const std::string& peerText) {
    if (_peer) {
        Peer* peer = std::exchange(_peer, nullptr);
        peer->fail(peerText);
    } else if (_server.connectionCount() > 0) {
        // A frame of the reserved opcode 3.
        _server.write(_server.connectionCount() - 1, std::string("\x83\x00", 2));
    }
}

// The peer is not owned and takes the place of an earlier one, which is not told.
void TestGameServer::attach(Peer* peer) {
    _peer = peer;
    ++_peerConnections;
}

void TestGameServer::detach(Peer* peer) {
    // Only the current peer is cleared, so a late detach from a replaced peer does not cut off its
    // successor.
    if (_peer == peer) _peer = nullptr;
}

void TestGameServer::fromPeer(const std::string& frame) {
    if (!_peer) return;
    // A local copy, because an answer may call close and clear _peer while the frame is handled;
    // the replies still go to the peer that sent it.
    Peer* peer = _peer;
    for (const std::string& answer : onFrame(connectionCount() - 1, frame)) peer->deliver(answer);
}

TestGameServer::Message TestGameServer::message(uint32_t moduleId, uint32_t cmdId,
                                                const engine::Value& record) const {
    Message m{moduleId, cmdId, {}};
    engine::ProtoEncoded encoded = _registry.encode(messageName(m, "S2C"), record);
    // Marks the test as failed without stopping it; a message is still returned, with whatever
    // bytes the encoder gave.
    if (!encoded.ok)
        ADD_FAILURE_AT(__FILE__, __LINE__) << messageName(m, "S2C") << ": " << encoded.error;
    m.body = std::move(encoded.bytes);
    return m;
}

std::string TestGameServer::deflated(const std::string& plain) {
    // compress2 takes the buffer's capacity in size and leaves the written length there, hence the
    // resize afterwards.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()),
              Z_BEST_SPEED);
    out.resize(size);
    return out;
}

// The head is a count byte and a compression flag, both outside the compressed part. Each message
// then takes body length, module and command at 4 bytes each; the module has only 1 byte in
// requests. A single 5-byte body uncompressed makes 2 + 12 + 5 = 19 bytes.
std::string TestGameServer::frame(const std::vector<Message>& messages, bool compressed) {
    std::string payload;
    for (const Message& m : messages) {
        writeBig(payload, static_cast<uint32_t>(m.body.size()), 4);
        writeBig(payload, m.moduleId, 4);
        writeBig(payload, m.cmdId, 4);
        payload += m.body;
    }
    std::string out;
    writeBig(out, static_cast<uint32_t>(messages.size()), 1);
    writeBig(out, compressed ? 1 : 0, 1);
    return out + (compressed ? deflated(payload) : payload);
}

// The form with count 0 carries one message and no body length, so the body runs to the end of the
// payload: 5 bytes make 2 + 8 + 5 = 15 uncompressed.
std::string TestGameServer::frameN0(const Message& message, bool compressed) {
    std::string payload;
    writeBig(payload, message.moduleId, 4);
    writeBig(payload, message.cmdId, 4);
    payload += message.body;
    std::string out;
    writeBig(out, 0, 1);
    writeBig(out, compressed ? 1 : 0, 1);
    return out + (compressed ? deflated(payload) : payload);
}

// Decodes afresh at each call and leaves out unsound frames whole, even entries that were read
// correctly before the fault.
std::vector<std::pair<TestGameServer::Message, engine::Value>> TestGameServer::received() const {
    std::vector<std::pair<Message, engine::Value>> out;
    for (const Request& r : _requests.inOrder()) {
        if (!r.sound) continue;
        for (const Message& m : r.messages) out.emplace_back(m, decode(m));
    }
    return out;
}

engine::Value TestGameServer::decode(const Message& request) const {
    engine::ProtoDecoded decoded = _registry.decode(messageName(request, "C2S"), request.body);
    // A body that does not decode gives null without failing the test, so answers and checks must
    // expect it.
    return decoded.ok ? decoded.value : engine::Value();
}

}  // namespace testsupport
