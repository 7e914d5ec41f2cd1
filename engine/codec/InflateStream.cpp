#include "engine/codec/InflateStream.h"

#include <zlib.h>

#include <algorithm>

namespace engine::codec {

struct InflateStream::Zlib {
    z_stream stream{};
};

InflateStream::InflateStream(std::string_view compressed)
    : _zlib(std::make_unique<Zlib>()), _input(compressed) {
    // 15 + 32: the largest window, and the zlib or gzip header detected.
    if (inflateInit2(&_zlib->stream, 15 + 32) != Z_OK) {
        _zlib.reset();
        _state = State::Failed;
    }
}

InflateStream::~InflateStream() {
    if (_zlib) {
        inflateEnd(&_zlib->stream);
    }
}

std::size_t InflateStream::read(std::string& out, std::size_t maxBytes) {
    std::size_t produced = 0;
    if (_state != State::Running) {
        return 0;
    }
    z_stream& stream = _zlib->stream;
    while (_state == State::Running && produced < maxBytes) {
        if (stream.avail_in == 0 && !_input.empty()) {
            // avail_in is 32 bits wide; feed very large inputs in pieces.
            const std::size_t piece = std::min<std::size_t>(_input.size(), 1u << 30);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(_input.data()));
            stream.avail_in = static_cast<uInt>(piece);
            _input.remove_prefix(piece);
        }
        // Through a chunk of its own, so `out` grows only by what comes.
        char chunk[16384];
        const std::size_t room = std::min<std::size_t>(maxBytes - produced, sizeof chunk);
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = static_cast<uInt>(room);
        const int rc = ::inflate(&stream, Z_NO_FLUSH);
        const std::size_t got = room - stream.avail_out;
        out.append(chunk, got);
        produced += got;
        if (rc == Z_STREAM_END) {
            _state = stream.avail_in == 0 && _input.empty() ? State::Finished : State::Failed;
        } else if (rc != Z_OK || (got == 0 && stream.avail_in == 0 && _input.empty())) {
            _state = State::Failed;  // broken, or the input ended before the stream
        }
    }
    return produced;
}

}  // namespace engine::codec
