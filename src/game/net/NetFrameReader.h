#pragma once
// One received frame read in steps, so a flood or a frame that inflates to
// megabytes never holds a display frame: each call reads on only while its
// budget (bytes inflated or decoded, and real time) lasts, and the next call
// goes on where it stopped. A frame's messages come out together once the
// whole frame has proved sound; a broken frame gives none, with one ERROR
// line naming the module, the command and the reason, and so does a payload
// that goes on past its last entry (garbage, whose inflating stops there).
// A message that does not decode is left out, with its own line.
//
// The reader owns a copy of the frame; it holds at most the frame and its
// inflated payload (NetFrame::MAX_MESSAGE_BYTES).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/InflateStream.h"
#include "game/net/NetFrame.h"
#include "game/net/ProtoFiles.h"

namespace game {

// What one display frame may spend on reading frames.
struct NetReadBudget {
    std::size_t bytes = 0;  // inflated plus decoded
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max();
    bool timed = true;  // whether `until` counts

    bool spent() const {
        return bytes == 0 || (timed && std::chrono::steady_clock::now() >= until);
    }
    void use(std::size_t n) { bytes -= n < bytes ? n : bytes; }
    static NetReadBudget unlimited() { return {static_cast<std::size_t>(-1)}; }
};

class NetFrameReader {
public:
    NetFrameReader(ProtoFiles& protoFiles, std::string frame);

    // Reads on, at least one step, then while the budget lasts. True once the
    // frame is done: its messages are then appended to `out` in order.
    bool read(NetReadBudget& budget, std::deque<NetMessage>& out);
    // Bytes held: the frame and what was inflated of it.
    std::size_t heldBytes() const { return _frame.size() + _inflated.size(); }

private:
    enum class Stage { Head, EntryHead, Body, End, Done };
    // The entry being read.
    struct Entry {
        int64_t mId = 0;
        int64_t cmdId = 0;
        std::size_t length = 0;  // N = 0: the rest
    };

    void step(NetReadBudget& budget);
    // Makes `n` payload bytes past the read position available, inflating
    // within the budget. False when they are not there yet (the budget ran
    // out, `_later`) or never will be.
    bool need(std::size_t n, NetReadBudget& budget);
    std::string_view payload() const;
    // The compressed payload is broken, cut short or over the bound.
    bool inflateFailed() const;
    std::size_t left() const { return payload().size() - _offset; }
    uint32_t number();
    void readHead();
    void readEntryHead(NetReadBudget& budget);
    void readBody(NetReadBudget& budget);
    void readEnd(NetReadBudget& budget);
    void drop(int64_t mId, int64_t cmdId, const std::string& reason);
    std::string place() const;

    ProtoFiles& _protoFiles;
    std::string _frame;
    std::unique_ptr<engine::codec::InflateStream> _inflater;
    std::string _inflated;
    std::size_t _offset = 0;  // in the payload
    Stage _stage = Stage::Head;
    bool _later = false;  // the last step stopped for the budget
    uint32_t _count = 0;
    uint32_t _index = 0;  // 1-based, of the entry being read
    Entry _entry;
    std::vector<NetMessage> _messages;
    // The lines of messages left out, written once the frame proved sound.
    std::vector<std::string> _leftOut;
};

}  // namespace game
