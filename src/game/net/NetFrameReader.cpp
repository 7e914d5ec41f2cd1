/*
 * Reads one received frame as a state machine that can stop when its budget is spent and go on at
 * the next call. read() repeats step(), which moves from the head through the entry heads and
 * bodies to the end check, while need() inflates just enough for the stage at hand. Messages and
 * the log lines about single messages gather inside the reader and are handed on only after the
 * end check, so a drop() on the way discards them all.
 */
#include "game/net/NetFrameReader.h"

#include <algorithm>
#include <iterator>

#include "framework/log/Logger.h"

namespace game {
namespace {

// What one inflating step may add: small enough to stop close to the budget.
constexpr std::size_t INFLATE_STEP = 64u << 10;

std::string droppedLine(int64_t mId, int64_t cmdId, const std::string& reason) {
    return "=====dropped==s--->c(" + std::to_string(mId) + " " + std::to_string(cmdId) +
           ")==" + reason + "====";
}

std::string cutLine(int64_t mId, int64_t cmdId, const std::vector<std::string>& fields) {
    std::string names;
    for (const std::string& field : fields) names += (names.empty() ? "" : ", ") + field;
    return "s--->c(" + std::to_string(mId) + " " + std::to_string(cmdId) + ") " + names +
           " cut at their caps";
}

std::string capText() {
    return "the payload does not inflate to at most " +
           std::to_string(NetFrame::MAX_MESSAGE_BYTES) + " bytes";
}

}  // namespace

NetFrameReader::NetFrameReader(ProtoFiles& protoFiles, std::string frame)
    : _protoFiles(protoFiles), _frame(std::move(frame)) {}

// Takes at least one step whatever the budget. True means the frame is finished, a dropped one
// included, which leaves out as it was; on false the caller must call again with a new budget to
// get the messages.
bool NetFrameReader::read(NetReadBudget& budget, std::deque<NetMessage>& out) {
    do {
        _later = false;
        step(budget);
    } while (_stage != Stage::Done && !_later && !budget.spent());
    if (_stage != Stage::Done) return false;
    for (const std::string& line : _leftOut)
        framework::logger::perMessage(engine::LogLevel::Error, "%s", line);
    _leftOut.clear();
    std::move(_messages.begin(), _messages.end(), std::back_inserter(out));
    _messages.clear();
    return true;
}

void NetFrameReader::step(NetReadBudget& budget) {
    switch (_stage) {
        case Stage::Head: return readHead();
        case Stage::EntryHead: return readEntryHead(budget);
        case Stage::Body: return readBody(budget);
        case Stage::End: return readEnd(budget);
        case Stage::Done: return;
    }
}

std::string_view NetFrameReader::payload() const {
    if (_inflater) return _inflated;
    return std::string_view(_frame).substr(2);
}

// Makes n unread bytes available, inflating as needed. False has two meanings: with _later set the
// budget ran out and the same stage must run again; otherwise the bytes will never come. Callers
// therefore test _later first, and they consume nothing before success, so repeating the stage is
// harmless.
bool NetFrameReader::need(std::size_t n, NetReadBudget& budget) {
    while (left() < n) {
        if (!_inflater || _inflater->finished() || _inflater->failed()) return false;
        if (budget.spent()) {
            _later = true;
            return false;
        }
        // One byte past the bound tells a payload of exactly the bound from a longer one.
        const std::size_t room = NetFrame::MAX_MESSAGE_BYTES + 1 - _inflated.size();
        budget.use(_inflater->read(_inflated, std::min({INFLATE_STEP, room, budget.bytes})));
        if (_inflated.size() > NetFrame::MAX_MESSAGE_BYTES) return false;
    }
    return true;
}

// Tells the reasons apart once need() has failed for good: a stream that ended properly within the
// bound is merely too short for its entries, while an unfinished one is broken.
bool NetFrameReader::inflateFailed() const {
    return _inflater && (!_inflater->finished() || _inflated.size() > NetFrame::MAX_MESSAGE_BYTES);
}

// Checks no bounds, so need() must have succeeded for these 4 bytes before. Bytes 0, 0, 1, 2 give
// 258.
uint32_t NetFrameReader::number() {
    const auto* p = reinterpret_cast<const unsigned char*>(payload().data() + _offset);
    _offset += 4;
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

void NetFrameReader::readHead() {
    if (_frame.size() < 2) {
        return drop(0, 0, "a frame of " + std::to_string(_frame.size()) + " bytes has no head");
    }
    _count = static_cast<unsigned char>(_frame[0]);
    if (_frame[1] == 1) {
        _inflater =
            std::make_unique<engine::codec::InflateStream>(std::string_view(_frame).substr(2));
    }
    _index = 1;
    _stage = Stage::EntryHead;
}

void NetFrameReader::readEntryHead(NetReadBudget& budget) {
    const std::size_t size = _count == 0 ? 8 : 12;
    if (!need(size, budget)) {
        if (_later) return;
        if (inflateFailed()) return drop(0, 0, capText());
        if (_count == 0) return drop(0, 0, "a message of N = 0 shorter than its 8-byte head");
        return drop(0, 0, place() + " past the end of the frame");
    }
    _entry.length = _count == 0 ? 0 : number();
    _entry.mId = number();
    _entry.cmdId = number();
    if (_count == 0) {
        // The body is all the rest: a message nobody can decode is not worth inflating.
        std::string why;
        const std::string name = NetFrame::messageName(_entry.mId, _entry.cmdId, "S2C");
        if (!_protoFiles.registerProto(_entry.mId, &why))
            return drop(_entry.mId, _entry.cmdId, why);
        if (!_protoFiles.registry().hasMessage(name))
            return drop(_entry.mId, _entry.cmdId, "unknown message " + name);
    }
    _stage = Stage::Body;
}

void NetFrameReader::readBody(NetReadBudget& budget) {
    // Asks for more than an inflated payload can hold after its 8-byte head, so need() goes on
    // until the stream ends, fails or passes the bound, or the budget stops it. Its result is
    // ignored because falling short is the normal case.
    if (_count == 0) {
        // Up to the end of the payload.
        need(NetFrame::MAX_MESSAGE_BYTES + 1, budget);
        if (_later) return;
        if (inflateFailed()) return drop(0, 0, capText());
        _entry.length = left();
    } else if (!need(_entry.length, budget)) {
        if (_later) return;
        if (inflateFailed()) return drop(0, 0, capText());
        return drop(_entry.mId, _entry.cmdId,
                    place() + ": a body of " + std::to_string(_entry.length) + " bytes where " +
                        std::to_string(left()) + " are left");
    }
    const std::string_view body = payload().substr(_offset, _entry.length);
    _offset += _entry.length;
    // Decoding is charged as well as inflating, so an uncompressed frame can also spread over
    // several calls.
    budget.use(body.size());
    std::string why;
    if (_protoFiles.registerProto(_entry.mId, &why)) {
        engine::ProtoDecoded decoded = _protoFiles.registry().decode(
            NetFrame::messageName(_entry.mId, _entry.cmdId, "S2C"), body);
        if (decoded.ok) {
            // A message with cut fields is still delivered; the line only reports which ones.
            if (!decoded.cut.empty()) _leftOut.push_back(cutLine(_entry.mId, _entry.cmdId, decoded.cut));
            _messages.push_back({_entry.mId, _entry.cmdId, std::move(decoded.value), body.size()});
        } else {
            why = decoded.error;
        }
    }
    if (!why.empty()) _leftOut.push_back(droppedLine(_entry.mId, _entry.cmdId, why));
    // Compared before the increment: with _count 3, indexes 1 and 2 lead to another entry head and
    // 3 to the end check.
    _stage = _count == 0 || _index == _count ? Stage::End : Stage::EntryHead;
    ++_index;
}

// Asking for one more byte also runs the inflater to its end, so a stream that breaks off after
// the last body still drops the whole frame.
void NetFrameReader::readEnd(NetReadBudget& budget) {
    if (need(1, budget)) {
        const std::string last = std::to_string(_count);
        return drop(0, 0, "bytes after entry " + last + " of " + last);
    }
    if (_later) return;
    if (inflateFailed()) return drop(0, 0, capText());
    _stage = Stage::Done;
}

void NetFrameReader::drop(int64_t mId, int64_t cmdId, const std::string& reason) {
    framework::logger::perMessage(engine::LogLevel::Error, "%s", droppedLine(mId, cmdId, reason));
    _messages.clear();
    _leftOut.clear();
    _stage = Stage::Done;
}

std::string NetFrameReader::place() const {
    return "entry " + std::to_string(_index) + " of " + std::to_string(_count);
}

}  // namespace game
